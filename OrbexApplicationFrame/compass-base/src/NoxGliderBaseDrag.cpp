// What the docked compass does to the view when it is dragged or its labels are clicked, and the bookkeeping that a
// derived compass needs for its own drags.

#include "Nox3DCustomRep.h"
#include "Nox3DManipulatorWithStep.h"
#include "Nox3DPrimitives.h"
#include "Nox3DViewpoint.h"
#include "NoxGestureNotifications.h"
#include "NoxGliderBase.h"
#include "NoxMathInputError.h"
#include "NoxPathElement.h"
#include "NoxViewerEvent.h"
#include "NoxViewpointEditor.h"
#include "NoxVisSwitches.h"
#include "NoxVizViewer.h"

namespace {

using Handle = NoxGliderBase::Handle;
using ManipulationClass = NoxGliderBase::ManipulationClass;

/// The pointer over the dock handle, a hand that grabs, and the arrow that it leaves.
constexpr int kDockCursor = 6;
constexpr int kArrowCursor = 0;

/// Sets the camera once, so that its followers hear of one change.
void SetCamera(Nox3DViewpoint& camera, const NoxMathPoint& origin, const NoxMathVector& sight,
               const NoxMathVector& up) {
    camera.BeginModification();
    camera.Set(origin, sight, up);
    camera.EndModification();
}

NoxMathDirection Unit(const NoxMathVector& vector) {
    return NoxMathDirection(vector);
}

// A row is found by its handle, and the first match ends the search. Handles without a row, the
// dock handle among them, light up nothing.
struct HighlightRow {
    Handle handle;
    // The list does not own its elements. Those of the constant table last as long as the table,
    // but a row built inside a function must not be copied out of it.
    std::initializer_list<NoxGliderBase::Part> parts;
};

using P = NoxGliderBase::Part;
/// What a handle under the pointer lights up.
const std::array<HighlightRow, 15> kHighlightRows{{
    {Handle::XRotationAxis, {P::XAxisGroup}},
    {Handle::XBaseTranslation, {P::XBaseLine}},
    {Handle::YRotationAxis, {P::YAxisGroup}},
    {Handle::YBaseTranslation, {P::YBaseLine}},
    {Handle::ZRotationAxis, {P::ZStem, P::ZAxisSegment, P::ZTip}},
    {Handle::XYArc, {P::XYArc}},
    {Handle::YZArc, {P::YZArc}},
    {Handle::ZXArc, {P::ZXArc}},
    {Handle::XYPlan, {P::XBaseLine, P::YBaseLine, P::XYArc}},
    {Handle::YZPlan, {P::YAxisGroup, P::ZAxisSegment, P::YZArc}},
    {Handle::ZXPlan, {P::XAxisGroup, P::ZAxisSegment, P::ZXArc}},
    {Handle::Point, {P::Point}},
    {Handle::XAnnot, {P::XLabel}},
    {Handle::YAnnot, {P::YLabel}},
    {Handle::ZAnnot, {P::ZLabel}},
}};

} // namespace

// Changes the directions alone: the origin and _axis keep their values and nothing is refreshed,
// unlike in MoveTo.
void NoxGliderBase::SetDirections(const std::array<NoxMathDirection, 3>& directions) {
    _directions = directions;
    _labelsDirty = true;
}

// Must run before the first step of a drag, because rotation steps move the compass itself and the
// start position could not be recovered afterwards.
void NoxGliderBase::SaveStart() {
    _startOrigin = _origin;
    _startDirections = _directions;
}

void NoxGliderBase::MoveTo(const NoxMathAxis& axis) {
    _origin = axis.GetOrigin();
    _directions = axis.GetDirections();
    _axis = axis;
    // Marked before Refresh, so that the refresh already finds the labels out of date.
    _labelsDirty = true;
    Refresh();
}

// Has to be set before the drag begins and stay unchanged until its end: ManipulateViewpoint reads
// the class at each notification to choose which view lock applies and how to finish.
void NoxGliderBase::SetGrabbedHandle(int kind, ManipulationClass manipulationClass) {
    _grabbedKind = kind;
    _transformationType = kind;
    _manipulationClass = manipulationClass;
}

