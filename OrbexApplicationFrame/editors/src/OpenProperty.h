#pragma once

#include "NoxCallbackManager.h"
#include "NoxStateCommand.h"
#include "NoxUndoStep.h"
#include "NoxWeak.h"

#include <memory>
#include <vector>

class NoxDialog;
class NoxPathElement;
class NoxPropertyDialog;

NOX_NOTIFICATION(OpenPropertyNotifyIsEmittedEvt, NoxNotification);
NOX_NOTIFICATION(OpenPropertyOKPropertiesEvt, NoxNotification);

/// The Edit-Properties command: the Properties dialog on the current selection or, when it is empty, on the first
/// pre-selected object. Everything that its OKs and Applies commit is undone and redone as one step. When no page
/// accepts the objects it shows a warning in place of the dialog.
///
/// A page that shows a warning of its own while committing dispatches "OpenPropertyNotifyIsEmittedEvt" on the current
/// layout's callback manager; the dialog then stays open after OK.
class OpenProperty final : public NoxStateCommand {
    NOX_CLASS(OpenProperty, NoxStateCommand);

    OpenProperty();
    ~OpenProperty() override;

    void BuildGraph() override;
    NoxHandle<NoxCommandGlobalUndo> GetGlobalUndo() override;
    NoxString GetResourceFilename(int level) const override;

    static const char* NotifyIsEmitted() { return OpenPropertyNotifyIsEmittedEvt::ClassName(); }
    static const char* OKProperties() { return OpenPropertyOKPropertiesEvt::ClassName(); }

private:
    using Records = std::vector<NoxHandle<NoxCommandGlobalUndo>>;

    void BuildDialogGraph();
    void BuildWarningGraph();
    /// Takes the records of the dialog that this command does not hold yet.
    void TakeRecords();

    bool PropertyOK();
    bool PropertyAPPLY();
    bool PropertyCANCEL();
    bool SetLongHelpId();
    bool WarningDisplayed() const { return _warningEmitted; }
    void WarningEmitted() { _warningEmitted = true; }

    /// Shared with the global undo, which keeps them once the command has gone.
    std::shared_ptr<Records> _records = std::make_shared<Records>();
    int _recordsTaken = 0;
    bool _warningEmitted = false;
    NoxWeak<NoxPropertyDialog> _dialog;
    NoxWeak<NoxDialog> _warning;
    NoxDialogAgent* _ok = nullptr;
    NoxDialogAgent* _apply = nullptr;
    NoxDialogAgent* _close = nullptr;
    NoxDialogAgent* _help = nullptr;
    NoxDialogAgent* _warningAgent = nullptr;
    NoxHandle<NoxCallbackManager> _layoutCallbacks;
    NoxCallback _subscription = 0;
    NoxHandle<NoxPathElement> _preselected;
};
