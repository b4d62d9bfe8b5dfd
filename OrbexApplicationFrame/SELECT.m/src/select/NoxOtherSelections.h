#pragma once

#include "NoxCallbackManager.h"
#include "NoxCommand.h"
#include "NoxWeak.h"

class NoxFrmEditor;
class NoxOtherSelectionsDialog;

/// Shows what might be selected in place of the selected objects, or else of the preselected ones. An editor has one at
/// a time, which ends with its dialog. It stays off the stack, so Select takes the clicks in that dialog.
class NoxOtherSelections final : public NoxCommand {
    NOX_CLASS(NoxOtherSelections, NoxCommand);

    NoxOtherSelections();
    ~NoxOtherSelections() override;

    /// Closes the editor's dialog, if it has one.
    static void CloseDialogOf(NoxFrmEditor* editor);

private:
    NoxWeak<NoxOtherSelectionsDialog> _dialog;
};

NOX_DECLARE_INTERFACE(NoxIFrmEditorOtherSelection);

class NoxIFrmEditorOtherSelection : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIFrmEditorOtherSelection, NoxBaseUnknown);

    virtual void SetOtherSelections(NoxOtherSelections* command) = 0;
    /// Null once that command has died.
    virtual NoxOtherSelections* GetOtherSelections() const = 0;
};

class NoxFrmEditorOtherSelection final : public NoxEventSubscriber, public NoxIFrmEditorOtherSelection {
    NOX_CLASS(NoxFrmEditorOtherSelection, NoxEventSubscriber, NoxIFrmEditorOtherSelection);

    void SetOtherSelections(NoxOtherSelections* command) override { _command = command; }
    NoxOtherSelections* GetOtherSelections() const override { return _command.get(); }

private:
    NoxWeak<NoxOtherSelections> _command;
};
