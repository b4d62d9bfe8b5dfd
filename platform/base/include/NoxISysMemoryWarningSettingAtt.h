#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>

class NoxSettingInfo;

NOX_DECLARE_INTERFACE(NoxISysMemoryWarningSettingAtt);

/// Whether the user is warned when the memory in use passes a share of what the process may use, and whether work is
/// then stopped, in the repository "MemoryWarning".
///
/// A getter always fills its output: with nothing stored it fails and gives the default.
class NOX_API NoxISysMemoryWarningSettingAtt : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISysMemoryWarningSettingAtt, NoxBaseUnknown);

    /// The name for NoxInstantiateComponent. The component also answers NoxISysSettingController and, for scripts,
    /// OrbexMemoryWarningSettingAtt.
    static constexpr std::string_view kComponent = "NoxSysMemoryWarningSettingCtrl";

    static constexpr int kMinPercent = 1;
    static constexpr int kMaxPercent = 100;

    /// On by default.
    virtual HRESULT GetWarning(unsigned char* on) = 0;
    virtual HRESULT SetWarning(const unsigned char& on) = 0;
    virtual HRESULT GetWarningInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetWarningLock(bool locked) = 0;

    /// Off by default.
    virtual HRESULT GetStop(unsigned char* on) = 0;
    virtual HRESULT SetStop(const unsigned char& on) = 0;
    virtual HRESULT GetStopInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetStopLock(bool locked) = 0;

    /// The share that sets off the warning, 80 by default; a write outside the range fails.
    virtual HRESULT GetPercent(int* percent) = 0;
    virtual HRESULT SetPercent(const int& percent) = 0;
    virtual HRESULT GetPercentInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetPercentLock(bool locked) = 0;
};
