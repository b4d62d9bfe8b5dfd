// The Reset and Dump boxes of the Options dialog.

#include "BusyCursor.h"
#include "NoxCheck.h"
#include "NoxCommand.h"
#include "NoxDlgButtons.h"
#include "NoxDlgCombo.h"
#include "NoxDlgContainers.h"
#include "NoxDlgLayout.h"
#include "NoxDlgStdFile.h"
#include "NoxFile.h"
#include "NoxSettingRepository.h"
#include "NoxUserSettingsDialog.h"
#include "NoxUserSettingsManager.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr NoxDlgStyle kBoxStyle = 0xe01;
constexpr NoxDlgStyle kBoxFrameStyle = 0x80001;
constexpr NoxDlgStyle kDirectoryComboStyle = 0x140000;
constexpr NoxDlgStyle kBrowserStyle = 0x10000200;
constexpr int kDirectoryTextWidth = 30;
constexpr int kDirectoryLines = 5;
constexpr std::uint32_t kFill = NoxDlgLayout::kFillCell;

constexpr std::string_view kHistoryRepository = "DumpVB";
constexpr std::string_view kHistoryKey = "Historic";
// The number of entries is part of the stored value, since the whole array is written and read
// under one key.
constexpr std::size_t kHistorySize = 5;
using History = std::array<NoxUnicodeString, kHistorySize>;

constexpr std::string_view kScopeRadios[] = {"Radio0", "Radio1", "Radio2", "Radio3", "Radio4"};
// The values are positions in kScopeRadios and in _radios, so the order of the two must match.
// EveryPage has to stay last, because ChosenScope clamps to it.
enum Scope { PageShown, WorkbenchShown, SolutionOwnPages, SolutionWhole, EveryPage };
constexpr std::string_view kLabels[] = {"ResetLabel0", "ResetLabel1", "ResetLabelE", "ResetLabel2"};
constexpr std::string_view kHiddenLabel = "ResetLabelE";
/// The title of the label that keeps the radio buttons' column in place.
constexpr std::string_view kSpacerTitle = "     ";

NoxSettingRepository& HistoryRepository() {
    return *NoxSettingRepository::GetRepository(kHistoryRepository);
}

// The array starts with empty strings, and the result of ReadSetting is not looked at. Callers
// therefore have to skip empty entries.
History ReadHistory() {
    History history;
    HistoryRepository().ReadSetting(kHistoryKey, history);
    return history;
}

/// The directory moves to the front, and out of the place that it had, or else out of the last place.
void Remember(const NoxUnicodeString& directory) {
    History history = ReadHistory();
    const auto found = std::find(history.begin(), history.end(), directory);
    const auto last = found == history.end() ? history.end() - 1 : found;
    // With A, B, C, D, E stored, remembering C shifts A and B by one and gives C, A, B, D, E.
    // Remembering a new F shifts A to D and gives F, A, B, C, D, so E drops out. The copy has to
    // run backward because the target range overlaps the end of the source.
    std::move_backward(history.begin(), last, last + 1);
    history.front() = directory;
    NoxSettingRepository& repository = HistoryRepository();
    repository.WriteSetting(kHistoryKey, history);
    repository.SaveRepository();
}

// The caller passes its own __LINE__, so that the report points to the failing call and not to
// this helper.
void ReportFailure(int line) {
    NoxSysCheckFailure("ExpressionCheck:NULL", __FILE__, line);
}

} // namespace

// Both modes share the scope radios, and Dump adds the directory frame below them. BuildScopeFrame
// has to run before SetScopeSensitivity, which uses the radios that it stores.
void NoxUserSettingsDialog::CreateResetOrDumpDialog(BoxMode mode) {
    if (!_registry) {
        return;
    }
    // One box exists at a time, because _radios and _directoryCombo describe a single box. The old
    // one must be closed before _box is replaced: CloseBoxCB clears these members only while _box
    // still points to the box it closes.
    if (NoxDlgDialog* const open = _box.get()) {
        CloseBoxCB(*open);
    }
    const bool dump = mode == BoxMode::Dump;
    auto* const box = new NoxDlgDialog(this, dump ? "DumpBox" : "ResetBox", kBoxStyle);
    _box = box;
    box->OfferButtons({Button::OK, Button::Cancel});
    BuildScopeFrame(*box);
    if (dump) {
        BuildDirectoryFrame(*box);
    }
    SetScopeSensitivity();
    // The mode is captured by value and not kept in a member, so the OK callback still knows which
    // kind of box it belongs to.
    AddAnalyseNotificationCB(box, box->GetOKNotification(), [this, box, mode] { OKBoxCB(*box, mode); });
    AddAnalyseNotificationCB(box, box->GetCancelNotification(), [this, box] { CloseBoxCB(*box); });
    AddAnalyseNotificationCB(box, box->GetWindCloseNotification(), [this, box] { CloseBoxCB(*box); });
    box->SetVisibility(Visibility::Shown);
}

