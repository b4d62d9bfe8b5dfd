/*
 * Ties together a dialog with two projection buttons, an agent that works on the cameras, and an
 * exit agent whose valuation ends the command. A changed button makes the dialog notify its
 * father, the command, which reads the buttons back and hands the projection to the agent. OK and
 * Cancel both finish by valuating the exit agent, but Cancel first has the cameras put back.
 * Dialog and agent are held weakly, so the handlers check that they still exist before using them.
 */
#include "NoxVqCmdViewAngleManip.h"

#include "NoxApplicationFrame.h"
#include "NoxCleaner.h"
#include "NoxDlgButtons.h"
#include "NoxDlgDocument.h"
#include "NoxViewAngleAgent.h"

namespace {

constexpr const char* kName = "NoxVqCmdViewAngleManip";
constexpr const char* kAgentName = "ViewAngleAcq";
constexpr const char* kDialogName = "NoxViewAngleDialog";
constexpr NoxDlgStyle kDialogStyle = 0x1040C00;

// Null when there is no application frame; the dialog is then built without a parent.
NoxDialog* GetMainWindow() {
    NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    return frame ? frame->GetMainWindow() : nullptr;
}

bool IsChecked(const NoxDlgRadioButton* button) {
    return button && button->GetState() == NoxDialog::CheckState::Checked;
}

} // namespace

NoxViewAngleDialog::NoxViewAngleDialog(NoxDialog* parent, NoxCommand* father)
    : NoxFrmDialog(parent, kDialogName, kDialogStyle), _conic(new NoxDlgRadioButton(this, "ConicRadioButton")),
      _cylindric(new NoxDlgRadioButton(this, "CylindricRadioButton")), _change(NoxNew<NoxDlgRadBModifyNotification>()) {
    SetFather(father);
    SetDefaultOrientation(NoxDlgLayout::Orientation::Vertical);
    SetDefaultButton(Button::OK);
    OfferButtons({Button::OK, Button::Cancel});
    // Both buttons lead to the same SendChange, which does not tell which one changed: the
    // receiver has to ask IsConic and IsCylindric.
    for (NoxDlgRadioButton* const button : {_conic, _cylindric}) {
        AddAnalyseNotificationCB(button, button->GetModifyNotification(), &NoxViewAngleDialog::SendChange);
    }
}

NoxViewAngleDialog::~NoxViewAngleDialog() {
    // A receiver may still be handling it in the event that destroys the dialog.
    NoxCleaner::DeleteOnTransactionEnd(_change.get());
}

bool NoxViewAngleDialog::IsConic() const {
    return IsChecked(_conic);
}

bool NoxViewAngleDialog::IsCylindric() const {
    return IsChecked(_cylindric);
}

void NoxViewAngleDialog::SetProjection(NoxProjectionType projection) {
    // Any projection other than perspective checks the cylindric button.
    NoxDlgRadioButton* const button = projection == NoxProjectionType::Perspective ? _conic : _cylindric;
    button->SetState(CheckState::Checked, true);
}

// Level 0 is the dialog's own file; higher levels go to the base class one lower, so level 2 here
// is level 1 there.
NoxString NoxViewAngleDialog::GetResourceFilename(int level) const {
    return level <= 0 ? kDialogName : NoxFrmDialog::GetResourceFilename(level - 1);
}

void NoxViewAngleDialog::SendChange() {
    SendNotification(GetFather(), _change.get());
}

NoxVqCmdViewAngleManip::NoxVqCmdViewAngleManip()
    : NoxStateCommand(kName, NoxBehavior::kNone, NoxCommandMode::Shared), _agent(new NoxViewAngleAgent(kAgentName)),
      _exitAgent(new NoxAcquisitionAgent("ExitAgent")) {
    auto* const dialog = new NoxViewAngleDialog(GetMainWindow(), this);
    _dialog = dialog;
    ShowDialog(true);
    // Bound before SetProjection below, whose notification must already reach OnProjectionChosen:
    // that is how the agent gets its first projection, in step with the checked button.
    AddAnalyseNotificationCB(dialog, dialog->GetChangeNotification(), &NoxVqCmdViewAngleManip::OnProjectionChosen);
    AddAnalyseNotificationCB(dialog, dialog->GetOKNotification(), &NoxVqCmdViewAngleManip::OnOK);
    AddAnalyseNotificationCB(dialog, dialog->GetCancelNotification(), &NoxVqCmdViewAngleManip::OnCancel);
    // Closing the dialog is its Cancel, as in the edit dialog of the slider.
    AddAnalyseNotificationCB(dialog, dialog->GetWindCloseNotification(), &NoxVqCmdViewAngleManip::OnCancel);
    // Whatever the projection is now.
    dialog->SetProjection(NoxProjectionType::Perspective);
}

