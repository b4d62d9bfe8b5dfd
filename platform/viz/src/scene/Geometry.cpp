/*
 * Computes extents for what is drawn, converts between 2D and 3D points and between precisions,
 * and triangulates polygons. An extent pairs a box in the model's coordinates with a radius in
 * millimetres on the screen, because line widths, markers and annotations do not scale with the
 * model. The extent functions differ only in that radius and share ExtentOf. Triangulate hands its
 * outline to an EarCutter, which works on a shrinking ring of corner indices and leaves the points
 * untouched.
 */
#include "Geometry.h"

#include "NoxPixelImage.h"
#include "NoxSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace nox {
namespace {

constexpr float kLargest = std::numeric_limits<float>::max();

// The sign of `limit` chooses the direction. The double 0.1 becomes a float slightly above it, so
// as a lower bound it moves one float down, while as an upper bound it stays. Clamping first keeps
// the cast within the range of float.
float RoundTowards(double value, float limit) {
    const auto rounded = static_cast<float>(std::clamp<double>(value, -kLargest, kLargest));
    const bool fellShort = limit < 0 ? rounded > value : rounded < value;
    return fellShort ? std::nextafter(rounded, limit) : rounded;
}

// The radius is stored beside the box, not added to it. Without points the box stays empty.
NoxExtent ExtentOf(NoxPoints points, double screenRadius) {
    NoxExtent extent{{}, static_cast<float>(screenRadius)};
    for (const NoxMathPointf& point : points) {
        extent.box.AddInside(point);
    }
    return extent;
}

/// Cuts ears off a polygon, one by one.
class EarCutter {
public:
    // Sums the cross products of a fan from point 0, which gives a normal of twice the polygon's
    // area. Parts of the fan outside a concave outline count negatively and cancel out, so the
    // normal follows the outline's direction. A unit square gives 1 + 1 = 2.
    explicit EarCutter(NoxPoints outline) : _outline(outline), _ring(outline.size()) {
        std::iota(_ring.begin(), _ring.end(), 0U);
        for (std::uint32_t i = 2; i < outline.size(); ++i) {
            _normal += Area(0, i - 1, i);
        }
    }

    // Each cut removes one corner until two are left, so n corners give n - 2 triangles, and fewer
    // than three give none. A square yields {3, 0, 1} and {3, 1, 2}.
    std::vector<NoxTriangle> Cut() {
        std::vector<NoxTriangle> triangles;
        std::size_t at = 0;
        std::size_t misses = 0;
        while (_ring.size() >= 3) {
            const std::size_t size = _ring.size();
            at %= size;
            const NoxTriangle corner{_ring[(at + size - 1) % size], _ring[at], _ring[(at + 1) % size]};
            // Only a polygon that crosses itself runs out of ears; from then on any corner will do.
            const bool earless = misses >= size;
            if (earless || IsEar(corner)) {
                triangles.push_back(corner);
                // `at` now points to the next corner, or past the end, which the modulo above
                // brings back to 0.
                _ring.erase(_ring.begin() + static_cast<std::ptrdiff_t>(at));
                // A cut changes the neighbouring corners, so those that failed before deserve
                // another try. Once the ring is earless, the count stays and keeps every later
                // corner accepted.
                misses = earless ? misses : 0;
            } else {
                ++at;
                ++misses;
            }
        }
        return triangles;
    }

private:
    NoxMathVector Area(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
        const NoxMathPoint origin = _outline[a];
        return (NoxMathPoint(_outline[b]) - origin).Cross(NoxMathPoint(_outline[c]) - origin);
    }

    // Positive where a, b and c turn the same way as the outline, negative at a concave corner and
    // 0 on a straight line.
    double Turn(std::uint32_t a, std::uint32_t b, std::uint32_t c) const { return Area(a, b, c).Dot(_normal); }

    bool IsEar(const NoxTriangle& corner) const {
        const double turn = Turn(corner[0], corner[1], corner[2]);
        const auto intrudes = [&](std::uint32_t other) {
            // The ring includes the corner's own points, and an outline may repeat a point.
            // Neither may block the ear.
            const auto coincides = [&](std::uint32_t own) { return _outline[own] == _outline[other]; };
            return std::none_of(corner.begin(), corner.end(), coincides) && Turn(corner[0], corner[1], other) >= 0 &&
                   Turn(corner[1], corner[2], other) >= 0 && Turn(corner[2], corner[0], other) >= 0;
        };
        // A flat corner covers no area and can go at once. A point on the triangle's edge does
        // count as intruding.
        return turn == 0 || (turn > 0 && std::none_of(_ring.begin(), _ring.end(), intrudes));
    }

    NoxPoints _outline;
    std::vector<std::uint32_t> _ring;
    NoxMathVector _normal;
};

} // namespace

NoxMathBoxf Narrow(const NoxMathBox& box) {
    // An empty box has no meaningful bounds to round.
    if (box.IsEmpty()) {
        return {};
    }
    NoxMathPointf low;
    NoxMathPointf high;
    for (int i = 0; i < 3; ++i) {
        // The low corner rounds down and the high one up, so that the result never cuts off part
        // of the box.
        low[i] = RoundTowards(box.GetLow()[i], -kLargest);
        high[i] = RoundTowards(box.GetHigh()[i], kLargest);
    }
    return {low, high};
}

Nox3DBoundingSphere SphereAround(const NoxMathBox& box) {
    // Half the diagonal reaches the corners: a box of 2 by 2 by 1 has the diagonal 3 and the
    // radius 1.5.
    return {box.GetCenter(), box.GetSize().Norm() / 2};
}

NoxExtent FaceExtent(NoxPoints points) {
    return ExtentOf(points, 0);
}

NoxExtent LineExtent(NoxPoints points) {
    return ExtentOf(points, NoxExtent::kLineRadius);
}

NoxExtent MarkerExtent(NoxPoints points) {
    return ExtentOf(points, NoxExtent::kLineRadius + kNoxMarkerRadius / NoxSupport::kPixelsPerMM);
}

NoxExtent AnnotationExtent(const NoxMathPointf& position, const NoxMathBox2D& pixels) {
    const NoxMathVector2D size = pixels.GetSize();
    // Takes the full longer side, not half of it, because `position` may lie at the edge of the
    // pixels: 30 by 10 counts as 30.
    return ExtentOf({&position, 1}, NoxExtent::kLineRadius + std::max(size.x, size.y) / NoxSupport::kPixelsPerMM);
}

NoxMathBox2D GetPixelBox(const NoxPixelImage& image) {
    const NoxMathVector2D size(image.GetWidth(), image.GetHeight());
    // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult): see NoxMathCoordinates.h
    return {NoxMathO2D, {size.x * image.GetXPixelSize(), -size.y * image.GetYPixelSize()}};
}

std::vector<NoxMathPointf> Lift(std::span<const NoxMathPoint2Df> points) {
    std::vector<NoxMathPointf> lifted;
    lifted.reserve(points.size());
    for (const NoxMathPoint2Df& point : points) {
        lifted.emplace_back(point.x, point.y, 0);
    }
    return lifted;
}

std::vector<NoxMathPoint2Df> Flatten(NoxPoints points) {
    std::vector<NoxMathPoint2Df> flat;
    flat.reserve(points.size());
    for (const NoxMathPointf& point : points) {
        // Drops z, so only points in the plane that Lift uses survive the round trip.
        flat.emplace_back(point.x, point.y);
    }
    return flat;
}

std::vector<NoxTriangle> Triangulate(NoxPoints outline) {
    return EarCutter(outline).Cut();
}

} // namespace nox
