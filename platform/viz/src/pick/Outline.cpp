/*
 * Decides where a point, segment or polygon lies relative to a closed screen polygon. Classify
 * compares bounding boxes first, then looks for two sides that meet, and only then tests single
 * vertices, because without a meeting one vertex speaks for its whole shape. An outline borrows
 * its points, so they must outlive it.
 */
#include "Outline.h"

#include <algorithm>
#include <array>

namespace nox {
namespace {

using Point = NoxMathPoint2D;

/// Whether `test(from, to)` holds for a side of the closed polygon.
template <class Test>
bool AnySide(Outline::Points polygon, const Test& test) {
    for (std::size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        if (test(polygon[previous], polygon[i])) {
            return true;
        }
    }
    return false;
}

bool Straddles(const Point& from, const Point& to, const Point& a, const Point& b) {
    return (to - from).Cross(a - from) * (to - from).Cross(b - from) <= 0;
}

bool Meet(const Point& a, const Point& b, const Point& c, const Point& d) {
    // Collinear segments have cross products of 0 and pass both straddle tests, so the box test
    // has to reject those that lie apart on one line.
    return Straddles(a, b, c, d) && Straddles(c, d, a, b) && NoxMathBox2D(a, b).Intersects({c, d});
}

} // namespace

NoxMathBox2D Intersect(const NoxMathBox2D& a, const NoxMathBox2D& b) {
    if (!a.Intersects(b)) {
        return {};
    }
    return {{std::max(a.GetLow().x, b.GetLow().x), std::max(a.GetLow().y, b.GetLow().y)},
            {std::min(a.GetHigh().x, b.GetHigh().x), std::min(a.GetHigh().y, b.GetHigh().y)}};
}

Outline::Outline(Points points) : _points(points) {
    for (const Point& point : points) {
        _bounds.AddInside(point);
    }
}

bool Outline::Contains(const Point& point) const {
    bool inside = false;
    for (std::size_t i = 0, previous = _points.size() - 1; i < _points.size(); previous = i++) {
        const Point& from = _points[previous];
        const Point& to = _points[i];
        // Counts the sides that a ray towards +x crosses. The strict > on both ends skips
        // horizontal sides and counts a vertex at the ray's height once where the outline passes
        // through it.
        if ((from.y > point.y) != (to.y > point.y) && ((to - from).Cross(point - from) > 0) == (to.y > from.y)) {
            inside = !inside;
        }
    }
    return inside;
}

Side Outline::Classify(Points shape) const {
    const Outline other(shape);
    if (!_bounds.Intersects(other._bounds)) {
        return Side::Outside;
    }
    const Point& low = other._bounds.GetLow();
    const Point& high = other._bounds.GetHigh();
    const bool crossing = AnySide(_points, [&](const Point& a, const Point& b) {
        const bool apart = std::max(a.y, b.y) < low.y || std::min(a.y, b.y) > high.y || std::max(a.x, b.x) < low.x ||
                           std::min(a.x, b.x) > high.x;
        return !apart && AnySide(shape, [&](const Point& c, const Point& d) { return Meet(a, b, c, d); });
    });
    // A shape that surrounds the outline meets none of its sides, so one outline point found
    // inside the shape also means Crossing.
    if (crossing || other.Contains(_points.front())) {
        return Side::Crossing;
    }
    return Contains(shape.front()) ? Side::Inside : Side::Outside;
}

Side Outline::Classify(const NoxMathBox2D& box) const {
    if (!_bounds.Intersects(box)) {
        return Side::Outside;
    }
    // Corners 3 and 2 are swapped because Classify needs the points in order around the polygon.
    return Classify(std::array{box.GetCorner(0), box.GetCorner(1), box.GetCorner(3), box.GetCorner(2)});
}

} // namespace nox
