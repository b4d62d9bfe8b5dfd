/*
 * Shows a box of twelve edges around the attached objects and lets each edge be dragged. A drag
 * does not move the box: the gestures go to the father, and the box follows when it is given the
 * total of the move. An orientation and two opposite corners, in model coordinates, determine the
 * edges, their placement and their drag directions. A change of size sets a flag and asks the
 * interactive set for an update, which reaches UpdateRep through the visu class. The compass
 * supplies the steps and, if so chosen, the axes, but does not turn the box during a move.
 */
#include "Nox3DBoxHandle.h"

#include "BoxMeasure.h"
#include "Nox3DManipulatorWithStep.h"
#include "Nox3DWireReps.h"
#include "Nox4x4Matrix.h"
#include "NoxFrmEditor.h"
#include "NoxGestureNotifications.h"
#include "NoxIDelegate.h"
#include "NoxIMoveConfiguration.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;

/// An edge of the unit cube.
struct EdgePlace {
    NoxMathVector start;
    int direction;
};

constexpr EdgePlace kEdgePlaces[] = {
    {{0, 0, 0}, kX}, {{0, 1, 0}, kX}, {{0, 0, 0}, kY}, {{1, 0, 0}, kY}, // the bottom
    {{0, 0, 1}, kX}, {{0, 1, 1}, kX}, {{0, 0, 1}, kY}, {{1, 0, 1}, kY}, // the top
    {{0, 0, 0}, kZ}, {{1, 0, 0}, kZ}, {{1, 1, 0}, kZ}, {{0, 1, 0}, kZ}, // the uprights
};

/// So that the edges of a flat box can be told apart. Only its first flat direction is widened.
NoxMathBox WidenIfFlat(const NoxMathBox& box) {
    constexpr double kShareOfDiagonal = 0.1;
    for (const int direction : {kX, kY, kZ}) {
        if (box.GetSize()[direction] < NoxEpsg) {
            NoxMathVector margin;
            // A box of size 3 by 4 by 0 has a diagonal of 5, so it gets 0.5 on both sides and
            // becomes 1 thick.
            margin[direction] = box.GetSize().Norm() * kShareOfDiagonal;
            return {box.GetLow() - margin, box.GetHigh() + margin};
        }
    }
    return box;
}

/// The object that is drawn for an element; null when none is.
NoxBaseUnknown_var FindDrawnObject(NoxBaseUnknown& element) {
    const NoxIDelegate_var delegating = NoxQuery<NoxIDelegate>(&element);
    // An element may leave its 3D display to another object, which is then the one to ask. A visu
    // without a representation counts as not drawn.
    const auto visu = NoxQuery<NoxI3DGeoVisu>(delegating ? delegating->GetDelegate(IID_NoxI3DGeoVisu).get() : &element);
    return visu && visu->GiveRep() ? visu->GetImpl() : nullptr;
}

/// That of the agent's compass, or else the current one.
NoxFrmEditor* FindEditor(NoxI3DMoveContext* agent) {
    NoxFrmEditor* editor = nullptr;
    if (agent) {
        agent->GetEditor(&editor);
    }
    return editor ? editor : NoxFrmEditor::GetCurrentEditor();
}

template <class... Gestures>
bool IsOneOf(NoxNotification* notification) {
    return (... || NoxCast<Gestures>(notification));
}

} // namespace

Nox3DBoxHandle::Nox3DBoxHandle(NoxCommand* father, Orientation orientation) : NoxCommand(father, "3DAxisHandle") {
    for (std::size_t i = 0; i < kEdgeCount; ++i) {
        Nox3DLineRep* const line = &_bag->AddNewChild<Nox3DLineRep>();
        // The box is the father of its manipulators, so their notifications arrive in
        // AnalyseNotification.
        auto* const manipulator =
            new Nox3DManipulatorWithStep(this, "BoxHandleEdge", line, NoxManipulator::ManipulationStyle::AlongLine);
        manipulator->SetStepMode(true);
        _edges[i] = {line, manipulator, kEdgePlaces[i].direction};
    }
    _boxManipulator = new Nox3DManipulator(this, "BoxHandle", _bag.get());

    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    _compass = NoxQuery<NoxI3DCompass>(editor ? editor->GetCompass() : nullptr);
    // The edges must exist by now, since steps and axes are written straight to their
    // manipulators. The steps are followed in either orientation, the axes only in OfCompass.
    FollowCompassSteps();
    if (_compass && orientation == Orientation::OfCompass) {
        FollowCompassAxis();
    }
}

