/*
 * Ties a viewer to a tree of nodes and to the view that lays them out and draws them, and hands
 * each request to one of the two. Changes of style or nodes make the layout invalid and ask for a
 * redraw. While updates are locked, redraws, marks and the node to reveal are only noted, and the
 * last unlock carries them out.
 */
#include "NoxGraphViewer.h"

#include "Nox2DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxCheck.h"
#include "NoxInteraction.h"
#include "NoxPathElement.h"
#include "NoxSupport.h"
#include "NoxViewerEvent.h"
#include "Tree.h"
#include "TreeView.h"

#include <utility>

NoxGraphViewer::NoxGraphViewer(NoxViewer* viewer, const NoxString& name, Nox2DViewpoint* viewpoint)
    : NoxViewerPane(viewer, name), _viewer(viewer),
      _viewpoint(viewpoint || !viewer ? viewpoint : viewer->GetMain2DViewpoint()), _tree(NoxNew<nox::Tree>(*this)),
      _view(std::make_unique<nox::TreeView>(*this)) {
    if (viewer) {
        viewer->SetPane(this);
        viewer->SetOverviewViewpoint(getViewpoint());
        AddCallback(this, &viewer->GetSupport(), NoxSupport::GRAPHICWINDOW_RESIZE, [this] { _view->OnResize(); });
        // The objects are let go with the viewer, and not only once this command's turn comes.
        AddCallback(this, viewer, NoxCommand::Delete(), [this] { _tree->Abandon(); });
    }
}

NoxGraphViewer::~NoxGraphViewer() {
    _tree->Abandon();
}

void NoxGraphViewer::LogicalDeath() {
    // No mouse event need follow the death, so the path is taken out of the preselected set here,
    // or it would stay there.
    WithdrawPreselection();
    _tree->Abandon();
    _view->GetRep().Destroy();
    doLayout();
    NoxViewerPane::LogicalDeath();
}

// The tree is asked too, so this turns false when the tree no longer has its graph viewer, even if
// the support still shows the viewpoint.
bool NoxGraphViewer::IsViewpointShown() const {
    return _viewer && _viewpoint && _tree->GetGraphViewer() && _viewer->GetSupport().HasViewpoint(*_viewpoint.get());
}

NoxINavigContainer& NoxGraphViewer::GetContainer() const {
    return *_tree;
}

NoxBaseUnknown& NoxGraphViewer::GetDrawing() const {
    return _view->GetRep();
}

std::vector<NoxGraphNode*> NoxGraphViewer::GetRootNodes() const {
    return _tree->GetRootElements();
}

// The layout.

template <class Value>
void NoxGraphViewer::SetStyle(Value nox::TreeStyle::*field, Value value) {
    // Works on a copy, so that the view can compare it with the style in use; setting the value
    // already held costs no layout.
    nox::TreeStyle style = _view->GetStyle();
    style.*field = value;
    if (_view->SetStyle(style)) {
        doLayout();
    }
}

NoxGraphLayout NoxGraphViewer::GetLayout() const {
    return _view->GetStyle().layout;
}

void NoxGraphViewer::SetLayout(NoxGraphLayout layout) {
    SetStyle(&nox::TreeStyle::layout, layout);
}

bool NoxGraphViewer::HasSquareArcs() const {
    return _view->GetStyle().squareArcs;
}

void NoxGraphViewer::SetSquareArcs(bool square) {
    SetStyle(&nox::TreeStyle::squareArcs, square);
}

int NoxGraphViewer::getTextMaxLength() const {
    return _view->GetStyle().textLimit;
}

void NoxGraphViewer::setTextMaxLength(int characters) {
    SetStyle(&nox::TreeStyle::textLimit, characters);
}

std::string NoxGraphViewer::GetShownText(const NoxGraphNode& node) const {
    return std::string(_view->GetStyle().Shorten(node).View());
}

int NoxGraphViewer::getWidthMargin() const {
    return _view->GetStyle().margin;
}

void NoxGraphViewer::setWidthMargin(int margin) {
    SetStyle(&nox::TreeStyle::margin, margin);
}

void NoxGraphViewer::doLayout() {
    // Only marks the layout as out of date, so several calls under a lock lead to one deferred
    // redraw.
    _view->Invalidate();
    Redraw();
}

void NoxGraphViewer::update() {
    doLayout();
}

std::uint64_t NoxGraphViewer::GetLayoutCount() const {
    return _view->GetLayoutCount();
}

// What waits for the last unlock.

void NoxGraphViewer::LockUpdate() {
    ++_lockDepth;
}

