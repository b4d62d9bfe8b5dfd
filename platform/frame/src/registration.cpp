/*
 * Binds NoxAutoApplication and NoxAutoApplicationFinder as extensions of the application's
 * components.
 */
#include "NoxAutoApplication.h"
#include "NoxRegistration.h"

NOX_BIND_DATA_EXTENSION(OrbexApplication, NoxAutoApplication, "NoxApplicationFrame");
NOX_BIND_CODE_EXTENSION(NoxICreateInstance, NoxAutoApplicationFinder, OrbexBase::kApplicationComponent);
