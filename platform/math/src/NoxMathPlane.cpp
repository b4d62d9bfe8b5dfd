#include "NoxMathPlane.h"

#include "NoxMathInputError.h"
#include "NoxMathLine.h"

#include <cmath>

namespace {

/// The cosine beyond which an axis is too close to the normal to give a stable direction in the plane.
constexpr double kCloseToNormal = 0.9;

/// The sine below which two directions differ by rounding alone.
constexpr double kRoundingNoise = 1e-12;

NoxMathDirection SquaredTo(const NoxMathDirection& fixed, const NoxMathDirection& direction) {
    return direction - direction.Dot(fixed) * fixed;
}

} // namespace

NoxMathPlane::NoxMathPlane(const NoxMathPoint& origin, const NoxMathVector& normal) : _origin(origin), _normal(normal) {
    if (normal.IsZero() || !normal.IsFinite()) {
        throw NoxMathInputError("PlaneWithoutNormal");
    }
    _first = SquaredTo(_normal, std::abs(_normal.x) > kCloseToNormal ? NoxMathJ : NoxMathI);
    _second = _normal.Cross(_first);
}

NoxMathPlane::NoxMathPlane(const NoxMathPoint& origin, const NoxMathVector& first, const NoxMathVector& second)
    : _origin(origin), _first(first), _second(SquaredTo(_first, second)), _normal(_first.Cross(_second)) {
    if (first.IsParallel(second)) {
        throw NoxMathInputError("PlaneFromParallelDirections");
    }
}

std::optional<NoxMathPoint> NoxInterPlnLn(const NoxMathPlane& plane, const NoxMathLine& line) {
    const double approach = plane.GetNormal().Dot(line.GetDirection());
    if (std::abs(approach) <= kRoundingNoise) {
        return std::nullopt;
    }
    return line.PointAt(-plane.SignedDistance(line.GetOrigin()) / approach);
}
