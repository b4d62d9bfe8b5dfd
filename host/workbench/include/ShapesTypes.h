#pragma once

#include "NoxApi.h"

#include <string_view>

namespace orbex {

/// Adds a type to the package of the workbench "Shapes" while the session runs. Both names are localized ones. False
/// when the name is taken or the supertype unknown.
NOX_API bool AddShapesType(std::string_view name, std::string_view superType = {});

} // namespace orbex
