/*
 * Wraps each shape the wizard draws, from polygons and lines to thumbnails and axis letters, in a
 * new rep and adds it to the caller's bag. The functions keep no state, and nothing is shown until
 * the bag itself is in a viewer.
 */
#include "NoxPreviewDrawing.h"

#include "Nox2DReps.h"
#include "NoxPixelImage.h"
#include "NoxStandardViewSet.h"
#include "NoxViewThumbnail.h"

namespace nox::preview {
namespace {

constexpr NoxRGBA kHighlightColor{190, 250, 250, 255};

} // namespace

void AddOutline(Nox2DBagRep& bag, std::span<const NoxMathPoint2Df> points, std::optional<NoxColorIndex> color) {
    auto* const outline = new Nox2DPolygonRep(points, false);
    if (color) {
        outline->SetColor(*color);
    }
    bag.AddChild(*outline);
}

void AddHighlight(Nox2DBagRep& bag, std::span<const NoxMathPoint2Df> points) {
    auto* const highlight = new Nox2DPolygonRep(points, true);
    highlight->SetColorRGBA(kHighlightColor.red, kHighlightColor.green, kHighlightColor.blue, kHighlightColor.alpha);
    bag.AddChild(*highlight);
}

void AddThumbnail(Nox2DBagRep& bag, const NoxMathPoint2Df& at, float width, float height, const NoxMathVector& sight,
                  const NoxMathVector& up) {
    const NoxHandle<NoxPixelImage> picture = CreateViewThumbnail(width, height, sight, up);
    if (!picture) {
        return;
    }
    picture->SetXPixelSize(1.0F);
    picture->SetYPixelSize(1.0F);
    // The format comes first, because transparency needs an alpha channel to be kept in; the alpha
    // mode below makes the rep use it.
    picture->ChangeFormat(NoxPixelFormat::Rgba);
    picture->SetTransparency(0);
    auto* const image = new Nox2DImagePixelRep(at, *picture);
    image->SetAlphaMode(true);
    bag.AddChild(*image);
}

void AddLine(Nox2DBagRep& bag, std::span<const NoxMathPoint2Df> points) {
    bag.AddChild(*new Nox2DLineRep(points));
}

// An index outside 0 to 2, such as the 3 of a vector on no axis, still adds a text, but an empty
// one.
void AddAxisLetter(Nox2DBagRep& bag, const NoxMathPoint2Df& at, int axis) {
    auto* const letter = new Nox2DAnnotationTextRep(at, NoxStandardViewSet::AxisLetter(axis));
    letter->SetColor(NoxColorIndex::Label);
    bag.AddChild(*letter);
}

} // namespace nox::preview
