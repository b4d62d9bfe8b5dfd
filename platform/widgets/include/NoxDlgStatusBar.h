#pragma once

#include "NoxDialog.h"

#include <optional>
#include <string_view>
#include <utility>

NOX_NOTIFICATION(NoxDlgPowerInputNotification, NoxNotification);

/// The prompt, which is its value, and the power input, into which a value is entered.
class NOX_API NoxDlgStatusBar : public NoxDialog {
    NOX_CLASS(NoxDlgStatusBar, NoxDialog);
    using NoxDialog::NoxDialog;

    const NoxUnicodeString& GetPrompt() const { return _prompt; }
    void SetPrompt(NoxUnicodeString prompt) { _prompt = std::move(prompt); }

    const NoxUnicodeString& GetPowerInputLabel() const { return _label; }
    void SetDefaultPowerInputLabel(NoxUnicodeString label) { _label = std::move(label); }

    /// Types a text into the power input and validates it.
    NoxGestureResult EnterPowerInput(const NoxUnicodeString& text) { return Enter(text); }
    /// The text last validated, blanks intact.
    const NoxUnicodeString& GetPowerInputText() const { return _input; }

    /// What separates the values of a list in the user's language: "," in English.
    NoxUnicodeString GetFieldSeparator() const;

    NoxNotification* GetPowerInputNotification() { return NotificationOf<NoxDlgPowerInputNotification>(); }

    std::string_view GetKind() const override { return "status-bar"; }
    std::optional<NoxUnicodeString> GetValueText() const override { return _prompt; }

protected:
    NoxGestureResult OnEnter(const NoxUnicodeString& value) override;

private:
    NoxUnicodeString _prompt;
    NoxUnicodeString _label;
    NoxUnicodeString _input;
};
