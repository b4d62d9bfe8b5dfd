#pragma once

#include "NoxMathPoint.h"

#include <cmath>

/// A pixel of a viewer, counted from the top left, y downwards.
struct NoxPixel {
    int x = 0;
    int y = 0;

    /// The point must lie within the range of an int.
    static NoxPixel Containing(const NoxMathPoint2D& point) {
        return {static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y))};
    }

    /// Where picks and conversions aim.
    NoxMathPoint2D GetCenter() const { return {x + 0.5, y + 0.5}; }

    bool operator==(const NoxPixel&) const = default;
};
