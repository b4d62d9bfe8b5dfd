#include "NoxInPlaceTransformation.h"

#include "NoxIUIActivate.h"
#include "NoxInPlaceSite.h"
#include "NoxPathElement.h"

NoxMathTransformation ComputePathInPlaceTransformation(const NoxPathElement& path) {
    NoxMathTransformation result;
    for (NoxBaseUnknown* const element : path) {
        const auto site = NoxQuery<NoxInPlace3DSite>(element);
        if (!site || !NoxQuery<NoxInPlaceSite>(element) || !NoxQuery<NoxIUIActivate>(element)) {
            continue;
        }
        if (NoxMathTransformation placement; site->GetPlacement(placement, nullptr) == S_OK) {
            result = result * placement;
        }
    }
    return result;
}
