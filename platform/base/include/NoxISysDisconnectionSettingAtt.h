#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>

class NoxSettingInfo;

NOX_DECLARE_INTERFACE(NoxISysDisconnectionSettingAtt);

/// Whether the application may end a session that stays idle, in the repository "Disconnection". While it may, nothing
/// waits for the user without end: messages that would block are shown in panels that do not.
///
/// A getter always fills its output: with nothing stored it fails and gives the default.
class NOX_API NoxISysDisconnectionSettingAtt : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISysDisconnectionSettingAtt, NoxBaseUnknown);

    /// The name for NoxInstantiateComponent. The component also answers NoxISysSettingController.
    static constexpr std::string_view kComponent = "NoxSysDisconnectionSettingCtrl";

    /// Off by default.
    virtual HRESULT GetActivation(unsigned char* on) = 0;
    virtual HRESULT SetActivation(const unsigned char& on) = 0;
    virtual HRESULT GetActivationInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetActivationLock(bool locked) = 0;

    /// How long a session may stay idle before it is ended. By default an hour.
    virtual HRESULT GetSeconds(int* seconds) = 0;
    virtual HRESULT SetSeconds(const int& seconds) = 0;
    virtual HRESULT GetSecondsInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetSecondsLock(bool locked) = 0;
};
