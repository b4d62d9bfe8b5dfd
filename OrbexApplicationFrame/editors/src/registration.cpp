#include "NoxEditor.h"
#include "NoxEditorManager2.h"
#include "NoxIEditProperties.h"
#include "NoxIRootProperties.h"
#include "NoxIUserSettings.h"
#include "NoxRegistration.h"
#include "NoxUserSettingsManager.h"

NOX_REGISTER_TYPE(NoxEditor);
NOX_REGISTER_TYPE(NoxIEditProperties);
NOX_REGISTER_TYPE(NoxIRootProperties);
NOX_REGISTER_TYPE(NoxIUserSettings);
NOX_REGISTER_TYPE(NoxEditorManager2);
NOX_REGISTER_TYPE(NoxUserSettingsManager);
