#include "NoxApfTreeSettingCtrl.h"

#include "NoxApplication.h"

namespace {

using StructStateCodec = NoxApfTreeVizManipSettingCtrl::StructStateCodec;

constexpr int kFixedSize = 0;
constexpr int kDependentSize = 1;
constexpr int kSizeInfoCount = 2;

NoxIniCleanerSettingCtrl holder;

} // namespace

HRESULT GetNoxApfTreeSettingCtrl(const IID& id, void** result) {
    return holder.QueryController<NoxApfTreeSettingCtrl>(id, result);
}

int NoxPreCondTreeSettings() {
    constexpr int kSimplestClass = 1;
    constexpr int kSimplestLook = 1;

    const NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication();
    return !application || application->GetUIClass() != kSimplestClass || application->L1LookLevel() != kSimplestLook;
}

HRESULT NoxEApfTreeSettingAtt::GetStructState(int* storedType) {
    const HRESULT result = Read(&Attributes::GetStructState, storedType);
    if (_attributes && storedType) {
        *storedType = StructStateCodec::Encode(*storedType).value();
    }
    return result;
}

HRESULT NoxEApfTreeSettingAtt::SetStructState(const int& storedType) {
    const std::optional<int> type = StructStateCodec::Decode(storedType);
    return type ? Write(&Twin::put_Type, *type) : E_FAIL;
}

HRESULT NoxEApfTreeSettingAtt::SetOrientation(const int& orientation) {
    const bool isValid = orientation == Attributes::kVertical || orientation == Attributes::kHorizontal;
    return isValid ? Write(&Twin::put_Orientation, orientation) : E_FAIL;
}

HRESULT NoxEApfTreeSettingAtt::SetSize(const int& dependant, int size) {
    if (dependant != kFixedSize && dependant != kDependentSize) {
        return E_FAIL;
    }
    const HRESULT result = Write(&Twin::put_SizeType, dependant);
    if (Failed(result)) {
        return result;
    }
    if (dependant == kDependentSize) {
        return size == 0 ? result : E_FAIL;
    }
    return size < Attributes::kMinLeavesSize ? E_FAIL : Write(&Twin::put_Size, size);
}

HRESULT NoxEApfTreeSettingAtt::GetSizeInfo(NoxSettingInfo** infos, int* count) {
    if (!infos || !count) {
        return E_INVALIDARG;
    }
    *count = kSizeInfoCount;
    NoxSettingInfo* const records = *infos = new NoxSettingInfo[kSizeInfoCount];
    const HRESULT result = Read(&Attributes::GetLeavesDependantInfo, &records[0]);
    records[1] = records[0];
    return result;
}
