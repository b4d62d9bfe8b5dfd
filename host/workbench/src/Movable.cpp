/*
 * Moves a model object interactively and makes the result undoable. BeginMove keeps the starting
 * placement, Move applies the total displacement to it, and EndMove records the step from start to
 * end. CleanMove and BeginMove first take back a move that has not ended. When an ancestor has a
 * move agent too, the object stays still in its father and is carried along.
 */
#include "Movable.h"

#include "ModelObject.h"
#include "NoxDiaNoEngine.h"
#include "NoxFrmEditor.h"
#include "NoxFrmSwitches.h"
#include "NoxIMoveConfiguration.h"

#include <utility>

namespace orbex {
namespace {

NoxFrmEditor* FindEditor(ModelObject& object) {
    NoxFrmEditor* editor = nullptr;
    NoxAfrGetEditorFromDocument(object.GetDocument(), editor);
    return editor;
}

/// An undo may move the very object that is being edited.
void Restore(ModelObject& object, const NoxMathTransformation& placement) {
    object.MoveTo(placement);
    NoxFrmEditor* const editor = FindEditor(object);
    if (const auto* const active = editor ? NoxCast<ModelObject>(editor->GetActivePath().GetLeaf()) : nullptr) {
        editor->SetModelMatrix(active->GetPlacementIn(nullptr));
    }
}

} // namespace

HRESULT Movable::InitMoveAgent(NoxBaseUnknown** agent) {
    // A root has no father to move in, so it gets no agent.
    if (!GetObject().GetFather()) {
        return E_FAIL;
    }
    _hasAgent = true;
    return NoxQuery<NoxI3DMoveConfiguration>(*agent)->SetAxis(GetObject().GetPlacementIn(nullptr) * NoxMathOIJK);
}

HRESULT Movable::CleanMove() {
    TakeBack();
    _hasAgent = false;
    return S_OK;
}

HRESULT Movable::BeginMove(const NoxMathTransformation& total) {
    TakeBack();
    // Without a start, Move does nothing; moving a carried object itself would displace it twice.
    if (!IsCarried()) {
        _start = GetObject().GetLocalPlacement();
    }
    return Move(total);
}

HRESULT Movable::Move(const NoxMathTransformation& total) {
    if (const ModelObject* const father = GetObject().GetFather(); father && _start) {
        const NoxMathTransformation toModel = father->GetPlacementIn(nullptr);
        // The total is in model coordinates and is converted to the father's. With a father turned
        // 90 degrees about z, a shift of (1, 0, 0) becomes (0, -1, 0). It always applies to the
        // start, so repeated calls do not add up.
        GetObject().MoveTo(toModel.Inverse() * total * toModel * *_start);
    }
    return S_OK;
}

HRESULT Movable::EndMove(const NoxMathTransformation& total) {
    Move(total);
    const NoxHandle<ModelObject> object(&GetObject());
    const NoxMathTransformation end = object->GetLocalPlacement();
    // Clearing the start makes the move final, as TakeBack then finds nothing. A carried object
    // has no start, gets the end instead, and leaves no undo record.
    const NoxMathTransformation start = std::exchange(_start, std::nullopt).value_or(end);
    if (const NoxFrmEditor* const editor = FindEditor(*object); editor && start != end) {
        editor->GetNoEngine()->AddPendingRecord(NoxNew<NoxCommandGlobalUndo>(
            [object, start] { Restore(*object, start); }, [object, end] { Restore(*object, end); }));
    }
    return S_OK;
}

ModelObject& Movable::GetObject() const {
    return *NoxCast<ModelObject>(GetImpl());
}

bool Movable::IsCarried() const {
    for (ModelObject* ancestor = GetObject().GetFather(); ancestor; ancestor = ancestor->GetFather()) {
        if (ancestor->GetExtension<Movable>()._hasAgent) {
            return true;
        }
    }
    return false;
}

void Movable::TakeBack() {
    if (const std::optional<NoxMathTransformation> start = std::exchange(_start, std::nullopt)) {
        GetObject().MoveTo(*start);
    }
}

BoundingBoxCommand::BoundingBoxCommand(const NoxString* state) : NoxCommand("BoundingBox", NoxCommandMode::Exclusive) {
    // No argument or "Off" switches the mode off; any other text switches it on.
    NoxSetBoundingBoxSelectionMode(state && *state != "Off");
}

HRESULT BoundingBoxCommand::Activate(NoxCommand*, NoxNotification*) {
    // The constructor has done the work, so activation just ends the command.
    RequestDelayedDestruction();
    return S_OK;
}

} // namespace orbex
