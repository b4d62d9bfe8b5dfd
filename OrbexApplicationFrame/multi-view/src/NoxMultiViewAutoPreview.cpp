// The automatic configuration's preview: the views unfolded on a 3 by 3 grid.
#include "Nox2DReps.h"
#include "NoxMultiViewAutoConfig.h"
#include "NoxPreviewDrawing.h"

namespace {

using enum NoxStandardViewSet::View;
namespace preview = nox::preview;

constexpr int kGridSide = 3;
constexpr int kNoCell = -1;

/// The standard views of the grid and the fractions of the preview at which they are centred.
struct PlacedView {
    NoxStandardViewSet::View view;
    double x;
    double y;
};
constexpr std::array<PlacedView, 5> kPlacedViews = {{
    {Front, 0.5, 0.5},
    {Left, 0.25, 0.5},
    {Right, 0.75, 0.5},
    {Top, 0.5, 0.75},
    {Bottom, 0.5, 0.25},
}};

/// The quarter turn that a click on a side cell makes, which brings that view to the front: Bottom, Left, Right, Top.
int TurnOfCell(int cell) {
    switch (cell) {
    case 1:
        return NoxStandardViewSet::kTurnUp;
    case 3:
        return NoxStandardViewSet::kTurnRight;
    case 5:
        return NoxStandardViewSet::kTurnLeft;
    case 7:
        return NoxStandardViewSet::kTurnDown;
    default:
        return 0;
    }
}

/// The axis marker of a view: a corner V, the ends U and M of its horizontal and vertical legs, and where the letters
/// of the right and up axes go. Fractions of a cell, from the centre.
struct Marker {
    NoxMathPoint2Df corner, horizontalEnd, verticalEnd, rightLetter, upLetter;
};

Marker MarkerOf(int anchorCorner, float x, float y, float w, float h) {
    const float sx = anchorCorner == 1 || anchorCorner == 2 ? -1.0F : 1.0F;
    const float sy = anchorCorner == 2 || anchorCorner == 3 ? -1.0F : 1.0F;
    const float legX = x - sx * 0.4F * w;
    const float legY = y - sy * 0.4F * h;
    return {{legX, legY}, {x, legY}, {legX, y}, {x + sx * 0.1F * w, legY}, {legX, y + sy * 0.1F * h}};
}

} // namespace

void NoxMultiViewAutoConfig::DrawLayout(Nox2DBagRep* bag) const {
    if (!bag) {
        return;
    }
    const float w = CellWidth();
    const float h = CellHeight();
    float y0 = static_cast<float>(_previewHeight * 0.125);
    for (int row = 0; row < kGridSide; ++row, y0 += h) {
        float x0 = static_cast<float>(_previewWidth * 0.125);
        for (int column = 0; column < kGridSide; ++column, x0 += w) {
            const std::array<NoxMathPoint2Df, 4> corners = {{{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}}};
            preview::AddOutline(*bag, corners);
        }
    }
}

void NoxMultiViewAutoConfig::DrawSelection(Nox2DBagRep* bag) {
    if (!bag) {
        return;
    }
    SetMainViewCell(_mainView >= 0 && _mainView < static_cast<int>(kMainViewCells.size()) ? kMainViewCells[_mainView]
                                                                                          : kMainViewCells[0]);
    preview::AddHighlight(*bag, _highlight);
}

void NoxMultiViewAutoConfig::DrawViews(Nox2DBagRep* bag) {
    if (!bag) {
        return;
    }
    for (int corner = 0; corner < static_cast<int>(_anchors.size()); ++corner) {
        NoxMathVector sight(1, 0, 0);
        NoxMathVector up(1, 0, 0);
        ComputeIsoFrame(corner, sight, up);
        preview::AddThumbnail(*bag, _anchors[corner], CellWidth(), CellHeight(), sight, up);
    }
    for (const PlacedView& placed : kPlacedViews) {
        DrawView(&_views.GetRecord(placed.view), static_cast<float>(_previewWidth * placed.x),
                 static_cast<float>(_previewHeight * placed.y), bag);
    }
}

void NoxMultiViewAutoConfig::DrawView(const NoxStandardViewRecord* record, float x, float y, Nox2DBagRep* bag) const {
    if (!record || !bag) {
        return;
    }
    const float w = CellWidth();
    const float h = CellHeight();
    preview::AddThumbnail(*bag, {x - w / 2, y - h / 2}, w, h, record->sight, record->up);
    const Marker marker = MarkerOf(record->anchorCorner, x, y, w, h);
    if (record->anchorCorner >= 0 && record->anchorCorner <= 3) {
        preview::AddLine(*bag, std::array{marker.corner, marker.verticalEnd});
        preview::AddLine(*bag, std::array{marker.corner, marker.horizontalEnd});
    }
    preview::AddAxisLetter(*bag, marker.rightLetter, record->rightAxis);
    preview::AddAxisLetter(*bag, marker.upLetter, record->upAxis);
}

int NoxMultiViewAutoConfig::CellAt(int x, int y) const {
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    const float w = CellWidth();
    const float h = CellHeight();
    for (int row = 0; row < kGridSide; ++row) {
        for (int column = 0; column < kGridSide; ++column) {
            const float left = static_cast<float>(static_cast<float>(column * w) + _previewWidth * 0.125);
            const float bottom = static_cast<float>(static_cast<float>(row * h) + _previewHeight * 0.125);
            if (left <= px && px < left + w && bottom <= py && py < bottom + h) {
                return column + kGridSide * row;
            }
        }
    }
    return kNoCell;
}

void NoxMultiViewAutoConfig::TurnToCell(int cell, Nox2DBagRep* bag) {
    // Any other cell turns nothing, but its views are set again as after a handle.
    ApplyHandle(TurnOfCell(cell));
    DrawViews(bag);
}
