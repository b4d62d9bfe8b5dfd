/*
 * Shows the layer filter mode as two radio buttons and stores a choice as soon as it is made. The
 * dialog reads and writes the mode through NoxIApfFilterSettingAtt, while the editor saves, rolls
 * back or resets the repository through NoxIIniSettingManagment. Since choices are stored at once,
 * Cancel depends on the Commit made when the editor is constructed: that is the state a rollback
 * returns to. Build has to run before ValueSettings, which does nothing until both buttons exist.
 */
#include "NoxApfFilterSettingsEditor.h"

#include "NoxCheck.h"
#include "NoxDlgButtons.h"
#include "NoxDlgLock.h"
#include "NoxEditorPage.h"
#include "NoxIniSettingManagment.h"
#include "NoxSettingInfo.h"
#include "NoxTrace.h"

#include <cstdio>

namespace {

using Mode = NoxIApfFilterSettingAtt::Mode;

constexpr NoxDlgStyle kGroupStyle = 5;
constexpr std::uint32_t kFlags = NoxApfOptionsFrame::kGroupFlags;

constexpr const char* kNoManagement =
    "NoxApfFilterSettingsEditor : Impossible de trouver le pointeur sur NoxIIniSettingManagment.\n";
constexpr const char* kNoInitialize =
    "NoxApfFilterSettingsEditor :\n\tProblème dans NoxIIniSettingManagment::Initialize.\n";
constexpr const char* kCancelFailed = "NoxApfFilterSettingsEditor :\n\tProblème dans le CancelModification.\n";
constexpr const char* kCommitFailed = "NoxApfFilterSettingsEditor :\n\tProblème dans le CommitModification.\n";
constexpr const char* kResetFailed = "NoxApfFilterSettingsEditor :\n\tProblème dans le ResetUserSettingsValue.\n";

/// A new reference to an interface of the controller, or null.
template <class Interface>
NoxHandle<Interface> Obtain() {
    void* result = nullptr;
    if (Failed(GetNoxApfFilterSettingCtrl(Interface::ClassId(), &result))) {
        return nullptr;
    }
    // The accessor has already counted this reference, so the handle takes it over and releases it
    // at its end.
    return NoxAdopt(static_cast<Interface*>(result));
}

void Diagnose(const char* text) {
    if (NoxDevelopmentStage()) {
        std::fputs(text, stdout);
    }
}

/// Runs `operation` on the management interface, then `then` when it succeeded; tells developers when either fails.
template <class Operation, class Then>
void Manage(Operation operation, Then then, const char* failure) {
    const NoxHandle<NoxIIniSettingManagment> management = Obtain<NoxIIniSettingManagment>();
    // Tested from left to right: without a controller nothing runs, and after a failed operation
    // `then` is skipped, so a failed rollback is not committed.
    if (!management || Failed(((*management).*operation)()) || Failed(then(*management))) {
        Diagnose(failure);
    }
}

constexpr auto kNothingMore = [](NoxIIniSettingManagment&) { return S_OK; };
constexpr auto kThenCommit = [](NoxIIniSettingManagment& management) { return management.Commit(); };

} // namespace

NoxApfFilterSettingsDialog::NoxApfFilterSettingsDialog(NoxDialog* container)
    : NoxApfOptionsFrame(container, "FilterSettingsDialog", ClassName()), _settings(Obtain<NoxIApfFilterSettingAtt>()) {
}

