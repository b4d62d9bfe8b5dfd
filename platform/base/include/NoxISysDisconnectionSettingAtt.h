#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>

NOX_DECLARE_INTERFACE(NoxISysDisconnectionSettingAtt);

/// Served by an application that can end an idle session. Nothing may then wait for the user without end.
class NOX_API NoxISysDisconnectionSettingAtt : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISysDisconnectionSettingAtt, NoxBaseUnknown);

    static constexpr std::string_view kComponent = "NoxSysDisconnectionSettingCtrl";

    virtual bool IsDisconnectionActive() = 0;
};
