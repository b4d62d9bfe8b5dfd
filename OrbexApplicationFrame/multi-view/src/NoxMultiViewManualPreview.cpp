// The manual configuration's preview: the current layout's cells, the selected one highlighted, a picture in each.
#include "Nox2DReps.h"
#include "NoxMultiViewManualConfig.h"
#include "NoxPreviewDrawing.h"

#include <algorithm>

namespace {

using enum NoxStandardViewSet::View;
namespace preview = nox::preview;

constexpr int kQuarterTurn = 90;
constexpr int kLastQuarter = 270;
constexpr int kFullTurn = 360;
constexpr int kCornerCount = 4;
/// The order in which a turned sight looks for the standard view that has it.
constexpr std::array<NoxStandardViewSet::View, 6> kMatchOrder = {Front, Rear, Left, Right, Top, Bottom};

// The outline must hold at least four points, since first() requires it.
std::span<const NoxMathPoint2Df> Corners(const NoxMultiViewCell& cell) {
    return std::span(cell.outline).first(kCornerCount);
}

/// The marker of a standard view: the corner of the inner box from which its right and up axes point into the
/// picture, each quarter turn one corner further, and the ends of its two legs.
void AddMarker(Nox2DBagRep& bag, const NoxMultiViewCell& cell) {
    // Anchor corner 3 with an orientation of 180 gives 3 + 2 = 5, which the step below brings back
    // to 1. One subtraction is enough while the orientation is at most 270.
    int corner = cell.view.anchorCorner + cell.orientation / kQuarterTurn;
    if (corner >= kCornerCount) {
        corner -= kCornerCount;
    }
    if (corner < 0 || corner >= kCornerCount) {
        return; // Only an edited repository gives such an orientation.
    }
    // Points 0 and 3 are taken as opposite corners. Both legs are half the shorter side long, so
    // they stay inside the box: 80 by 60 gives 30.
    const auto [xa, ya] = cell.innerBox[0];
    const auto [xb, yb] = cell.innerBox[3];
    const float h = std::min((xb - xa) * 0.5F, (yb - ya) * 0.5F);
    // Corners count round the box: 0 is low x and low y, 1 high x, 2 high x and high y, 3 high y.
    // The legs run inwards from there.
    const bool right = corner == 1 || corner == 2;
    const bool top = corner == 2 || corner == 3;
    const NoxMathPoint2Df v{right ? xb : xa, top ? yb : ya};
    const NoxMathPoint2Df u{right ? v.x - h : v.x + h, v.y};
    const NoxMathPoint2Df w{v.x, top ? v.y - h : v.y + h};
    preview::AddLine(bag, std::array{u, v, w});
    // After an odd quarter turn the axes change places, so the horizontal leg gets the letter of
    // the up axis.
    const bool upright = cell.orientation == 0 || cell.orientation == 2 * kQuarterTurn;
    preview::AddAxisLetter(bag, u, upright ? cell.view.rightAxis : cell.view.upAxis);
    preview::AddAxisLetter(bag, w, upright ? cell.view.upAxis : cell.view.rightAxis);
}

/// Itself, or its opposite when one of its components is exactly -1.
NoxMathVector Positive(const NoxMathVector& vector) {
    return NoxStandardViewSet::HasMinusOneComponent(vector) ? NoxStandardViewSet::Opposite(vector) : vector;
}

} // namespace

void NoxMultiViewManualConfig::DrawLayout(Nox2DBagRep* bag) const {
    if (!bag) {
        return;
    }
    for (const NoxMultiViewCell* const cell : GetLayoutTree(_layout).GetLeaves()) {
        preview::AddOutline(*bag, Corners(*cell));
    }
}

void NoxMultiViewManualConfig::DrawSelection(Nox2DBagRep* bag) const {
    if (const NoxMultiViewCell* const cell = GetSelectedCell(); cell && bag) {
        preview::AddHighlight(*bag, Corners(*cell));
    }
}

