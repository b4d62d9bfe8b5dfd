/*
 * Declares the layer filter controller and its two extensions: one manages the repository as a
 * whole, the other reads and writes the mode. Both take the repository's name from one constant,
 * so a rollback or a save covers the value that the accessors write.
 */
#pragma once

#include "NoxIApfFilterSettingAtt.h"
#include "NoxIniSettingManagment.h"
#include "NoxSettingRepository.h"

#include <string_view>

/// What GetNoxApfFilterSettingCtrl hands out. Its two extensions do all the work.
class NoxApfFilterSettingCtrl final : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxApfFilterSettingCtrl, NoxBaseUnknown);

    static constexpr std::string_view kRepository = NoxIApfFilterSettingAtt::kRepository;
};

class NoxEApfFilterSettingManagment final : public NoxEIniSettingManagment {
    NOX_CLASS(NoxEApfFilterSettingManagment, NoxEIniSettingManagment);

    NoxEApfFilterSettingManagment() : NoxEIniSettingManagment(NoxApfFilterSettingCtrl::kRepository) {}
};

class NoxEApfFilterSettingAtt final : public virtual NoxBaseUnknown, public NoxIApfFilterSettingAtt {
    NOX_CLASS(NoxEApfFilterSettingAtt, NoxBaseUnknown, NoxIApfFilterSettingAtt);

    HRESULT Initialize() override;
    HRESULT GetApplyFilterMode(int* mode) override;
    HRESULT SetApplyFilterMode(int mode) override;
    HRESULT GetApplyFilterModeInfo(NoxSettingInfo* info) override;

private:
    // Looked up once, when the extension is made. It may be null, which each method tests before
    // use.
    NoxSettingRepository* _pSettingRep = NoxSettingRepository::GetRepository(NoxApfFilterSettingCtrl::kRepository);
};
