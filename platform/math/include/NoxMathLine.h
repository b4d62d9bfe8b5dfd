#pragma once

#include "NoxApi.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"

/// An endless line in space, the X axis by default.
class NOX_API NoxMathLine {
public:
    constexpr NoxMathLine() = default;

    /// Throws NoxMathInputError when `direction` is zero or not finite.
    NoxMathLine(const NoxMathPoint& origin, const NoxMathVector& direction);

    const NoxMathPoint& GetOrigin() const { return _origin; }
    const NoxMathDirection& GetDirection() const { return _direction; }
    void SetOrigin(const NoxMathPoint& origin) { _origin = origin; }

    NoxMathPoint PointAt(double distance) const { return _origin + distance * _direction; }
    NoxMathPoint Project(const NoxMathPoint& point) const { return PointAt(_direction.Dot(point - _origin)); }
    double Distance(const NoxMathPoint& point) const { return point.DistanceTo(Project(point)); }

private:
    NoxMathPoint _origin;
    NoxMathDirection _direction;
};
