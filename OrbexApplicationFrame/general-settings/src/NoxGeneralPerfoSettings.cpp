/*
 * Shows and stores the undo settings and keeps the undo engine in step with two of them, the step
 * count and the warning mode. Each handler of the dialog writes its change to the repository at
 * once, and those two also tell the engine, before anything is saved. The editor's commit then
 * saves the repository and its cancel rolls it back; both end in Apply, which hands the engine
 * whatever the repository now holds. Dialog and editor share no pointer to each other's data: each
 * asks for the same repository by name.
 */
#include "NoxGeneralPerfoSettings.h"

#include "NoxApplicationFrame.h"
#include "NoxCheck.h"
#include "NoxDiaNoEngine.h"
#include "NoxDlgButtons.h"
#include "NoxDlgDocument.h"
#include "NoxDlgLock.h"
#include "NoxDlgNotify.h"
#include "NoxDlgRangedValue.h"
#include "NoxEditorPage.h"
#include "NoxMsgCatalog.h"
#include "NoxSettingInfo.h"

namespace {

using Values = NoxGeneralPerfoSettingsValues;

constexpr std::string_view kCatalog = "NoxGeneralPerfoSettingsDialog";
constexpr NoxDlgStyle kFrameStyle = 0xc0001;
constexpr NoxDlgStyle kGroupStyle = 1;
constexpr NoxDlgStyle kRestartStyle = 0x100000;
constexpr std::uint32_t kFlags = NoxApfOptionsFrame::kGroupFlags;
constexpr int kMostUndoSteps = 99;
// The user's bound holds at once, for the steps already made too.
constexpr bool kDropStepsAtOnce = true;

template <class T>
T Read(const NoxSettingRepository& repository, std::string_view attribute, T fallback) {
    return repository.ReadSettingOr(attribute, fallback);
}

void ShowRestartNotice() {
    const NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    auto* const box = new NoxDlgNotify(frame ? frame->GetMainWindow() : nullptr, "NotifyRestart", kRestartStyle);
    box->DisplayBlocked(NoxMsgCatalog::BuildMessage(kCatalog, "NotifyRestart.Message", {},
                                                    "Restart the application to take the modifications into account."),
                        NoxMsgCatalog::BuildMessage(kCatalog, "NotifyRestart.Title", {}, "Warning"));
    // Follows the blocking call, so the box lasts until the user has answered it.
    box->RequestDelayedDestruction();
}

} // namespace

void NoxGeneralPerfoSettingsValues::Apply(const NoxSettingRepository& repository) {
    NoxDiaNoEngine::SetCmdUndoMax(static_cast<int>(Read(repository, kUndoMax, kDefaultUndoMax)), kDropStepsAtOnce);
    OmbUndoManagementPH1();
    NoxDiaNoEngine::SetStackFullWarningRequestedByUser(
        static_cast<NoxStackFullWarning>(Read(repository, kStackFullWarning, kDefaultStackFullWarning)));
}

NoxGeneralPerfoSettingsDialog::NoxGeneralPerfoSettingsDialog(NoxDialog* container)
    : NoxApfOptionsFrame(container, "GeneralPerfoSettings", ClassName(), kFrameStyle),
      _repository(Values::Repository()) {}

NoxSettingInfo NoxGeneralPerfoSettingsDialog::InfoOf(std::string_view attribute) const {
    NoxSettingInfo info;
    // Without a repository the info stays as constructed, and Build can still make its locks.
    if (_repository) {
        _repository->GetInfo(attribute, &info);
    }
    return info;
}