void NoxMultiViewManualConfig::DrawViews(Nox2DBagRep* bag) const {
    if (!bag) {
        return;
    }
    for (const NoxMultiViewCell* const cell : GetLayoutTree(_layout).GetLeaves()) {
        NoxMathVector sight;
        NoxMathVector up;
        SightAndUp(*cell, sight, up);
        const NoxMathPoint2Df& low = cell->innerBox[0];
        const NoxMathPoint2Df& high = cell->innerBox[3];
        preview::AddThumbnail(*bag, low, high.x - low.x, high.y - low.y, sight, up);
        // The marker's corner and letters come from the standard view record, which an isometric
        // cell does not show.
        if (cell->isometric == 0) {
            AddMarker(*bag, *cell);
        }
    }
}

// Goes down from the root, taking at each level the first child that contains the point. A point
// in none of them ends the search with null, and the old selection stays.
void NoxMultiViewManualConfig::SelectAt(int x, int y, Nox2DBagRep* bag) {
    const auto px = static_cast<float>(x);
    const auto py = static_cast<float>(y);
    const NoxMultiViewCell* cell = &GetLayoutTree(_layout);
    while (cell && !cell->IsLeaf()) {
        const auto found =
            std::ranges::find_if(cell->children, [&](const auto& child) { return child.Contains(px, py); });
        cell = found != cell->children.end() ? &*found : nullptr;
    }
    // A layout whose root is a leaf skips the loop, so its bounds are tested here.
    if (cell && cell->Contains(px, py)) {
        const std::vector<const NoxMultiViewCell*> leaves = GetLayoutTree(_layout).GetLeaves();
        // The selection is kept per layout as a position among the leaves. The search compares
        // addresses, so both must come from the same tree.
        _selected[ValidLayout(_layout)] = static_cast<int>(std::ranges::find(leaves, cell) - leaves.begin());
    }
    DrawSelection(bag);
}

void NoxMultiViewManualConfig::ApplyHandle(int code) {
    NoxMultiViewCell* const cell = GetSelectedCell();
    if (!cell) {
        return;
    }
    if (cell->isometric == 1) {
        NoxStandardViewSet::TurnIsometric(cell->isoDirection, cell->isoUp, code);
        return;
    }
    cell->isoUp = NoxStandardViewSet::NaturalUp(NoxStandardViewSet::IsoVector(cell->isoDirection));
    if (code == NoxStandardViewSet::kRollOneWay || code == NoxStandardViewSet::kRollOtherWay) {
        // Keeps the orientation from 0 to 270: 270 + 90 = 360 becomes 0, and 0 - 90 becomes 270.
        cell->orientation += code == NoxStandardViewSet::kRollOneWay ? kQuarterTurn : -kQuarterTurn;
        if (cell->orientation > kLastQuarter) {
            cell->orientation -= kFullTurn;
        } else if (cell->orientation < 0) {
            cell->orientation += kFullTurn;
        }
        return;
    }
    // Opposite codes swap the operands of the cross product to get opposite directions. For sight
    // (-1, 0, 0) and up (0, 0, 1), kTurnRight gives (0, 1, 0) and kTurnLeft (0, -1, 0).
    const NoxMathVector up = Positive(cell->view.up);
    const NoxMathVector right = Positive(cell->view.right);
    const NoxMathVector& s = cell->view.sight;
    NoxMathVector sight;
    switch (code) {
    case NoxStandardViewSet::kTurnRight:
        sight = s.Cross(up);
        break;
    case NoxStandardViewSet::kTurnLeft:
        sight = up.Cross(s);
        break;
    case NoxStandardViewSet::kTurnUp:
        sight = right.Cross(s);
        break;
    case NoxStandardViewSet::kTurnDown:
        sight = s.Cross(right);
        break;
    default:
        return;
    }
    sight = NoxStandardViewSet::UnitForm(sight);
    cell->orientation = 0;
    for (const NoxStandardViewSet::View view : kMatchOrder) {
        // Between unit vectors along the axes the product is 1 just for the same direction.
        // Without a match the cell keeps its view, with the orientation already at 0.
        if (const NoxStandardViewRecord& record = _views.GetRecord(view); record.sight.Dot(sight) == 1.0) {
            cell->view = record;
            return;
        }
    }
}
