#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>

namespace nox {

/// A new editor of the class, under the interface named, made by the factory that the class's first factory token
/// names. The manager finds that factory among its own extensions. Null without token, factory or result.
NoxBaseUnknown_var CreateEditor(NoxBaseUnknown& manager, std::string_view className, std::string_view interfaceName);

} // namespace nox
