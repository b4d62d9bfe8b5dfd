#pragma once

#include "OrbexSettingController.h"

NOX_DECLARE_INTERFACE(OrbexMemoryWarningSettingAtt);

/// The memory warning, for scripts. A read that fails still gives the default.
class NOX_API OrbexMemoryWarningSettingAtt : public virtual OrbexSettingController {
    NOX_INTERFACE(OrbexMemoryWarningSettingAtt, OrbexSettingController);

    virtual HRESULT get_Warning(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_Warning(VARIANT_BOOL value) = 0;
    virtual HRESULT GetWarningInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetWarningLock(VARIANT_BOOL locked) = 0;

    virtual HRESULT get_Stop(VARIANT_BOOL& value) = 0;
    virtual HRESULT put_Stop(VARIANT_BOOL value) = 0;
    virtual HRESULT GetStopInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetStopLock(VARIANT_BOOL locked) = 0;

    /// From 1 to 100.
    virtual HRESULT get_Percent(int& value) = 0;
    virtual HRESULT put_Percent(int value) = 0;
    virtual HRESULT GetPercentInfo(BSTR& level, BSTR& lock, VARIANT_BOOL& changed) = 0;
    virtual HRESULT SetPercentLock(VARIANT_BOOL locked) = 0;
};