void NoxGeneralPerfoSettingsDialog::Build() {
    NoxDlgFrame* const group = AddGroup("UndoFrm", 0, kGroupStyle, "I_Undo");

    Place(new NoxDlgLabel(group, "UndoMaxLabel"), 0, 1, kFlags);
    _undoMax = Place(new NoxDlgSpinner(group, "UndoMaxSpn"), 0, 2, kFlags);
    // 99 steps over the range 0 to 99 make each step one undo.
    _undoMax->SetRange(0, kMostUndoSteps, kMostUndoSteps);
    AddLock(group, "UndoMaxLock", InfoOf(Values::kUndoMax), 0, 0, {_undoMax}, kFlags);

    _multiEditorUndo = Place(new NoxDlgCheckButton(group, "CheckMultiEditorUndoBtn"), 1, 1, kFlags);
    _multiEditorUndo->SetGridConstraints(1, 1, 2, 1, kFlags);
    AddLock(group, "CheckMultiEditorUndoLock", InfoOf(Values::kMultiEditorUndo), 1, 0, {_multiEditorUndo}, kFlags);

    auto* const warnings = new NoxDlgFrame(group, "StackFullFrmBtns");
    warnings->SetGridConstraints(4, 1, 2, 1, kFlags);
    Place(new NoxDlgLabel(warnings, "StackFullLabel"), 0, 0, kFlags);
    static constexpr const char* kWarnings[] = {"StackFullNoWarningBtn", "StackFullEasyWarningBtn",
                                                "StackFullDialogWarningBtn"};
    // The index of a button is the warning mode that gets stored, so the names above must keep
    // their order. The label has column 0, which puts mode 0 in column 1 and mode 2 in column 3.
    for (std::size_t mode = 0; mode < _warnings.size(); ++mode) {
        _warnings[mode] =
            Place(new NoxDlgRadioButton(warnings, kWarnings[mode]), 0, static_cast<int>(mode) + 1, kFlags);
    }
    AddLock(group, "StackFullWarningLock", InfoOf(Values::kStackFullWarning), 4, 0,
            {_warnings[0], _warnings[1], _warnings[2]}, kFlags);

    _undoMacro = new NoxDlgCheckButton(group, "UndoMacroBtn");
    _undoMacro->SetGridConstraints(5, 1, 2, 1, kFlags);
    AddLock(group, "UndoMacroLock", InfoOf(Values::kUndoMacro), 5, 0, {_undoMacro}, kFlags);

    // The callbacks are added once all widgets exist, since a handler may read more than its own:
    // OnStackFullWarning goes through the whole array.
    AddAnalyseNotificationCB(_undoMax, _undoMax->GetModifyNotification(), [this] { OnUndoMax(); });
    AddAnalyseNotificationCB(_multiEditorUndo, _multiEditorUndo->GetModifyNotification(),
                             [this] { OnMultiEditorUndo(); });
    for (NoxDlgRadioButton* const warning : _warnings) {
        AddAnalyseNotificationCB(warning, warning->GetModifyNotification(), [this] { OnStackFullWarning(); });
    }
    AddAnalyseNotificationCB(_undoMacro, _undoMacro->GetModifyNotification(), [this] { OnUndoMacro(); });
}

void NoxGeneralPerfoSettingsDialog::ValueSettings() {
    // Build must have run before, as it creates the widgets that are filled here.
    if (!NOX_CHECK(_repository) || !NOX_CHECK(_undoMax) || !NOX_CHECK(_multiEditorUndo)) {
        return;
    }
    _undoMax->SetValue(static_cast<float>(Read(*_repository, Values::kUndoMax, Values::kDefaultUndoMax)));
    SetChecked(_multiEditorUndo, Read(*_repository, Values::kMultiEditorUndo, Values::kDefaultMultiEditorUndo) == 1);
    const unsigned warning = Read(*_repository, Values::kStackFullWarning, Values::kDefaultStackFullWarning);
    // A stored mode beyond the buttons falls back on the first: 5 is not below 3, so button 0 is
    // checked. The stored 5 itself is not rewritten here.
    SetChecked(_warnings[warning < _warnings.size() ? warning : 0], true);
    SetChecked(_undoMacro, Read(*_repository, Values::kUndoMacro, Values::kDefaultUndoMacro) == 1);
}

