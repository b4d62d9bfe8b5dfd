#pragma once

#include "NoxPixel.h"
#include "NoxRep.h"
#include "TreeLayout.h"

#include <optional>

namespace nox {

/// A tree's layout, its drawing, and the camera through which it is seen.
class TreeView {
public:
    struct Hit {
        NoxGRNode* node = nullptr;
        bool onExpander = false;
    };

    explicit TreeView(NoxGraphViewer& graph);
    ~TreeView();

    const TreeStyle& GetStyle() const { return _style; }
    /// False when it is the one in use.
    bool SetStyle(const TreeStyle& style);

    void Invalidate();
    const TreeLayout& GetLayout();
    std::uint64_t GetLayoutCount() const { return _layoutCount; }
    NoxRep& GetRep() const;

    Hit Pick(NoxPixel pixel);
    bool Covers(NoxPixel pixel);
    /// The nodes whose icon and label lie within a box of pixels, or only touch it.
    std::vector<NoxHandle<NoxGraphNode>> PickArea(const NoxMathBox2D& pixels, bool touching);
    /// A pixel in view on a node, or on its expander.
    std::optional<NoxPixel> Aim(const NoxGraphNode& element, bool atExpander);

    void Reveal(const NoxGraphNode& element, bool centered);
    void Reframe();
    /// Both keep the top left of the view where it is.
    void SetZoom(double zoom);
    void OnResize();

private:
    class Rep;

    bool HasCamera() const { return _graph.getAssociatedViewer() && _graph.getViewpoint(); }
    const TreeLayout::Place* FindPlace(const NoxGraphNode& element);
    NoxMathVector2D MeasureViewer() const;
    NoxMathPoint2D FromPixel(const NoxMathPoint2D& pixel) const;
    NoxMathBox2D GetWindow() const;
    void LookAt(const NoxMathPoint2D& topLeft, double zoom);

    NoxGraphViewer& _graph;
    TreeStyle _style;
    std::optional<TreeLayout> _layout;
    std::uint64_t _layoutCount = 0;
    NoxMathVector2D _viewerSize;
    NoxOwnedRep<Rep> _rep;
};

} // namespace nox
