#pragma once

#include "NoxBaseUnknown.h"

#include <vector>

namespace nox::search {

/// The roots of the current window's tree; none for a window without one.
std::vector<NoxBaseUnknown_var> GetTreeRoots();

/// For each tree that shows the object, what lists the children of its father there.
std::vector<NoxBaseUnknown_var> GetFathersInTrees(const NoxBaseUnknown& object);

} // namespace nox::search