void NoxGeneralPerfoSettingsDialog::OnUndoMax() {
    if (!_repository) {
        return;
    }
    // The spinner holds a float and the cast drops its fraction; the range set in Build keeps the
    // value from being negative, which the unsigned type could not hold.
    const auto count = static_cast<unsigned>(_undoMax->GetValue());
    _repository->WriteSetting(Values::kUndoMax, count);
    // The engine follows at once, without waiting for the commit; a cancel gives it the former
    // count again through Apply.
    NoxDiaNoEngine::SetCmdUndoMax(static_cast<int>(count), kDropStepsAtOnce);
}

void NoxGeneralPerfoSettingsDialog::OnMultiEditorUndo() {
    if (!_repository) {
        return;
    }
    _repository->WriteSetting(Values::kMultiEditorUndo, _multiEditorUndo->IsChecked() ? 1u : 0u);
    // The engine is not told of this setting, so the user is asked to restart instead.
    ShowRestartNotice();
}

void NoxGeneralPerfoSettingsDialog::OnStackFullWarning() {
    if (!_repository) {
        return;
    }
    // Serves all three buttons and works from their states, not from the sender. Mode 0 is the
    // answer when neither of the other two is checked.
    unsigned mode = 0;
    for (unsigned candidate = 1; candidate < _warnings.size(); ++candidate) {
        if (_warnings[candidate]->IsChecked()) {
            mode = candidate;
        }
    }
    _repository->WriteSetting(Values::kStackFullWarning, mode);
    NoxDiaNoEngine::SetStackFullWarningRequestedByUser(static_cast<NoxStackFullWarning>(mode));
}

void NoxGeneralPerfoSettingsDialog::OnUndoMacro() {
    if (_repository) {
        _repository->WriteSetting(Values::kUndoMacro, static_cast<short>(_undoMacro->IsChecked() ? 1 : 0));
    }
}

NoxGeneralPerfoSettingsEditor::NoxGeneralPerfoSettingsEditor() : _repository(Values::Repository()) {
    // The engine gets the stored values as soon as the editor is made, before a page is built.
    Apply();
    if (_repository) {
        _repository->Commit();
    }
}

NoxApfOptionsFrame* NoxGeneralPerfoSettingsEditor::MakeFrame(NoxEditorPage* page) const {
    return new NoxGeneralPerfoSettingsDialog(page);
}

void NoxGeneralPerfoSettingsEditor::Apply() const {
    if (_repository) {
        Values::Apply(*_repository);
    }
}

void NoxGeneralPerfoSettingsEditor::ResetUserSettingsValue() {
    if (!_repository) {
        return;
    }
    static constexpr std::string_view kReset[] = {Values::kUndoMax, Values::kMultiEditorUndo,
                                                  Values::kStackFullWarning};
    // When the reset succeeds, the values are committed but not saved here, and the engine is not
    // told; both happen in CommitModification.
    if (Succeeded(_repository->ResetToAdminValues(kReset))) {
        _repository->Commit();
        return;
    }
    // Reached only when the reset failed, so the delivered values are written one by one.
    _repository->WriteSetting(Values::kUndoMax, Values::kDefaultUndoMax);
    _repository->WriteSetting(Values::kMultiEditorUndo, Values::kDefaultMultiEditorUndo);
    _repository->WriteSetting(Values::kStackFullWarning, Values::kDefaultStackFullWarning);
    _repository->WriteSetting(Values::kUndoMacro, Values::kDefaultUndoMacro);
    _repository->SaveRepository();
}

void NoxGeneralPerfoSettingsEditor::CommitModification(NoxSettingRepository* /*repository*/) {
    if (_repository) {
        _repository->SaveRepository();
    }
    // Reads the repository again, so the engine ends up with what was saved.
    Apply();
}

void NoxGeneralPerfoSettingsEditor::CancelModification(NoxSettingRepository* /*repository*/) {
    if (_repository) {
        // Must come before Apply. With 10 stored and the spinner moved to 40, OnUndoMax has
        // already given the engine 40; after the rollback Apply reads 10 and gives it that.
        _repository->Rollback();
        _repository->Commit();
    }
    Apply();
}