void NoxApfFilterSettingsDialog::Build() {
    // Without the settings the page stays empty and both buttons stay null.
    if (!_settings) {
        return;
    }
    NoxDlgFrame* const group = AddGroup("DisplayTOF", 0, kGroupStyle);
    _global = Place(new NoxDlgRadioButton(group, "GlobalMode"), 0, 1, kFlags);
    _document = Place(new NoxDlgRadioButton(group, "DocumentMode"), 1, 1, kFlags);
    NoxSettingInfo info;
    if (Succeeded(_settings->GetApplyFilterModeInfo(&info))) {
        // One lock governs both buttons, because they show a single stored value.
        AddLock(group, "DisplayLock", info, 0, 0, {_global, _document}, kFlags)->SetGridConstraints(0, 0, 1, 2, kFlags);
    } else {
        NoxSysCheckFailure("ExpressionCheck:pDisplayLock", __FILE__, __LINE__);
        // Whether the mode is locked is unknown here, so neither button may change it.
        SetWidgetsSensitive({_global, _document}, false);
    }
    AddAnalyseNotificationCB(_global, _global->GetModifyNotification(),
                             [this] { OnMode(*_global, NoxIApfFilterSettingAtt::kGlobalFilters); });
    AddAnalyseNotificationCB(_document, _document->GetModifyNotification(),
                             [this] { OnMode(*_document, NoxIApfFilterSettingAtt::kDocumentFilters); });
}

void NoxApfFilterSettingsDialog::ValueSettings() {
    if (!_settings || !_global || !_document) {
        return;
    }
    int mode = NoxIApfFilterSettingAtt::kGlobalFilters;
    // The result can be ignored: a failed read still gives the global mode, which is what a user
    // with nothing stored should see.
    _settings->GetApplyFilterMode(&mode);
    switch (mode) {
    case NoxIApfFilterSettingAtt::kGlobalFilters:
        SetChecked(_global, true);
        break;
    case NoxIApfFilterSettingAtt::kDocumentFilters:
        SetChecked(_document, true);
        break;
    default:
        // Clearing the button first makes the check a real change, and the second argument lets
        // OnMode hear of it. With 2 stored, OnMode then writes 0.
        _global->SetChecked(false);
        _global->SetChecked(true, true);
        NoxSysCheckFailure("ExpressionCheck:NULL", __FILE__, __LINE__);
    }
}

void NoxApfFilterSettingsDialog::OnMode(NoxDlgRadioButton& sender, Mode mode) {
    // A button can also report that it went off. Only the one now on writes its mode, so the
    // button being left does not store the old mode again.
    if (_settings && sender.IsChecked()) {
        _settings->SetApplyFilterMode(mode);
    }
}

NoxApfFilterSettingsEditor::NoxApfFilterSettingsEditor() {
    const NoxHandle<NoxIIniSettingManagment> management = Obtain<NoxIIniSettingManagment>();
    if (!management) {
        Diagnose(kNoManagement);
        return;
    }
    if (const NoxHandle<NoxIApfFilterSettingAtt> settings = Obtain<NoxIApfFilterSettingAtt>()) {
        // The result is not looked at, since this fails whenever no mode has been stored yet.
        settings->Initialize();
        // Sets the state that Cancel returns to.
        management->Commit();
    } else {
        Diagnose(kNoInitialize);
    }
}

bool NoxApfFilterSettingsEditor::IsLinked() const {
    // Asks for the controller anew; the reference is released at the end of the expression.
    return Obtain<NoxIIniSettingManagment>() != nullptr;
}

NoxApfOptionsFrame* NoxApfFilterSettingsEditor::MakeFrame(NoxEditorPage* page) const {
    return new NoxApfFilterSettingsDialog(page);
}

void NoxApfFilterSettingsEditor::CommitModification(NoxSettingRepository* /*repository*/) {
    // Saving needs no commit after it, unlike the rollback and the reset below.
    Manage(&NoxIIniSettingManagment::SaveRepository, kNothingMore, kCommitFailed);
}

void NoxApfFilterSettingsEditor::CancelModification(NoxSettingRepository* /*repository*/) {
    Manage(&NoxIIniSettingManagment::Rollback, kThenCommit, kCancelFailed);
}

void NoxApfFilterSettingsEditor::ResetUserSettingsValue() {
    // The commit makes the administrator's values the new state to roll back to, so a later Cancel
    // does not undo the reset.
    Manage(&NoxIIniSettingManagment::ResetToAdminValues, kThenCommit, kResetFailed);
}
