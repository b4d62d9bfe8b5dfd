#pragma once

#include "NoxApi.h"
#include "NoxBounds.h"
#include "NoxMathBox.h"
#include "NoxMathPoint.h"
#include "NoxMathTransformation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

/// A place on the screen. Pixels count from the top left, y downwards, and pixel (i, j) covers i <= x < i + 1.
struct NoxScreenPoint {
    NoxMathPoint2D pixel;
    /// Model units from the eye along the sight. In perspective it is its inverse that is linear on the screen.
    double depth = 0;
};

/// A point, segment or convex polygon on the screen; empty when all of it was clipped.
struct NoxScreenShape {
    std::array<NoxScreenPoint, 4> corners;
    std::size_t count = 0;

    std::span<const NoxScreenPoint> GetCorners() const { return {corners.data(), count}; }
};

/// Carries coordinates to the screen, for one camera and one size of viewer. A parallel one clips nothing along the
/// sight; a perspective one clips what is nearer than its near depth.
class NOX_API NoxProjection {
public:
    NoxProjection() = default;

    /// `toHomogeneous` gives (x w, y w, depth), where w is the depth in perspective and otherwise 1. `unitsPerPixel`
    /// holds where w is 1. There is perspective when there is a `nearDepth`, which is positive.
    NoxProjection(const NoxMathTransformation& toHomogeneous, double unitsPerPixel, std::optional<double> nearDepth,
                  const NoxMathBox2D& viewport);

    /// The same for coordinates that `placement` carries into the present ones.
    NoxProjection Placed(const NoxMathTransformation& placement) const;

    bool IsPerspective() const { return _nearDepth.has_value(); }
    /// In pixels from the top left.
    const NoxMathBox2D& GetViewport() const { return _viewport; }
    /// The length that one pixel covers at that depth, in the viewpoint's units.
    double GetUnitsPerPixel(double depth) const { return _unitsPerPixel * GetWeight(depth); }

    const NoxMathTransformation& GetTransformation() const { return _toHomogeneous; }
    double GetWeight(double depth) const { return IsPerspective() ? depth : 1; }
    bool IsClipped(double depth) const { return IsPerspective() && depth < *_nearDepth; }

    /// Nothing when the point is clipped or not finite.
    std::optional<NoxScreenPoint> Project(const NoxMathPoint& point) const;
    NoxScreenShape Project(const NoxMathPoint& from, const NoxMathPoint& to) const;
    NoxScreenShape Project(const NoxMathPoint& a, const NoxMathPoint& b, const NoxMathPoint& c) const;
    /// The origin when a placement has flattened the coordinates.
    NoxMathPoint Unproject(const NoxScreenPoint& point) const;
    /// The point at that fraction of the way between the two, as measured on the screen.
    NoxScreenPoint Interpolate(const NoxScreenPoint& from, const NoxScreenPoint& to, double fraction) const;

    /// Pixels that hold all that is drawn in the extent: empty when it is all clipped, endless when it is unbounded or
    /// cut by the near depth.
    NoxMathBox2D GetPixelBounds(const NoxExtent& extent) const;
    /// The least depth in a box that is not empty.
    double GetNearestDepth(const NoxMathBoxf& box) const;

private:
    NoxScreenShape Clip(std::span<const NoxMathPoint> homogeneous) const;

    NoxMathTransformation _toHomogeneous;
    double _unitsPerPixel = 1;
    std::optional<double> _nearDepth;
    NoxMathBox2D _viewport;
};
