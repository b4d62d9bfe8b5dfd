/*
 * Multiplies the placements of the in-place 3D sites along a path into one transformation. An
 * element that lacks one of the three interfaces, or whose placement cannot be read, is skipped.
 */
#include "NoxInPlaceTransformation.h"

#include "NoxIUIActivate.h"
#include "NoxInPlaceSite.h"
#include "NoxPathElement.h"

NoxMathTransformation ComputePathInPlaceTransformation(const NoxPathElement& path) {
    bool contributed = false;
    return ComputePathInPlaceTransformation(path, contributed);
}

NoxMathTransformation ComputePathInPlaceTransformation(const NoxPathElement& path, bool& contributed) {
    contributed = false;
    NoxMathTransformation result;
    for (NoxBaseUnknown* const element : path) {
        const auto site = NoxQuery<NoxInPlace3DSite>(element);
        if (!site || !NoxQuery<NoxInPlaceSite>(element) || !NoxQuery<NoxIUIActivate>(element)) {
            continue;
        }
        if (NoxMathTransformation placement; site->GetPlacement(placement, nullptr) == S_OK) {
            // Each new placement goes on the right, so a path with sites A and then B gives A * B;
            // matrix products depend on this order.
            result = result * placement;
            contributed = true;
        }
    }
    // If nothing contributed, this is still the default transformation, and the flag tells the
    // caller so.
    return result;
}