void NoxUserSettingsDialog::BuildScopeFrame(NoxDialog& box) {
    auto* const frame = new NoxDlgFrame(&box, "ResetFrame", kBoxFrameStyle);
    frame->SetGridConstraints(0, 0, 1, 1, kFill);
    int row = 0;
    for (const std::string_view name : kLabels) {
        auto* const label = new NoxDlgLabel(frame, NoxString(name));
        label->SetGridConstraints(row++, 0, 1, 1, kFill);
        // The hidden label still uses up its row: it sits in row 2, and the label after it goes to
        // row 3.
        if (name == kHiddenLabel) {
            label->SetVisibility(Visibility::Hidden);
        }
    }
    auto* const radios = new NoxDlgFrame(frame, "RadioFrame", kBoxFrameStyle);
    radios->SetGridConstraints(row, 0, 1, 1, kFill);
    frame->MakeColumnResizable(0);
    // The four labels took rows 0 to 3, so row is 4 here and the radio frame takes the extra
    // height.
    frame->MakeRowResizable(row);
    auto* const spacer = new NoxDlgLabel(radios, "RadioEmptyLabel");
    spacer->SetTitle(NoxUnicodeString(kSpacerTitle));
    spacer->SetGridConstraints(0, 0, 1, 1, kFill);
    spacer->SetVisibility(Visibility::Hidden);
    for (int scope = 0; scope < kScopeCount; ++scope) {
        auto* const radio = new NoxDlgRadioButton(radios, NoxString(kScopeRadios[scope]));
        radio->SetGridConstraints(scope, 1, 1, 1, kFill);
        // The index is the Scope value, which lets other methods write _radios[WorkbenchShown].
        // kScopeCount must therefore not exceed the number of names in kScopeRadios.
        _radios[static_cast<std::size_t>(scope)] = radio;
    }
    radios->MakeColumnResizable(1);
    _radios[PageShown]->SetState(CheckState::Checked);
}

void NoxUserSettingsDialog::BuildDirectoryFrame(NoxDialog& box) {
    auto* const frame = new NoxDlgFrame(&box, "DirFrame", kBoxFrameStyle);
    frame->SetGridConstraints(1, 0, 1, 1, kFill);
    auto* const label = new NoxDlgLabel(frame, "DELabel");
    label->SetGridConstraints(0, 0, 1, 1, kFill);
    auto* const combo = new NoxDlgCombo(frame, "DirEditor", kDirectoryComboStyle);
    combo->SetVisibleTextWidth(kDirectoryTextWidth);
    combo->SetVisibleTextHeight(kDirectoryLines);
    combo->SetGridConstraints(1, 0, 1, 1, kFill);
    auto* const browse = new NoxDlgPushButton(frame, "BrowserPB");
    browse->SetGridConstraints(1, 1, 1, 1, kFill);
    // Set before the callbacks are added, since OnChange and OnDrop reach the combo through this
    // member and do nothing while it is empty.
    _directoryCombo = combo;

    const History history = ReadHistory();
    // Remember puts the latest directory in front, so the first entry with text is the most recent
    // one. Without such an entry _dumpDirectory keeps its present value, and the temporary
    // directory is used only if that is empty too.
    const auto first = std::find_if(history.begin(), history.end(), [](const auto& entry) { return !entry.IsEmpty(); });
    if (first != history.end()) {
        _dumpDirectory = *first;
    }
    if (_dumpDirectory.IsEmpty()) {
        _dumpDirectory = NoxUnicodeString(NoxGetTempDirectory());
    }
    // One line is enough to show the current directory; OnDrop fills in the history when the list
    // is opened.
    combo->AddLine(_dumpDirectory);
    combo->SelectLine(0);

    // The button and the combo share this handler, and OnChange tells them apart by the type of
    // the sender. It is attached after the combo got its first line, so that filling the combo
    // does not write to the history.
    const NoxRouteHandler change = [this](NoxCommand* sender, NoxNotification* /*notification*/) { OnChange(sender); };
    AddAnalyseNotificationCB(browse, browse->GetActivateNotification(), change);
    for (NoxNotification* const notification :
         {combo->GetSelectNotification(), combo->GetEditModifyNotification(), combo->GetModifyNotification()}) {
        AddAnalyseNotificationCB(combo, notification, change);
    }
    AddAnalyseNotificationCB(combo, combo->GetDropNotification(), [this] { OnDrop(); });
}

