/*
 * Ties the layout of a tree to the 2D camera of its graph viewer, and translates between pixels
 * and nodes in both directions. The layout is built on first demand and dropped by Invalidate, so
 * a Place pointer is good only until then. Pixels enter through FromPixel, and camera moves go
 * through LookAt, which puts a chosen layout point at the top left of the window. Both rely on
 * _viewerSize, so it has to be measured before either is used.
 */
#include "TreeView.h"

#include "Nox2DViewpoint.h"
#include "NoxGRNode.h"
#include "TreePainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nox {
namespace {

/// Between a node that was scrolled into view and the border.
constexpr double kClearance = 8;
/// A reframed tree gets no smaller.
constexpr double kLeastZoom = 0.5;

} // namespace

// Draws whatever layout the view has at that moment, building it if need be. Once abandoned it
// draws nothing and reports a default extent.
class TreeView::Rep final : public Nox2DRep {
public:
    explicit Rep(TreeView& view) : _view(&view) {}

    using NoxRep::InvalidateExtent;

    /// A print dialog may hold it for longer than the view lives.
    void Abandon() { _view = nullptr; }

    void DrawShading(NoxRender& render) override {
        if (_view) {
            PaintTree(render, _view->GetLayout(), _view->_graph);
        }
    }

private:
    NoxExtent ComputeExtent() const override { return _view ? ToExtent(_view->GetLayout().GetBounds()) : NoxExtent(); }

    TreeView* _view;
};

TreeView::TreeView(NoxGraphViewer& graph) : _graph(graph), _rep(NoxMakeRep<Rep>(*this)) {
    if (HasCamera()) {
        _graph.getViewpoint()->AddRep(*_rep);
        // LookAt computes the centre from this size, so it must be measured first.
        _viewerSize = MeasureViewer();
        LookAt({}, 1);
    }
}

TreeView::~TreeView() {
    _rep->Abandon();
}

NoxRep& TreeView::GetRep() const {
    return *_rep;
}

// A layout already built is left as it is; the new style counts from the next build after
// Invalidate.
bool TreeView::SetStyle(const TreeStyle& style) {
    const TreeStyle former = std::exchange(_style, style);
    // Another arrangement puts the nodes elsewhere, so the old scroll position means nothing and
    // the view returns to the origin. Other changes of style leave the camera alone.
    if (former.layout != style.layout && HasCamera()) {
        LookAt({}, _graph.GetZoom());
    }
    return former != style;
}

// Nothing is rebuilt here, so several calls in a row cost one build at the next GetLayout.
void TreeView::Invalidate() {
    _layout.reset();
    _rep->InvalidateExtent();
}

const TreeLayout& TreeView::GetLayout() {
    if (!_layout) {
        _layout.emplace(_graph.GetRootNodes(), _style);
        ++_layoutCount;
    }
    return *_layout;
}

const TreeLayout::Place* TreeView::FindPlace(const NoxGraphNode& element) {
    const NoxGRNode* const node = NoxGRNode::Of(element);
    // The slot of a node from another container would index a foreign layout.
    if (!node || !HasCamera() || node->GetContainer() != &_graph.GetContainer()) {
        return nullptr;
    }
    const TreeLayout& layout = GetLayout();
    return &layout[node->GetSlot()];
}

TreeView::Hit TreeView::Pick(NoxPixel pixel) {
    if (!_graph.IsViewpointShown()) {
        return {};
    }
    const NoxMathPoint2D point = FromPixel(pixel.GetCenter());
    const TreeLayout& layout = GetLayout();
    for (const std::uint32_t slot : layout.Search([&](const NoxMathBox2D& box) { return box.Contains(point); })) {
        const TreeLayout::Place& place = layout[slot];
        // A box found by the search may hold the point in neither its body nor its expander, and
        // then the search results are tried further. The expander area of a node that cannot open
        // is no hit.
        if (place.GetBodyBox().Contains(point)) {
            return {place.node, false};
        }
        if (place.GetExpanderBox().Contains(point) && place.node->CanOpen()) {
            return {place.node, true};
        }
    }
    return {};
}

bool TreeView::Covers(NoxPixel pixel) {
    return _graph.IsViewpointShown() && GetLayout().GetBounds().Contains(FromPixel(pixel.GetCenter()));
}

std::vector<NoxHandle<NoxGraphNode>> TreeView::PickArea(const NoxMathBox2D& pixels, bool touching) {
    const NoxMathBox2D area(FromPixel(pixels.GetLow()), FromPixel(pixels.GetHigh()));
    const TreeLayout& layout = GetLayout();
    std::vector<NoxHandle<NoxGraphNode>> nodes;
    // The search takes whole boxes, so the body is tested again: an area that crosses only an
    // expander picks nothing.
    for (const std::uint32_t slot : layout.Search([&](const NoxMathBox2D& box) { return box.Intersects(area); })) {
        const NoxMathBox2D body = layout[slot].GetBodyBox();
        if (touching ? area.Intersects(body) : area.Contains(body)) {
            nodes.emplace_back(&layout[slot].node->GetGraphNode());
        }
    }
    return nodes;
}