void NoxGliderBase::SetModifiers(bool shift, bool control) {
    _shiftDown = shift;
    _controlDown = control;
}

void NoxGliderBase::SetDragPreviewPath(NoxHandle<NoxPathElement> path) {
    _dragPreviewPath = std::move(path);
}

// Calls must alternate with ResumeMostVisiblePlane. A second suspend would save the flag already
// cleared, and the docked drag keeps its own copy in the same member, so the two must not overlap.
void NoxGliderBase::SuspendMostVisiblePlane() {
    _savedMostVisiblePlane = _mostVisiblePlane ? 1 : 0;
    _mostVisiblePlane = false;
}

void NoxGliderBase::ResumeMostVisiblePlane() {
    _mostVisiblePlane = _savedMostVisiblePlane != 0;
    _savedMostVisiblePlane = 0;
}

// Does not redraw, so the caller draws when the feedback should appear; RemoveFeedback does
// redraw.
void NoxGliderBase::AddFeedback(NoxRep& rep) {
    if (_mainViewpoint) {
        _mainViewpoint->AddFurtiveRep(rep);
    }
}

void NoxGliderBase::RemoveFeedback(NoxRep& rep) {
    if (_mainViewpoint) {
        _mainViewpoint->RemoveFurtiveRep(rep);
    }
    if (_viewer) {
        _viewer->Draw();
    }
}

namespace {

// Gives null without a viewer, without a main viewpoint, or when the editor is of another kind.
// Both callers read null as no restriction.
const NoxBasic3DViewpointEditor* NavigationEditor(const NoxVizViewer* viewer) {
    const Nox3DViewpoint* const main = viewer ? viewer->GetMain3DViewpoint() : nullptr;
    return main ? NoxCast<NoxBasic3DViewpointEditor>(main->GetEditor()) : nullptr;
}

} // namespace

bool NoxGliderBase::ViewMayTranslate() const {
    const NoxBasic3DViewpointEditor* const editor = NavigationEditor(_viewer.get());
    return !editor || editor->AllowsTranslation();
}

bool NoxGliderBase::ViewMayRotate() const {
    const NoxBasic3DViewpointEditor* const editor = NavigationEditor(_viewer.get());
    return !editor || editor->AllowsRotation();
}

void NoxGliderBase::LeaveViewAlone() {
    ApplyLookColors();
    if (_visible) {
        RedrawHandles();
    }
}

// Takes a whole docked drag, one notification per call: the press saves state, the steps move the
// camera, the release restores. Edits are tested first and passed to the father, so they get
// through even when the view is locked.
void NoxGliderBase::ManipulateViewpoint(NoxCommand* manipulator, NoxNotification* notification) {
    Nox3DViewpoint* const camera = _mainViewpoint.get();
    if (!manipulator || !notification || !_viewer || !camera) {
        return;
    }
    // Only rotations and translations can be refused; any other manipulation class passes whatever
    // the editor allows.
    const bool forbidden = (_manipulationClass == ManipulationClass::Rotation && !ViewMayRotate()) ||
                           (_manipulationClass == ManipulationClass::Translation && !ViewMayTranslate());
    if (NoxCast<NoxEdit>(notification)) {
        SendNotification(GetFather(), notification);
    } else if (forbidden) {
        // The press and the steps of a refused drag are dropped and nothing was saved for it, so
        // the release only has to put the colours back.
        if (NoxCast<NoxEndManipulate>(notification)) {
            LeaveViewAlone();
        }
    } else if (NoxCast<NoxBeginManipulate>(notification)) {
        _dockedDrag = true;
        SaveStart();
        // Collects the turns of this drag only, so it starts again from the identity at each
        // press.
        _dockedTransformation = NoxMathTransformation();
        _savedMostVisiblePlane = std::exchange(_mostVisiblePlane, false) ? 1 : 0;
        _savedScreenPlane = std::exchange(_screenPlane, false) ? 1 : 0;
        // Frozen at the press, so that every rotation step puts the eye at the same distance from
        // the target.
        _dockedDragDistance = static_cast<float>(camera->GetFocusDistance());
        camera->StartAnimation();
    } else if (NoxCast<NoxManipulate>(notification)) {
        if (const auto step = manipulator->SendObject<NoxTransformationNotification>(notification)) {
            TurnOrShiftView(*camera, step->GetTransformation());
        }
    } else if (NoxCast<NoxEndManipulate>(notification)) {
        camera->StopAnimation();
        _dockedDrag = false;
        if (_manipulationClass == ManipulationClass::Rotation) {
            // Only rotation steps move the compass, so only they need it put back; a translation
            // moves just the camera.
            SetPosition(GetStartAxis());
        } else if (_manipulationClass == ManipulationClass::Translation && _savedMostVisiblePlane == 0) {
            _viewer->Draw();
        }
        // Comes after the test above, which still needs the saved value, and before the last two
        // calls, which then run with the flags as they were before the drag.
        _mostVisiblePlane = std::exchange(_savedMostVisiblePlane, 0) != 0;
        _screenPlane = std::exchange(_savedScreenPlane, 0) != 0;
        ApplyLookColors();
        ViewpointModifiedCB();
    }
}

