#pragma once

#include "NoxApi.h"

/// The layer combo's representation in the graphic-properties toolbar. Its combo asks for this name to know its father.
class NOX_API NoxComboLayerRepToolbar {
public:
    static const char* ClassName() { return "NoxComboLayerRepToolbar"; }
};
