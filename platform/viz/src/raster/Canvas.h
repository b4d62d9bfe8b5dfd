#pragma once

#include "NoxGraphicAttributeSet.h"
#include "NoxMathBox.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

class NoxPixelImage;

namespace nox {

/// A depth that varies linearly over the screen. Less is nearer.
struct DepthPlane {
    NoxMathPoint2D anchor;
    double depth = 0;
    NoxMathVector2D slope;

    static DepthPlane Level(double depth) { return {{}, depth, {}}; }
    double At(double x, double y) const { return depth + slope.x * (x - anchor.x) + slope.y * (y - anchor.y); }
};

/// How a shape is laid on what is already there.
struct Paint {
    /// Blended by its alpha.
    NoxRGBA color;
    /// A higher rank covers a lower one, whatever their depths.
    std::uint32_t rank = 0;
    bool writesColor = true;
    bool writesDepth = true;
    /// Depths closer than this are a tie, which the later shape wins. Faces in one plane would speckle without it.
    double depthTolerance = 0;
};

/// Colour and depth at several samples a pixel, which smooths oblique edges and leaves whole pixels exact.
/// Coordinates are pixels from the top left. A shape of any size costs at most the area of the clip.
class Canvas {
public:
    /// The background runs from `top` to `bottom` and has alpha 0.
    Canvas(int width, int height, NoxRGBA top, NoxRGBA bottom);

    /// Confines drawing to `area`, where it will cover all that was drawn so far.
    void BeginLayer(const NoxMathBox2D& area);
    const NoxMathBox2D& GetClip() const { return _clip; }

    /// `shade(x, y)` gives the colour at a place. Polygons that share a side neither overlap nor leave a gap.
    template <class Shade>
    void FillConvex(std::span<const NoxMathPoint2D> corners, const DepthPlane& plane, const Paint& paint,
                    const Shade& shade);
    void FillConvex(std::span<const NoxMathPoint2D> corners, const DepthPlane& plane, const Paint& paint);
    void FillRectangle(const NoxMathPoint2D& topLeft, const NoxMathVector2D& size, double depth, const Paint& paint);

    /// Stretches the picture over the image. Alpha tells how much of a pixel was drawn on.
    void CopyTo(NoxPixelImage& image) const;

private:
    struct Sample {
        double depth = std::numeric_limits<double>::infinity();
        std::uint32_t rank = 0;
        NoxRGBA color;
    };

    /// From `first` up to but not including `end`.
    struct Range {
        int first = 0;
        int end = 0;
    };

    /// The integers from `low` up to but not including `high`, within the clip along `axis`.
    Range IntegersIn(double low, double high, int axis) const;
    Range ColumnsInside(std::span<const NoxMathPoint2D> corners, double y, double offset) const;
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y * _width + x) * _offsets.size(); }
    static void Blend(NoxRGBA& below, NoxRGBA color);

    int _width;
    int _height;
    /// The places of the samples within a pixel.
    std::span<const NoxMathPoint2D> _offsets;
    std::vector<Sample> _samples;
    NoxMathBox2D _clip;
};

template <class Shade>
void Canvas::FillConvex(std::span<const NoxMathPoint2D> corners, const DepthPlane& plane, const Paint& paint,
                        const Shade& shade) {
    if (corners.empty() || !std::all_of(corners.begin(), corners.end(), [](auto& p) { return p.IsFinite(); })) {
        return;
    }
    const auto [top, bottom] =
        std::minmax_element(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.y < b.y; });
    for (std::size_t i = 0; i < _offsets.size(); ++i) {
        const NoxMathPoint2D offset = _offsets[i];
        const Range rows = IntegersIn(top->y - offset.y, bottom->y - offset.y, 1);
        for (int row = rows.first; row < rows.end; ++row) {
            const double y = row + offset.y;
            const Range columns = ColumnsInside(corners, y, offset.x);
            for (int column = columns.first; column < columns.end; ++column) {
                Sample& sample = _samples[IndexOf(column, row) + i];
                const double x = column + offset.x;
                const double depth = plane.At(x, y);
                const bool isNearest = depth <= sample.depth + paint.depthTolerance;
                if (paint.rank == sample.rank ? !isNearest : paint.rank < sample.rank) {
                    continue;
                }
                if (paint.writesColor) {
                    Blend(sample.color, shade(x, y));
                }
                if (paint.writesDepth) {
                    sample.depth = depth;
                    sample.rank = paint.rank;
                }
            }
        }
    }
}

} // namespace nox