void Nox3DBoxHandle::AttachElement(NoxBaseUnknown& element, NoxI3DMoveContext* agent) {
    const NoxBaseUnknown_var drawn = FindDrawnObject(element);
    if (!drawn) {
        return;
    }
    _elements.emplace_back(drawn);
    const bool isFirst = _elements.size() == 1;
    const NoxWeak<NoxBaseUnknown> measured = isFirst ? drawn.get() : &element;
    // The first object replaces the initial shape; each later one is merged into the box so far.
    ComputeBox({&measured, 1}, !isFirst);

    if (const NoxFrmEditor* const editor = FindEditor(agent); editor && !_interactiveSet) {
        _interactiveSet = editor->GetISO();
        _interactiveSet->AddElement(this);
    }
    // Must precede the redraw, because UpdateRep rebuilds the lines only when this is set.
    _geometryChanged = true;
    Redraw();
}

/// The corners stay as they are when there is nothing to measure.
void Nox3DBoxHandle::ComputeBox(std::span<const NoxWeak<NoxBaseUnknown>> elements, bool merge) {
    // A pure rotation about the model's origin, so that the box is measured along its own
    // directions.
    const NoxMathTransformation frame(_shape.orientation, NoxMathVector());
    const std::optional<NoxMathTransformation> toFrame = frame.TryInverse();
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    if (!editor || !toFrame) {
        return;
    }
    NoxMathBox box = nox::select::MeasureSelected(*editor, elements, frame);
    if (box.IsEmpty()) {
        return;
    }
    if (merge) {
        // The old corners are in model coordinates and must be brought into the frame before the
        // two boxes can be joined. Extents of 0 to 2 and 5 to 6 along one direction give 0 to 6.
        box.AddInside(NoxMathBox(*toFrame * _shape.low, *toFrame * _shape.high));
    }
    box = WidenIfFlat(box);
    // In model coordinates the low corner need not be the smaller one. With a quarter turn about
    // Z, the corners (0, 0, 0) and (2, 1, 1) are stored as (0, 0, 0) and (-1, 2, 1).
    _shape.low = frame * box.GetLow();
    _shape.high = frame * box.GetHigh();
}

void Nox3DBoxHandle::UpdateRep() {
    // Cancel and UnreferenceRep empty the bag, and the line pointers in the edges are not valid
    // without it.
    if (!_bag || _bag->IsDestroyed()) {
        return;
    }
    if (std::exchange(_geometryChanged, false)) {
        const NoxMath3x3Matrix toBox = _shape.orientation.TryInverse().value_or(NoxMath3x3Matrix());
        // The diagonal holds the lengths of the box. For lengths 4, 2 and 3, the upright at (1, 1,
        // 0) runs from (4, 2, 0) to (4, 2, 3). The lines are in the bag's coordinates, with the
        // low corner at zero, so a mere move changes only the matrix.
        const NoxMath3x3Matrix stretch = NoxMath3x3Matrix::Diagonal(toBox * (_shape.high - _shape.low));
        for (std::size_t i = 0; i < kEdgeCount; ++i) {
            const NoxMathPoint start(stretch * kEdgePlaces[i].start);
            _edges[i].line->Modify(NoxMathPointf(start), NoxMathPointf(start + stretch.GetColumn(_edges[i].direction)));
        }
    }
    _bag->SetMatrix(GetPlacement());
    FollowOrientation();
}

