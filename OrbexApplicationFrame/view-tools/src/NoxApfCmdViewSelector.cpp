/*
 * Lets the user choose a standard view by pointing at the faces of a cube in the 3D viewer. The
 * command builds a picker with its graph and installs the picker's 2D indicator on activation.
 * Moves and clicks then reach the picker, which projects the face directions into the overlay,
 * compares them with the cursor and highlights or applies the best face. The picker's notification
 * makes the exit agent accept, which ends the command. A process-wide flag, raised on activation
 * and lowered in the destructor, keeps a second selector from running.
 */
#include "NoxApfCmdViewSelector.h"

#include "Nox2DViewpoint.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxFrmEditor.h"
#include "NoxGestureNotifications.h"
#include "NoxIndicator.h"
#include "NoxViewerEvent.h"

#include <cmath>

using namespace nox::cube;

namespace {

constexpr const char* kName = "NoxApfCmdViewSelector";
constexpr const char* kIndicatorName = "2Dindicator";

/// How far from the centre each face direction is projected, in model units.
constexpr double kProbeLength = 300;
/// Below it, in radians, a face is seen from the front.
constexpr double kFrontAngle = 0.3;
/// In overlay units: nearer the centre, the cursor chooses the face seen from the front.
constexpr double kFrontRadius = 150;
/// An angle, in degrees, that no face direction can reach.
constexpr double kExcluded = 1000;

/// Whether a selector runs, in the whole process.
bool gCubeRunning = false;

// Opposite faces have neighbouring indices, even then odd, so flipping the lowest bit swaps them:
// 4 gives 5 and 5 gives 4. The face must not be None.
NoxApfCubeFace GetOpposite(NoxApfCubeFace face) {
    return static_cast<NoxApfCubeFace>(Index(face) ^ 1U);
}

/// The two faces on one axis.
bool OnSameAxis(NoxApfCubeFace face, NoxApfCubeFace other) {
    // Dropping the lowest bit leaves the number of the axis: 2 and 3 both give 1, while 4 gives 2.
    // None shares an axis with nothing, so Pick excludes no face when there is no front face.
    return face != NoxApfCubeFace::None && other != NoxApfCubeFace::None && (Index(face) >> 1U) == (Index(other) >> 1U);
}

} // namespace

NoxApfCubicViewPicker::NoxApfCubicViewPicker(NoxCommand* father, NoxFrmEditor* editor)
    : NoxApfCubicViewManager(father, editor) {
    if (Nox3DViewer* const viewer = GetViewer()) {
        _width = static_cast<float>(viewer->GetGraphicSize().width);
        _height = static_cast<float>(viewer->GetGraphicSize().height);
        _overlay = viewer->GetOverlayViewpoint();
        AddCallback(this, viewer, NoxCommand::Delete(), &NoxApfCubicViewPicker::OnViewerDeath);
    }
    if (editor) {
        _rotation = NoxMathTransformation(editor->GetModelMatrix().GetMatrix(), NoxMathVector());
    }
    // Comes last because it needs the overlay, the viewer's size and the rotation set above.
    Project();
}

void NoxApfCubicViewPicker::InstallIndicator() {
    Nox3DViewer* const viewer = GetViewer();
    Nox2DViewpoint* const overlay = _overlay.get();
    // A second call must stop here, or the picker's own indicator would be remembered as the
    // former one.
    if (!viewer || !overlay || _indicator.get()) {
        return;
    }
    auto* const indicator = new Nox2DIndicator(this, kIndicatorName, overlay);
    _indicator = indicator;
    _previousIndicator = viewer->SetIndicator(indicator);
    _routes = {AddAnalyseNotificationCB(indicator, NoxActivate::ClassName(), &NoxApfCubicViewPicker::OnClick),
               AddAnalyseNotificationCB(indicator, NoxMove::ClassName(), &NoxApfCubicViewPicker::OnMove)};
}

void NoxApfCubicViewPicker::RemoveIndicator() {
    NoxIndicator* const indicator = _indicator.get();
    if (!indicator) {
        return;
    }
    // A later command may have put its own indicator in the viewer since.
    if (Nox3DViewer* const viewer = GetViewer(); viewer && viewer->GetIndicator() == indicator) {
        viewer->SetIndicator(_previousIndicator.get());
    }
    // The list is emptied as it is taken, so no route is removed twice.
    for (const NoxRouteId route : std::exchange(_routes, {})) {
        RemoveAnalyseNotificationCB(route);
    }
    indicator->Destroy();
    _indicator = nullptr;
}

