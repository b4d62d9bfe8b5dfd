#pragma once

#include "NoxIVisu.h"

namespace nox {

inline NoxHandle<NoxIVisu> FindVisu(NoxBaseUnknown* object, bool in3D) {
    if (in3D) {
        return NoxQuery<NoxI3DGeoVisu>(object);
    }
    return NoxQuery<NoxI2DGeoVisu>(object);
}

/// Visits the object's 3D visualization and its 2D one, those that it has.
template <class Visit>
void ForEachVisu(NoxBaseUnknown* object, const Visit& visit) {
    for (const bool in3D : {true, false}) {
        if (const auto visu = FindVisu(object, in3D)) {
            visit(*visu);
        }
    }
}

} // namespace nox