NoxMathTransformation Nox3DBoxHandle::GetPlacement() const {
    return {_shape.orientation, _shape.low.AsVector()};
}

// A drag that only translates leaves the directions as they are, and the edges' manipulators untouched.
void Nox3DBoxHandle::FollowOrientation() {
    // An empty optional differs from any matrix, so the first update always sets the directions.
    if (_edgeOrientation != _shape.orientation) {
        _edgeOrientation = _shape.orientation;
        for (const Edge& edge : _edges) {
            edge.manipulator->SetTranslationDirection(_shape.orientation.GetColumn(edge.direction));
        }
    }
}

void Nox3DBoxHandle::Redraw() {
    if (_interactiveSet) {
        _interactiveSet->UpdateElement(this);
    }
}

/// While the edges keep their lengths, the set places the bag itself, without asking the element for its
/// representation.
void Nox3DBoxHandle::Replace() {
    if (_geometryChanged || !_interactiveSet) {
        Redraw();
        return;
    }
    // This path does not go through UpdateRep, so the drag directions have to be brought up to
    // date here.
    FollowOrientation();
    _interactiveSet->UpdateElement(this, Nox4x4Matrix(GetPlacement()));
}

void Nox3DBoxHandle::BeginMoveBox(const NoxMathTransformation& total) {
    // A change of the compass's main plane would otherwise turn and remeasure the box in the
    // middle of the move.
    IgnoreMainPlane();
    _shapeAtBegin = _shape;
    MoveBox(total);
}

void Nox3DBoxHandle::MoveBox(const NoxMathTransformation& total) {
    // Starts from the saved shape each time, so totals do not add up: 5 and then 8 along X put the
    // box at 8, not 13. BeginMoveBox must therefore have come first.
    _shape = {total.GetMatrix() * _shapeAtBegin.orientation, total * _shapeAtBegin.low, total * _shapeAtBegin.high};
    Replace();
}

void Nox3DBoxHandle::EndMoveBox(const NoxMathTransformation& total) {
    MoveBox(total);
    FollowMainPlane();
}

HRESULT Nox3DBoxHandle::Cancel(NoxCommand*, NoxNotification*) {
    // The callbacks go first, so that no compass event reaches a box that is half taken down.
    RemoveSubscriberCallbacks(this);
    _compassPublisher.reset();
    // The member is already empty while the set lets go of the box, so a Redraw in between does
    // nothing.
    if (const NoxHandle<NoxISO> set = std::move(_interactiveSet)) {
        set->RemoveElement(this);
    }
    _bag = {};
    for (Edge& edge : _edges) {
        // The exchange also clears the line pointer, which ended with the bag.
        NoxCommandDeletion(std::exchange(edge, {}).manipulator.get());
    }
    NoxCommandDeletion(std::exchange(_boxManipulator, {}).get());
    return S_OK;
}

bool Nox3DBoxHandle::AnalyseNotification(NoxCommand*, NoxNotification* notification) {
    if (IsOneOf<NoxActivate, NoxPreactivate, NoxEndPreactivate, NoxBeginManipulate, NoxManipulate, NoxEndManipulate>(
            notification)) {
        SendNotification(GetFather(), notification);
    }
    return true;
}

NoxHandle<NoxBaseUnknown> Nox3DBoxHandle::SendCommandSpecificObject(const char* className,
                                                                    NoxNotification* notification) {
    // Requests on the box as a whole go to the manipulator over the bag; after Cancel there is
    // none and the answer is null.
    return _boxManipulator ? _boxManipulator->SendCommandSpecificObject(className, notification) : nullptr;
}

// The compass.

void Nox3DBoxHandle::FollowCompassSteps() {
    const NoxI3DCompassPilot_var pilot = NoxQuery<NoxI3DCompassPilot>(_compass);
    if (!pilot) {
        return;
    }
    AddCallback(this, pilot.get(), NoxGliderAgentCOMPASS_STEP_MODIFIEDEvt::ClassName(),
                &Nox3DBoxHandle::OnStepModified);
    using enum NoxCompassParameterType;
    // The callback reports only later changes, so the present steps are read once here.
    for (const NoxCompassParameterType type : {TranslationX, TranslationY, TranslationZ}) {
        double step = 0;
        pilot->GetStepValue(type, step);
        SetStep(type, step);
    }
}

