#pragma once

#include "NoxDlgButtons.h"
#include "NoxSettingInfo.h"

#include <string_view>
#include <vector>

/// The padlock beside a setting; checked means locked.
///
/// Made from informations, which it copies, it is locked when any of them is. Only the administrator can then switch
/// it, which runs the lock operations recorded in them. Without an information it is a plain switch.
class NOX_API NoxDlgLock : public NoxDlgSwitch {
    NOX_CLASS(NoxDlgLock, NoxDlgSwitch);

    NoxDlgLock(NoxDialog* parent, const NoxString& name, NoxDlgStyle style = 0);
    NoxDlgLock(NoxDialog* parent, const NoxString& name, const NoxSettingInfo& info, NoxDlgStyle style = 0);
    NoxDlgLock(NoxDialog* parent, const NoxString& name, const NoxSettingInfo& first, const NoxSettingInfo& second,
               NoxDlgStyle style = 0);

    /// Shows the lock, silently in that state, and answers GetAssociatedSensitivity.
    Sensitivity ViewLock(NoxLockState state);

    /// Keeps `widget` insensitive while this is locked. Either may die first; null is ignored.
    void AddAssociatedDialog(NoxDialog* widget);
    Sensitivity GetAssociatedSensitivity() const;

    std::string_view GetKind() const override { return "lock"; }

protected:
    NoxGestureResult OnPress() override;

private:
    bool IsAnySettingLocked() const;

    std::vector<NoxSettingInfo> _settings;
};
