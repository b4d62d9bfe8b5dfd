#pragma once

#include "NoxDialog.h"

#include <optional>
#include <string_view>

NOX_NOTIFICATION(NoxDlgPushActivateNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgCheckModifyNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgRadBModifyNotification, NoxNotification);

class NOX_API NoxDlgPushButton : public NoxDialog {
    NOX_CLASS(NoxDlgPushButton, NoxDialog);
    using NoxDialog::NoxDialog;

    NoxNotification* GetActivateNotification() { return NotificationOf<NoxDlgPushActivateNotification>(); }

    std::string_view GetKind() const override { return "button"; }

protected:
    NoxGestureResult OnPress() override;
};

/// A widget that is checked or not, and starts unchecked. Pressing switches it. Its value is "on" or "off" (also "1"
/// and "0", "true" and "false"); entering the one that it has does nothing.
class NOX_API NoxDlgSwitch : public NoxDialog {
    NOX_CLASS(NoxDlgSwitch, NoxDialog);
    using NoxDialog::NoxDialog;

    bool IsChecked() const { return _checked; }
    void SetChecked(bool checked, bool notify = false);

    CheckState GetState() const { return _checked ? CheckState::Checked : CheckState::Unchecked; }
    void SetState(CheckState state, bool notify = false) { SetChecked(state == CheckState::Checked, notify); }

    virtual NoxNotification* GetModifyNotification() { return NotificationOf<NoxDlgCheckModifyNotification>(); }

    std::optional<NoxUnicodeString> GetValueText() const override;

protected:
    NoxGestureResult OnPress() override;
    NoxGestureResult OnEnter(const NoxUnicodeString& value) override;

    /// Called when the widget has been checked, before it notifies.
    virtual void OnChecked() {}

private:
    bool _checked = false;
};

class NOX_API NoxDlgCheckButton : public NoxDlgSwitch {
    NOX_CLASS(NoxDlgCheckButton, NoxDlgSwitch);
    using NoxDlgSwitch::NoxDlgSwitch;

    std::string_view GetKind() const override { return "check-button"; }
};

/// Checking one, by code too, silently unchecks the others of its parent. The user cannot uncheck it otherwise.
class NOX_API NoxDlgRadioButton : public NoxDlgSwitch {
    NOX_CLASS(NoxDlgRadioButton, NoxDlgSwitch);
    using NoxDlgSwitch::NoxDlgSwitch;

    NoxNotification* GetModifyNotification() override { return NotificationOf<NoxDlgRadBModifyNotification>(); }

    std::string_view GetKind() const override { return "radio-button"; }

protected:
    NoxGestureResult OnPress() override;
    NoxGestureResult OnEnter(const NoxUnicodeString& value) override;
    void OnChecked() override;
};
