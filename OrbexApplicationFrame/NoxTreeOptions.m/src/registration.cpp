/*
 * Ties the tree settings' interfaces to the controllers that implement them, and registers the
 * tree option pages, with their dialogs and factories, as types the framework can use.
 */
#include "NoxApfTreeLinks.h"
#include "NoxApfTreeSettingCtrl.h"
#include "NoxApfTreeVizManipSettingCtrl.h"
#include "NoxOptionsPageRegistration.h"
#include "NoxRegistration.h"
#include "NoxTreeManipSettings.h"
#include "NoxTreeVizSettings.h"

NOX_BIND_DATA_EXTENSION(OrbexTreeVizManipSettingAtt, NoxApfTreeVizManipAutoSettingCtrl,
                        NoxIApfTreeVizManipSettingAtt::kComponent);
NOX_BIND(NoxIApfTreeVizManipSettingAtt, NoxApfTreeVizManipSettingCtrl);
// The creation interface is attached under the same component name as the automation interface,
// and that name is what callers pass to instantiate the settings.
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxApfTreeVizManipSettingCtrlExt,
                        NoxIApfTreeVizManipSettingAtt::kComponent);
NOX_BIND(NoxISysSettingController, NoxApfTreeVizManipSettingCtrl);

NOX_REGISTER_TYPE(NoxApfTreeSettingCtrl);
// The extended type is given as text, so it must match the name registered just above; a
// misspelling here would still compile.
NOX_BIND_DATA_EXTENSION(NoxIApfTreeSettingAtt, NoxEApfTreeSettingAtt, "NoxApfTreeSettingCtrl");
NOX_BIND_DATA_EXTENSION(NoxIIniSettingManagment, NoxEApfTreeSettingManagment, "NoxApfTreeSettingCtrl");

NOX_REGISTER_TYPE(NoxIApfTreeVizManipSettingAtt);

NOX_REGISTER_TYPE(NoxApfTreeOptionsEditor);

NOX_REGISTER_TYPE(NoxTreeManipSettingsDialog);
NOX_REGISTER_OPTIONS_PAGE(NoxTreeManipSettings, NoxITreeManipSettingsFactory, NoxTreeManipSettingsFactory);

NOX_REGISTER_TYPE(NoxTreeVizSettingsDialog);
NOX_REGISTER_OPTIONS_PAGE(NoxTreeVizSettings, NoxITreeVizSettingsFactory, NoxTreeVizSettingsFactory);
