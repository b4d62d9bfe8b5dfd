/*
 * Runs the options dialog as a command and, after OK, shows the reports gathered during the commit
 * in a second window. BuildGraph shows the dialog and wires three states: Initial waits for the
 * user, Reporter decides without input, and Warning waits for the incident window to close.
 * SettingsOK clears the session's reporter, commits, hides the dialog and passes the collected
 * texts to ShowIncidents, which sets _incidentsShown when it opens a window. Reporter's
 * transitions read that flag, so SettingsOK has to finish before they are tested.
 */
#include "OpenSettings2.h"

#include "NoxApplicationFrame.h"
#include "NoxCommandInterfaces.h"
#include "NoxDialogAgent.h"
#include "NoxDialogState.h"
#include "NoxDlgDialog.h"
#include "NoxDlgDocument.h"
#include "NoxDlgEditor.h"
#include "NoxIReporter.h"
#include "NoxMsgCatalog.h"
#include "NoxSession.h"
#include "NoxTabPageChangeNotification.h"
#include "NoxUserSettingsDialog.h"

#include <algorithm>

namespace {

constexpr std::string_view kCatalog = "OpenSettings2";
constexpr NoxBehaviorBits kHelpBehavior = NoxBehavior::kNoUndo | 0x20;
constexpr NoxDlgStyle kIncidentStyle = 0x10400200;
constexpr NoxDlgStyle kIncidentTextStyle = 0x4080000;
constexpr int kIncidentWidth = 40;
constexpr int kMinIncidentLines = 5;
constexpr int kMaxIncidentLines = 25;

/// The texts of what the commit reported, in order.
std::vector<NoxUnicodeString> ReportedTexts(const NoxIReporter& reporter) {
    std::vector<NoxUnicodeString> texts;
    for (const NoxIReporterInfo_var& report : reporter.GetReports()) {
        // Null entries are skipped, so the result can be shorter than the reporter's list.
        if (report) {
            texts.push_back(report->GetText());
        }
    }
    return texts;
}

} // namespace

// The page name is held by value, so the caller's pointer is not needed after construction. Null
// gives an empty name.
OpenSettings2::OpenSettings2(const NoxString* startPage)
    : NoxStateCommand("ToolsOptions", NoxBehavior::kNone, NoxCommandMode::Exclusive),
      _startPage(startPage ? *startPage : NoxString()) {}

// The document is kept as a plain pointer and first used in BuildGraph, so it has to stay valid
// until then. The destructor does not delete it.
OpenSettings2::OpenSettings2(NoxDlgDocument* document)
    : NoxStateCommand("ToolsOptions", NoxBehavior::kNone, NoxCommandMode::Exclusive), _document(document) {}

OpenSettings2::~OpenSettings2() {
    for (NoxDialogAgent* const agent : {_ok, _cancel, _close, _help, _warning}) {
        NoxCommandDeletion(agent);
    }
    NoxCommandDeletion(_dialog.get());
}

NoxString OpenSettings2::GetResourceFilename(int level) const {
    return level <= 0 ? NoxString(kCatalog) : NoxStateCommand::GetResourceFilename(level - 1);
}

// The caller has to store the result in one of the agent members, because the destructor deletes
// the agents through those.
NoxDialogAgent* OpenSettings2::AddAgent(const char* name, NoxBehaviorBits behavior) {
    return new NoxDialogAgent(name, behavior);
}

void OpenSettings2::BuildGraph() {
    // A document takes precedence; the start page counts only when _document is null.
    auto* const dialog = _document ? new NoxUserSettingsDialog(_document) : new NoxUserSettingsDialog(_startPage);
    _dialog = dialog;
    dialog->SetVisibility(NoxDialog::Visibility::Shown);

    _ok = AddAgent("ok_agent", NoxBehavior::kNoUndo);
    _cancel = AddAgent("cancel_agent", NoxBehavior::kNoUndo);
    _close = AddAgent("close_agent", NoxBehavior::kNoUndo);
    // This agent gets no notification to accept yet, because the incident window it listens to is
    // not made until ShowIncidents runs.
    _warning = AddAgent("warning_agent", NoxBehavior::kNoUndo);
    _help = AddAgent("help_agent", kHelpBehavior);
    _ok->AcceptOnNotify(dialog, dialog->GetOKNotification());
    _cancel->AcceptOnNotify(dialog, dialog->GetCancelNotification());
    _close->AcceptOnNotify(dialog, dialog->GetWindCloseNotification());
    _help->AcceptOnNotify(dialog, NoxTabPageChangeNotification::ClassName());

    NoxDialogState* const initial = GetInitialState();
    NoxDialogState* const reporter = AddDialogState("Reporter");
    NoxDialogState* const warning = AddDialogState("Warning");
    for (NoxDialogAgent* const agent : {_ok, _cancel, _close, _help}) {
        initial->AddDialogAgent(agent);
    }
    warning->AddDialogAgent(_warning);

    // OK leaves Initial for good: neither Reporter nor Warning leads back to it. That is why
    // _incidentsShown is never reset.
    AddTransition(initial, reporter, IsOutputSetCondition(_ok), Action(&OpenSettings2::SettingsOK));
    // The two conditions are opposites, so Reporter passes straight on, either to the end or to
    // Warning.
    AddTransition(reporter, nullptr, NotCondition(Condition(&OpenSettings2::ErrorsToDisplay)));
    AddTransition(reporter, warning, Condition(&OpenSettings2::ErrorsToDisplay));
    AddTransition(warning, nullptr, IsOutputSetCondition(_warning), Action(&OpenSettings2::CloseErrorsWindow));
    AddTransition(initial, nullptr, IsOutputSetCondition(_cancel), Action(&OpenSettings2::SettingsCANCEL));
    AddTransition(initial, nullptr, IsOutputSetCondition(_close), Action(&OpenSettings2::SettingsCANCEL));
    AddTransition(initial, initial, IsOutputSetCondition(_help), Action(&OpenSettings2::SetLongHelpId));
}

