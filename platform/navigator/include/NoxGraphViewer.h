#pragma once

#include "NoxGraphNode.h"
#include "NoxIGraphNode.h"
#include "NoxINavigContainer.h"
#include "NoxViewer.h"
#include "NoxViewerPane.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Nox2DViewpoint;
class NoxPSO;

namespace nox {
class Tree;
class TreeView;
struct TreeStyle;
} // namespace nox

enum class NoxGraphLayout { HorizontalIndented, HorizontalUp, HorizontalCentered, VerticalCentered };

/// What a graph viewer only keeps, for those who read it back.
struct NoxGraphOptions {
    struct Clipping {
        float top = 0;
        float bottom = 0;
        bool on = false;
    };

    int gravity = 0;
    int makeVisibleMode = 0;
    int ascensorMode = 0;
    int ascensorStyle = 0;
    int ascensorPosition = 1;
    Clipping clipping;
    bool packed = false;
    bool anchored = false;
    bool bounded = false;
    bool backgroundVisible = false;
    bool zoomFollowsSettings = false;
    bool autoScroll = true;
    bool displayGeometry = false;
    bool arcSelection = false;
};

/// Shows a tree in a viewer, alone or over the geometry, for as long as its viewpoint is added to that viewer.
///
/// The tree never selects. It sends the gestures that NoxViewerMouse lists, with a NoxGraphViewerEvent as their data,
/// to its fathers and then to the active command; a subclass turns their nodes into paths. The node under the pointer
/// is in the controller's preselected set. A click on an expander only toggles its node.
class NOX_API NoxGraphViewer : public NoxViewerPane {
    NOX_CLASS(NoxGraphViewer, NoxViewerPane);

    static constexpr int kNoTextLimit = -1;

    /// The viewer is its father. Without a viewpoint it draws in the viewer's main 2D one.
    NoxGraphViewer(NoxViewer* viewer, const NoxString& name, Nox2DViewpoint* viewpoint = nullptr);
    ~NoxGraphViewer() override;

    /// Null once they are gone.
    NoxViewer* getAssociatedViewer() const { return _viewer.get(); }
    Nox2DViewpoint* getViewpoint() const { return _viewpoint.get(); }
    bool IsViewpointShown() const;

    NoxINavigContainer& GetContainer() const;
    /// Holds the whole tree, whatever part of it is in view.
    NoxBaseUnknown& GetDrawing() const;
    std::vector<NoxGraphNode*> GetRootNodes() const;

    // The layout. It is computed only when a picture, a pick or makeVisible needs it.

    NoxGraphLayout GetLayout() const;
    void setHorizontalIndented() { SetLayout(NoxGraphLayout::HorizontalIndented); }
    void setHorizontalUp() { SetLayout(NoxGraphLayout::HorizontalUp); }
    void setHorizontalCentered() { SetLayout(NoxGraphLayout::HorizontalCentered); }
    void setVerticalCentered() { SetLayout(NoxGraphLayout::VerticalCentered); }

    bool HasSquareArcs() const;
    void setWithSquareArc() { SetSquareArcs(true); }
    void setWithoutSquareArc() { SetSquareArcs(false); }

    int getTextMaxLength() const;
    void setTextMaxLength(int characters);
    /// The node's first line as it is drawn.
    std::string GetShownText(const NoxGraphNode& node) const;

    /// Pixels to the left of the tree.
    int getWidthMargin() const;
    void setWidthMargin(int margin);

    void doLayout();
    void update();
    std::uint64_t GetLayoutCount() const;

    /// Locks nest. Redraws, scrolling and the moving of marks wait for the last unlock.
    void LockUpdate();
    void UnlockUpdate();

    // What is in view.

    /// Scrolls no further than needed, or so that the node is in the middle.
    void makeVisible(NoxGraphNode& node, bool centered = false);
    /// Goes back to the top, and shrinks the tree until it fits or can hardly be read.
    void ReframeGraph();
    double GetZoom() const;
    void SetZoom(double zoom);

    /// Where a click reaches the node, or its expander. Nothing when that is out of view or does not exist.
    std::optional<NoxPixel> GetNodePixel(const NoxGraphNode& node) const;
    std::optional<NoxPixel> GetExpanderPixel(const NoxGraphNode& node) const;

    // Marks and looks.

    /// On at first. The subclass that marks the nodes clears them when it goes off, and marks them anew when it is
    /// back.
    virtual void ActivateHighlight(bool on);
    bool IsHighlightActive() const { return _highlightActive; }
    /// The nodes that have that one bit. The cost is their number.
    std::vector<NoxIGraphNode_var> GetMarkedNodes(NoxNodeMark bit) const;

    /// While it is on, a new node has the show look of its object.
    bool GetShowMode() const { return _showMode; }
    void SetShowMode(bool on) { _showMode = on; }

