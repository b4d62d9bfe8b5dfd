#include "NoxComboOpacity.h"
#include "NoxComboRenderingStyle.h"
#include "NoxRegistration.h"

NOX_REGISTER_TYPE(NoxComboOpacity);
NOX_REGISTER_TYPE(NoxComboRenderingStyle);