// Does nothing before BuildGraph has made the dialog or while the dialog is already visible.
void OpenSettings2::ShowDialog() {
    if (NoxUserSettingsDialog* const dialog = _dialog.get(); dialog && !dialog->IsShown()) {
        dialog->SetVisibility(NoxDialog::Visibility::Shown);
    }
}

bool OpenSettings2::SettingsOK() {
    NoxUserSettingsDialog* const dialog = _dialog.get();
    if (!dialog) {
        return true;
    }
    NoxSession* const session = NoxSession::GetPtrSession();
    const NoxIReporter_var reporter = session ? NoxQuery<NoxIReporter>(session) : nullptr;
    // Emptying the reporter just before the commit keeps reports from earlier work out of the
    // incident window. Without a session or reporter the commit still takes place, but no
    // incidents are shown.
    if (reporter) {
        reporter->StartAfresh();
    }
    dialog->CommitModifications();
    dialog->SetVisibility(NoxDialog::Visibility::Hidden);
    if (reporter) {
        ShowIncidents(ReportedTexts(*reporter));
    }
    return true;
}

void OpenSettings2::ShowIncidents(const std::vector<NoxUnicodeString>& texts) {
    NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    // Returning here leaves _incidentsShown false, so Reporter ends the command instead of waiting
    // for a window that does not exist.
    if (texts.empty()) {
        return;
    }
    auto* const window = new NoxDlgDialog(frame ? frame->GetMainWindow() : nullptr, "warning", kIncidentStyle);
    _incidents = window;
    window->SetTitle(NoxMsgCatalog::BuildMessage(kCatalog, "warning.Title", {}, "Incident Report"));
    // Both ways of closing the window drive the one agent that Warning waits for; without them the
    // command would stay in that state.
    _warning->AcceptOnNotify(window, window->GetCloseNotification());
    _warning->AcceptOnNotify(window, window->GetWindCloseNotification());
    auto* const text = new NoxDlgEditor(window, "edt", kIncidentTextStyle);
    window->Attach4Sides(text);
    for (const NoxUnicodeString& incident : texts) {
        text->AddLine("- " + incident);
    }
    text->SetVisibleTextWidth(kIncidentWidth);
    // The height follows the number of reports, not the wrapped lines, within 5 to 25: 2 reports
    // give 5 lines, 12 give 12 and 40 give 25.
    text->SetVisibleTextHeight(std::clamp(static_cast<int>(texts.size()), kMinIncidentLines, kMaxIncidentLines));
    window->SetVisibility(NoxDialog::Visibility::Shown);
    // Set last, once the window is visible and its agent is connected.
    _incidentsShown = true;
}

bool OpenSettings2::CloseErrorsWindow() {
    if (NoxDlgDialog* const window = _incidents.get()) {
        window->SetVisibility(NoxDialog::Visibility::Hidden);
    }
    return true;
}

// Serves both the Cancel button and the window's close button, which have separate agents here.
bool OpenSettings2::SettingsCANCEL() {
    if (NoxUserSettingsDialog* const dialog = _dialog.get()) {
        dialog->CancelModifications();
        dialog->SetVisibility(NoxDialog::Visibility::Hidden);
    }
    return true;
}

bool OpenSettings2::SetLongHelpId() {
    const auto* const notification = NoxCast<NoxTabPageChangeNotification>(_help->GetCurrentNotification());
    const NoxHandle<NoxICCHelp> help = NoxQuery<NoxICCHelp>(this);
    // Both the notification and the help interface are needed; if either is missing the help id
    // stays as it was, and the transition's action still answers true.
    if (notification && help) {
        help->SetHelpId(notification->GetLongHelpId());
    }
    return true;
}
