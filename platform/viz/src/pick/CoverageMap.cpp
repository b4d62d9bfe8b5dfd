/*
 * Holds a depth and an owner for each pixel of a window, like a small depth buffer. Paint breaks a
 * shape into segment samples or triangle pixels, which all end in PaintPixel, where the nearer or
 * later one wins. `_owner` and `_onTop` carry Paint's arguments down to it. FindShown reads the
 * result once everything is painted.
 */
#include "CoverageMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace nox {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// How far lines and markers stand out of the faces that they lie on, in pixels.
constexpr double kLineLead = 2;

// Rounds outwards: 2.3 to 4.1 becomes 2 to 5, whose pixel middles are 2.5, 3.5 and 4.5.
NoxMathBox2D ToWholePixels(const NoxMathBox2D& box) {
    return {{std::floor(box.GetLow().x), std::floor(box.GetLow().y)},
            {std::ceil(box.GetHigh().x), std::ceil(box.GetHigh().y)}};
}

/// Calls `visit` with the middle of each pixel that the box touches.
template <class Visit>
void ForEachPixel(const NoxMathBox2D& box, const Visit& visit) {
    const NoxMathBox2D whole = ToWholePixels(box);
    const NoxMathPoint2D low = whole.GetLow();
    for (int row = 0; low.y + row < whole.GetHigh().y; ++row) {
        for (int column = 0; low.x + column < whole.GetHigh().x; ++column) {
            visit(NoxMathPoint2D(low.x + column + 0.5, low.y + row + 0.5));
        }
    }
}

} // namespace

CoverageMap::CoverageMap(const NoxMathBox2D& window, const NoxProjection& projection)
    : _projection(projection), _window(ToWholePixels(window)), _width(static_cast<std::size_t>(_window.GetSize().x)),
      _cells(_width * static_cast<std::size_t>(_window.GetSize().y), {kInfinity, kNobody}) {}

void CoverageMap::Paint(const NoxScreenShape& shape, int owner, bool onTop) {
    _owner = owner;
    _onTop = onTop;
    if (shape.count == 1 || shape.count == 2) {
        PaintSegment(shape.corners[0], shape.corners[shape.count - 1]);
    }
    // Fans out from the first corner, so the corners must go round a convex shape.
    for (std::size_t i = 2; i < shape.count; ++i) {
        PaintTriangle(shape.corners[0], shape.corners[i - 1], shape.corners[i]);
    }
}

void CoverageMap::PaintSegment(const NoxScreenPoint& from, const NoxScreenPoint& to) {
    // One sample for each pixel along the longer axis, and only where that axis crosses the window.
    const NoxMathVector2D run = to.pixel - from.pixel;
    const int axis = std::abs(run.x) >= std::abs(run.y) ? 0 : 1;
    const NoxMathBox2D shown = Intersect({from.pixel, to.pixel}, _window);
    const double first = shown.GetLow()[axis];
    for (int step = 0; first + step <= shown.GetHigh()[axis]; ++step) {
        const double at = first + step;
        // A segment without length, such as a marker, gets one sample, at `from`.
        const double fraction = run[axis] == 0 ? 0 : (at - from.pixel[axis]) / run[axis];
        const NoxScreenPoint sample = _projection.Interpolate(from, to, fraction);
        // Subtracting brings the sample nearer, so a line wins over the face it lies on: with 0.5
        // units to a pixel, depth 10 counts as 9.
        PaintPixel(sample.pixel, sample.depth - kLineLead * _projection.GetUnitsPerPixel(sample.depth));
    }
}

void CoverageMap::PaintTriangle(const NoxScreenPoint& a, const NoxScreenPoint& b, const NoxScreenPoint& c) {
    const double area = (b.pixel - a.pixel).Cross(c.pixel - a.pixel);
    // Seen edge-on, a triangle has no area to divide by; infinite and NaN areas are dropped too.
    if (!std::isnormal(area)) {
        return;
    }
    // In perspective 1 / depth, not depth, varies evenly across the screen. The function undoes
    // itself: halfway between depths 1 and 3 the result is 1 / (0.5 + 0.5 / 3) = 1.5, not 2.
    const auto linear = [this](double depth) { return _projection.IsPerspective() ? 1 / depth : depth; };
    NoxMathBox2D bounds(a.pixel, b.pixel);
    bounds.AddInside(c.pixel);
    ForEachPixel(Intersect(bounds, _window), [&](const NoxMathPoint2D& pixel) {
        // Dividing by the signed area makes all three weights positive inside, whichever way round
        // the corners go.
        const double u = (b.pixel - pixel).Cross(c.pixel - pixel) / area;
        const double v = (c.pixel - pixel).Cross(a.pixel - pixel) / area;
        const double w = (a.pixel - pixel).Cross(b.pixel - pixel) / area;
        if (u >= 0 && v >= 0 && w >= 0) {
            PaintPixel(pixel, linear(u * linear(a.depth) + v * linear(b.depth) + w * linear(c.depth)));
        }
    });
}

void CoverageMap::PaintPixel(const NoxMathPoint2D& pixel, double depth) {
    const NoxMathVector2D offset = pixel - _window.GetLow();
    const NoxMathVector2D size = _window.GetSize();
    if (offset.x >= 0 && offset.x < size.x && offset.y >= 0 && offset.y < size.y) {
        Cell& cell = _cells[static_cast<std::size_t>(offset.y) * _width + static_cast<std::size_t>(offset.x)];
        if (_onTop || depth <= cell.depth) {
            // The infinitely near depth keeps later shapes from replacing one drawn on top, unless
            // they are on top themselves.
            cell = {_onTop ? -kInfinity : depth, _owner};
        }
    }
}

std::vector<bool> CoverageMap::FindShown(const Outline& outline, std::size_t ownerCount) const {
    std::vector<bool> shown(ownerCount);
    // Advances once per visited pixel, so ForEachPixel must go row by row, as PaintPixel's index
    // does.
    auto cell = _cells.begin();
    ForEachPixel(_window, [&](const NoxMathPoint2D& pixel) {
        if (const int owner = (cell++)->owner; owner != kNobody && !shown[static_cast<std::size_t>(owner)]) {
            shown[static_cast<std::size_t>(owner)] = outline.Contains(pixel);
        }
    });
    return shown;
}

} // namespace nox
