// How the drawn compass follows its viewer, changes state, and keeps its orientation modes.

#include "Nox3DBagRep.h"
#include "Nox3DCustomRep.h"
#include "Nox3DFixedGP.h"
#include "Nox3DManipulatorWithStep.h"
#include "Nox3DViewpoint.h"
#include "NoxEnvironment.h"
#include "NoxGliderBase.h"
#include "NoxSupport.h"
#include "NoxVizViewer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Handle = NoxGliderBase::Handle;
using Part = NoxGliderBase::Part;
using State = NoxGliderBase::State;

/// Set by a web page that hosts the application: the docked compass then shrinks with a small window.
constexpr std::string_view kWebViewerVariable = "NoxGliderWebViewer";
// A window at least this wide and at least kFullHeight high gets scale 1. Both must hold, since
// either side alone can make the docked compass too large for the room it has.
constexpr double kFullWidth = 800;
constexpr double kFullHeight = 600;
constexpr double kLeastScale = 0.5;

/// From the corner of the window to the docked compass, in screen millimetres.
constexpr double kDockInset = 28;
/// Where the docked compass stands, in pixels, while a record is captured or replayed.
constexpr int kRecordedDockX = 115;
constexpr int kRecordedDockY = 120;

/// The bounds of the drawing, in model units and screen millimetres.
constexpr double kBoundingRadius = 1;
constexpr double kBoundingScreenFactor = 2.5;

// These are the handles that SetTranslationScale rescales: to 1 in the placed state, and to the
// ratio of the two focus distances in the docked one.
constexpr std::array<Handle, 8> kTranslationHandles{
    Handle::XRotationAxis,    Handle::YRotationAxis, Handle::ZRotationAxis, Handle::XBaseTranslation,
    Handle::YBaseTranslation, Handle::XYPlan,        Handle::YZPlan,        Handle::ZXPlan};

// Read once a session.
std::optional<bool> webViewer;
// The cached answer is emptied when a session ends, so the next session in the same process reads
// the variable again.
const NoxAtSessionEnd forgetWebViewer([] { webViewer.reset(); });

bool IsWebViewer() {
    if (!webViewer) {
        // What the variable holds is not looked at, just whether NoxGetEnv returns a value for it.
        webViewer = NoxGetEnv(kWebViewerVariable).has_value();
    }
    return *webViewer;
}

/// 1 in a window of full size, less in a smaller one.
double WindowScale(const NoxGraphicSize& size) {
    if (size.width >= kFullWidth && size.height >= kFullHeight) {
        return 1;
    }
    // The tighter ratio wins: 640 by 540 gives min(0.8, 0.9) = 0.8, while 200 by 600 gives 0.25
    // and is held at 0.5.
    return std::max(std::min(size.width / kFullWidth, size.height / kFullHeight), kLeastScale);
}

// A zero vector has no direction and would be divided by its zero length, so the X direction
// stands in for it.
NoxMathDirection Unit(const NoxMathVector& vector) {
    return vector.IsZero() ? NoxMathDirection(NoxMathI) : NoxMathDirection(vector.Normalized());
}

} // namespace

