/*
 * Makes the options editor, the options frame, the settings dialogs and seven options pages known
 * to the framework through macros at namespace scope. A page takes two entries: a plain type
 * registration for its dialog, and a page registration that names the page class, its factory
 * interface and its factory class.
 */
#include "NoxApfOptionsPage.h"
#include "NoxOptionsPageRegistration.h"
#include "NoxRegistration.h"
#include "general/NoxGeneralPerfoSettings.h"
#include "general/NoxGeneralSettings.h"
#include "layers/NoxApfFilterSettingsEditor.h"
#include "search/NoxApfSearchPPEditor.h"
#include "statistics/NoxStatSettingsEditor.h"
#include "statistics/NoxStatSettingsFrame.h"
#include "tree/NoxTreeManipSettings.h"
#include "tree/NoxTreeVizSettings.h"

NOX_REGISTER_TYPE(NoxApfOptionsEditor);
NOX_REGISTER_TYPE(NoxApfOptionsFrame);

NOX_REGISTER_TYPE(NoxApfSearchPPDialog);
NOX_REGISTER_OPTIONS_PAGE(NoxApfSearchPPEditor, NoxIApfSearchPPEditorFactory, NoxApfSearchPPEditorFactory);

NOX_REGISTER_TYPE(NoxTreeManipSettingsDialog);
NOX_REGISTER_OPTIONS_PAGE(NoxTreeManipSettings, NoxITreeManipSettingsFactory, NoxTreeManipSettingsFactory);

NOX_REGISTER_TYPE(NoxTreeVizSettingsDialog);
NOX_REGISTER_OPTIONS_PAGE(NoxTreeVizSettings, NoxITreeVizSettingsFactory, NoxTreeVizSettingsFactory);

NOX_REGISTER_TYPE(NoxGeneralPerfoSettingsDialog);
// The interface name lacks the "Editor" that the class and the factory carry, so the three names
// do not follow one pattern and are spelled out in full.
NOX_REGISTER_OPTIONS_PAGE(NoxGeneralPerfoSettingsEditor, NoxIGeneralPerfoSettingsFactory,
                          NoxGeneralPerfoSettingsEditorFactory);

NOX_REGISTER_TYPE(NoxApfFilterSettingsDialog);
NOX_REGISTER_OPTIONS_PAGE(NoxApfFilterSettingsEditor, NoxIApfFilterSettingsEditorFactory,
                          NoxApfFilterSettingsEditorFactory);

NOX_REGISTER_TYPE(NoxGeneralSettingsDialog);
NOX_REGISTER_OPTIONS_PAGE(NoxGeneralSettings, NoxIGeneralSettingsFactory, NoxGeneralSettingsFactory);

// This page registers a frame of its own besides the dialog.
NOX_REGISTER_TYPE(NoxStatSettingsDialog);
NOX_REGISTER_TYPE(NoxStatSettingsFrame);
NOX_REGISTER_OPTIONS_PAGE(NoxStatSettingsEditor, NoxIStatSettingsFactory, NoxStatSettingsEditorFactory);
