#include "NoxApfGeneralSessionSettingCtrl.h"
#include "NoxRegistration.h"

NOX_BIND_DATA_EXTENSION(OrbexGeneralSessionSettingAtt, NoxApfGeneralSessionAutoSettingCtrl,
                        NoxIApfGeneralSessionSettingAtt::kComponent);
NOX_BIND(NoxIApfGeneralSessionSettingAtt, NoxApfGeneralSessionSettingCtrl);
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxApfGeneralSessionSettingCtrlExt,
                        NoxIApfGeneralSessionSettingAtt::kComponent);
NOX_BIND(NoxISysSettingController, NoxApfGeneralSessionSettingCtrl);

NOX_REGISTER_TYPE(NoxIApfGeneralSessionSettingAtt);