// Takes the compass out of the old viewer, then builds its views, placement and callbacks again
// for the new one. With a null viewer it stops after the first half and leaves _visible false, so
// giving a viewer later does not by itself show the compass again.
void NoxGliderBase::SetViewer(NoxVizViewer* viewer) {
    const bool wasVisible = _visible;
    // This comes before _viewer and _mainViewpoint change, because RemoveFromDisplay finds the
    // viewpoint to clear through them and the state.
    if (_visible) {
        RemoveFromDisplay();
        _visible = false;
    }
    if (NoxVizViewer* const old = _viewer.get()) {
        // Deaf first: the old viewer would otherwise hear of the compass's own view leaving, and take it back.
        for (const NoxCallback cookie :
             {_cookies.viewerDestroyed, _cookies.viewpointModified, _cookies.viewpointDestroyed, _cookies.windowResize,
              _cookies.viewpointsChanged}) {
            RemoveCallback(this, cookie);
        }
        _cookies = {};
        if (_ownViewpoint) {
            old->RemoveViewpoint(*_ownViewpoint);
        }
        StopDeviceTracking();
    }
    _viewer = viewer;
    _mainViewpoint = nullptr;
    if (!viewer) {
        return;
    }
    Nox3DViewpoint* const main = NoxCast<Nox3DViewpoint>(viewer->GetMainViewpoint());
    // When the viewer's main viewpoint is not a 3D one the cast gives null and the viewer's main
    // 3D viewpoint is followed instead. That can be null too, hence the tests below.
    _mainViewpoint = main ? main : viewer->GetMain3DViewpoint();
    PlaceOwnViewpoint();
    _cookies.viewerDestroyed =
        AddCallback(this, viewer, NoxVizViewer::VIEWER_DESTROYED, [this] { ViewerDestroyedCB(); });
    // PlaceDocked also copies the viewport, but it returns early in the placed state, so the copy
    // is made here for both states.
    if (_mainViewpoint && _ownViewpoint && _mainViewpoint->GetViewport().IsSet()) {
        _ownViewpoint->SetViewport(_mainViewpoint->GetViewport());
    }
    PlaceDocked();
    if (_screenPlane) {
        SetPosition(ComputeScreenAxis());
    } else if (_mostVisiblePlane && _mainViewpoint) {
        const int plane = _privilegedPlane;
        ChooseMostVisiblePlane();
        if (plane != _privilegedPlane) {
            Refresh();
        }
    }
    _cookies.viewpointModified =
        AddCallback(this, _mainViewpoint.get(), NoxViewpoint::VIEWPOINT_MODIFIED, [this] { ViewpointModifiedCB(); });
    _cookies.viewpointDestroyed = AddCallback(this, _mainViewpoint.get(), Nox3DViewpoint::VIEWPOINT3D_DESTROYED,
                                              [this] { ViewpointDestroyedCB(); });
    _cookies.windowResize =
        AddCallback(this, &viewer->GetSupport(), NoxSupport::GRAPHICWINDOW_RESIZE, [this] { WindowResizeCB(); });
    // PlaceOwnViewpoint has already run above, so this callback serves later changes to the
    // viewer's viewpoints and not the addition just made.
    _cookies.viewpointsChanged =
        AddCallback(this, viewer, NoxVizViewer::VIEWER_VIEWPOINTS_CHANGED, [this] { ViewpointsChangedCB(); });
    SetVisibility(wasVisible, false);
    if (_state == State::Placed) {
        StartDeviceTracking();
    }
}

// Without a viewer or a main viewpoint the request is dropped, not remembered: _state keeps its
// old value and no one is notified.
void NoxGliderBase::SetState(State state) {
    if (!_viewer || !_mainViewpoint || state == _state) {
        return;
    }
    // From here on GetDisplayViewpoint answers for the new state, which is why the moves below
    // name both viewpoints themselves instead of calling RemoveFromDisplay and AddToDisplay.
    _state = state;
    if (state == State::Placed) {
        if (_visible) {
            MoveDisplay(_ownViewpoint.get(), _mainViewpoint.get());
        }
        StateChanged(state);
        SetTranslationScale(1);
        // Placed, the labels are pictures and name the compass's own axes, even where it has not moved.
        _labelsDirty = true;
        Refresh();
    } else {
        StateChanged(state);
        if (_visible) {
            MoveDisplay(_mainViewpoint.get(), _ownViewpoint.get());
        }
        // A non-zero look does not outlive the placed state: the colours kept in _colors.look
        // become current again and look 0 is applied.
        if (_look != 0) {
            _colors.index = NoxColorIndex::Direct;
            _colors.current = _colors.look;
            _look = 0;
            ApplyLookColors();
            if (_visible) {
                _viewer->Draw();
            }
        }
        // The compass must be back at the model origin before FollowView, because PlaceDocked aims
        // the own viewpoint on the assumption that it stands there.
        SetPosition({NoxMathO, _directions[0], _directions[1], _directions[2]});
        FollowView();
    }
    // The father's listeners are told last, when the display, the colours and the position already
    // match the new state.
    if (NoxCommand* const father = GetFather()) {
        GetDefaultCallbackManager(*father).DispatchCallbacks(NoxGliderStateChanged::ClassName(), father);
    }
}

// The representation is added or removed just when _visible changes, so asking twice for the same
// visibility does not add it twice. A redraw is still made if asked for.
void NoxGliderBase::SetVisibility(bool show, bool redraw) {
    if (!show) {
        if (_visible) {
            RemoveFromDisplay();
        }
        _visible = false;
    } else if (!_visible) {
        // In the docked state PlaceDocked gives the bounding element, so here it is needed for the
        // placed state alone.
        if (_state == State::Placed) {
            GiveBoundingElement();
        }
        AddToDisplay();
        _visible = true;
    }
    if (redraw && _viewer) {
        _viewer->Draw();
    }
}

