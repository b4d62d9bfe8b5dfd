/*
 * Builds the state graph of the Edit-Properties command and turns what its dialog commits into one
 * undo step. BuildGraph makes the property dialog first, then picks one of two graphs by the
 * number of property editors that the dialog reports. OK and Cancel go through TakeRecords, which
 * moves new undo records from the dialog's list into a vector shared with the closures that
 * GetGlobalUndo returns. The flag _warningEmitted links the callback fired during a commit to the
 * transitions that follow OK, so it has to be cleared before the commit and read after it.
 */
#include "OpenProperty.h"

#include "NoxApplicationFrame.h"
#include "NoxCSO.h"
#include "NoxCommandInterfaces.h"
#include "NoxDialogAgent.h"
#include "NoxDialogState.h"
#include "NoxDlgDocument.h"
#include "NoxDlgNotify.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxMsgCatalog.h"
#include "NoxPathElement.h"
#include "NoxPropertyDialog.h"
#include "NoxTabPageChangeNotification.h"
#include "NoxXSO.h"

namespace {

constexpr std::string_view kCatalog = "OpenProperty";
constexpr NoxBehaviorBits kHelpBehavior = NoxBehavior::kNoUndo | 0x20;
constexpr NoxDlgStyle kWarningStyle = 0x8100000;

/// The first pre-selected object, when the selection is empty and that object is a path.
NoxHandle<NoxPathElement> PreselectedPath() {
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    if (!editor || (editor->GetCSO() && editor->GetCSO()->GetSize() > 0) || !editor->GetPSO() ||
        editor->GetPSO()->GetSize() == 0) {
        return nullptr;
    }
    // Later entries are not tried: when the first object is not a path, a path in second place is
    // ignored and the result is null.
    NoxBaseUnknown* const first = (*editor->GetPSO())[0];
    const auto* const path =
        first && first->IsAKindOf(NoxPathElement::ClassName()) ? NoxCast<NoxPathElement>(first) : nullptr;
    // Handing out a clone keeps the command's element separate from the one in the pre-selection.
    return path ? path->Clone() : nullptr;
}

} // namespace

// The pre-selection is read during construction, so _preselected reflects that moment and not the
// later one when BuildGraph uses it.
OpenProperty::OpenProperty()
    : NoxStateCommand("EditProperties", NoxBehavior::kNone, NoxCommandMode::Shared), _preselected(PreselectedPath()) {}

OpenProperty::~OpenProperty() {
    // At most one of the two graphs was built, so some of these pointers are still null here.
    for (NoxDialogAgent* const agent : {_ok, _apply, _close, _warningAgent, _help}) {
        NoxCommandDeletion(agent);
    }
    NoxCommandDeletion(_dialog.get());
    NoxCommandDeletion(_warning.get());
    // _layoutCallbacks is set together with _subscription; when it is null, there is no
    // subscription to remove.
    if (_layoutCallbacks) {
        RemoveCallback(this, _subscription);
    }
}

// Level 0 names this command's own resource file, and higher levels are passed to the base class
// one lower: level 2 here is level 1 there.
NoxString OpenProperty::GetResourceFilename(int level) const {
    return level <= 0 ? NoxString(kCatalog) : NoxStateCommand::GetResourceFilename(level - 1);
}

void OpenProperty::BuildGraph() {
    auto* const dialog = new NoxPropertyDialog(_preselected.get(), 0);
    _dialog = dialog;
    if (NoxCallbackManager* const callbacks = NoxFrmGetLayoutCallbackManager()) {
        _layoutCallbacks = callbacks;
        _subscription = AddCallback(this, callbacks, NotifyIsEmitted(), &OpenProperty::WarningEmitted);
    }
    // The dialog has to exist before its editors can be counted, so it is made even when the
    // warning ends up taking its place. With neither editors nor a frame, no state is added at
    // all.
    if (dialog->NbrPropertyEditors() > 0) {
        BuildDialogGraph();
    } else if (NoxApplicationFrame::GetFrame()) {
        BuildWarningGraph();
    }
}

void OpenProperty::BuildDialogGraph() {
    NoxPropertyDialog* const dialog = _dialog.get();
    dialog->SetVisibility(NoxDialog::Visibility::Shown);
    _ok = new NoxDialogAgent("ok_agent", NoxBehavior::kNoUndo);
    _apply = new NoxDialogAgent("apply_agent", NoxBehavior::kNoUndo);
    _close = new NoxDialogAgent("close_agent", NoxBehavior::kNoUndo);
    _help = new NoxDialogAgent("help_agent", kHelpBehavior);
    _ok->AcceptOnNotify(dialog, dialog->GetOKNotification());
    _apply->AcceptOnNotify(dialog, dialog->GetApplyNotification());
    _close->AcceptOnNotify(dialog, dialog->GetWindCloseNotification());
    // Cancel and the window's close button feed the same agent, so one transition serves both.
    _close->AcceptOnNotify(dialog, dialog->GetCancelNotification());
    _help->AcceptOnNotify(dialog, NoxTabPageChangeNotification::ClassName());

    NoxDialogState* const initial = GetInitialState("Initial");
    NoxDialogState* const warning = AddDialogState("Warning");
    for (NoxDialogAgent* const agent : {_ok, _apply, _close, _help}) {
        initial->AddDialogAgent(agent);
    }
    // Warning has no agent and waits for no input. PropertyOK runs on the way in, and the two
    // opposite conditions below then decide: with the flag unset the command ends, with it set
    // control returns to Initial and the dialog stays open.
    AddTransition(initial, warning, IsOutputSetCondition(_ok), Action(&OpenProperty::PropertyOK));
    AddTransition(warning, nullptr, NotCondition(Condition(&OpenProperty::WarningDisplayed)));
    AddTransition(warning, initial, Condition(&OpenProperty::WarningDisplayed));
    AddTransition(initial, initial, IsOutputSetCondition(_apply), Action(&OpenProperty::PropertyAPPLY));
    AddTransition(initial, nullptr, IsOutputSetCondition(_close), Action(&OpenProperty::PropertyCANCEL));
    AddTransition(initial, initial, IsOutputSetCondition(_help), Action(&OpenProperty::SetLongHelpId));
}

