#pragma once

#include "NoxPathElement.h"

class NoxNavigInstance;

namespace nox::navigation {

/// The objects from the root down to an instance, with those that answer NoxINavigateObjectModify replaced. `goOn` is
/// left at 0 when one of them stopped the walk upwards.
NoxHandle<NoxPathElement> DecodeInstance(NoxNavigInstance& instance, int& goOn);

} // namespace nox::navigation
