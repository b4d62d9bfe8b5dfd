#pragma once

#include "NoxPathElement.h"

#include <vector>

class NoxNavigInstance;

namespace nox::navigation {

/// The objects from the root down to an instance, with those that answer NoxINavigateObjectModify replaced. `goOn` is
/// left at 0 when one of them stopped the walk upwards.
NoxHandle<NoxPathElement> DecodeInstance(NoxNavigInstance& instance, int& goOn);
/// The objects of that path from the instance up, which it makes only where an object replaces a part of it.
std::vector<NoxBaseUnknown_var> DecodeAncestry(NoxNavigInstance& instance);

} // namespace nox::navigation
