#pragma once

#include "NoxLayerNumber.h"

namespace nox::layers {

/// The platform's numbers, as the ints that layers, filters and widgets carry.
inline int NoneNumber() {
    return static_cast<int>(NoxLayerNumber::GetNoneLayerNumber());
}
inline int MaxNumber() {
    return static_cast<int>(NoxLayerNumber::GetMaxLayerNumber());
}

} // namespace nox::layers
