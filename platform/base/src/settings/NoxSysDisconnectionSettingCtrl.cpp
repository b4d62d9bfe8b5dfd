#include "NoxISysDisconnectionSettingAtt.h"
#include "NoxRegistration.h"
#include "NoxSettingAttribute.h"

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
        static std::optional<unsigned char> Encode(unsigned char on) { return on != 0; }
    };

    static constexpr int kAnHour = 3600;

    static constexpr NoxSettingAttribute<FlagCodec> kActivation{"Activation", false};
    static constexpr NoxSettingAttribute<NoxPlainCodec<int>> kSeconds{"Seconds", kAnHour};

public:
    NOX_SETTING(Activation, *this, kActivation);
    NOX_SETTING(Seconds, *this, kSeconds);
};

class NoxSysDisconnectionSettingCtrlExt final : public NoxSettingControllerCreator<NoxSysDisconnectionSettingCtrl> {
    NOX_CLASS(NoxSysDisconnectionSettingCtrlExt, NoxBaseUnknown, NoxICreateInstance);
};

} // namespace

NOX_BIND(NoxISysDisconnectionSettingAtt, NoxSysDisconnectionSettingCtrl);
NOX_BIND(NoxISysSettingController, NoxSysDisconnectionSettingCtrl);
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxSysDisconnectionSettingCtrlExt,
                        NoxISysDisconnectionSettingAtt::kComponent);
NOX_REGISTER_TYPE(NoxISysDisconnectionSettingAtt);
