/*
 * Reads and writes the layer filter mode in its setting repository and hands out the controller
 * that offers it. The accessors turn the repository's own results into S_OK or E_FAIL, and a
 * missing repository also gives E_FAIL.
 */
#include "NoxApfFilterSettingCtrl.h"

#include "NoxCheck.h"

namespace {

constexpr std::string_view kApplyFilterMode = "ApplyFilterMode";

// Shared by all calls of the accessor, so later requests meet the same controller.
NoxIniCleanerSettingCtrl holder;

} // namespace

HRESULT GetNoxApfFilterSettingCtrl(const IID& id, void** result) {
    return holder.QueryController<NoxApfFilterSettingCtrl>(id, result);
}

HRESULT NoxEApfFilterSettingAtt::Initialize() {
    int mode = kGlobalFilters;
    return NOX_CHECK(_pSettingRep) ? GetApplyFilterMode(&mode) : E_FAIL;
}

HRESULT NoxEApfFilterSettingAtt::GetApplyFilterMode(int* mode) {
    if (!mode) {
        return E_INVALIDARG;
    }
    *mode = kGlobalFilters;
    // With nothing stored, the caller gets E_FAIL together with mode 0.
    return _pSettingRep && _pSettingRep->ReadSetting(kApplyFilterMode, *mode) == 1 ? S_OK : E_FAIL;
}

HRESULT NoxEApfFilterSettingAtt::SetApplyFilterMode(int mode) {
    return _pSettingRep && _pSettingRep->WriteSetting(kApplyFilterMode, mode) == 1 ? S_OK : E_FAIL;
}

HRESULT NoxEApfFilterSettingAtt::GetApplyFilterModeInfo(NoxSettingInfo* info) {
    return _pSettingRep && _pSettingRep->GetInfo(kApplyFilterMode, info) == S_OK ? S_OK : E_FAIL;
}
