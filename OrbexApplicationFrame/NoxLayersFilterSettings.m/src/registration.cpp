/*
 * Registers the controller, its two extensions, the dialog and the options page with its factory.
 * The bindings find the controller by its name as text, so renaming the class means changing both
 * strings too.
 */
#include "NoxApfFilterSettingCtrl.h"
#include "NoxApfFilterSettingsEditor.h"
#include "NoxOptionsPageRegistration.h"
#include "NoxRegistration.h"

NOX_REGISTER_TYPE(NoxApfFilterSettingCtrl);
NOX_BIND_DATA_EXTENSION(NoxIApfFilterSettingAtt, NoxEApfFilterSettingAtt, "NoxApfFilterSettingCtrl");
NOX_BIND_DATA_EXTENSION(NoxIIniSettingManagment, NoxEApfFilterSettingManagment, "NoxApfFilterSettingCtrl");

NOX_REGISTER_TYPE(NoxApfFilterSettingsDialog);
NOX_REGISTER_OPTIONS_PAGE(NoxApfFilterSettingsEditor, NoxIApfFilterSettingsEditorFactory,
                          NoxApfFilterSettingsEditorFactory);
