#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>

class NoxSettingInfo;

NOX_DECLARE_INTERFACE(NoxIApfFilterSettingAtt, "83E9183F-CB29-4892-93E7-1B2DDB902CC2");

/// Where the layer filters come from: "ApplyFilterMode" of the repository "LayersFilter". Scripts do not reach it.
class NOX_API NoxIApfFilterSettingAtt : public virtual IUnknown {
    NOX_INTERFACE(NoxIApfFilterSettingAtt, IUnknown);

    enum Mode : int { kGlobalFilters = 0, kDocumentFilters = 1 };
    /// The repository that holds the mode: its updates tell when the mode may have changed.
    static constexpr std::string_view kRepository = "LayersFilter";

    /// Succeeds when the mode can be read.
    virtual HRESULT Initialize() = 0;

    /// With nothing stored it fails and gives kGlobalFilters.
    virtual HRESULT GetApplyFilterMode(int* mode) = 0;
    /// The value is not checked.
    virtual HRESULT SetApplyFilterMode(int mode) = 0;
    /// The information carries no lock operation.
    virtual HRESULT GetApplyFilterModeInfo(NoxSettingInfo* info) = 0;
};

/// Gives a new reference to NoxIApfFilterSettingAtt or to NoxIIniSettingManagment. Only the first call for each
/// allocates.
NOX_API HRESULT GetNoxApfFilterSettingCtrl(const IID& id, void** result);