void NoxGraphViewer::UnlockUpdate() {
    // An unlock without a lock fails the check and leaves the depth at 0. With two locks, the
    // first unlock brings the depth from 2 to 1 and returns; the second goes on.
    if (!NOX_CHECK(_lockDepth > 0) || --_lockDepth > 0) {
        return;
    }
    MoveMarks();
    // Taken out before use. The depth is 0 by now, so makeVisible acts at once instead of noting
    // the node again.
    if (const NoxHandle<NoxGraphNode> node = std::exchange(_deferred.nodeToShow, nullptr)) {
        makeVisible(*node, _deferred.centered);
    }
    if (std::exchange(_deferred.redraw, false)) {
        Redraw();
    }
}

void NoxGraphViewer::Redraw() {
    if (_lockDepth > 0) {
        _deferred.redraw = true;
    } else if (_viewer) {
        _viewer->Draw();
    }
}

void NoxGraphViewer::OnNodesChanged() {
    doLayout();
    // A mark request already waiting is kept; a new one is made only while highlighting is active.
    _deferred.marks = _deferred.marks || _highlightActive;
    if (_lockDepth == 0) {
        MoveMarks();
    }
}

/// Marking anew costs the whole selection, so it is done once for all the changes of an interaction.
void NoxGraphViewer::MoveMarks() {
    const auto markAnew = [this] {
        // The lock is tested first, so under a lock the request is not used up and the last unlock
        // finds it.
        if (_lockDepth == 0 && std::exchange(_deferred.marks, false) && _highlightActive) {
            ActivateHighlight(false);
            ActivateHighlight(true);
        }
    };
    if (!NoxInteraction::IsOpen()) {
        // Of three changes in one interaction, the first schedules the marking and the other two
        // find it scheduled, so it runs once.
        markAnew();
    } else if (_deferred.marks && !std::exchange(_deferred.marksScheduled, true)) {
        NoxInteraction::AtEnd(NoxInteraction::Phase::Changes, *this, [this, markAnew] {
            // Cleared before marking, so that a change made from here on can schedule again.
            _deferred.marksScheduled = false;
            markAnew();
        });
    }
}

// What is in view.

void NoxGraphViewer::makeVisible(NoxGraphNode& node, bool centered) {
    if (_lockDepth > 0) {
        // One node is kept: a later call under the same lock replaces both the node and the
        // centering.
        _deferred.nodeToShow = &node;
        _deferred.centered = centered;
    } else {
        _view->Reveal(node, centered);
        Redraw();
    }
}

void NoxGraphViewer::ReframeGraph() {
    _view->Reframe();
    Redraw();
}

double NoxGraphViewer::GetZoom() const {
    // Without a viewpoint the zoom reads as 1, the neutral factor.
    return _viewpoint ? _viewpoint->GetZoom() : 1;
}

void NoxGraphViewer::SetZoom(double zoom) {
    _view->SetZoom(zoom);
    Redraw();
}

std::optional<NoxPixel> NoxGraphViewer::GetNodePixel(const NoxGraphNode& node) const {
    // The flag chooses the target: false aims at the node itself, true at its expander.
    return _view->Aim(node, false);
}

std::optional<NoxPixel> NoxGraphViewer::GetExpanderPixel(const NoxGraphNode& node) const {
    return _view->Aim(node, true);
}

bool NoxGraphViewer::GetOverviewVisibility() const {
    return _viewer && _viewer->GetOverviewVisibility();
}

void NoxGraphViewer::SetOverviewVisibility(bool on) {
    if (_viewer) {
        _viewer->SetOverviewVisibility(on);
    }
}

// Marks and looks.

void NoxGraphViewer::ActivateHighlight(bool on) {
    _highlightActive = on;
}

std::vector<NoxIGraphNode_var> NoxGraphViewer::GetMarkedNodes(NoxNodeMark bit) const {
    return _tree->GetMarkedNodes(bit);
}

void NoxGraphViewer::SetActiveObject(NoxBaseUnknown* object) {
    _activeObject = object;
    // A redraw is enough, since the active object does not make the layout invalid.
    Redraw();
}

void NoxGraphViewer::SetBackgroundColor(const NoxBackgroundColor& color) {
    if (_viewer) {
        _viewer->SetBackgroundColor(color);
    }
}

NoxHandle<NoxBaseUnknown> NoxGraphViewer::SendCommandSpecificObject(const char* className,
                                                                    NoxNotification* notification) {
    return NoxViewerEvent::FindObject(className, notification);
}