Nox3DViewpoint* NoxGliderBase::GetDisplayViewpoint() const {
    return _state == State::Placed ? _mainViewpoint.get() : _ownViewpoint.get();
}

// Either end may be null, which turns the move into a plain addition or removal. The
// representation leaves the first viewpoint before it enters the second.
void NoxGliderBase::MoveDisplay(Nox3DViewpoint* from, Nox3DViewpoint* to) {
    if (!_root) {
        return;
    }
    const auto bracketed = [this](Nox3DViewpoint& viewpoint, const auto& change) {
        // The dialog flag is raised on the main viewpoint just around the change and lowered
        // straight after, so that what others add to that viewpoint later is not affected. The own
        // viewpoint is left without it.
        const bool brackets = &viewpoint == _mainViewpoint.get() && GetAddToDialogFlag();
        if (brackets) {
            viewpoint.SetAddToDialogFlag(true);
        }
        change(viewpoint);
        if (brackets) {
            viewpoint.SetAddToDialogFlag(false);
        }
    };
    if (from) {
        bracketed(*from, [this](Nox3DViewpoint& viewpoint) { viewpoint.RemoveRep(*_root.get()); });
    }
    if (to) {
        bracketed(*to, [this](Nox3DViewpoint& viewpoint) { viewpoint.AddRep(*_root.get()); });
    }
}

void NoxGliderBase::AddToDisplay() {
    MoveDisplay(nullptr, GetDisplayViewpoint());
}

void NoxGliderBase::RemoveFromDisplay() {
    MoveDisplay(GetDisplayViewpoint(), nullptr);
}

void NoxGliderBase::GiveBoundingElement() {
    if (NoxRep* const line = GetPart(Part::XAxisLine)) {
        line->SetBoundingElement({NoxMathO, kBoundingRadius, kBoundingScreenFactor * kBaseSize});
    }
}

void NoxGliderBase::SetTranslationScale(double scale) {
    for (const Handle handle : kTranslationHandles) {
        if (Nox3DManipulatorWithStep* const manipulator = GetHandle(handle)) {
            manipulator->SetScale(scale);
        }
    }
}

/// The own viewpoint looks as the main one does, from a point chosen so that the compass, at its origin, shows in the
/// top right corner: the pixel given is its mirror image through the centre.
void NoxGliderBase::PlaceDocked() {
    Nox3DViewpoint* const own = _ownViewpoint.get();
    Nox3DViewpoint* const main = _mainViewpoint.get();
    // The docked view is left alone while _dockedDrag is set; otherwise a change of view during
    // the drag would move it again.
    if (_state != State::Docked || _dockedDrag || !_viewer || !own || !main) {
        return;
    }
    const NoxGraphicSize size = _viewer->GetGraphicSize();
    const NoxViewportRect& rectangle = main->GetViewport();
    if (rectangle.IsSet()) {
        own->SetViewport(rectangle);
    }
    // This position is provisional: with the own viewpoint at _origin, the pixel chosen below can
    // be turned into a point of the model, which then becomes the final origin.
    own->Set(_origin, main->GetSightDirection(), main->GetUpDirection());
    const double pixelsPerMM = NoxSupport::kPixelsPerMM;
    const double aspect = 1;
    // While recording or replaying, neither the inset nor the scale counts, so the place depends
    // on the window height alone: 600 high gives pixel (115, 480).
    NoxMathPoint2D pixel(kRecordedDockX, size.height - kRecordedDockY);
    if (!IsCapture() && !IsReplay()) {
        if (IsWebViewer()) {
            const auto scale = static_cast<float>(WindowScale(size));
            // ApplyPrimitiveScale walks through all the parts and plates, so it runs just when the
            // scale has changed.
            if (scale != _primitiveScale) {
                _primitiveScale = scale;
                ApplyPrimitiveScale();
            }
        }
        double x = std::trunc(_primitiveScale * kDockInset * pixelsPerMM);
        double y = std::trunc(_primitiveScale * kDockInset * pixelsPerMM * aspect);
        // The inset is measured from the corner of the viewport, not of the window, when the main
        // viewpoint has a viewport of its own.
        if (rectangle.IsSet()) {
            x += rectangle.x;
            y += rectangle.y;
        }
        pixel = {x, size.height - y};
    }
    const NoxSightSegment sight = own->ComputeModelFromPixel(pixel, size.width, size.height);
    // Moving the view towards the pixel shifts the compass the opposite way by as much. In a
    // window of 800 by 600 without a viewport, pixel (100, 500) puts the compass at (700, 100).
    own->SetOrigin(Midpoint(sight.nearPoint, sight.farPoint));
    // The docked compass is seen at one zoom and the model at another. With focus distances of 500
    // for the main viewpoint and 100 for the own one, the handles get scale 5.
    SetTranslationScale(std::abs(main->GetFocusDistance() / own->GetFocusDistance()));
    GiveBoundingElement();
}

