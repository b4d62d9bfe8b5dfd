/*
 * Ties a check box to one integer setting, 1 for checked and 0 for unchecked. Every page works on
 * the same repository, so saving, or rolling back on cancel, covers the changes made on the other
 * pages too.
 */
#include "OptionsPages.h"

#include "NoxDlgButtons.h"
#include "NoxEditorPage.h"
#include "NoxSettingRepository.h"

#include <array>

namespace orbex {

NoxSettingRepository& SwitchPage::Repository() {
    return *NoxSettingRepository::GetRepository(kRepository);
}

void SwitchPage::BuildEditor(NoxEditorPage* page) {
    auto* const frame = new NoxDlgFrame(page, "Frame");
    frame->AddResourcePath(GetImpl()->IsA());
    auto* const button = new NoxDlgCheckButton(frame, _setting);
    frame->SetGridConstraints(0, 0, 1, 1, 0);
    _switch = button;
    // The callback holds the button and a copy of the setting's name, not the page itself.
    const std::string_view setting = _setting;
    frame->AddAnalyseNotificationCB(button, button->GetModifyNotification(), [button, setting] {
        Repository().WriteSetting(setting, button->GetState() == NoxDialog::CheckState::Checked ? 1 : 0);
    });
}

void SwitchPage::SetUserSettingsValue(NoxSettingRepository* /*repository*/) {
    // The weak pointer is empty until BuildEditor has run, and then there is nothing to show.
    if (NoxDlgCheckButton* const button = _switch.get()) {
        // A setting that is not stored reads as 0, so its box is unchecked.
        const bool on = Repository().ReadSettingOr(_setting, 0) != 0;
        button->SetState(on ? NoxDialog::CheckState::Checked : NoxDialog::CheckState::Unchecked);
    }
}

void SwitchPage::ResetUserSettingsValue() {
    const std::array keys{_setting};
    Repository().ResetToAdminValues(keys);
}

void SwitchPage::CommitModification(NoxSettingRepository* /*repository*/) {
    Repository().SaveRepository();
}

void SwitchPage::CancelModification(NoxSettingRepository* /*repository*/) {
    Repository().Rollback();
}

} // namespace orbex
