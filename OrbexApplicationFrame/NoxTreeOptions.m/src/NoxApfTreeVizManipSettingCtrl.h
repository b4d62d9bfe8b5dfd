#pragma once

#include "NoxIApfTreeVizManipSettingAtt.h"
#include "NoxSettingAttribute.h"
#include "NoxSysAutoSettingController.h"
#include "OrbexTreeVizManipSettingAtt.h"

#include <optional>
#include <string_view>

class NoxApfTreeVizManipSettingCtrl final : public NoxSysSettingController, public NoxIApfTreeVizManipSettingAtt {
    NOX_CLASS(NoxApfTreeVizManipSettingCtrl, NoxSysSettingController, NoxIApfTreeVizManipSettingAtt);

    static constexpr std::string_view kRepository = "Tree";

    /// The stored structure types count from 1.
    using StructStateCodec = NoxRangeCodec<kClassic, kRelational, 1>;

    NoxApfTreeVizManipSettingCtrl();

private:
    /// "V" or "H". Any other text reads as vertical.
    struct OrientationCodec : NoxPlainCodec<int, NoxString> {
        static std::optional<int> Decode(const NoxString& stored);
        static std::optional<NoxString> Encode(int orientation);
    };

    /// Only a write is held to the range.
    struct SizeCodec : NoxRangeCodec<kMinLeavesSize, kMaxLeavesSize> {
        static std::optional<int> Decode(int stored);
    };

    /// Writes anything but 0 as 1, and reads only those two.
    struct FlagCodec : NoxPlainCodec<unsigned char, int> {
        static std::optional<unsigned char> Decode(int stored) { return NoxRangeCodec<0, 1>::Decode(stored); }
        static std::optional<int> Encode(unsigned char on) { return on != 0; }
    };

    static constexpr NoxSettingAttribute<StructStateCodec> kStructState{"StructState", kClassic};
    static constexpr NoxSettingAttribute<OrientationCodec> kOrientation{"Orientation", kVertical};
    static constexpr NoxSettingAttribute<SizeCodec> kLeavesSize{"LeavesSize", kDefaultLeavesSize};
    static constexpr NoxSettingAttribute<NoxRangeCodec<0, 1>> kLeavesDependant{"LeavesDependant", false};
    static constexpr NoxSettingAttribute<FlagCodec> kShowNoShow{"ShowNoShow", true};
    static constexpr NoxSettingAttribute<FlagCodec> kDisplayGeometry{"DisplayGeometry", false};
    static constexpr NoxSettingAttribute<FlagCodec> kAutoExpand{"AutoExpand", false};
    static constexpr NoxSettingAttribute<FlagCodec> kArcSelection{"ArcSelection", true};
    static constexpr NoxSettingAttribute<FlagCodec> kAutoScroll{"AutoScroll", true};

public:
    NOX_SETTING(StructState, *this, kStructState);
    NOX_SETTING(Orientation, *this, kOrientation);
    NOX_SETTING(LeavesDependant, *this, kLeavesDependant);
    NOX_SETTING(ShowNoShow, *this, kShowNoShow);
    NOX_SETTING(DisplayGeometry, *this, kDisplayGeometry);
    NOX_SETTING(AutoExpand, *this, kAutoExpand);
    NOX_SETTING(ArcSelection, *this, kArcSelection);
    NOX_SETTING(AutoScroll, *this, kAutoScroll);

    HRESULT GetLeavesSize(int* size) override;
    HRESULT SetLeavesSize(const int& size) override { return kLeavesSize.Set(*this, size); }
};

class NoxApfTreeVizManipSettingCtrlExt final : public NoxSettingControllerCreator<NoxApfTreeVizManipSettingCtrl> {
    NOX_CLASS(NoxApfTreeVizManipSettingCtrlExt, NoxBaseUnknown, NoxICreateInstance);
};

class NoxApfTreeVizManipAutoSettingCtrl final : public NoxSysAutoSettingController, public OrbexTreeVizManipSettingAtt {
    NOX_CLASS(NoxApfTreeVizManipAutoSettingCtrl, NoxSysAutoSettingController, OrbexTreeVizManipSettingAtt);

    using Attributes = NoxIApfTreeVizManipSettingAtt;
    static constexpr int kMethodCount = 34;

    NoxApfTreeVizManipAutoSettingCtrl()
        : NoxSysAutoSettingController(OrbexTreeVizManipSettingAtt::ClassName(), kMethodCount) {}

    NOX_AUTOMATION_PROPERTY(1, Type, int, StructState, GivesDefault);
    NOX_AUTOMATION_PROPERTY(5, Orientation, int, Orientation, GivesDefault);
    NOX_AUTOMATION_PROPERTY(9, SizeType, int, LeavesDependant, GivesDefault);
    NOX_AUTOMATION_VALUE(13, Size, int, LeavesSize, GivesDefault);
    NOX_AUTOMATION_PROPERTY(15, ShowActivation, VARIANT_BOOL, ShowNoShow, GivesDefault);
    NOX_AUTOMATION_PROPERTY(19, DisplayGeomOnScrolling, VARIANT_BOOL, DisplayGeometry, GivesDefault);
    NOX_AUTOMATION_PROPERTY(23, AutoExpandActivation, VARIANT_BOOL, AutoExpand, GivesDefault);
    NOX_AUTOMATION_PROPERTY(27, ArcSelectionActivation, VARIANT_BOOL, ArcSelection, GivesDefault);
    NOX_AUTOMATION_PROPERTY(31, AutoScrollActivation, VARIANT_BOOL, AutoScroll, GivesDefault);
};
