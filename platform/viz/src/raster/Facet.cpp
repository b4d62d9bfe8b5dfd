#include "Facet.h"

#include "Lighting.h"

#include <cmath>
#include <span>

namespace nox {
namespace {

/// A facet is set back by what its depth changes over this many pixels, so that a steep one does not cut into the
/// lines that lie on it.
constexpr double kSetback = 0.6;

/// Facets nearer to each other than this fraction of a pixel's length lie in one plane.
constexpr double kCoplanar = 0.01;

} // namespace

double ToCanvasDepth(const NoxProjection& projection, double depth) {
    return projection.IsPerspective() ? -1 / depth : depth;
}

std::optional<Facet> Facet::Make(const NoxScreenShape& shape, const NoxProjection& projection, const Paint& paint) {
    Facet facet;
    facet._count = shape.count;
    facet._paint = paint;
    std::array<NoxMathPoint, 4> points;
    NoxMathVector across;
    for (std::size_t i = 0; i < shape.count; ++i) {
        const NoxScreenPoint& corner = shape.corners[i];
        facet._corners[i] = corner.pixel;
        facet._meanDepth += corner.depth / static_cast<double>(shape.count);
        points[i] = {corner.pixel.x, corner.pixel.y, ToCanvasDepth(projection, corner.depth)};
        if (i >= 2) {
            across += (points[i - 1] - points[0]).Cross(points[i] - points[0]);
        }
    }
    if (across.z == 0 || !across.IsFinite()) {
        return std::nullopt;
    }
    const NoxMathVector2D slope(-across.x / across.z, -across.y / across.z);
    facet._plane = {facet._corners[0], points[0].z + kSetback * slope.Norm(), slope};
    const double tie = kCoplanar * projection.GetUnitsPerPixel(facet._meanDepth);
    facet._paint.depthTolerance =
        ToCanvasDepth(projection, facet._meanDepth + tie) - ToCanvasDepth(projection, facet._meanDepth);
    return facet;
}

void Facet::Light(const NoxMathVector& normal) {
    _paint.color = Illuminate(_paint.color, normal);
}

bool Facet::LiesBehind(const Facet& other) const {
    return _paint.rank != other._paint.rank ? _paint.rank < other._paint.rank : _meanDepth > other._meanDepth;
}

void Facet::Fill(Canvas& canvas) const {
    canvas.FillConvex(std::span(_corners.data(), _count), _plane, _paint, [this](double x, double y) {
        return _normalField ? Illuminate(_paint.color, *_normalField * NoxMathVector(x, y, 1)) : _paint.color;
    });
}

} // namespace nox
