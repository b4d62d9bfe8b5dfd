#include "NoxEditor.h"
#include "NoxIEditProperties.h"
#include "NoxIRootProperties.h"
#include "NoxIUserSettings.h"
#include "NoxRegistration.h"

NOX_REGISTER_TYPE(NoxEditor);
NOX_REGISTER_TYPE(NoxIEditProperties);
NOX_REGISTER_TYPE(NoxIRootProperties);
NOX_REGISTER_TYPE(NoxIUserSettings);
