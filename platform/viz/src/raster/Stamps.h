#pragma once

#include "Canvas.h"
#include "NoxDrawing.h"
#include "NoxGraphicAttributeSet.h"
#include "NoxMathPoint.h"

class NoxPixelImage;

// What keeps its size on the screen and sits on whole pixels. A place is a pixel in x and y, with the canvas's depth in
// z.

namespace nox {

/// The pixel that holds a coordinate. One that rounding left just short of a pixel's border counts as on it.
double PixelOf(double coordinate);

void StampMarker(Canvas& canvas, const NoxMathPoint& center, NoxSymbolType symbol, const Paint& paint);
void StampText(Canvas& canvas, const NoxMathPoint& position, const NoxTextRun& run, const Paint& paint);
/// The colour of `paint` is not used.
void StampImage(Canvas& canvas, const NoxMathPoint& lowerLeft, const NoxPixelImage& image, bool blended, Paint paint);

} // namespace nox
