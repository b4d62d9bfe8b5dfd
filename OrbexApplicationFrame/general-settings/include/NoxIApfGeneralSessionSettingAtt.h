#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>

class NoxSettingInfo;

NOX_DECLARE_INTERFACE(NoxIApfGeneralSessionSettingAtt, "5F137D64-1CF7-4273-94F1-D063609C9B05");

/// The settings that shape the whole session, in the repositories "FrameGeneral", "WarmStart", "SymbolicLinks" and
/// "Conferencing".
///
/// Unlike those of the other controllers, a getter that fails leaves its output alone: preset it.
class NOX_API NoxIApfGeneralSessionSettingAtt : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIApfGeneralSessionSettingAtt, NoxBaseUnknown);

    /// The name for NoxInstantiateComponent. The component also answers NoxISysSettingController and, for scripts,
    /// OrbexGeneralSessionSettingAtt.
    static constexpr std::string_view kComponent = "NoxApfGeneralSessionSettingCtrl";

    enum Style : int { kClassicStyle = 0, kPowerStyle = 1, kThirdStyle = 2 };
    enum Backup : int { kNoBackup = 0, kPeriodicBackup = 1, kIncrementalBackup = 2 };
    enum Driver : int { kFirstDriver = 0, kSecondDriver = 1 };

    /// The style that the next session starts with.
    virtual HRESULT GetDemoMode(int* style) = 0;
    virtual HRESULT SetDemoMode(const int& style) = 0;
    virtual HRESULT GetDemoModeInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetDemoModeLock(bool locked) = 0;

    /// The lock covers the interval too, and the information is the interval's.
    virtual HRESULT GetAutoSave(int* backup) = 0;
    virtual HRESULT SetAutoSave(const int& backup) = 0;
    virtual HRESULT GetAutoSaveInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetAutoSaveLock(bool locked) = 0;

    /// The interval between two backups.
    virtual HRESULT GetTimeRollSetting(int* milliseconds) = 0;
    virtual HRESULT SetTimeRollSetting(const int& milliseconds) = 0;

    /// Whether referenced documents are loaded with the one that refers to them. Only 1 is written as on. Of a stored
    /// value that is neither 0 nor 1 the getter gives nothing, yet succeeds.
    virtual HRESULT GetLoadLinkStatus(unsigned char* on) = 0;
    virtual HRESULT SetLoadLinkStatus(const unsigned char& on) = 0;
    virtual HRESULT GetLoadLinkStatusInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetLoadLinkStatusLock(bool locked) = 0;

    virtual HRESULT GetConferenceDriver(int* driver) = 0;
    virtual HRESULT SetConferenceDriver(const int& driver) = 0;
    virtual HRESULT GetConferenceDriverInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetConferenceDriverLock(bool locked) = 0;

    /// Only 1 is written as on.
    virtual HRESULT GetDragAndDrop(unsigned char* on) = 0;
    virtual HRESULT SetDragAndDrop(const unsigned char& on) = 0;
    virtual HRESULT GetDragAndDropInfo(NoxSettingInfo* info) = 0;
    virtual HRESULT SetDragAndDropLock(bool locked) = 0;
};
