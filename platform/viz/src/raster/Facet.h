#pragma once

#include "Canvas.h"
#include "NoxMathMatrix.h"
#include "NoxMathPoint.h"
#include "NoxProjection.h"

#include <array>
#include <cstddef>
#include <optional>

namespace nox {

/// A depth along the sight as the canvas keeps it: in the same order, but linear on the screen.
double ToCanvasDepth(const NoxProjection& projection, double depth);

/// A projected triangle, which can be filled at once or kept until what lies behind it is drawn.
class Facet {
public:
    /// Nothing when the shape has no area.
    static std::optional<Facet> Make(const NoxScreenShape& shape, const NoxProjection& projection, const Paint& paint);

    /// Lights it evenly, or by the normal that `normalField` gives for the pixel (x, y, 1).
    void Light(const NoxMathVector& normal);
    void Light(const NoxMath3x3Matrix& normalField) { _normalField = normalField; }

    bool LiesBehind(const Facet& other) const;
    void Fill(Canvas& canvas) const;

private:
    std::array<NoxMathPoint2D, 4> _corners;
    std::size_t _count = 0;
    DepthPlane _plane;
    double _meanDepth = 0;
    Paint _paint;
    std::optional<NoxMath3x3Matrix> _normalField;
};

} // namespace nox
