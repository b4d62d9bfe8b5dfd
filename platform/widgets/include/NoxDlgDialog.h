#pragma once

#include "NoxDlgWindow.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

NOX_NOTIFICATION(NoxDlgOKNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgApplyNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgCancelNotification, NoxNotification);
NOX_NOTIFICATION(NoxDlgCloseNotification, NoxNotification);

/// A modeless dialog with the controls "OK", "Apply", "Cancel" and "Close". They only notify: none of them closes or
/// hides the dialog. Pressing the dialog itself presses its default button.
class NOX_API NoxDlgDialog : public NoxDlgWindow {
    NOX_CLASS(NoxDlgDialog, NoxDlgWindow);
    using NoxDlgWindow::NoxDlgWindow;

    enum class Button { OK, Apply, Cancel, Close };

    /// A button is a widget: it has a title and a sensitivity, and can be pressed.
    NoxDialog& GetButton(Button button) const;
    /// Shows these buttons and hides the others. All are offered at first.
    void OfferButtons(std::initializer_list<Button> buttons);

    void SetDefaultButton(std::optional<Button> button) { _defaultButton = button; }

    /// For subclasses that can return to their first state. The toolkit never calls it.
    virtual void Reset() {}

    NoxNotification* GetOKNotification() { return NotificationOf<NoxDlgOKNotification>(); }
    NoxNotification* GetApplyNotification() { return NotificationOf<NoxDlgApplyNotification>(); }
    NoxNotification* GetCancelNotification() { return NotificationOf<NoxDlgCancelNotification>(); }
    NoxNotification* GetCloseNotification() { return NotificationOf<NoxDlgCloseNotification>(); }

    std::string_view GetKind() const override { return "dialog"; }

protected:
    NoxGestureResult OnPress() override;

private:
    using Buttons = std::array<NoxDialog*, 4>;

    Buttons AddButtons();

    Buttons _buttons = AddButtons();
    std::optional<Button> _defaultButton = Button::OK;
};

/// The base of the dialogs that belong to the application's frame.
class NOX_API NoxFrmDialog : public NoxDlgDialog {
    NOX_CLASS(NoxFrmDialog, NoxDlgDialog);
    using NoxDlgDialog::NoxDlgDialog;
};
