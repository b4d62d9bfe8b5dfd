#pragma once

#include "NoxBounds.h"
#include "NoxDrawing.h"
#include "NoxMathBox.h"

#include <span>
#include <vector>

class NoxPixelImage;

namespace nox {

/// The smallest single-precision box around `box`.
NoxMathBoxf Narrow(const NoxMathBox& box);
/// An empty box gives radius 0 at the origin.
Nox3DBoundingSphere SphereAround(const NoxMathBox& box);

NoxExtent FaceExtent(NoxPoints points);
NoxExtent LineExtent(NoxPoints points);
NoxExtent MarkerExtent(NoxPoints points);
/// Of something that covers `pixels` around the place where `position` is drawn.
NoxExtent AnnotationExtent(const NoxMathPointf& position, const NoxMathBox2D& pixels);

/// The pixels that an image covers, relative to its lower left corner, y downwards.
NoxMathBox2D GetPixelBox(const NoxPixelImage& image);

std::vector<NoxMathPointf> Lift(std::span<const NoxMathPoint2Df> points);
std::vector<NoxMathPoint2Df> Flatten(NoxPoints points);

/// Fills a planar polygon, which may be concave. One that crosses itself is filled somehow.
std::vector<NoxTriangle> Triangulate(NoxPoints outline);

} // namespace nox
