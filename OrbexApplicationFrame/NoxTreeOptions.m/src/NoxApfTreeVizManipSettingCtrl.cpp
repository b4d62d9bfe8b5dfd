#include "NoxApfTreeVizManipSettingCtrl.h"

#include <limits>

namespace {

constexpr std::string_view kStoredVertical = "V";
constexpr std::string_view kStoredHorizontal = "H";

} // namespace

NoxApfTreeVizManipSettingCtrl::NoxApfTreeVizManipSettingCtrl()
    : NoxSysSettingController(kRepository, {
                                               {"ArcSelectionActivation", {kArcSelection.name}},
                                               {"AutoExpandActivation", {kAutoExpand.name}},
                                               {"AutoScrollActivation", {kAutoScroll.name}},
                                               {"DisplayGeomOnScrolling", {kDisplayGeometry.name}},
                                               {"Orientation", {kOrientation.name}},
                                               {"ShowActivation", {kShowNoShow.name}},
                                               {"SizeType", {kLeavesDependant.name, kLeavesSize.name}},
                                               {"Type", {kStructState.name}},
                                           }) {}

HRESULT NoxApfTreeVizManipSettingCtrl::GetLeavesSize(int* size) {
    const HRESULT result = kLeavesSize.Get(*this, size);
    if (Succeeded(result) && *size < 0) {
        *size = -*size;
        WriteAttr(kLeavesSize.name, *size);
        SetLeavesDependant(true);
    }
    return result;
}

std::optional<int> NoxApfTreeVizManipSettingCtrl::OrientationCodec::Decode(const NoxString& stored) {
    return stored == kStoredHorizontal ? kHorizontal : kVertical;
}

std::optional<NoxString> NoxApfTreeVizManipSettingCtrl::OrientationCodec::Encode(int orientation) {
    if (orientation != kVertical && orientation != kHorizontal) {
        return std::nullopt;
    }
    return orientation == kHorizontal ? kStoredHorizontal : kStoredVertical;
}

std::optional<int> NoxApfTreeVizManipSettingCtrl::SizeCodec::Decode(int stored) {
    // The lowest integer has no positive counterpart to be repaired to.
    return stored == std::numeric_limits<int>::min() ? std::nullopt : std::optional(stored);
}
