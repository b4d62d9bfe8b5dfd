#pragma once

#include "NoxIApfSearchSettingAtt.h"
#include "NoxSettingAttribute.h"
#include "NoxSysAutoSettingController.h"
#include "OrbexSearchSettingAtt.h"

#include <optional>
#include <string_view>

class NoxApfSearchSettingCtrl final : public NoxSysSettingController, public NoxIApfSearchSettingAtt {
    NOX_CLASS(NoxApfSearchSettingCtrl, NoxSysSettingController, NoxIApfSearchSettingAtt);

    NoxApfSearchSettingCtrl();

private:
    /// Writes anything but 0 as 1, and reads the stored byte as it is.
    struct FlagCodec : NoxPlainCodec<unsigned char> {
        static std::optional<unsigned char> Encode(unsigned char on) { return on != 0; }
    };

    /// While an old record is replayed the default is 0. Each limit settles this at its own first read.
    template <unsigned kUsual>
    struct LimitDefault {
        operator unsigned() const {
            static const unsigned limit = IsOldRecordReplayed() ? 0 : kUsual;
            return limit;
        }
    };

    template <unsigned kUsual>
    using Limit = NoxSettingAttribute<NoxPlainCodec<unsigned>, LimitDefault<kUsual>>;

    static bool IsOldRecordReplayed();

    static constexpr int kInWorkbench = 1;

    static constexpr NoxSettingAttribute<NoxPlainCodec<NoxUnicodeString>, std::string_view> kPrefix{"Prefix", "none"};
    static constexpr NoxSettingAttribute<NoxPlainCodec<int>> kContextScope{"ContextScope", kInWorkbench};
    static constexpr NoxSettingAttribute<FlagCodec> kContextPriority{"ContextPriority", false};
    static constexpr NoxSettingAttribute<FlagCodec> kDeepSearch{"DeepSearch", false};
    static constexpr Limit<100> kMaxDisplay{"MaxDisplay", LimitDefault<100>()};
    static constexpr Limit<1000> kMaxPSO{"MaxPSO", LimitDefault<1000>()};

public:
    NOX_SETTING(Prefix, *this, kPrefix);
    NOX_SETTING(ContextScope, *this, kContextScope);
    NOX_SETTING(ContextPriority, *this, kContextPriority);
    NOX_SETTING(DeepSearch, *this, kDeepSearch);
    NOX_SETTING(MaxDisplay, *this, kMaxDisplay);
    NOX_SETTING(MaxPSO, *this, kMaxPSO);
};

class NoxApfSearchSettingCtrlExt final : public NoxSettingControllerCreator<NoxApfSearchSettingCtrl> {
    NOX_CLASS(NoxApfSearchSettingCtrlExt, NoxBaseUnknown, NoxICreateInstance);
};

class NoxApfSearchAutoSettingCtrl final : public NoxSysAutoSettingController, public OrbexSearchSettingAtt {
    NOX_CLASS(NoxApfSearchAutoSettingCtrl, NoxSysAutoSettingController, OrbexSearchSettingAtt);

    using Attributes = NoxIApfSearchSettingAtt;
    static constexpr int kMethodCount = 24;

    NoxApfSearchAutoSettingCtrl() : NoxSysAutoSettingController(OrbexSearchSettingAtt::ClassName(), kMethodCount) {}

    NOX_AUTOMATION_PROPERTY(1, DefaultPowerInputPrefix, BSTR, Prefix, KeepsVariable);
    NOX_AUTOMATION_PROPERTY(5, DefaultPowerInputContextScope, int, ContextScope, KeepsVariable);
    NOX_AUTOMATION_PROPERTY(9, DefaultPowerInputContextPriority, VARIANT_BOOL, ContextPriority, KeepsVariable);
    NOX_AUTOMATION_PROPERTY(13, DeepSearchActivation, VARIANT_BOOL, DeepSearch, KeepsVariable);
    NOX_AUTOMATION_PROPERTY(17, MaxDisplayedResults, unsigned, MaxDisplay, KeepsVariable);
    NOX_AUTOMATION_PROPERTY(21, MaxPreHighlightedElements, unsigned, MaxPSO, KeepsVariable);
};