void NoxGliderBase::FollowView() {
    PlaceDocked();
    // The screen plane goes first: its axes are laid along the view, so there is no plane left to
    // choose by visibility.
    if (_screenPlane) {
        SetPosition(ComputeScreenAxis());
    } else if (_mostVisiblePlane) {
        // The choice overwrites _privilegedPlane, so the old value is kept to refresh just when
        // the plane has really changed.
        const int plane = _privilegedPlane;
        ChooseMostVisiblePlane();
        if (plane != _privilegedPlane) {
            Refresh();
        }
    }
}

void NoxGliderBase::ViewerDestroyedCB() {
    // Detaching first means that ViewerDeleted finds the compass with no viewer, no main viewpoint
    // and no callbacks.
    SetViewer(nullptr);
    ViewerDeleted();
}

// The viewer stays and just its followed viewpoint goes. The display is cleared while
// _mainViewpoint still names that viewpoint, and the compass is shown again after
// PlaceOwnViewpoint has decided whether its own view belongs in the viewer.
void NoxGliderBase::ViewpointDestroyedCB() {
    const bool wasVisible = _visible;
    if (_visible) {
        RemoveFromDisplay();
        _visible = false;
    }
    RemoveCallback(this, _cookies.viewpointModified);
    RemoveCallback(this, _cookies.viewpointDestroyed);
    // Cleared so that a later SetViewer does not try to remove these two callbacks by their old
    // cookies.
    _cookies.viewpointModified = 0;
    _cookies.viewpointDestroyed = 0;
    _mainViewpoint = nullptr;
    PlaceOwnViewpoint();
    SetVisibility(wasVisible, false);
}

void NoxGliderBase::ViewpointModifiedCB() {
    FollowView();
}

void NoxGliderBase::WindowResizeCB() {
    FollowView();
}

void NoxGliderBase::ViewpointsChangedCB() {
    PlaceOwnViewpoint();
}

bool NoxGliderBase::StandsInViewer() const {
    const NoxVizViewer* const viewer = _viewer.get();
    if (!viewer || !NoxCast<Nox3DViewpoint>(viewer->GetMainViewpoint())) {
        // A viewer that shows only a flat view, such as the tree drawn in place of the geometry, has no view for the
        // docked compass to stand for.
        return false;
    }
    // Once its view has died it stands alone, in its own viewpoint.
    const Nox3DViewpoint* const main = _mainViewpoint.get();
    return !main || viewer->GetSupport().HasViewpoint(*main);
}

void NoxGliderBase::PlaceOwnViewpoint() {
    NoxVizViewer* const viewer = _viewer.get();
    if (!viewer || !_ownViewpoint) {
        return;
    }
    const bool stands = StandsInViewer();
    // Acting just on a difference makes repeated calls do nothing, which matters because
    // ViewpointsChangedCB comes here whenever the viewer's viewpoints change.
    if (stands != viewer->GetSupport().HasViewpoint(*_ownViewpoint)) {
        stands ? viewer->AddViewpoint(*_ownViewpoint, true) : viewer->RemoveViewpoint(*_ownViewpoint);
    }
}

// Turning on the lock, the screen plane or the most visible plane turns the other two off. Each
// toggle flips its own flag before it calls the others, and a toggle that is turning off calls
// none of them, so the calls end.
void NoxGliderBase::ToggleLockOrientation() {
    _lockOrientation = !_lockOrientation;
    if (_lockOrientation) {
        _lockedOrientation = _axis;
        if (_screenPlane) {
            ToggleScreenPlane();
        }
        if (_mostVisiblePlane) {
            ToggleMostViewPlane();
        }
    }
}

