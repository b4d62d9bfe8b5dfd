#pragma once

#include "NoxBaseUnknown.h"
#include "NoxList.h"
#include "NoxString.h"

#include <limits>

/// What a workbench declares for search under the name of its class.
namespace nox::search {

/// The packages of its resource catalog, up to the first missing key.
NoxListValNoxUnicodeString ReadPackages(std::string_view className, int maxCount = std::numeric_limits<int>::max());

/// Has the factory of that name, an extension of the search engine, make an object. Null when either is missing.
NoxBaseUnknown_var CreateThroughFactory(const NoxString& factoryInterface, const NoxString& interfaceName);

} // namespace nox::search
