#pragma once

#include "NoxApi.h"

#include <optional>
#include <string>
#include <string_view>

namespace orbex {

class ModelObject;

/// Adds a type to the package of the workbench "Shapes" while the session runs. Both names are localized ones. False
/// when the name is taken or the supertype unknown.
NOX_API bool AddShapesType(std::string_view name, std::string_view superType = {});

/// Why the object's type or attribute values do not suit the package: a type that the session does not know, a type
/// on an object that has none, or a value of the wrong type for an attribute of its type. Nothing when they suit it;
/// an attribute that its type lacks takes any value.
NOX_API std::optional<std::string> FindTypeFault(ModelObject& object);

} // namespace orbex
