#include "NoxUndoStep.h"

#include "NoxCleaner.h"
#include "NoxDiaNoEngine.h"

#include <utility>

namespace {

NoxCommandGlobalUndo::Function IgnoringData(std::function<void()> function) {
    if (!function) {
        return nullptr;
    }
    return [function = std::move(function)](void*) { function(); };
}

} // namespace

NoxCommandGlobalUndo::NoxCommandGlobalUndo(Function undo, Function redo, void* data, Function clean)
    : _undo(std::move(undo)), _redo(std::move(redo)), _clean(std::move(clean)), _data(data) {}

NoxCommandGlobalUndo::NoxCommandGlobalUndo(std::function<void()> undo, std::function<void()> redo)
    : _undo(IgnoringData(std::move(undo))), _redo(IgnoringData(std::move(redo))) {}

NoxCommandGlobalUndo::~NoxCommandGlobalUndo() {
    Call(_clean);
}

void NoxCommandGlobalUndo::Undo() {
    Call(_undo);
    Call(_afterUndo);
}

void NoxCommandGlobalUndo::Redo() {
    if (_redoObject) {
        _redoObject->Redo();
    } else {
        Call(_redo);
    }
    Call(_afterRedo);
}

void NoxCommandGlobalUndo::Call(const Function& function) const {
    if (function) {
        function(_data);
    }
}

NoxUndoRequest::NoxUndoRequest(NoxUnicodeString undoTitle, NoxUnicodeString redoTitle, NoxDiaNoEngine* engine)
    : _undoTitle(std::move(undoTitle)), _redoTitle(std::move(redoTitle)) {
    // The engine may drop the step at once, while the derived class has yet to be built.
    NoxCleaner::DeleteOnTransactionEnd(NoxAdopt(this));
    if (NoxDiaNoEngine* const owner = engine ? engine : NoxDiaNoEngine::GetNoEngine()) {
        _records = owner->TakePendingRecords();
        owner->Push(this);
    }
}

void NoxUndoRequest::Undo() {
    if (_records) {
        _records->Undo();
    }
    AfterUndoCommand();
}

void NoxUndoRequest::Redo() {
    if (_records) {
        _records->Redo();
    }
    AfterRedoCommand();
}

void NoxUndoRequest::AfterUndoCommand() {}

void NoxUndoRequest::AfterRedoCommand() {}
