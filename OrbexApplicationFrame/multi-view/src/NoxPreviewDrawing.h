#pragma once

#include "NoxGraphicAttributeSet.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"

#include <optional>
#include <span>

class Nox2DBagRep;

// What the three pages of the multi-view wizard draw into their preview bags. Preview coordinates are floats with the
// origin at the lower left and y upwards. The bag owns what is added to it.
namespace nox::preview {

/// The outline of a polygon. Without a colour it keeps the bag's.
void AddOutline(Nox2DBagRep& bag, std::span<const NoxMathPoint2Df> points,
                std::optional<NoxColorIndex> color = std::nullopt);
/// Filled with the highlight's colour.
void AddHighlight(Nox2DBagRep& bag, std::span<const NoxMathPoint2Df> points);
/// The sample model as that view shows it, in a picture placed by its lower left corner. Nothing when there is no
/// picture to be had.
void AddThumbnail(Nox2DBagRep& bag, const NoxMathPoint2Df& at, float width, float height, const NoxMathVector& sight,
                  const NoxMathVector& up);
void AddLine(Nox2DBagRep& bag, std::span<const NoxMathPoint2Df> points);
/// The letter of a model axis (0 x, 1 y, 2 z, else none) in the labels' colour.
void AddAxisLetter(Nox2DBagRep& bag, const NoxMathPoint2Df& at, int axis);

} // namespace nox::preview
