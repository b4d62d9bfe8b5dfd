#include "NoxRegistration.h"
#include "settings/NoxApfSearchSettingCtrl.h"

NOX_BIND(NoxIApfSearchSettingAtt, NoxApfSearchSettingCtrl);
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxApfSearchSettingCtrlExt, NoxIApfSearchSettingAtt::kComponent);
NOX_BIND(NoxISysSettingController, NoxApfSearchSettingCtrl);
NOX_BIND_DATA_EXTENSION(OrbexSearchSettingAtt, NoxApfSearchAutoSettingCtrl, NoxIApfSearchSettingAtt::kComponent);

NOX_REGISTER_TYPE(NoxIApfSearchSettingAtt);
