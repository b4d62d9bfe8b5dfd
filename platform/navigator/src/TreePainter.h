#pragma once

#include "NoxBounds.h"
#include "NoxMathBox.h"
#include "NoxSupport.h"

class NoxGraphViewer;
class NoxRender;

namespace nox {

class TreeLayout;

/// From a layout to the viewpoint and back. At zoom 1 a unit of the layout is a pixel.
inline NoxMathPoint2D ToViewpoint(const NoxMathPoint2D& point) {
    return {point.x / NoxSupport::kPixelsPerMM, -point.y / NoxSupport::kPixelsPerMM};
}
inline NoxMathPoint2D ToLayout(const NoxMathPoint2D& point) {
    return {point.x * NoxSupport::kPixelsPerMM, -point.y * NoxSupport::kPixelsPerMM};
}

NoxExtent ToExtent(const NoxMathBox2D& layoutBox);

/// Draws the part of a tree that matters to the render.
void PaintTree(NoxRender& render, const TreeLayout& layout, const NoxGraphViewer& graph);

} // namespace nox
