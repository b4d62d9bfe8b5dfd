/*
 * Computes where each node of a tree is drawn and finds the nodes near a given area. Gather first
 * numbers the nodes so that a father comes before its descendants, and the later passes rely on
 * that order. Indent or Center then sets the corners and fills the lanes, after which the corners
 * are rounded and shifted by the margins. Search needs the lanes sorted along _axis, so a new
 * arrangement must keep them so.
 */
#include "TreeLayout.h"

#include "NoxDrawing.h"
#include "NoxGRNode.h"

#include <algorithm>
#include <cmath>

namespace nox {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

constexpr double kTopMargin = 10;
// One step puts a child's expander right below its father's icon: both start 16 to the right of
// the father's corner.
constexpr double kIndent = TreeLayout::kExpanderWidth;
/// Between neighbours in a lane, and between lanes.
constexpr double kRowGap = 2;
constexpr double kColumnGap = 8;
constexpr double kLaneGap = 28;

} // namespace

NoxUnicodeString TreeStyle::Shorten(const NoxGraphNode& node) const {
    const NoxUnicodeString text = node.firstLine();
    return textLimit < 0 || text.GetLengthInChar() <= textLimit ? text : text.SubString(0, textLimit);
}

TreeLayout::TreeLayout(std::span<NoxGraphNode* const> roots, const TreeStyle& style)
    : _axis(style.layout == NoxGraphLayout::VerticalCentered ? kX : kY) {
    Gather(roots, style);
    if (style.layout == NoxGraphLayout::HorizontalIndented || style.layout == NoxGraphLayout::HorizontalUp) {
        Indent(style.layout == NoxGraphLayout::HorizontalUp);
    } else {
        Center();
    }
    for (Place& place : _places) {
        place.corner = {std::round(place.corner.x) + style.margin, std::round(place.corner.y) + kTopMargin};
        _bounds.AddInside(place.GetBox());
    }
}

void TreeLayout::Gather(std::span<NoxGraphNode* const> roots, const TreeStyle& style) {
    std::vector<const NoxGraphNode*> pending(roots.rbegin(), roots.rend());
    while (!pending.empty()) {
        const NoxGraphNode& element = *pending.back();
        pending.pop_back();
        const auto slot = static_cast<std::uint32_t>(_places.size());
        // A text of ten characters gives a node ten advances plus 38 wide: 6 of padding, 16 of
        // expander and 16 of icon.
        const double label = style.Shorten(element).GetLengthInChar() * NoxTextRun::kDefaultAdvance + 2 * kLabelPadding;
        // Only a dropped element has no node, and a dropped one is neither a root nor anyone's child.
        Place place{NoxGRNode::Of(element), {}, kExpanderWidth + kIconWidth + label};
        place.node->SetSlot(slot); // NOLINT(clang-analyzer-core.CallAndMessage)
        if (!element.GetFathers().empty()) {
            place.father = NoxGRNode::Of(*element.GetFathers().front())->GetSlot();
            // This reference must be done with before the push_back below, which may move the
            // places.
            Place& father = _places[place.father];
            father.firstChild = std::min(father.firstChild, slot);
            father.lastChild = slot;
            place.depth = father.depth + 1;
        }
        _places.push_back(place);

        const auto children = element.GetChildren();
        // Taken only from its first father, a shared node gets one place. Pushing in reverse
        // leaves the first child on top, so it gets the next slot.
        std::copy_if(children.rbegin(), children.rend(), std::back_inserter(pending),
                     [&](const NoxGraphNode* child) { return child->GetFathers().front() == &element; });
    }
}

void TreeLayout::Indent(bool upwards) {
    std::vector<std::uint32_t>& lane = _lanes.emplace_back(_places.size());
    for (std::uint32_t slot = 0; slot < _places.size(); ++slot) {
        // Upwards, the first of three nodes gets row 2, which is 40 down before the margin. The
        // lane is filled by row, not by slot, so it stays sorted from top to bottom.
        const std::size_t row = upwards ? _places.size() - 1 - slot : slot;
        _places[slot].corner = {_places[slot].depth * kIndent, static_cast<double>(row) * (kNodeHeight + kRowGap)};
        lane[row] = slot;
    }
}