// Dereferences the application frame without a test, relying on BuildGraph to call it only when
// there is one.
void OpenProperty::BuildWarningGraph() {
    auto* const panel = new NoxFrmNotify(NoxApplicationFrame::GetFrame()->GetMainWindow(), "warning", kWarningStyle);
    _warning = panel;
    panel->SetTitle(NoxMsgCatalog::BuildMessage(kCatalog, "ntfWarning.Title"));
    panel->SetText(NoxMsgCatalog::BuildMessage(kCatalog, "ntfWarning.Message"));
    panel->SetVisibility(NoxDialog::Visibility::Shown);
    _warningAgent = new NoxDialogAgent("warning_agent", NoxBehavior::kNoUndo);
    _warningAgent->AcceptOnNotify(panel, panel->GetNfyOKNotification());
    NoxDialogState* const initial = GetInitialState("InitialEmpty");
    initial->AddDialogAgent(_warningAgent);
    AddTransition(initial, nullptr, IsOutputSetCondition(_warningAgent), Action(&OpenProperty::PropertyCANCEL));
}

// The dialog's list is indexed from 1 and _recordsTaken counts how much of it is already held.
// With 2 taken and 5 in the list, records 3, 4 and 5 are added and the count becomes 5; a second
// call then adds nothing.
void OpenProperty::TakeRecords() {
    const NoxListPtrNoxCommandGlobalUndo records =
        _dialog ? _dialog->GetListUndoRedo() : NoxListPtrNoxCommandGlobalUndo();
    for (int i = _recordsTaken + 1; i <= records.Size(); ++i) {
        _records->push_back(NoxHandle<NoxCommandGlobalUndo>(records[i]));
    }
    _recordsTaken = records.Size();
}

bool OpenProperty::PropertyOK() {
    // Warning can lead back to Initial, where this same agent is tested again, so it is reset on
    // each OK.
    _ok->InitializeAcquisition();
    // Pages raise the flag from inside CommitModifications. Clearing it after the commit would
    // lose their warning, and not clearing it would let one from an earlier OK or Apply keep the
    // dialog open.
    _warningEmitted = false;
    if (NoxPropertyDialog* const dialog = _dialog.get()) {
        dialog->CommitModifications();
        TakeRecords();
    }
    if (NoxCallbackManager* const callbacks = NoxFrmGetLayoutCallbackManager()) {
        callbacks->DispatchCallbacks(OKProperties(), this);
    }
    return true;
}

// Takes no records itself: they stay in the dialog's list until the next OK or Cancel calls
// TakeRecords.
bool OpenProperty::PropertyAPPLY() {
    _apply->InitializeAcquisition();
    if (NoxPropertyDialog* const dialog = _dialog.get()) {
        dialog->CommitModifications();
        dialog->UpdateComboBox();
        dialog->ResetModifiedState();
    }
    return true;
}

bool OpenProperty::PropertyCANCEL() {
    // _warning is set only by BuildWarningGraph, so here the property dialog was never shown and
    // has nothing to cancel.
    if (NoxDialog* const warning = _warning.get()) {
        warning->SetVisibility(NoxDialog::Visibility::Hidden);
        return true;
    }
    if (NoxPropertyDialog* const dialog = _dialog.get()) {
        // What Apply committed stays, and stays undoable.
        TakeRecords();
        dialog->CancelModifications();
        dialog->SetVisibility(NoxDialog::Visibility::Hidden);
    }
    return true;
}

bool OpenProperty::SetLongHelpId() {
    const auto* const notification = NoxCast<NoxTabPageChangeNotification>(_help->GetCurrentNotification());
    if (!notification) {
        return false;
    }
    if (const NoxHandle<NoxICCHelp> help = NoxQuery<NoxICCHelp>(this)) {
        help->SetHelpId(notification->GetLongHelpId());
    }
    return true;
}

NoxHandle<NoxCommandGlobalUndo> OpenProperty::GetGlobalUndo() {
    if (_records->empty()) {
        return nullptr;
    }
    // The closures hold the vector itself, not the command, so they still work after the command
    // is destroyed. For records A, B, C, undo runs C, B, A and redo runs A, B, C.
    const std::shared_ptr<Records> records = _records;
    // Later commits rest on earlier ones: undo goes back from the last.
    return NoxNew<NoxCommandGlobalUndo>(
        [records] {
            for (auto record = records->rbegin(); record != records->rend(); ++record) {
                (*record)->Undo();
            }
        },
        [records] {
            for (const NoxHandle<NoxCommandGlobalUndo>& record : *records) {
                record->Redo();
            }
        });
}
