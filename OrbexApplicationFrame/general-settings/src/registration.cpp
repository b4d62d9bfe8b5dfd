/*
 * Ties the session settings' interfaces to the classes that implement them, and registers the
 * options pages' types, editors and factories. It consists of registration macros alone, so a new
 * page needs its entries here beside its own code.
 */
#include "NoxApfGeneralSessionSettingCtrl.h"
#include "NoxApfOptionsPage.h"
#include "NoxGeneralPerfoSettings.h"
#include "NoxGeneralSettings.h"
#include "NoxOptionsPageRegistration.h"
#include "NoxRegistration.h"
#include "statistics/NoxStatSettingsEditor.h"
#include "statistics/NoxStatSettingsFrame.h"

// The two extension bindings also name the component they extend, kComponent, while the plain
// bindings give just an interface and its class.
NOX_BIND_DATA_EXTENSION(OrbexGeneralSessionSettingAtt, NoxApfGeneralSessionAutoSettingCtrl,
                        NoxIApfGeneralSessionSettingAtt::kComponent);
NOX_BIND(NoxIApfGeneralSessionSettingAtt, NoxApfGeneralSessionSettingCtrl);
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxApfGeneralSessionSettingCtrlExt,
                        NoxIApfGeneralSessionSettingAtt::kComponent);
NOX_BIND(NoxISysSettingController, NoxApfGeneralSessionSettingCtrl);

NOX_REGISTER_TYPE(NoxIApfGeneralSessionSettingAtt);

NOX_REGISTER_TYPE(NoxApfOptionsEditor);
NOX_REGISTER_TYPE(NoxApfOptionsFrame);

NOX_REGISTER_TYPE(NoxGeneralPerfoSettingsDialog);
NOX_REGISTER_OPTIONS_PAGE(NoxGeneralPerfoSettingsEditor, NoxIGeneralPerfoSettingsFactory,
                          NoxGeneralPerfoSettingsEditorFactory);

NOX_REGISTER_TYPE(NoxGeneralSettingsDialog);
// The frame type and the editor are registered separately; this entry pairs the editor with its
// factory.
NOX_REGISTER_OPTIONS_PAGE(NoxGeneralSettings, NoxIGeneralSettingsFactory, NoxGeneralSettingsFactory);

NOX_REGISTER_TYPE(NoxStatSettingsDialog);
NOX_REGISTER_TYPE(NoxStatSettingsFrame);
NOX_REGISTER_OPTIONS_PAGE(NoxStatSettingsEditor, NoxIStatSettingsFactory, NoxStatSettingsEditorFactory);
