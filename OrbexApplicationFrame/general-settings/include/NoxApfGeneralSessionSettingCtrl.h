#pragma once

#include "NoxIApfGeneralSessionSettingAtt.h"
#include "NoxSettingAttribute.h"
#include "NoxSysAutoSettingController.h"
#include "OrbexGeneralSessionSettingAtt.h"

#include <optional>
#include <span>
#include <string_view>

/// Stands on "FrameGeneral", and owns a plain controller on each of its three other repositories. An operation on the
/// whole runs on all four, whatever each answers, and fails if any of them does.
class NOX_API NoxApfGeneralSessionSettingCtrl final : public NoxSysSettingController,
                                                      public NoxIApfGeneralSessionSettingAtt {
    NOX_CLASS(NoxApfGeneralSessionSettingCtrl, NoxSysSettingController, NoxIApfGeneralSessionSettingAtt);

    /// How the activity of the incremental backup is shown.
    enum WarnMode : int { kNoWarning = 0, kEasyWarning = 1, kModalWarning = 2 };

    NoxApfGeneralSessionSettingCtrl();

    HRESULT Commit() override;
    /// Whatever the names, resets every setting that scripts know, and nothing else in the repositories.
    HRESULT ResetToAdminValues(std::span<const std::string_view> names) override;
    HRESULT Rollback() override;
    HRESULT SaveRepository() override;

private:
    struct StyleCodec : NoxPlainCodec<int, NoxString> {
        static std::optional<int> Decode(const NoxString& stored);
        static std::optional<NoxString> Encode(int style);
    };

    /// Writes only 1 as on, and reads without a test.
    struct FlagCodec : NoxPlainCodec<unsigned char, int> {
        static std::optional<int> Encode(unsigned char on) { return on == 1; }
    };

    static constexpr NoxSettingAttribute<StyleCodec> kDemoMode{"DemoMode"};
    static constexpr NoxSettingAttribute<FlagCodec> kDragAndDrop{"DragAndDrop"};
    static constexpr NoxSettingAttribute<NoxRangeCodec<kNoBackup, kIncrementalBackup>> kAutoSave{"AutoSave"};
    static constexpr NoxSettingAttribute<NoxPlainCodec<int>> kTimeRoll{"TimeRollSetting"};
    static constexpr NoxSettingAttribute<NoxRangeCodec<kNoWarning, kModalWarning>> kWarnMode{"ActivWIBWarnMode"};
    static constexpr NoxSettingAttribute<FlagCodec> kLoadLinkStatus{"LoadLinkStatus"};
    static constexpr NoxSettingAttribute<NoxRangeCodec<kFirstDriver, kSecondDriver>> kDriver{"conferenceDriver"};

public:
    NOX_SETTING(DemoMode, *this, kDemoMode);
    NOX_SETTING(DragAndDrop, *this, kDragAndDrop);
    NOX_SETTING(AutoSave, _warmStart, kAutoSave);
    NOX_SETTING_VALUE(TimeRollSetting, _warmStart, kTimeRoll);
    NOX_SETTING(ConferenceDriver, _conferencing, kDriver);

    HRESULT GetLoadLinkStatus(unsigned char* on) override;
    HRESULT SetLoadLinkStatus(const unsigned char& on) override;
    NOX_SETTING_LOCK(LoadLinkStatus, _symbolicLinks, kLoadLinkStatus);

    /// No interface carries this attribute, and no reset covers it.
    HRESULT GetActivWIBWarnMode(int* mode) { return kWarnMode.Get(_warmStart, mode); }
    HRESULT SetActivWIBWarnMode(const int& mode) { return kWarnMode.Set(_warmStart, mode); }
    HRESULT GetActivWIBWarnModeInfo(NoxSettingInfo* info);
    HRESULT SetActivWIBWarnModeLock(bool locked) { return _warmStart.SetMapLock(kWarnMode.name, locked); }

private:
    template <class Operation>
    HRESULT ForEachRepository(Operation operation);

    NoxSysSettingController _warmStart;
    NoxSysSettingController _symbolicLinks;
    NoxSysSettingController _conferencing;
};

class NoxApfGeneralSessionSettingCtrlExt final : public NoxSettingControllerCreator<NoxApfGeneralSessionSettingCtrl> {
    NOX_CLASS(NoxApfGeneralSessionSettingCtrlExt, NoxBaseUnknown, NoxICreateInstance);
};

class NoxApfGeneralSessionAutoSettingCtrl final : public NoxSysAutoSettingController,
                                                  public OrbexGeneralSessionSettingAtt {
    NOX_CLASS(NoxApfGeneralSessionAutoSettingCtrl, NoxSysAutoSettingController, OrbexGeneralSessionSettingAtt);

    using Attributes = NoxIApfGeneralSessionSettingAtt;
    static constexpr int kMethodCount = 22;

    NoxApfGeneralSessionAutoSettingCtrl()
        : NoxSysAutoSettingController(OrbexGeneralSessionSettingAtt::ClassName(), kMethodCount) {}

    NOX_AUTOMATION_PROPERTY(1, UIStyle, int, DemoMode, KeepsVariable);
    NOX_AUTOMATION_PROPERTY(5, AutoSave, int, AutoSave, KeepsVariable);
    NOX_AUTOMATION_VALUE(9, AutoSaveInterval, int, TimeRollSetting, GivesDefault);
    NOX_AUTOMATION_PROPERTY(11, RefDoc, VARIANT_BOOL, LoadLinkStatus, KeepsVariable);
    NOX_AUTOMATION_PROPERTY(15, Conferencing, int, ConferenceDriver, KeepsVariable);
    NOX_AUTOMATION_PROPERTY(19, DragDrop, VARIANT_BOOL, DragAndDrop, KeepsVariable);
};
