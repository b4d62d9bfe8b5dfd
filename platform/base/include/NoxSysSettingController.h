#pragma once

#include "NoxBaseUnknown.h"
#include "NoxCallbackManager.h"
#include "NoxSettingInfo.h"
#include "NoxSettingRepository.h"

#include <span>
#include <string_view>
#include <vector>

NOX_DECLARE_INTERFACE(NoxISysSettingController);

/// What a controller does with its settings as a whole. NoxSettingRepository says what each operation means.
class NOX_API NoxISysSettingController : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISysSettingController, NoxBaseUnknown);

    virtual HRESULT Commit() = 0;
    /// Takes automation names, and skips those that it does not know. No name at all stands for every setting.
    virtual HRESULT ResetToAdminValues(std::span<const std::string_view> names) = 0;
    virtual HRESULT Rollback() = 0;
    virtual HRESULT SaveRepository() = 0;
};

/// The attributes that scripts know under one name, and that are locked and reset together. The texts are literals.
struct NoxSysParamMap {
    std::string_view automationName;
    /// At least one. The information of the first stands for all.
    std::vector<std::string_view> attributes;
};

/// The base of the object through which one repository is read and edited. NoxSettingAttribute.h has what a derived
/// controller is written with.
class NOX_API NoxSysSettingController : public virtual NoxISysSettingController {
    NOX_CLASS(NoxSysSettingController, NoxBaseUnknown, NoxISysSettingController);

    explicit NoxSysSettingController(std::string_view repositoryName, std::vector<NoxSysParamMap> maps = {});
    NoxSysSettingController(const NoxSysSettingController&) = delete;
    NoxSysSettingController& operator=(const NoxSysSettingController&) = delete;

    /// Published by the controller after any change in its repository, by whatever route, and after a commit or a
    /// save. A subscriber may read and write.
    static constexpr NoxCallbackEvent SettingCtrl_Updated() { return "NoxSysSettingControllerSettingCtrl_UpdatedEvt"; }

    /// Fails when the name cannot be a repository's.
    virtual HRESULT Initialize();

    HRESULT Commit() override;
    HRESULT ResetToAdminValues(std::span<const std::string_view> names) override;
    HRESULT Rollback() override;
    HRESULT SaveRepository() override;

    /// Writes every value to the journal.
    virtual HRESULT Dump();

    /// In dump mode no setting of any repository changes, and whatever would change one answers success. A reset
    /// writes the current values that it covers to the journal instead, even while logging is forbidden.
    static void SetDumpMode(bool dumps);

    /// Both answer the count of values, as the repository does.
    template <NoxSettingElement T>
    int ReadAttr(std::string_view attribute, T& value) const {
        return _repository.ReadSetting(attribute, value);
    }
    template <NoxSettingElement T>
    int WriteAttr(std::string_view attribute, const T& value) {
        return _repository.WriteSetting(attribute, value);
    }

    HRESULT GetInfo(std::string_view attribute, NoxSettingInfo* info) const;
    HRESULT Lock(std::string_view attribute);
    HRESULT Unlock(std::string_view attribute);

    /// The map that covers an attribute. One that scripts do not know stands alone, under its own name.
    NoxSysParamMap GetMapOf(std::string_view attribute) const;
    /// Locks or unlocks every attribute of that map, and fails if any of them does.
    HRESULT SetMapLock(std::string_view attribute, bool locked);

    /// The texts that scripts get: "Default", "Administrator" or "User"; "Locked" or "Unlocked".
    static std::string_view MapLevel(const NoxSettingInfo& info);
    static std::string_view MapLock(const NoxSettingInfo& info);

private:
    NoxSettingRepository _repository;
    std::vector<NoxSysParamMap> _maps;
};
