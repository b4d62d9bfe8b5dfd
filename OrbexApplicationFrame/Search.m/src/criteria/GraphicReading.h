#pragma once

#include "NoxIGraphicProperties.h"
#include "NoxIVisProperties.h"
#include "NoxUnicodeString.h"

#include <functional>
#include <optional>

class NoxPathElement;

/// How the criteria on graphic properties read an object: through its NoxIVisProperties, else through the older forms.
namespace nox::search {

/// The properties through which search reads the object; null when it has none, or must be read through the older
/// forms.
NoxIVisProperties_var GetSearchedProperties(NoxBaseUnknown& object);

/// The first of the object's older forms, lineic, point, assembly, mesh and edge, that `accepts`; null when none does.
NoxIGeometryGraphicProperties_var FindOlderForm(NoxBaseUnknown& object,
                                                const std::function<bool(NoxIGeometryGraphicProperties&)>& accepts);

/// Whether the object has a value of that property of its own: search may read it, and an assembly does not leave
/// it to its children. `path` leads to the object.
bool HasOwnValue(NoxIVisProperties& properties, NoxVisPropertyType type, const NoxPathElement& path);
/// The same for an object asked without a path down to it: only an assembly reads the path, here of the object alone,
/// so that a search spares every other object the making of one.
bool HasOwnValue(NoxIVisProperties& properties, NoxVisPropertyType type, NoxBaseUnknown& object);

/// The leaf of the path that carries the property, else the leaf of the path itself; null without a path.
NoxBaseUnknown_var FindCarrier(NoxPathElement* path, NoxVisPropertyType type);

/// A text of one of the platform's combo catalogs, by its key and number; empty when missing.
NoxUnicodeString ComboText(const char* catalog, const char* key, int number);

} // namespace nox::search