// Needs _registry and the radios to be there. Solution and workbench numbers start at 1, and 0
// means none: with solution 2 and workbench 3 shown, WorkbenchShown can be chosen and
// SolutionOwnPages cannot; with workbench 0 it is the other way round. PageShown and EveryPage are
// left alone.
void NoxUserSettingsDialog::SetScopeSensitivity() {
    const bool shown = _solution > 0;
    _radios[WorkbenchShown]->SetSensitive(shown && _workbench > 0);
    _radios[SolutionOwnPages]->SetSensitive(shown && _workbench == 0);
    // Without workbenches this scope would list the same pages as SolutionOwnPages.
    _radios[SolutionWhole]->SetSensitive(shown && _registry->GetNbOfWorkbenches(_solution) > 0);
}

NoxListValNoxBaseUnknown_var NoxUserSettingsDialog::ChosenScope() {
    const auto chosen = std::find_if(_radios.begin(), _radios.end(), [](const NoxWeak<NoxDlgRadioButton>& radio) {
        return radio && radio->GetState() == CheckState::Checked;
    });
    // When no radio is checked, find_if returns the end, and the clamp turns that position into
    // EveryPage.
    const auto scope = static_cast<int>(std::min(chosen - _radios.begin(), std::ptrdiff_t{EveryPage}));
    if (scope == EveryPage) {
        // Solution 0 with workbench 0 asks the registry for the pages of all solutions.
        return _registry->GetListOfEditors(0, 0);
    }
    // With nothing shown, every scope but the last is empty.
    if (_solution == 0) {
        return {};
    }
    switch (scope) {
    case PageShown:
        return _editor ? NoxListValNoxBaseUnknown_var({NoxBaseUnknown_var(_editor.get())})
                       : NoxListValNoxBaseUnknown_var();
    case WorkbenchShown:
        return _workbench > 0 ? _registry->GetListOfEditors(_solution, _workbench) : NoxListValNoxBaseUnknown_var();
    case SolutionOwnPages:
        return _registry->GetListOfEditors(_solution, 0);
    default:
        // Reached for SolutionWhole. A workbench of -1 asks for the solution's own pages together
        // with those of its workbenches.
        return _registry->GetListOfEditors(_solution, -1);
    }
}

// The box is closed last, because ChosenScope reads the radios that CloseBoxCB clears. The page
// shown gets its values from the repository after the editors have committed to it, so that it
// shows the new state.
void NoxUserSettingsDialog::OKBoxCB(NoxDlgDialog& box, BoxMode mode) {
    nox::editors::ShowBusyCursor();
    if (_registry) {
        const NoxListValNoxBaseUnknown_var editors = ChosenScope();
        if (mode == BoxMode::Reset) {
            ResetEditors(editors);
        } else {
            DumpEditors(editors);
        }
        if (_editor) {
            _editor->SetUserSettingsValue(_repository);
        }
    }
    CloseBoxCB(box);
}

// The reset changes the editor and the commit then hands the result to _repository, so the order
// matters. Editors without NoxIUserSettings are passed over.
void NoxUserSettingsDialog::ResetEditors(const NoxListValNoxBaseUnknown_var& editors) {
    for (const NoxBaseUnknown_var& editor : editors) {
        if (const NoxIUserSettings_var settings = NoxQuery<NoxIUserSettings>(editor.get())) {
            settings->ResetUserSettingsValue();
            settings->CommitModification(_repository);
        }
    }
}