    /// Its nodes are underlined. Null for none.
    void SetActiveObject(NoxBaseUnknown* object);
    NoxBaseUnknown* GetActiveObject() const { return _activeObject.get(); }

    /// That of the viewer.
    void SetBackgroundColor(const NoxBackgroundColor& color);

    const NoxGraphOptions& GetOptions() const { return _options; }
    void setGravity(int gravity) { _options.gravity = gravity; }
    void setPacked() { _options.packed = true; }
    void setAnchoredViewpoint(bool on) { _options.anchored = on; }
    void setBoundedViewpoint(bool on) { _options.bounded = on; }
    void setBackgroundVisibility(bool on) { _options.backgroundVisible = on; }
    void SetMakeVisibleMode(int mode) { _options.makeVisibleMode = mode; }
    void SetAscensorMode(int mode) { _options.ascensorMode = mode; }
    void SetAscensorStyle(int style) { _options.ascensorStyle = style; }
    void SetAscencorPosition(int position) { _options.ascensorPosition = position; }
    void SetL3Clipping(float top, float bottom, bool on) { _options.clipping = {top, bottom, on}; }
    void ManageZoomWithSettings() { _options.zoomFollowsSettings = true; }
    void SetAutoScrollMode(bool on) { _options.autoScroll = on; }
    void SetDisplayGeometryMode(bool on) { _options.displayGeometry = on; }
    void SetArcSelectionMode(bool on) { _options.arcSelection = on; }

    /// The viewer's overview, which shows the whole tree.
    bool GetOverviewVisibility() const;
    void SetOverviewVisibility(bool on);

    /// Answers for what a viewer's gestures carry, such as "NoxMouseEvent", but gives no path.
    NoxHandle<NoxBaseUnknown> SendCommandSpecificObject(const char* className, NoxNotification* notification) override;
    void LogicalDeath() override;

private:
    friend class nox::Tree;

    bool HasItemAt(NoxPixel pixel) override;
    bool HasBackgroundAt(NoxPixel pixel) override;
    void OnPress(NoxMouseEvent& mouse) override;
    void OnDrag(NoxMouseEvent& mouse) override;
    void OnRelease(NoxMouseEvent& mouse) override;
    void OnDoubleClick(NoxMouseEvent& mouse) override;
    void OnHover(NoxMouseEvent& mouse) override;
    void OnLeave(NoxMouseEvent& mouse) override;
    void OnMenuOpened(NoxMouseEvent& mouse, NoxDlgContextualMenu& menu) override;
    void OnMenuClosed(NoxMouseEvent& mouse) override;
    bool OnTrap(NoxMouseEvent& mouse, const NoxTrap& trap) override;
    void OnDragAndDrop(NoxMouseEvent& mouse, NoxDlgDragNotification& step) override;

    void SetLayout(NoxGraphLayout layout);
    void SetSquareArcs(bool square);
    template <class Value>
    void SetStyle(Value nox::TreeStyle::*field, Value value);
    void Redraw();
    void OnNodesChanged();
    void MoveMarks();
    NoxHandle<NoxGraphNode> PickNode(const NoxMouseEvent& mouse);
    void WithdrawPreselection();

    struct Input {
        NoxHandle<NoxGraphNode> hovered;
        NoxBaseUnknown_var preselected;
        NoxWeak<NoxPSO> preselection;
        NoxHandle<NoxGraphNode> menuNode;
        bool holdsNode = false;
    };

    struct Deferred {
        NoxHandle<NoxGraphNode> nodeToShow;
        bool centered = false;
        bool redraw = false;
        bool marks = false;
        bool marksScheduled = false;
    };

    NoxWeak<NoxViewer> _viewer;
    NoxWeak<Nox2DViewpoint> _viewpoint;
    NoxHandle<nox::Tree> _tree;
    std::unique_ptr<nox::TreeView> _view;
    Input _input;
    Deferred _deferred;
    NoxWeak<NoxBaseUnknown> _activeObject;
    NoxGraphOptions _options;
    int _lockDepth = 0;
    bool _highlightActive = true;
    bool _showMode = false;
};

/// Locks the updates of a graph viewer for a scope.
class NoxGraphUpdateLock {
public:
    explicit NoxGraphUpdateLock(NoxGraphViewer& graph) : _graph(&graph) { _graph->LockUpdate(); }
    NoxGraphUpdateLock(const NoxGraphUpdateLock&) = delete;
    NoxGraphUpdateLock& operator=(const NoxGraphUpdateLock&) = delete;
    ~NoxGraphUpdateLock() { _graph->UnlockUpdate(); }

private:
    NoxHandle<NoxGraphViewer> _graph;
};

/// An interface of the graph's container. It has one, so every name leads to the same.
template <class Interface>
NoxHandle<Interface> NoxGraphBindInterface(const NoxGraphViewer& graph, std::string_view /*containerName*/) {
    return NoxQuery<Interface>(&graph.GetContainer());
}
