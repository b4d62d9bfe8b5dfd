#pragma once

#include "NoxApi.h"
#include "NoxMathFwd.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"

#include <cmath>
#include <optional>

/// An origin and two square directions, with normal = first x second. The XY plane by default.
class NOX_API NoxMathPlane {
public:
    constexpr NoxMathPlane() = default;

    /// The first direction is the X axis as seen in the plane, or the Y axis when the normal lies close to X.
    /// Throws NoxMathInputError when `normal` is zero or not finite.
    NoxMathPlane(const NoxMathPoint& origin, const NoxMathVector& normal);

    /// Squares `second` to `first`. Throws NoxMathInputError when the two span no plane.
    NoxMathPlane(const NoxMathPoint& origin, const NoxMathVector& first, const NoxMathVector& second);

    const NoxMathPoint& GetOrigin() const { return _origin; }
    const NoxMathDirection& GetFirstDirection() const { return _first; }
    const NoxMathDirection& GetSecondDirection() const { return _second; }
    const NoxMathDirection& GetNormal() const { return _normal; }
    void SetOrigin(const NoxMathPoint& origin) { _origin = origin; }

    /// Positive on the side to which the normal points.
    double SignedDistance(const NoxMathPoint& point) const { return _normal.Dot(point - _origin); }
    double Distance(const NoxMathPoint& point) const { return std::abs(SignedDistance(point)); }
    NoxMathPoint Project(const NoxMathPoint& point) const { return point - SignedDistance(point) * _normal; }

private:
    NoxMathPoint _origin;
    NoxMathDirection _first = NoxMathI;
    NoxMathDirection _second = NoxMathJ;
    NoxMathDirection _normal = NoxMathK;
};

/// Where the line meets the plane; nothing when it is parallel to the plane or lies in it.
NOX_API std::optional<NoxMathPoint> NoxInterPlnLn(const NoxMathPlane& plane, const NoxMathLine& line);
