/*
 * Opens the dialog of alternatives for the current editor and ties the command's life to it. The
 * editor's record names the running command, which turns away a second one and lets CloseDialogOf
 * find the dialog. Command and dialog each delete the other when they die.
 */
#include "NoxOtherSelections.h"

#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxOtherSelectionsDialog.h"
#include "NoxXSO.h"

namespace {

constexpr NoxDlgStyle kStyleForSelection = 0;
constexpr NoxDlgStyle kStyleForPreselection = 0x200;

} // namespace

NoxOtherSelections::NoxOtherSelections() : NoxCommand(nullptr, "OtherSelections") {
    NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    const auto record = NoxQuery<NoxIFrmEditorOtherSelection>(editor);
    if (!record) {
        return;
    }
    if (record->GetOtherSelections()) {
        RequestDelayedDestruction();
        return;
    }
    // The selection goes before the preselection. With both empty nothing is recorded and no
    // dialog opens.
    const bool hasSelection = !editor->GetCSO()->IsEmpty();
    if (hasSelection || !editor->GetPSO()->IsEmpty()) {
        record->SetOtherSelections(this);
        _dialog =
            new NoxOtherSelectionsDialog(*this, hasSelection ? kStyleForSelection : kStyleForPreselection, *editor);
    }
}

NoxOtherSelections::~NoxOtherSelections() {
    NoxCommandDeletion(_dialog.get());
}

void NoxOtherSelections::CloseDialogOf(NoxFrmEditor* editor) {
    const auto record = NoxQuery<NoxIFrmEditorOtherSelection>(editor);
    if (const NoxOtherSelections* const command = record ? record->GetOtherSelections() : nullptr) {
        NoxCommandDeletion(command->_dialog.get());
    }
}