// A step turns the view the other way about the target, so that the model seems to turn with the compass; the
// compass turns with the step until the release. A translation moves the view against it.
void NoxGliderBase::TurnOrShiftView(Nox3DViewpoint& camera, const NoxMathTransformation& step) {
    if (const std::optional<NoxMathRotation> rotation = step.IsRotation()) {
        const NoxMathTransformation back(-rotation->angle, rotation->line);
        const std::optional<NoxMathTransformation> undone = _dockedTransformation.TryInverse();
        // Leaves before anything has changed, so camera and compass stay in step with each other.
        if (!undone) {
            return;
        }
        // The step is given for the compass as already turned, so it is carried back through the
        // earlier turns. After steps A and B the sight has received the inverse of B * A. With 30
        // and then 20 degrees about one line, the camera has turned by -50.
        const NoxMathTransformation change = *undone * back * _dockedTransformation;
        // Must follow the line above, which needs the turns without this step.
        _dockedTransformation = step * _dockedTransformation;
        const NoxMathVector sight = change * NoxMathVector(camera.GetSightDirection());
        const NoxMathVector up = change * NoxMathVector(camera.GetUpDirection());
        // The target stays fixed while the eye swings round it: with the target at zero, distance
        // 100 and sight (0, 0, -1), the eye lands at (0, 0, 100).
        SetCamera(camera, camera.GetTarget() - static_cast<double>(_dockedDragDistance) * Unit(sight), sight, up);
        SetPosition(step * NoxMathAxis(_origin, _directions[0], _directions[1], _directions[2]));
    } else if (!step.GetVector().IsZero()) {
        // Sight and up are kept. A step of (10, 0, 0) moves the eye by -10 in X, so the model
        // appears to move by +10.
        SetCamera(camera, camera.GetOrigin() - step.GetVector(), NoxMathVector(camera.GetSightDirection()),
                  NoxMathVector(camera.GetUpDirection()));
    }
}

// Any handle other than the Y and Z labels counts as X. Target and focus distance are kept; only
// the side from which the target is seen changes.
void NoxGliderBase::ViewAlongAxis(Handle label) {
    Nox3DViewpoint* const camera = _mainViewpoint.get();
    if (!_viewer || !camera) {
        return;
    }
    if (!ViewMayRotate()) {
        LeaveViewAlone();
        return;
    }
    // Seen along an axis, the next axis of the compass points up; along Z, X does.
    const int along = label == Handle::YAnnot ? 1 : label == Handle::ZAnnot ? 2 : 0;
    // X (0) and Y (1) both get Z (2) as up; Z itself gets X (0).
    const int upAxis = along == 2 ? 0 : 2;
    const NoxMathDirection axis = Direction(along);
    const NoxMathDirection upward = Direction(upAxis);
    const NoxMathDirection sight = camera->GetSightDirection();
    const bool alreadyAlong = sight.IsParallel(axis) && camera->GetUpDirection().IsParallel(upward);
    // The first click looks against the axis, and a further click from there looks from the
    // opposite side. Up is tested too, so a view that is along the axis but rolled is straightened
    // first instead of being reversed.
    const NoxMathDirection newSight = alreadyAlong ? -sight : -axis;
    const double distance = camera->GetFocusDistance();
    SetCamera(*camera, camera->GetTarget() - distance * newSight, newSight, upward);
    ApplyLookColors();
}

