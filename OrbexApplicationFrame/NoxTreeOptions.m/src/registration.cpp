#include "NoxApfTreeSettingCtrl.h"
#include "NoxApfTreeVizManipSettingCtrl.h"
#include "NoxRegistration.h"

NOX_BIND_DATA_EXTENSION(OrbexTreeVizManipSettingAtt, NoxApfTreeVizManipAutoSettingCtrl,
                        NoxIApfTreeVizManipSettingAtt::kComponent);
NOX_BIND(NoxIApfTreeVizManipSettingAtt, NoxApfTreeVizManipSettingCtrl);
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxApfTreeVizManipSettingCtrlExt,
                        NoxIApfTreeVizManipSettingAtt::kComponent);
NOX_BIND(NoxISysSettingController, NoxApfTreeVizManipSettingCtrl);

NOX_REGISTER_TYPE(NoxApfTreeSettingCtrl);
NOX_BIND_DATA_EXTENSION(NoxIApfTreeSettingAtt, NoxEApfTreeSettingAtt, "NoxApfTreeSettingCtrl");
NOX_BIND_DATA_EXTENSION(NoxIIniSettingManagment, NoxEApfTreeSettingManagment, "NoxApfTreeSettingCtrl");

NOX_REGISTER_TYPE(NoxIApfTreeVizManipSettingAtt);
