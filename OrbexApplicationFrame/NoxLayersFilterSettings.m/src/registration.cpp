#include "NoxApfFilterSettingCtrl.h"
#include "NoxRegistration.h"

NOX_REGISTER_TYPE(NoxApfFilterSettingCtrl);
NOX_BIND_DATA_EXTENSION(NoxIApfFilterSettingAtt, NoxEApfFilterSettingAtt, "NoxApfFilterSettingCtrl");
NOX_BIND_DATA_EXTENSION(NoxIIniSettingManagment, NoxEApfFilterSettingManagment, "NoxApfFilterSettingCtrl");
