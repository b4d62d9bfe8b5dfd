#include "NoxComboOpacity.h"
#include "NoxRegistration.h"

NOX_REGISTER_TYPE(NoxComboOpacity);
