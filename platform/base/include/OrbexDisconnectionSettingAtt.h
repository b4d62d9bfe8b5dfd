#pragma once

#include "OrbexSettingController.h"

NOX_DECLARE_INTERFACE(OrbexDisconnectionSettingAtt);

/// Whether an idle session may be ended, and after how long, for scripts. A read that fails still gives the default.
class NOX_API OrbexDisconnectionSettingAtt : public virtual OrbexSettingController {
    NOX_INTERFACE(OrbexDisconnectionSettingAtt, OrbexSettingController);

    virtual HRESULT get_Activation(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_Activation(VARIANT_BOOL value) = 0;
    virtual HRESULT GetActivationInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetActivationLock(VARIANT_BOOL locked) = 0;

    /// In seconds.
    virtual HRESULT get_Delay(int& value) = 0;
    virtual HRESULT put_Delay(int value) = 0;
    virtual HRESULT GetDelayInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetDelayLock(VARIANT_BOOL locked) = 0;
};