void NoxApfCubicViewPicker::Unhighlight() {
    Highlight(NoxApfCubeFace::None);
}

// The base destructor runs only the base's clean-up, so this has to be called before the picker is
// destroyed, as DropPicker does.
void NoxApfCubicViewPicker::CleanUp() {
    RemoveIndicator();
    NoxApfCubicViewManager::CleanUp();
}

NoxApfCubeFace NoxApfCubicViewPicker::PickAt(const NoxMathPoint2D& cursor) {
    _cursor = cursor;
    Project();
    return Pick();
}

void NoxApfCubicViewPicker::Project() {
    const Nox3DViewpoint* const viewpoint = GetViewpoint();
    const Nox2DViewpoint* const overlay = _overlay.get();
    if (!viewpoint || !overlay) {
        // _faceVectors keep their former values here; with no front face, Pick compares the cursor
        // with those.
        _frontFace = NoxApfCubeFace::None;
        return;
    }
    _centre = NoxMathPoint2Df(overlay->GetOrigin());
    for (const NoxApfCubeFace face : kFaceOrder) {
        // A point out along the face's turned axis goes from model to pixel to overlay
        // coordinates. Pick uses just the direction of the result, not its length.
        const NoxMathPoint probe = GetTarget() + _rotation * (kProbeLength * GetOutwardAxis(face));
        const NoxMathPoint2D pixel = viewpoint->ComputePixelFromModel(probe, _width, _height);
        const NoxMathPoint2Df point(overlay->ComputeModelFromPixel(pixel, _width, _height));
        _faceVectors[Index(face)] = point - _centre;
    }
    FindFrontFace();
}

/// The last face, in the order of the faces, whose inward axis is near the sight direction.
void NoxApfCubicViewPicker::FindFrontFace() {
    // The viewpoint is not tested here because Project, the caller, has already done so.
    const NoxMathVector sight = GetViewpoint()->GetSightDirection();
    _frontFace = NoxApfCubeFace::None;
    _exactView = false;
    for (const NoxApfCubeFace face : kFaceOrder) {
        // Looking straight at a face means looking against its outward axis. With no rotation and
        // a sight of (0, 0, 1), the face at index 0 has the outward axis (0, 0, -1), so its inward
        // axis gives an angle of 0: front face and exact view. At 0.1 radian it is still the front
        // face, but no longer exact.
        const NoxMathVector inward = -(_rotation * GetOutwardAxis(face));
        const double angle = std::abs(inward.AngleTo(sight));
        if (angle < kFrontAngle) {
            _frontFace = face;
            _exactView = angle == 0;
        }
    }
}

// Takes the face whose projected direction makes the smallest angle with the cursor's; on a tie
// the earlier face in the order stays. Seen from the front, the two faces on the sight axis
// project close to the centre, where their direction says little, so they get 1000 and lose to any
// side face, which has 180 at most.
NoxApfCubeFace NoxApfCubicViewPicker::Pick() const {
    const NoxMathVector2Df toCursor = NoxMathPoint2Df(_cursor) - _centre;
    NoxApfCubeFace candidate = NoxApfCubeFace::None;
    double best = 0;
    for (const NoxApfCubeFace face : kFaceOrder) {
        const double angle =
            OnSameAxis(face, _frontFace) ? kExcluded : std::abs(toCursor.AngleTo(_faceVectors[Index(face)]));
        if (candidate == NoxApfCubeFace::None || angle < best) {
            candidate = face;
            best = angle;
        }
    }
    // Near the centre the side faces do not count: with a front face, a distance of 149 gives the
    // front or its opposite, and 150 gives the side candidate.
    if (_frontFace != NoxApfCubeFace::None && toCursor.Norm() < kFrontRadius) {
        return _exactView ? GetOpposite(_frontFace) : _frontFace;
    }
    return candidate;
}

// When the indicator yields no 2D indication, the cursor keeps its last position and the choice is
// made from there.
void NoxApfCubicViewPicker::TakeCursor(NoxNotification* gesture) {
    NoxIndicator* const indicator = _indicator.get();
    const NoxHandle<NoxBaseUnknown> found =
        indicator ? indicator->SendCommandSpecificObject(Nox2DIndication::ClassName(), gesture) : nullptr;
    if (const auto* const indication = NoxCast<Nox2DIndication>(found.get())) {
        _cursor = indication->GetPoint();
    }
}