void NoxUserSettingsDialog::DumpEditors(NoxListValNoxBaseUnknown_var editors) {
    // The loop below calls the editors without a test for null, so the nulls have to go first.
    editors.RemoveNulls();
    if (Failed(_registry->DumpSettings(editors, _dumpDirectory))) {
        ReportFailure(__LINE__);
    }
    // The trace on standard output is written just while a session is captured or replayed.
    const bool recording = NoxCommand::IsCapture() || NoxCommand::IsReplay();
    for (const NoxBaseUnknown_var& editor : editors) {
        if (recording) {
            const NoxBaseUnknown* const implementation = editor->GetImpl();
            std::cout << "Dumped " << (implementation ? implementation->IsA() : "") << '\n';
        }
        if (const NoxIUserSettings_var settings = NoxQuery<NoxIUserSettings>(editor.get())) {
            settings->CommitModification(_repository);
        }
    }
}

// Runs from the box's own OK, Cancel and close callbacks, hence the delayed destruction instead of
// a direct delete. The callbacks are removed first, so that none of them runs on a box that is
// waiting to be destroyed.
void NoxUserSettingsDialog::CloseBoxCB(NoxDlgDialog& box) {
    RemoveAnalyseNotificationCBs(&box);
    if (_box.get() == &box) {
        _radios = {};
        _directoryCombo.reset();
        _box.reset();
    }
    box.RequestDelayedDestruction();
}

void NoxUserSettingsDialog::ResetYes(std::string_view className) {
    nox::editors::ShowBusyCursor();
    int solution = 0;
    int workbench = 0;
    int page = 0;
    // On failure the three numbers are set to 1, 0, 1, which look like a real page. The returned
    // status has to decide, not the numbers.
    if (!_registry || Failed(_registry->GetEditorParametersFromName(className, solution, workbench, page))) {
        ReportFailure(__LINE__);
        return;
    }
    if (const NoxIUserSettings_var settings =
            NoxQuery<NoxIUserSettings>(_registry->GetEditor(solution, workbench, page))) {
        settings->ResetUserSettingsValue();
        settings->CommitModification(_repository);
    }
}

void NoxUserSettingsDialog::OnChange(NoxCommand* sender) {
    if (NoxCast<NoxDlgPushButton>(sender)) {
        OpenBrowser();
    } else if (NoxDlgCombo* const combo = _directoryCombo.get()) {
        // The text is read through _directoryCombo, which CloseBoxCB empties, so a call after the
        // box has closed changes nothing.
        _dumpDirectory = combo->GetField();
        Remember(_dumpDirectory);
    }
}

void NoxUserSettingsDialog::OpenBrowser() {
    NoxDlgStdFile* browser = _browser.get();
    // The browser is a child of this dialog and not of the box, so it is built once and serves
    // later boxes too. Its callbacks are added just here, which keeps them from piling up with
    // each opening.
    if (!browser) {
        browser = new NoxDlgStdFile(this, "DirectoryBrowser", kBrowserStyle);
        _browser = browser;
        AddAnalyseNotificationCB(browser, browser->GetOKNotification(), [this] { OnBrowse(true); });
        AddAnalyseNotificationCB(browser, browser->GetCancelNotification(), [this] { OnBrowse(false); });
        AddAnalyseNotificationCB(browser, browser->GetWindCloseNotification(), [this] { OnBrowse(false); });
    }
    // Set on each opening, because the directory may have changed since the browser was last
    // shown.
    browser->SetDirectory(_dumpDirectory);
    browser->SetVisibility(Visibility::Shown);
}

void NoxUserSettingsDialog::OnBrowse(bool chosen) {
    NoxDlgStdFile* const browser = _browser.get();
    if (!browser) {
        return;
    }
    browser->SetVisibility(Visibility::Hidden);
    NoxDlgCombo* const combo = _directoryCombo.get();
    // The box may have been closed while the browser was open; the choice is then dropped.
    if (!chosen || !combo) {
        return;
    }
    combo->ClearLines();
    combo->AddLine(browser->GetDirectory());
    combo->SelectLine(0);
    // Called directly, so that _dumpDirectory and the history are updated whether or not the
    // selection above sends a notification.
    OnChange(combo);
}

void NoxUserSettingsDialog::OnDrop() {
    NoxDlgCombo* const combo = _directoryCombo.get();
    if (!combo) {
        return;
    }
    // The text is saved before the lines are cleared and put back at the end, so that opening the
    // list does not lose what was typed.
    const NoxUnicodeString field = combo->GetField();
    combo->ClearLines();
    for (const NoxUnicodeString& entry : ReadHistory()) {
        if (!entry.IsEmpty()) {
            combo->AddLine(entry);
        }
    }
    combo->SetField(field);
}
