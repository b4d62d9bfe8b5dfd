/*
 * Defines the settings for disconnection, a flag and a number of seconds, with a controller for
 * C++ callers and a twin for scripts. The controller ties each attribute to its setting name,
 * codec and default. The twin exposes the same attributes as automation properties. The bindings
 * at the end link the controller, its creator and the twin to their interfaces, the last two as
 * extensions of the component name.
 */
#include "NoxISysDisconnectionSettingAtt.h"
#include "NoxRegistration.h"
#include "NoxSettingAttribute.h"
#include "NoxSysAutoSettingController.h"
#include "OrbexDisconnectionSettingAtt.h"

namespace {

class NoxSysDisconnectionSettingCtrl final : public NoxSysSettingController, public NoxISysDisconnectionSettingAtt {
    NOX_CLASS(NoxSysDisconnectionSettingCtrl, NoxSysSettingController, NoxISysDisconnectionSettingAtt);

    NoxSysDisconnectionSettingCtrl()
        : NoxSysSettingController("Disconnection", {
                                                       {"Activation", {kActivation.name}},
                                                       {"Seconds", {kSeconds.name}},
                                                   }) {}

private:
    /// Writes anything but 0 as 1, and reads the stored byte as it is.
    struct FlagCodec : NoxPlainCodec<unsigned char> {
        // The comparison gives a bool, so 5 is stored as 1. Decoding is inherited, so a stored 5
        // is read as 5.
        static std::optional<unsigned char> Encode(unsigned char on) { return on != 0; }
    };

    static constexpr int kAnHour = 3600;

    static constexpr NoxSettingAttribute<FlagCodec> kActivation{"Activation", false};
    // An hour applies as long as nothing is stored.
    static constexpr NoxSettingAttribute<NoxPlainCodec<int>> kSeconds{"Seconds", kAnHour};

public:
    NOX_SETTING(Activation, *this, kActivation);
    NOX_SETTING(Seconds, *this, kSeconds);
};

class NoxSysDisconnectionSettingCtrlExt final : public NoxSettingControllerCreator<NoxSysDisconnectionSettingCtrl> {
    NOX_CLASS(NoxSysDisconnectionSettingCtrlExt, NoxBaseUnknown, NoxICreateInstance);
};

class NoxSysDisconnectionAutoSettingCtrl final : public NoxSysAutoSettingController,
                                                 public OrbexDisconnectionSettingAtt {
    NOX_CLASS(NoxSysDisconnectionAutoSettingCtrl, NoxSysAutoSettingController, OrbexDisconnectionSettingAtt);

    using Attributes = NoxISysDisconnectionSettingAtt;
    // Must match the properties below: they start at 1 and 5 and take four numbers each, so the
    // last is 8 and the inherited methods begin at 9.
    static constexpr int kMethodCount = 8;

    NoxSysDisconnectionAutoSettingCtrl()
        : NoxSysAutoSettingController(OrbexDisconnectionSettingAtt::ClassName(), kMethodCount) {}

    NOX_AUTOMATION_PROPERTY(1, Activation, VARIANT_BOOL, Activation, GivesDefault);
    // Scripts see Delay where the C++ interface and the stored setting say Seconds.
    NOX_AUTOMATION_PROPERTY(5, Delay, int, Seconds, GivesDefault);
};

} // namespace

NOX_BIND_DATA_EXTENSION(OrbexDisconnectionSettingAtt, NoxSysDisconnectionAutoSettingCtrl,
                        NoxISysDisconnectionSettingAtt::kComponent);
NOX_BIND(NoxISysDisconnectionSettingAtt, NoxSysDisconnectionSettingCtrl);
// The twin's inherited commit, rollback, reset and save work through this interface, so it needs a
// binding of its own.
NOX_BIND(NoxISysSettingController, NoxSysDisconnectionSettingCtrl);
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxSysDisconnectionSettingCtrlExt,
                        NoxISysDisconnectionSettingAtt::kComponent);
NOX_REGISTER_TYPE(NoxISysDisconnectionSettingAtt);
