/*
 * Defines the settings for the memory warning: two flags and a percentage. One class holds them
 * for C++ callers, and a second one offers them to scripts as automation properties. Reading and
 * writing pass through the codec of each attribute, which limits what is accepted. The bindings at
 * the end attach the script class and the creator to the component name, and the controller to
 * both its own interface and the general one.
 */
#include "NoxISysMemoryWarningSettingAtt.h"
#include "NoxRegistration.h"
#include "NoxSettingAttribute.h"
#include "NoxSysAutoSettingController.h"
#include "OrbexMemoryWarningSettingAtt.h"

namespace {

class NoxSysMemoryWarningSettingCtrl final : public NoxSysSettingController, public NoxISysMemoryWarningSettingAtt {
    NOX_CLASS(NoxSysMemoryWarningSettingCtrl, NoxSysSettingController, NoxISysMemoryWarningSettingAtt);

    // Pairs each attribute with the names of the settings behind it, taken from the constants
    // below so that the two can't drift apart.
    NoxSysMemoryWarningSettingCtrl()
        : NoxSysSettingController("MemoryWarning", {
                                                       {"Warning", {kWarning.name}},
                                                       {"Stop", {kStop.name}},
                                                       {"Percent", {kPercent.name}},
                                                   }) {}

private:
    /// Writes anything but 0 as 1, and reads only those two.
    struct FlagCodec : NoxPlainCodec<unsigned char, int> {
        // Borrows the range check of another codec, so a stored 2 isn't accepted as a flag, while
        // 0 and 1 pass.
        static std::optional<unsigned char> Decode(int stored) { return NoxRangeCodec<0, 1>::Decode(stored); }
        // The flag is an unsigned char in C++ but an int in the store; a 7 goes out as 1, so what
        // is written can be read back by Decode.
        static std::optional<int> Encode(unsigned char on) { return on != 0; }
    };

    static constexpr int kDefaultPercent = 80;

    static constexpr NoxSettingAttribute<FlagCodec> kWarning{"Warning", true};
    static constexpr NoxSettingAttribute<FlagCodec> kStop{"Stop", false};
    // The bounds come from the interface, so callers can see the same limits. The default of 80
    // must lie within them.
    static constexpr NoxSettingAttribute<NoxRangeCodec<kMinPercent, kMaxPercent>> kPercent{"Percent", kDefaultPercent};

public:
    NOX_SETTING(Warning, *this, kWarning);
    NOX_SETTING(Stop, *this, kStop);
    NOX_SETTING(Percent, *this, kPercent);
};

class NoxSysMemoryWarningSettingCtrlExt final : public NoxSettingControllerCreator<NoxSysMemoryWarningSettingCtrl> {
    NOX_CLASS(NoxSysMemoryWarningSettingCtrlExt, NoxBaseUnknown, NoxICreateInstance);
};

class NoxSysMemoryWarningAutoSettingCtrl final : public NoxSysAutoSettingController,
                                                 public OrbexMemoryWarningSettingAtt {
    NOX_CLASS(NoxSysMemoryWarningAutoSettingCtrl, NoxSysAutoSettingController, OrbexMemoryWarningSettingAtt);

    using Attributes = NoxISysMemoryWarningSettingAtt;
    // Three properties of four numbers each, starting at 1, 5 and 9, make 12. The inherited
    // methods follow as 13 to 17, so a new property must raise this count or the numbers would
    // overlap.
    static constexpr int kMethodCount = 12;

    NoxSysMemoryWarningAutoSettingCtrl()
        : NoxSysAutoSettingController(OrbexMemoryWarningSettingAtt::ClassName(), kMethodCount) {}

    NOX_AUTOMATION_PROPERTY(1, Warning, VARIANT_BOOL, Warning, GivesDefault);
    NOX_AUTOMATION_PROPERTY(5, Stop, VARIANT_BOOL, Stop, GivesDefault);
    NOX_AUTOMATION_PROPERTY(9, Percent, int, Percent, GivesDefault);
};

} // namespace

NOX_BIND_DATA_EXTENSION(OrbexMemoryWarningSettingAtt, NoxSysMemoryWarningAutoSettingCtrl,
                        NoxISysMemoryWarningSettingAtt::kComponent);
NOX_BIND(NoxISysMemoryWarningSettingAtt, NoxSysMemoryWarningSettingCtrl);
NOX_BIND(NoxISysSettingController, NoxSysMemoryWarningSettingCtrl);
// Makes the creator answer for the component name, so that a controller can be created without
// knowing its class, which is local to these definitions.
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxSysMemoryWarningSettingCtrlExt,
                        NoxISysMemoryWarningSettingAtt::kComponent);
NOX_REGISTER_TYPE(NoxISysMemoryWarningSettingAtt);
