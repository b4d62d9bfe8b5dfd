#include "NoxColorChooserCursor.h"
#include "NoxComboOpacity.h"
#include "NoxComboRenderingStyle.h"
#include "NoxCommandFactory.h"
#include "NoxRegistration.h"
#include "NoxVisAdvComboColor.h"

NOX_REGISTER_TYPE(NoxPropertyComboFrame);
NOX_REGISTER_TYPE(NoxComboColor);
NOX_REGISTER_TYPE(NoxComboDashed);
NOX_REGISTER_TYPE(NoxComboWeight);
NOX_REGISTER_TYPE(NoxComboSymbol);
NOX_REGISTER_TYPE(NoxComboOpacity);
NOX_REGISTER_TYPE(NoxComboRenderingStyle);
NOX_REGISTER_TYPE(NoxVisAdvComboColor);
NOX_REGISTER_TYPE(NoxColorChooserCursor);
NOX_REGISTER_COMMAND(NoxColorChooserCursor);