void Nox3DBoxHandle::FollowCompassAxis() {
    NoxMathAxis axis;
    _compass->GetPosition(&axis);
    SetAxis(axis);

    NoxBaseUnknown* publisher = nullptr;
    _compass->GetEventPublisher(&publisher);
    _compassPublisher = publisher;
    // The compass's own moves suspend the main plane subscription just as a move of the box does.
    AddCallback(this, publisher, NoxGliderAgentBEGIN_MOVEEvt::ClassName(), &Nox3DBoxHandle::OnCompassBeginMove);
    AddCallback(this, publisher, NoxGliderAgentEND_MOVEEvt::ClassName(), &Nox3DBoxHandle::OnCompassEndMove);
    FollowMainPlane();
}

void Nox3DBoxHandle::SetAxis(const NoxMathAxis& axis) {
    // Only the directions change here. Corners measured along the old ones no longer fit until
    // ComputeBox has run again.
    _shape.orientation = NoxMathTransformation::GetDirections(axis);
    for (const Edge& edge : _edges) {
        edge.manipulator->SetAxis(axis);
    }
}

/// The translation steps are numbered as the directions are, so a rotation step finds no edge.
void Nox3DBoxHandle::SetStep(NoxCompassParameterType type, double step) {
    for (const Edge& edge : _edges) {
        if (edge.direction == static_cast<int>(type)) {
            edge.manipulator->SetTranslationStep(edge.direction, step);
        }
    }
}

void Nox3DBoxHandle::FollowMainPlane() {
    // Zero means not subscribed. The end of a compass move and the end of a box move may both come
    // here, and the second must not subscribe again.
    if (_mainPlaneSubscription == 0) {
        _mainPlaneSubscription =
            AddCallback(this, _compassPublisher.get(), NoxGliderAgentMAINPLANE_MODIFIEDEvt::ClassName(),
                        &Nox3DBoxHandle::OnMainPlaneModified);
    }
}

void Nox3DBoxHandle::IgnoreMainPlane() {
    RemoveCallback(this, std::exchange(_mainPlaneSubscription, 0));
}

void Nox3DBoxHandle::OnStepModified(const NoxEvent& event) {
    if (const auto* const change = NoxCast<NoxCompassStepModificationNotification>(event.notification)) {
        NoxCompassParameterType type{};
        double step = 0;
        change->GetStep(type, step);
        SetStep(type, step);
    }
}

void Nox3DBoxHandle::OnMainPlaneModified() {
    NoxMathAxis axis;
    const auto isKept = [&](int i) { return axis.GetDirection(i).IsParallel(_shape.orientation.GetColumn(i)); };
    // The position is fetched before isKept reads the axis. If the compass has only shifted, its
    // directions are still parallel to the box's and nothing needs measuring.
    if (Failed(_compass->GetPosition(&axis)) || std::ranges::all_of(std::array{kX, kY, kZ}, isKept)) {
        return;
    }
    SetAxis(axis);
    // All attached objects are measured anew, without merging, because the old corners belong to
    // the old orientation.
    ComputeBox(_elements, false);
    _geometryChanged = true;
    Redraw();
}

NoxRep* Nox3DBoxHandleVisu::BuildRep() {
    SetRep(GetRep());
    return GetRep();
}

bool Nox3DBoxHandleVisu::ModifyRep(const NoxNotification&) {
    GetBox().UpdateRep();
    return true;
}

void Nox3DBoxHandleVisu::UnreferenceRep() {
    NoxExtIVisu::UnreferenceRep();
    // With the bag gone, a later UpdateRep returns at its first check.
    GetBox()._bag = {};
}
