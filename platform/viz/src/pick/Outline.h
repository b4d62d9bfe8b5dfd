#pragma once

#include "NoxMathBox.h"
#include "NoxMathPoint.h"

#include <span>

namespace nox {

enum class Side { Inside, Crossing, Outside };

NoxMathBox2D Intersect(const NoxMathBox2D& a, const NoxMathBox2D& b);

/// A closed polygon on the screen. It borrows its points.
class Outline {
public:
    using Points = std::span<const NoxMathPoint2D>;

    explicit Outline(Points points);

    const NoxMathBox2D& GetBounds() const { return _bounds; }

    /// By the even-odd rule.
    bool Contains(const NoxMathPoint2D& point) const;

    /// Where a point, a segment or a filled polygon lies. Touching is crossing, and nothing at all is outside.
    Side Classify(Points shape) const;
    Side Classify(const NoxMathBox2D& box) const;

private:
    Points _points;
    NoxMathBox2D _bounds;
};

} // namespace nox