std::optional<NoxPixel> TreeView::Aim(const NoxGraphNode& element, bool atExpander) {
    const TreeLayout::Place* const place = _graph.IsViewpointShown() ? FindPlace(element) : nullptr;
    if (!place || (atExpander && !place->node->CanOpen())) {
        return std::nullopt;
    }
    const NoxMathPoint2D point = (atExpander ? place->GetExpanderBox() : place->GetIconBox()).GetCenter();
    // The centre itself must be in view; a node that merely peeps in has no pixel. Nothing is
    // scrolled here.
    if (!GetWindow().Contains(point)) {
        return std::nullopt;
    }
    return NoxPixel::Containing(
        _graph.getViewpoint()->ComputePixelFromModel(ToViewpoint(point), _viewerSize.x, _viewerSize.y));
}

void TreeView::Reveal(const NoxGraphNode& element, bool centered) {
    const TreeLayout::Place* const place = FindPlace(element);
    if (!place) {
        return;
    }
    NoxMathBox2D box = place->GetBox();
    box.Inflate(kClearance);
    const NoxMathBox2D window = GetWindow();
    NoxMathPoint2D topLeft = window.GetLow();
    for (int axis = 0; axis < 2; ++axis) {
        const double size = window.GetSize()[axis];
        if (centered) {
            // The furthest useful scroll. With a window of 200 and a tree ending at 1000 it is
            // 808, so a node centred at 950 gives 808 rather than 850, and one at 50 gives 0
            // rather than -50.
            const double last = GetLayout().GetBounds().GetHigh()[axis] + kClearance - size;
            topLeft[axis] = std::max(std::min(box.GetCenter()[axis] - size / 2, last), 0.0);
        }
        // Moves no further than needed: for a window from 0 to 200 and a box from 292 to 316 the
        // result is 116. The low edge is applied last, so it wins when the box is larger than the
        // window.
        topLeft[axis] = std::min(std::max(topLeft[axis], box.GetHigh()[axis] - size), box.GetLow()[axis]);
        topLeft[axis] = std::round(topLeft[axis]);
    }
    LookAt(topLeft, _graph.GetZoom());
}

void TreeView::Reframe() {
    if (!HasCamera()) {
        return;
    }
    const NoxMathBox2D& bounds = GetLayout().GetBounds();
    // The tree is measured from the origin to its high corner. A viewer of 400 by 200 and a tree
    // ending at 492, 192 give the smaller of 0.8 and 1. The clamp below never enlarges a small
    // tree.
    const double fit = bounds.IsEmpty() ? 1
                                        : std::min(_viewerSize.x / (bounds.GetHigh().x + kClearance),
                                                   _viewerSize.y / (bounds.GetHigh().y + kClearance));
    LookAt({}, std::clamp(fit, kLeastZoom, 1.0));
}

void TreeView::SetZoom(double zoom) {
    if (HasCamera()) {
        LookAt(GetWindow().GetLow(), zoom);
    }
}

void TreeView::OnResize() {
    if (HasCamera()) {
        // Must be read before the new size is stored, since the camera was placed for the old one.
        const NoxMathPoint2D topLeft = GetWindow().GetLow();
        _viewerSize = MeasureViewer();
        LookAt(topLeft, _graph.GetZoom());
    }
}

NoxMathVector2D TreeView::MeasureViewer() const {
    const auto [width, height] = _graph.getAssociatedViewer()->GetGraphicSize();
    return NoxMathVector2D(width, height);
}

NoxMathPoint2D TreeView::FromPixel(const NoxMathPoint2D& pixel) const {
    return ToLayout(_graph.getViewpoint()->ComputeModelFromPixel(pixel, _viewerSize.x, _viewerSize.y));
}

// In layout units, so 400 pixels at zoom 2 span 200.
NoxMathBox2D TreeView::GetWindow() const {
    return {FromPixel({}), FromPixel({_viewerSize.x, _viewerSize.y})};
}

void TreeView::LookAt(const NoxMathPoint2D& topLeft, double zoom) {
    // The camera wants the centre. For a 400 by 200 viewer at zoom 0.5 that lies 400 and 200 units
    // from the top left.
    _graph.getViewpoint()->Set(ToViewpoint(topLeft + _viewerSize / (2 * zoom)), zoom);
}

} // namespace nox
