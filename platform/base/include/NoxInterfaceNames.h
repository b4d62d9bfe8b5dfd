#pragma once

#include "NoxApi.h"
#include "NoxGuid.h"

#include <optional>
#include <string_view>

/// Gives an interface a further name, under which a workbench presents it as a type.
NOX_API void NoxAddInterfaceAlias(std::string_view alias, const IID& interface);

NOX_API std::optional<IID> QueryByAlias(std::string_view alias);

/// The identifier of the interface whose own name that is.
NOX_API std::optional<IID> QueryDicoIIDNameByName(std::string_view interfaceName);
