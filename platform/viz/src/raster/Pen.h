#pragma once

#include "Canvas.h"
#include "NoxMathPoint.h"

namespace nox {

/// Strokes the segments of one line. Its dashes run on from each segment into the next.
class Pen {
public:
    /// `width` is in pixels. Types 2 to 7 are broken lines, and higher types repeat them; the rest are solid.
    Pen(Canvas& canvas, const Paint& paint, int width, int lineType);

    /// The ends are pixels in x and y, with the canvas's depth in z.
    void Stroke(NoxMathPoint from, NoxMathPoint to);

private:
    void AlignWithPixels(NoxMathPoint& from, NoxMathPoint& to) const;
    bool Clip(NoxMathPoint& from, NoxMathPoint& to) const;
    void FillStretch(const DepthPlane& plane, const NoxMathVector2D& along, double start, double end);

    Canvas& _canvas;
    Paint _paint;
    int _width;
    /// Lengths drawn and skipped in turn; none for a solid line.
    std::span<const int> _dashes;
    double _travelled = 0;
};

} // namespace nox
