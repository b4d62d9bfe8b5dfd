#pragma once

#include "NoxApi.h"
#include "NoxMathTransformation.h"

class NoxPathElement;

/// What turns the coordinates of a path's leaf into those of the viewer: the product, from the top down, of the
/// placements of the path's activable in-place sites.
NOX_API NoxMathTransformation ComputePathInPlaceTransformation(const NoxPathElement& path);
/// The same; `contributed` tells whether any site gave its placement.
NOX_API NoxMathTransformation ComputePathInPlaceTransformation(const NoxPathElement& path, bool& contributed);
