#include "NoxDlgLock.h"

#include <algorithm>
#include <functional>

NoxDlgLock::NoxDlgLock(NoxDialog* parent, const NoxString& name, NoxDlgStyle style)
    : NoxDlgSwitch(parent, name, style) {}

NoxDlgLock::NoxDlgLock(NoxDialog* parent, const NoxString& name, const NoxSettingInfo& info, NoxDlgStyle style)
    : NoxDlgSwitch(parent, name, style), _settings{info} {
    SetChecked(IsAnySettingLocked());
}

NoxDlgLock::NoxDlgLock(NoxDialog* parent, const NoxString& name, const NoxSettingInfo& first,
                       const NoxSettingInfo& second, NoxDlgStyle style)
    : NoxDlgSwitch(parent, name, style), _settings{first, second} {
    SetChecked(IsAnySettingLocked());
}

bool NoxDlgLock::IsAnySettingLocked() const {
    return std::any_of(_settings.begin(), _settings.end(), std::mem_fn(&NoxSettingInfo::IsLocked));
}

NoxDialog::Sensitivity NoxDlgLock::ViewLock(NoxLockState state) {
    SetChecked(NoxIsLocked(state));
    SetVisibility(Visibility::Shown);
    return GetAssociatedSensitivity();
}

void NoxDlgLock::AddAssociatedDialog(NoxDialog* widget) {
    if (widget) {
        widget->_locks.emplace_back(this);
    }
}

NoxDialog::Sensitivity NoxDlgLock::GetAssociatedSensitivity() const {
    return IsChecked() ? Sensitivity::Insensitive : Sensitivity::Sensitive;
}

NoxGestureResult NoxDlgLock::OnPress() {
    if (_settings.empty()) {
        return NoxDlgSwitch::OnPress();
    }
    if (std::none_of(_settings.begin(), _settings.end(), std::mem_fn(&NoxSettingInfo::IsAdministratorMode))) {
        return Refuse("can be switched only by the administrator");
    }
    const bool locking = !IsChecked();
    int applied = 0;
    for (NoxSettingInfo& setting : _settings) {
        applied += setting.ApplyLock(locking);
    }
    // One locked setting is enough to lock, but unlocking needs them all.
    if (applied == 0 || (!locking && applied < std::ssize(_settings) && IsAnySettingLocked())) {
        return Refuse(locking ? "could not lock its setting" : "could not unlock its setting");
    }
    SetChecked(locking, true);
    return NoxGestureResult::Done();
}
