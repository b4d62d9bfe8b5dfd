#include "NoxDlgDialog.h"

#include <cstddef>

NoxDlgDialog::Buttons NoxDlgDialog::AddButtons() {
    return {
        &AddControl("OK", [this] { Notify(GetOKNotification()); }),
        &AddControl("Apply", [this] { Notify(GetApplyNotification()); }),
        &AddControl("Cancel", [this] { Notify(GetCancelNotification()); }),
        &AddControl("Close", [this] { Notify(GetCloseNotification()); }),
    };
}

NoxDialog& NoxDlgDialog::GetButton(Button button) const {
    return *_buttons[static_cast<std::size_t>(button)];
}

void NoxDlgDialog::OfferButtons(std::initializer_list<Button> buttons) {
    for (NoxDialog* button : _buttons) {
        button->SetVisibility(Visibility::Hidden);
    }
    for (const Button button : buttons) {
        GetButton(button).SetVisibility(Visibility::Shown);
    }
}

NoxGestureResult NoxDlgDialog::OnPress() {
    return _defaultButton ? GetButton(*_defaultButton).Press() : Refuse("has no default button");
}
