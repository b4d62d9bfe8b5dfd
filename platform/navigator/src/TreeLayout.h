#pragma once

#include "NoxGraphViewer.h"
#include "NoxMathBox.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class NoxGRNode;

namespace nox {

struct TreeStyle {
    NoxGraphLayout layout = NoxGraphLayout::HorizontalIndented;
    bool squareArcs = true;
    int textLimit = NoxGraphViewer::kNoTextLimit;
    int margin = 12;

    bool operator==(const TreeStyle&) const = default;

    NoxUnicodeString Shorten(const NoxGraphNode& node) const;
};

/// Where the nodes lie: in pixels at zoom 1, from the top left of the drawing, y downwards. It points to the nodes, so
/// it is good only until the tree changes.
class TreeLayout {
public:
    // A node is an expander, an icon and a label, from left to right.
    static constexpr double kNodeHeight = 18;
    static constexpr double kExpanderWidth = 16;
    static constexpr double kIconWidth = 16;
    static constexpr double kLabelPadding = 3;

    static constexpr std::uint32_t kNoSlot = UINT32_MAX;

    struct Place {
        NoxGRNode* node;
        NoxMathPoint2D corner;
        double width;
        /// Slots. A node that has several fathers lies under the first.
        std::uint32_t father = kNoSlot;
        std::uint32_t firstChild = kNoSlot;
        std::uint32_t lastChild = kNoSlot;
        std::uint32_t depth = 0;

        NoxMathBox2D GetBox() const { return GetStrip(0, width); }
        NoxMathBox2D GetExpanderBox() const { return GetStrip(0, kExpanderWidth); }
        NoxMathBox2D GetIconBox() const { return GetStrip(kExpanderWidth, kExpanderWidth + kIconWidth); }
        NoxMathBox2D GetLabelBox() const { return GetStrip(kExpanderWidth + kIconWidth, width); }
        /// The icon and the label.
        NoxMathBox2D GetBodyBox() const { return GetStrip(kExpanderWidth, width); }

    private:
        NoxMathBox2D GetStrip(double left, double right) const {
            return {{corner.x + left, corner.y}, {corner.x + right, corner.y + kNodeHeight}};
        }
    };

    TreeLayout(std::span<NoxGraphNode* const> roots, const TreeStyle& style);

    const Place& operator[](std::uint32_t slot) const { return _places[slot]; }
    const NoxMathBox2D& GetBounds() const { return _bounds; }

    /// The slots of the nodes in the rows (or columns) that matter, and of their neighbours on either side, whose arcs
    /// may cross those rows. A binary search: whatever holds a box that matters must matter too.
    std::vector<std::uint32_t> Search(const std::function<bool(const NoxMathBox2D&)>& matters) const;

private:
    void Gather(std::span<NoxGraphNode* const> roots, const TreeStyle& style);
    void Indent(bool upwards);
    void Center();
    std::vector<double> SpreadAlongLanes() const;

    /// Each father comes before its descendants.
    std::vector<Place> _places;
    /// The nodes of a lane follow each other along the axis, without overlap.
    std::vector<std::vector<std::uint32_t>> _lanes;
    int _axis;
    NoxMathBox2D _bounds;
};

} // namespace nox