/// One lane for each level.
void TreeLayout::Center() {
    std::vector<double> thickness;
    for (std::uint32_t slot = 0; slot < _places.size(); ++slot) {
        const Place& place = _places[slot];
        // Depth grows by at most one from a slot to the next, so a level met for the first time is
        // always the next lane.
        if (place.depth == _lanes.size()) {
            _lanes.emplace_back();
            thickness.push_back(0);
        }
        _lanes[place.depth].push_back(slot);
        thickness[place.depth] = std::max(thickness[place.depth], _axis == kX ? kNodeHeight : place.width);
    }
    const std::vector<double> starts = SpreadAlongLanes();
    double across = 0;
    for (std::size_t depth = 0; depth < _lanes.size(); across += thickness[depth++] + kLaneGap) {
        for (const std::uint32_t slot : _lanes[depth]) {
            _places[slot].corner[_axis] = starts[slot];
            _places[slot].corner[1 - _axis] = across;
        }
    }
}

/// Gives each branch a stretch of its own, and puts its top node in the middle of that.
std::vector<double> TreeLayout::SpreadAlongLanes() const {
    const auto lengthOf = [this](std::size_t slot) {
        return _axis == kX ? _places[slot].width + kColumnGap : kNodeHeight + kRowGap;
    };
    std::vector<double> ofChildren(_places.size());
    // From the last slot to the first, so that the sum for a node's children is complete before it
    // is added to its father's.
    for (std::size_t slot = _places.size(); slot-- > 0;) {
        if (_places[slot].father != kNoSlot) {
            ofChildren[_places[slot].father] += std::max(ofChildren[slot], lengthOf(slot));
        }
    }
    std::vector<double> starts(_places.size());
    std::vector<double> nextChild(_places.size());
    double nextRoot = 0;
    for (std::size_t slot = 0; slot < _places.size(); ++slot) {
        double& next = _places[slot].father == kNoSlot ? nextRoot : nextChild[_places[slot].father];
        const double stretch = std::max(ofChildren[slot], lengthOf(slot));
        // With rows of 20, a father of three leaves has a stretch of 60 and starts at 20, beside
        // the middle child; the children start at 0, 20 and 40. If the father is the longer, 100
        // against one child of 40, the child starts at 30 instead.
        starts[slot] = next + (stretch - lengthOf(slot)) / 2;
        nextChild[slot] = next + (stretch - ofChildren[slot]) / 2;
        next += stretch;
    }
    return starts;
}

std::vector<std::uint32_t> TreeLayout::Search(const std::function<bool(const NoxMathBox2D&)>& matters) const {
    const auto stretchMatters = [&](double from, double to) {
        NoxMathPoint2D low = _bounds.GetLow();
        NoxMathPoint2D high = _bounds.GetHigh();
        low[_axis] = from;
        high[_axis] = to;
        return matters({low, high});
    };
    std::vector<std::uint32_t> found;
    if (_places.empty() || !matters(_bounds)) {
        return found;
    }
    for (const std::vector<std::uint32_t>& lane : _lanes) {
        // Skips the nodes that end before the area. The tested stretch grows from node to node, so
        // once it matters it goes on mattering, as a binary search needs.
        const auto first = std::partition_point(lane.begin(), lane.end(), [&](std::uint32_t slot) {
            return !stretchMatters(_bounds.GetLow()[_axis], _places[slot].GetBox().GetHigh()[_axis]);
        });
        const auto last = std::partition_point(first, lane.end(), [&](std::uint32_t slot) {
            return stretchMatters(_places[slot].corner[_axis], _bounds.GetHigh()[_axis]);
        });
        // Widened by one node on each side: positions 3 to 5 become 2 to 6. If the area falls into
        // a gap, first equals last and the two neighbours are still found.
        found.insert(found.end(), first == lane.begin() ? first : first - 1, last == lane.end() ? last : last + 1);
    }
    return found;
}

} // namespace nox