void NoxGliderBase::ToggleScreenPlane() {
    if (_screenPlane) {
        _screenPlane = false;
        // Just the orientation goes back to what it was. The origin is the present one, so a
        // compass moved while it lay in the screen plane stays where it was moved to.
        _axisBeforeScreenPlane.SetOrigin(_axis.GetOrigin());
        SetPosition(_axisBeforeScreenPlane);
    } else {
        // The axis must be saved before FollowView runs, since that overwrites it with the
        // screen's directions.
        _axisBeforeScreenPlane = _axis;
        _screenPlane = true;
        if (_mostVisiblePlane) {
            ToggleMostViewPlane();
        }
        if (_lockOrientation) {
            ToggleLockOrientation();
        }
    }
    // The new mode takes effect at once, without waiting for the view to move.
    ViewpointModifiedCB();
}

void NoxGliderBase::ToggleMostViewPlane() {
    _mostVisiblePlane = !_mostVisiblePlane;
    if (_mostVisiblePlane) {
        if (_screenPlane) {
            ToggleScreenPlane();
        }
        if (_lockOrientation) {
            ToggleLockOrientation();
        }
    }
    ViewpointModifiedCB();
}

NoxMathAxis NoxGliderBase::ComputeScreenAxis() const {
    NoxMathAxis axis = _axis;
    if (const Nox3DViewpoint* const main = _viewer ? _mainViewpoint.get() : nullptr) {
        // _order tells which axis of the compass takes the up, right and sight directions in turn.
        // The origin is kept, and without a main viewpoint the whole axis comes back unchanged.
        axis.SetDirection(_order[0], Unit(main->GetUpDirection()));
        axis.SetDirection(_order[1], Unit(main->GetRightDirection()));
        axis.SetDirection(_order[2], Unit(main->GetSightDirection()));
    }
    return axis;
}

/// Ties go to XY, then YZ.
void NoxGliderBase::ChooseMostVisiblePlane() {
    const Nox3DViewpoint* const main = _viewer ? _mainViewpoint.get() : nullptr;
    if (!main) {
        return;
    }
    const NoxMathDirection& sight = main->GetSightDirection();
    // A plane is seen best when its normal lies nearest the sight direction, from either side,
    // hence the absolute values. On an unturned axis a sight of (0.6, 0, -0.8) gives a = 0.8, b =
    // 0.6 and c = 0, so XY is chosen.
    const double a = std::abs(sight.Dot(_axis.GetThirdDirection()));
    const double b = std::abs(sight.Dot(_axis.GetFirstDirection()));
    const double c = std::abs(sight.Dot(_axis.GetSecondDirection()));
    constexpr int kXY = 0;
    constexpr int kYZ = 1;
    constexpr int kZX = 2;
    const int plane = a >= b ? (a >= c ? kXY : kZX) : (b >= c ? kYZ : kZX);
    ApplyPrivilegedPlane(plane);
}

void NoxGliderBase::ApplyPrimitiveScale() {
    for (const Part part :
         {Part::XAxisLine, Part::YAxisLine, Part::XBaseLine, Part::YBaseLine, Part::ZStem, Part::ZAxisSegment,
          Part::ZTip, Part::XYArc, Part::YZArc, Part::ZXArc, Part::Point, Part::XLabel, Part::YLabel, Part::ZLabel}) {
        // Just the first primitive of each of these parts is scaled. A part that is absent, or of
        // another kind, gives null in the casts and is passed over.
        const auto* const rep = NoxCast<Nox3DCustomRep>(GetPart(part));
        if (auto* const primitive = NoxCast<Nox3DFixedGP>(rep ? rep->GetGP(0) : nullptr)) {
            primitive->SetScale(_primitiveScale);
        }
    }
    for (const Part group : {Part::XYPlateGroup, Part::YZPlateGroup, Part::ZXPlateGroup}) {
        NoxRep* const bag = GetPart(group);
        for (NoxRep* const child : bag ? bag->GetContainer()->GetChildren() : std::vector<NoxRep*>()) {
            const auto* const plate = NoxCast<Nox3DCustomRep>(child);
            // A plate may hold several primitives, so all are visited. The test of plate in the
            // condition skips children of another kind.
            for (int i = 0; plate && i < plate->GetGPCount(); ++i) {
                if (auto* const primitive = NoxCast<Nox3DFixedGP>(plate->GetGP(i))) {
                    primitive->SetScale(_primitiveScale);
                }
            }
        }
    }
}