// A call that asks for the present state returns early, so the marker is never added or removed
// twice in a row.
void NoxGliderBase::ShowDropMarker(bool show) {
    Nox3DViewpoint* const own = _ownViewpoint.get();
    if (!_viewer || !own || show == _dropMarkerShown) {
        return;
    }
    if (show) {
        // Made at the first showing and kept for later ones.
        if (!_dropMarker) {
            NoxGraphicAttributeSet attributes;
            attributes.SetColor(NoxColorIndex::Feedback);
            const NoxMathPointf origin;
            _dropMarker = NoxMakeRep<Nox3DCustomRep>(NoxNew<Nox3DMarkerGP>(NoxPoints(&origin, 1), NoxSymbolType::Dot),
                                                     attributes);
        }
        own->AddFurtiveRep(*_dropMarker);
    } else {
        own->RemoveFurtiveRep(*_dropMarker);
    }
    _dropMarkerShown = show;
    _viewer->Draw();
}

bool NoxGliderBase::IsLabel(const NoxCommand* handle) const {
    return handle && (handle == GetHandle(Handle::XAnnot) || handle == GetHandle(Handle::YAnnot) ||
                      handle == GetHandle(Handle::ZAnnot));
}

// All or nothing: if one part of a row is missing, the result is empty, so a plane is never lit up
// in pieces.
std::vector<NoxRep*> NoxGliderBase::GetHighlightedParts(const NoxCommand* handle) const {
    for (const HighlightRow& row : kHighlightRows) {
        if (handle != GetHandle(row.handle)) {
            continue;
        }
        std::vector<NoxRep*> parts;
        for (const Part part : row.parts) {
            NoxRep* const rep = GetPart(part);
            if (!rep) {
                return {};
            }
            parts.push_back(rep);
        }
        return parts;
    }
    return {};
}

// Labels do not react while the state is Placed; the other handles do.
bool NoxGliderBase::CanPreHighlight(const NoxCommand* handle) const {
    return handle && _viewer && _ownViewpoint && !(_state == State::Placed && IsLabel(handle));
}

// The second dock marker is drawn after the parts and over them, so a highlighted axis never hides it. The dock handle
// has nothing to light up: the pointer tells that it can take the compass away. Picks without the depth buffer would
// not find the second marker, which is then not drawn again.
void NoxGliderBase::Highlight(const NoxCommand* handle, bool on) {
    if (!CanPreHighlight(handle)) {
        return;
    }
    if (handle == GetHandle(Handle::Dock)) {
        _viewer->SetCursor(on ? kDockCursor : kArrowCursor);
        if (NoxGetNoZBufferSelectionMode()) {
            return;
        }
    }
    // For the dock handle this list is empty, and only the redraw below takes effect.
    for (NoxRep* const rep : GetHighlightedParts(handle)) {
        rep->SetHighlightMode(on);
    }
    _viewer->Draw();
}

void NoxGliderBase::PreHighlight(const NoxCommand* handle) {
    Highlight(handle, true);
}

void NoxGliderBase::EndPreHighlight(const NoxCommand* handle) {
    Highlight(handle, false);
}

// Zero means no axis and resets the colours instead. End one axis with EndPreHighlightAxis before
// lighting another, since only the last parameter is remembered.
void NoxGliderBase::PreHighlightAxis(int parameter) {
    if (parameter != 0) {
        PreHighlight(GetHandleOfParameter(parameter));
    } else {
        ApplyLookColors();
        if (_visible) {
            RedrawHandles();
        }
    }
    _preHighlightedParameter = parameter;
}

void NoxGliderBase::EndPreHighlightAxis() {
    if (_preHighlightedParameter != 0) {
        EndPreHighlight(GetHandleOfParameter(_preHighlightedParameter));
        // Cleared so that a second call does nothing.
        _preHighlightedParameter = 0;
    }
}

void NoxGliderBase::RedrawHandles() {
    if (_viewer && _ownViewpoint) {
        _viewer->Draw();
    }
}
