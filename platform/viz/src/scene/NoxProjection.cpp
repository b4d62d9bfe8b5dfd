/*
 * Maps model points to pixels with depth and back, for perspective and parallel views alike. A
 * transformation first yields homogeneous coordinates whose third is the depth, and dividing by
 * the weight at that depth gives the pixel. Shapes are cut at the near depth before that division.
 * The bounds and nearest depth of boxes are derived from the same matrix, so that whole boxes can
 * be judged without projecting their contents.
 */
#include "NoxProjection.h"

#include "NoxSupport.h"

#include <algorithm>
#include <cmath>

namespace {

NoxMathBox2D EndlessBox() {
    constexpr double kFarAway = 1e30;
    return {{-kFarAway, -kFarAway}, {kFarAway, kFarAway}};
}

/// How far one homogeneous coordinate strays in a box of that half size from its value at the centre.
double Spread(const NoxMath3x3Matrix& matrix, int row, const NoxMathVector& half) {
    // The absolute values pick the worst corner for each axis, so no corner has to be visited.
    return std::abs(matrix(row, 0)) * half.x + std::abs(matrix(row, 1)) * half.y + std::abs(matrix(row, 2)) * half.z;
}

} // namespace

NoxProjection::NoxProjection(const NoxMathTransformation& toHomogeneous, double unitsPerPixel,
                             std::optional<double> nearDepth, const NoxMathBox2D& viewport)
    : _toHomogeneous(toHomogeneous), _unitsPerPixel(unitsPerPixel), _nearDepth(nearDepth), _viewport(viewport) {}

NoxProjection NoxProjection::Placed(const NoxMathTransformation& placement) const {
    // Points in the placed coordinates can then be projected directly. Scale, near depth and
    // viewport belong to the view and stay.
    return {_toHomogeneous * placement, _unitsPerPixel, _nearDepth, _viewport};
}

std::optional<NoxScreenPoint> NoxProjection::Project(const NoxMathPoint& point) const {
    const NoxScreenShape shape = Clip(std::array{_toHomogeneous * point});
    return shape.count == 0 ? std::nullopt : std::optional(shape.corners[0]);
}

NoxScreenShape NoxProjection::Project(const NoxMathPoint& from, const NoxMathPoint& to) const {
    return Clip(std::array{_toHomogeneous * from, _toHomogeneous * to});
}

NoxScreenShape NoxProjection::Project(const NoxMathPoint& a, const NoxMathPoint& b, const NoxMathPoint& c) const {
    return Clip(std::array{_toHomogeneous * a, _toHomogeneous * b, _toHomogeneous * c});
}

NoxScreenShape NoxProjection::Clip(std::span<const NoxMathPoint> homogeneous) const {
    NoxScreenShape shape;
    bool finite = true;
    const auto add = [&](const NoxMathPoint& point, double depth) {
        const NoxMathPoint2D pixel(point.x / GetWeight(depth), point.y / GetWeight(depth));
        // Remembered across all corners, since a single overflowing one makes the whole shape
        // useless.
        finite = finite && pixel.IsFinite() && std::isfinite(depth);
        shape.corners[shape.count++] = {pixel, depth};
    };
    const std::size_t count = homogeneous.size();
    for (std::size_t i = 0; i < count; ++i) {
        const NoxMathPoint& point = homogeneous[i];
        // Three points close into a ring, while the last point of a segment is its own successor
        // and so adds no crossing. A triangle with one corner cut off comes out with four corners.
        const NoxMathPoint& next = homogeneous[i + 1 < count ? i + 1 : count > 2 ? 0 : i];
        if (!IsClipped(point.z)) {
            add(point, point.z);
        }
        if (IsClipped(point.z) != IsClipped(next.z)) {
            // Cuts the edge where it meets the near depth. From depth -1 to 3 with a near depth of
            // 1 the fraction is 2 / 4, the middle of the edge.
            add(point + (next - point) * ((*_nearDepth - point.z) / (next.z - point.z)), *_nearDepth);
        }
    }
    return finite ? shape : NoxScreenShape();
}

NoxMathPoint NoxProjection::Unproject(const NoxScreenPoint& point) const {
    const std::optional<NoxMathTransformation> inverse = _toHomogeneous.TryInverse();
    const double weight = GetWeight(point.depth);
    // Undoes the division by the weight before inverting. A transformation without an inverse
    // gives NoxMathO.
    return inverse ? *inverse * NoxMathPoint(point.pixel.x * weight, point.pixel.y * weight, point.depth) : NoxMathO;
}

NoxScreenPoint NoxProjection::Interpolate(const NoxScreenPoint& from, const NoxScreenPoint& to, double fraction) const {
    // In perspective the reciprocal of the depth is what runs evenly across the screen. Halfway
    // between depths 1 and 3 the result is 1.5, not 2.
    const double depth = IsPerspective() ? 1 / std::lerp(1 / from.depth, 1 / to.depth, fraction)
                                         : std::lerp(from.depth, to.depth, fraction);
    return {from.pixel + (to.pixel - from.pixel) * fraction, depth};
}

NoxMathBox2D NoxProjection::GetPixelBounds(const NoxExtent& extent) const {
    if (extent.box.IsEmpty() || extent.IsUnbounded()) {
        return extent.IsUnbounded() ? EndlessBox() : NoxMathBox2D();
    }
    const NoxMathBox box = extent.box;
    const NoxMathPoint center = _toHomogeneous * box.GetCenter();
    const NoxMathVector half = box.GetSize() / 2;
    const NoxMath3x3Matrix& matrix = _toHomogeneous.GetMatrix();
    const double halfDepth = Spread(matrix, 2, half);
    // A box wholly before the near depth has no pixels. One that straddles it could reach anywhere
    // on screen, so it gets the endless box instead of a division by depths near zero.
    if (IsClipped(center.z - halfDepth)) {
        return IsClipped(center.z + halfDepth) ? NoxMathBox2D() : EndlessBox();
    }

    NoxMathBox2D pixels;
    // The division by depth bends the spread, so perspective needs the corners one by one. In a
    // parallel view centre and spread are exact.
    if (IsPerspective()) {
        for (int i = 0; i < NoxMathBox::kCornerCount; ++i) {
            const NoxMathPoint corner = _toHomogeneous * box.GetCorner(i);
            pixels.AddInside(NoxMathPoint2D(corner.x / corner.z, corner.y / corner.z));
        }
    } else {
        const NoxMathPoint2D middle(center.x, center.y);
        const NoxMathVector2D spread(Spread(matrix, 0, half), Spread(matrix, 1, half));
        pixels = {middle - spread, middle + spread};
    }
    // The screen radius does not shrink with depth, so it is added after the projection.
    pixels.Inflate(extent.screenRadius * NoxSupport::kPixelsPerMM);
    return pixels;
}

double NoxProjection::GetNearestDepth(const NoxMathBoxf& box) const {
    double depth = _toHomogeneous.GetVector().z;
    for (int i = 0; i < 3; ++i) {
        const double slope = _toHomogeneous.GetMatrix()(2, i);
        // Each axis takes whichever end lies nearer: a slope of -2 over the range 1 to 4 adds -8.
        depth += std::min(slope * box.GetLow()[i], slope * box.GetHigh()[i]);
    }
    return depth;
}
