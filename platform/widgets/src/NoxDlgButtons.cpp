#include "NoxDlgButtons.h"

namespace {

std::optional<bool> ParseSwitch(const NoxUnicodeString& value) {
    const NoxUnicodeString word = value.ToLower();
    if (word == "on" || word == "1" || word == "true") {
        return true;
    }
    if (word == "off" || word == "0" || word == "false") {
        return false;
    }
    return std::nullopt;
}

} // namespace

NoxGestureResult NoxDlgPushButton::OnPress() {
    Notify(GetActivateNotification());
    return NoxGestureResult::Done();
}

void NoxDlgSwitch::SetChecked(bool checked, bool notify) {
    _checked = checked;
    if (checked) {
        OnChecked();
    }
    if (notify) {
        Notify(GetModifyNotification());
    }
}

std::optional<NoxUnicodeString> NoxDlgSwitch::GetValueText() const {
    return _checked ? "on" : "off";
}

NoxGestureResult NoxDlgSwitch::OnPress() {
    SetChecked(!_checked, true);
    return NoxGestureResult::Done();
}

NoxGestureResult NoxDlgSwitch::OnEnter(const NoxUnicodeString& value) {
    const std::optional<bool> wanted = ParseSwitch(value);
    if (!wanted) {
        return Refuse("takes on or off, not \"" + value + "\"");
    }
    return *wanted == _checked ? NoxGestureResult::Done() : OnPress();
}

NoxGestureResult NoxDlgRadioButton::OnPress() {
    return IsChecked() ? NoxGestureResult::Done() : NoxDlgSwitch::OnPress();
}

NoxGestureResult NoxDlgRadioButton::OnEnter(const NoxUnicodeString& value) {
    if (IsChecked() && ParseSwitch(value) == false) {
        return Refuse("goes off only when another radio button is checked");
    }
    return NoxDlgSwitch::OnEnter(value);
}

void NoxDlgRadioButton::OnChecked() {
    if (!GetParent() || IsDoomed()) {
        return;
    }
    for (NoxDialog* sibling : GetParent()->GetChildren()) {
        if (auto* radio = NoxCast<NoxDlgRadioButton>(sibling); radio && radio != this) {
            radio->SetChecked(false);
        }
    }
}
