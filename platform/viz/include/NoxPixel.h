#pragma once

#include "NoxMathPoint.h"

/// A pixel of a viewer, counted from the top left, y downwards.
struct NoxPixel {
    int x = 0;
    int y = 0;

    /// Where picks and conversions aim.
    NoxMathPoint2D GetCenter() const { return {x + 0.5, y + 0.5}; }

    bool operator==(const NoxPixel&) const = default;
};