void NoxApfCubicViewPicker::Highlight(NoxApfCubeFace face) {
    const auto faces = GetFaces();
    // The former face is cleared first, so that one face at most stays lit. A face whose
    // representation is gone has a null entry and is skipped.
    if (_highlighted != NoxApfCubeFace::None && faces[Index(_highlighted)]) {
        faces[Index(_highlighted)]->SetHighlighted(false);
    }
    if (face != NoxApfCubeFace::None && faces[Index(face)]) {
        faces[Index(face)]->SetHighlighted(true);
    }
    _highlighted = face;
    Redraw();
}

void NoxApfCubicViewPicker::OnMove(NoxCommand* /*sender*/, NoxNotification* gesture) {
    // Projected anew for each gesture, because the camera may have moved since the last one.
    Project();
    TakeCursor(gesture);
    Highlight(Pick());
}

/// Nothing is left to choose in: the command ends as if a face had been chosen.
void NoxApfCubicViewPicker::OnViewerDeath() {
    RemoveIndicator();
    SendNotification(GetFather(), GetFaceChosenNotification());
}

void NoxApfCubicViewPicker::OnClick(NoxCommand* /*sender*/, NoxNotification* gesture) {
    Project();
    TakeCursor(gesture);
    const NoxApfCubeFace face = Pick();
    Highlight(face);
    // The view is applied before the father is told, since the notification leads to the end of
    // the command and of this picker.
    ApplyFace(face);
    SendNotification(GetFather(), GetFaceChosenNotification());
}

NoxApfCmdViewSelector::NoxApfCmdViewSelector() : NoxStateCommand(kName, NoxBehavior::kNone, NoxCommandMode::Shared) {
    if (gCubeRunning) {
        // Delayed, as the object is still under construction.
        RequestDelayedDestruction();
    }
}

NoxApfCmdViewSelector::~NoxApfCmdViewSelector() {
    DropPicker();
    NoxCommandDeletion(_exitAgent);
    // Lowered here and not in Desactivate or Cancel, so a suspended selector still counts as
    // running.
    if (_raisedFlag) {
        gCubeRunning = false;
    }
}

void NoxApfCmdViewSelector::DropPicker() {
    if (NoxApfCubicViewPicker* const picker = _picker.get()) {
        // Cleaned up at once so that the indicator and the cube leave the viewer now. The deletion
        // waits because the picker may still be sending the notification that brought the command
        // here.
        picker->CleanUp();
        picker->RequestDelayedDestruction();
    }
    _picker = nullptr;
}

NoxString NoxApfCmdViewSelector::GetResourceFilename(int level) const {
    // Level 0 is this class's own file; level 1 becomes level 0 of the base class, and so on up.
    return level <= 0 ? kName : NoxStateCommand::GetResourceFilename(level - 1);
}

void NoxApfCmdViewSelector::BuildGraph() {
    DropPicker();
    auto* const picker = new NoxApfCubicViewPicker(this, GetEditor());
    _picker = picker;
    _exitAgent = new NoxAcquisitionAgent("ExitAgent");
    NoxDialogState* const state = GetInitialState("State1");
    state->AddDialogAgent(_exitAgent);
    _exitAgent->AcceptOnNotify(picker, picker->GetFaceChosenNotification());
    // The null target state is the end of the command, reached once the agent has accepted the
    // picker's notification or Activate has made it accept.
    AddTransition(state, nullptr, IsOutputSetCondition(_exitAgent));
    NoxStateCommand::BuildGraph();
}

HRESULT NoxApfCmdViewSelector::Activate(NoxCommand* sender, NoxNotification* notification) {
    if (gCubeRunning) {
        // The flag stays up through a Desactivate, so coming back to a suspended selector ends it
        // and does not resume it.
        if (_exitAgent) {
            _exitAgent->Accept();
        }
    } else {
        gCubeRunning = _raisedFlag = true;
        if (NoxApfCubicViewPicker* const picker = _picker.get()) {
            picker->InstallIndicator();
        }
    }
    return NoxStateCommand::Activate(sender, notification);
}

HRESULT NoxApfCmdViewSelector::Desactivate(NoxCommand* sender, NoxNotification* notification) {
    if (NoxApfCubicViewPicker* const picker = _picker.get()) {
        picker->RemoveIndicator();
        picker->Unhighlight();
    }
    return NoxStateCommand::Desactivate(sender, notification);
}

HRESULT NoxApfCmdViewSelector::Cancel(NoxCommand* sender, NoxNotification* notification) {
    DropPicker();
    // Leaves null behind, so that the destructor does not delete the agent a second time.
    NoxCommandDeletion(std::exchange(_exitAgent, nullptr));
    return NoxStateCommand::Cancel(sender, notification);
}
