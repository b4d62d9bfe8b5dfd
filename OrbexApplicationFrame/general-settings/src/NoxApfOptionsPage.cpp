/*
 * Gives the option pages their common ground: a frame with helpers for groups, locks, check states
 * and notices, and an editor that creates and fills it. BuildEditor gets the concrete frame from
 * MakeFrame, keeps it in _frame and calls Build; SetUserSettingsValue later has that frame show
 * its values, if there still is one.
 */
#include "NoxApfOptionsPage.h"

#include "NoxDlgLock.h"
#include "NoxDlgNotify.h"
#include "NoxEditorPage.h"
#include "NoxSettingInfo.h"

namespace {

constexpr NoxDlgStyle kNoticeStyle = 0x8100200;

} // namespace

// Failure alone is not enough: when the info holds no value, a failed read answers false.
bool NoxApfOptionsFrame::IsUnreadable(HRESULT read, const NoxSettingInfo& info) {
    return Failed(read) && info.HasValue();
}

void NoxApfOptionsFrame::SetWidgetsSensitive(std::initializer_list<NoxDialog*> widgets, bool sensitive) {
    for (NoxDialog* const widget : widgets) {
        if (widget) {
            widget->SetSensitive(sensitive);
        }
    }
}

void NoxApfOptionsFrame::SetChecked(NoxDlgSwitch* button, bool checked) {
    if (button) {
        button->SetChecked(checked);
    }
}

// A null lock answers false, so a widget that depends on it is not opened.
bool NoxApfOptionsFrame::LockAllows(const NoxDlgLock* lock) {
    return lock && lock->GetAssociatedSensitivity() == NoxDialog::Sensitivity::Sensitive;
}

NoxApfOptionsFrame::NoxApfOptionsFrame(NoxDialog* container, const NoxString& name, const NoxString& catalog,
                                       NoxDlgStyle style)
    : NoxDlgFrame(container, name, style) {
    AddResourcePath(catalog);
}

NoxDlgFrame* NoxApfOptionsFrame::AddGroup(const NoxString& name, int row, NoxDlgStyle style, const NoxString& icon) {
    auto* const group = new NoxDlgToolsOptionsFrame(this, name, {}, style);
    group->SetIconName(icon);
    Place(group, row, 0, kGroupFlags);
    // Callers add their widgets to the inner options frame, not to the group that sits in the
    // grid.
    return group->GetOptionsFrame();
}

NoxDlgLock* NoxApfOptionsFrame::AddLock(NoxDlgFrame* group, const NoxString& name, const NoxSettingInfo& info, int row,
                                        int column, std::initializer_list<NoxDialog*> widgets, std::uint32_t flags) {
    auto* const lock = Place(new NoxDlgLock(group, name, info), row, column, flags);
    for (NoxDialog* const widget : widgets) {
        lock->AddAssociatedDialog(widget);
    }
    return lock;
}

void NoxApfOptionsFrame::ShowNotice(const NoxString& name, const NoxUnicodeString& text) {
    auto* const box = new NoxDlgNotify(this, name, kNoticeStyle);
    box->SetText(text);
    // The callback holds the box weakly because it may be gone by then, and asks for a delayed
    // destruction because it runs inside the box's own notification.
    AddAnalyseNotificationCB(box, box->GetNfyOKNotification(), [weak = NoxWeak<NoxDlgNotify>(box)] {
        if (NoxDlgNotify* const shown = weak.get()) {
            shown->RequestDelayedDestruction();
        }
    });
    box->SetVisibility(NoxDialog::Visibility::Shown);
}

void NoxApfOptionsEditor::BuildEditor(NoxEditorPage* page) {
    // A null page or an unlinked editor makes no frame and leaves _frame as it was.
    if (!page || !IsLinked()) {
        return;
    }
    NoxApfOptionsFrame* const frame = MakeFrame(page);
    _frame = frame;
    frame->Build();
}

void NoxApfOptionsEditor::SetUserSettingsValue(NoxSettingRepository* /*repository*/) {
    if (NoxApfOptionsFrame* const frame = _frame.get()) {
        frame->ValueSettings();
    }
}
