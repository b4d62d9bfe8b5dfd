#pragma once

#include "NoxHandle.h"

#include <string_view>

class NoxBaseUnknown;
class NoxPathElement;

namespace orbex {

/// The first path below `root`, in the order of the tree, for which GetPathNames gives `names`; else null.
NoxHandle<NoxPathElement> FindPathByNames(NoxBaseUnknown& root, std::string_view names);

} // namespace orbex