NoxVqCmdViewAngleManip::~NoxVqCmdViewAngleManip() {
    NoxCommandDeletion(_exitAgent);
    // The agent takes its slider out of the viewer.
    NoxCommandDeletion(_agent.get());
    // Already null if Cancel ran, so the destruction is not requested a second time.
    if (NoxViewAngleDialog* const dialog = _dialog.get()) {
        dialog->RequestDelayedDestruction();
    }
}

void NoxVqCmdViewAngleManip::BuildGraph() {
    NoxDialogState* const state = GetInitialState("State1");
    state->AddDialogAgent(_exitAgent);
    // The transition has no target state, so valuating the exit agent ends the command. OnOK and
    // OnCancel both rely on it.
    AddTransition(state, nullptr, IsOutputSetCondition(_exitAgent));
    NoxStateCommand::BuildGraph();
}

void NoxVqCmdViewAngleManip::OnProjectionChosen() {
    const NoxViewAngleDialog* const dialog = _dialog.get();
    NoxViewAngleAgent* const agent = _agent.get();
    if (!dialog || !agent) {
        return;
    }
    // Goes by the state of the buttons, not by the sender. With neither checked the agent keeps
    // its projection.
    if (dialog->IsCylindric()) {
        agent->SetProjectionType(NoxProjectionType::Parallel);
    } else if (dialog->IsConic()) {
        agent->SetProjectionType(NoxProjectionType::Perspective);
    }
}

/// The cameras stay as the user left them.
void NoxVqCmdViewAngleManip::OnOK() {
    _exitAgent->SetValuation();
}

// The cameras go back before the valuation, since that sets off the end of the command.
void NoxVqCmdViewAngleManip::OnCancel() {
    if (NoxViewAngleAgent* const agent = _agent.get()) {
        agent->ViewAngleReturnToInitialState();
    }
    _exitAgent->SetValuation();
}

void NoxVqCmdViewAngleManip::ShowDialog(bool shown) const {
    if (NoxViewAngleDialog* const dialog = _dialog.get()) {
        dialog->SetVisibility(shown ? NoxDialog::Visibility::Shown : NoxDialog::Visibility::Hidden);
    }
}

HRESULT NoxVqCmdViewAngleManip::Activate(NoxCommand* /*sender*/, NoxNotification* /*notification*/) {
    ShowDialog(true);
    return S_OK;
}

// Only hides the dialog, so the chosen button is still there when Activate shows it again.
HRESULT NoxVqCmdViewAngleManip::Desactivate(NoxCommand* /*sender*/, NoxNotification* /*notification*/) {
    ShowDialog(false);
    return S_OK;
}

// Lets go of the dialog and leaves the cameras alone; giving them back is the work of OnCancel.
HRESULT NoxVqCmdViewAngleManip::Cancel(NoxCommand* /*sender*/, NoxNotification* /*notification*/) {
    if (NoxViewAngleDialog* const dialog = _dialog.get()) {
        dialog->RequestDelayedDestruction();
    }
    _dialog = nullptr;
    return S_OK;
}

// The command shares the dialog's resource file, while its resource class below is its own name.
NoxString NoxVqCmdViewAngleManip::GetResourceFilename(int level) const {
    return level <= 0 ? kDialogName : NoxStateCommand::GetResourceFilename(level - 1);
}

NoxString NoxVqCmdViewAngleManip::GetResourceClass(int level) const {
    return level <= 0 ? kName : NoxStateCommand::GetResourceClass(level - 1);
}

bool NoxVqCmdViewAngleManip::IsOtherResourceFile(int level) const {
    return level <= 0 || NoxStateCommand::IsOtherResourceFile(level - 1);
}
