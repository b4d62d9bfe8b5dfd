// How a graph viewer takes the mouse.

#include "Nox2DViewpoint.h"
#include "NoxDlgDragAndDrop.h"
#include "NoxGraphNotifications.h"
#include "NoxGraphViewer.h"
#include "NoxNavigController.h"
#include "NoxPathElement.h"
#include "NoxPick.h"
#include "NoxVisContextualManager.h"
#include "Tree.h"
#include "TreeView.h"

#include <utility>

namespace {

NoxHandle<NoxGraphViewerEvent> MakeEvent(NoxGraphViewer& graph, NoxMouseEvent& mouse, NoxGraphNode* node) {
    auto event = NoxNew<NoxGraphViewerEvent>(graph.getAssociatedViewer(), graph.getViewpoint(), &mouse);
    event->SetGraphElement(node);
    return event;
}

template <class Gesture>
void Emit(NoxGraphViewer& graph, const NoxHandle<NoxGraphViewerEvent>& event) {
    graph.SendNotification(&graph, NoxNew<Gesture>(*event).get());
}

template <class Gesture>
void Emit(NoxGraphViewer& graph, NoxMouseEvent& mouse, NoxGraphNode* node) {
    Emit<Gesture>(graph, MakeEvent(graph, mouse, node));
}

// The help starts as the first line of the node's text, and an extension may change it in place.
// The result of ModifyShortHelp is not looked at: whatever text it leaves is shown.
NoxUnicodeString GetShortHelp(const NoxGraphNode& node) {
    NoxUnicodeString help = node.firstLine();
    if (const auto modify = NoxQuery<NoxINavigModify>(node.GetComponent())) {
        modify->ModifyShortHelp(help);
    }
    return help;
}

} // namespace

/// Null on an expander too.
NoxHandle<NoxGraphNode> NoxGraphViewer::PickNode(const NoxMouseEvent& mouse) {
    const nox::TreeView::Hit hit = _view->Pick(mouse.GetPixel());
    return hit.node && !hit.onExpander ? &hit.node->GetGraphNode() : nullptr;
}

bool NoxGraphViewer::HasItemAt(NoxPixel pixel) {
    return _view->Pick(pixel).node != nullptr;
}

// The main viewpoint counts as background over its whole surface, but any other viewpoint only
// where the view covers the pixel.
bool NoxGraphViewer::HasBackgroundAt(NoxPixel pixel) {
    return IsViewpointShown() && (getViewpoint() == _viewer->GetMainViewpoint() || _view->Covers(pixel));
}

void NoxGraphViewer::OnPress(NoxMouseEvent& mouse) {
    // Preselection would hide that the object is now selected.
    OnLeave(mouse);
    const nox::TreeView::Hit hit = _view->Pick(mouse.GetPixel());
    const NoxINavigElement_var element = NoxQuery<NoxINavigElement>(hit.node);
    // A press on an expander leaves this false, so the drag and the release that follow send
    // nothing.
    _input.holdsNode = element && !hit.onExpander;
    if (_input.holdsNode) {
        // Made before ProcessAfterSelect, which may change the tree. NoxActivate and
        // NoxBeginManipulate then both carry the node that was pressed, whatever lies under the
        // mouse by then.
        const NoxHandle<NoxGraphViewerEvent> event = MakeEvent(*this, mouse, &hit.node->GetGraphNode());
        element->ProcessAfterSelect();
        Emit<NoxActivate>(*this, event);
        Emit<NoxBeginManipulate>(*this, event);
    } else if (element) {
        hit.node->SetDriven(false);
        element->ProcessAfterExpand();
    }
}

// The node sent is the one now under the mouse, not the one pressed: it may be another node, or
// null over the background or an expander.
void NoxGraphViewer::OnDrag(NoxMouseEvent& mouse) {
    if (_input.holdsNode) {
        Emit<NoxManipulate>(*this, mouse, PickNode(mouse).get());
    }
}

void NoxGraphViewer::OnRelease(NoxMouseEvent& mouse) {
    // The flag is cleared before the notification goes out, so each press on a node gets at most
    // one NoxEndManipulate.
    if (std::exchange(_input.holdsNode, false)) {
        Emit<NoxEndManipulate>(*this, mouse, PickNode(mouse).get());
    }
}

void NoxGraphViewer::OnDoubleClick(NoxMouseEvent& mouse) {
    // The handle keeps the node for NoxEdit even if ProcessAfterAction drops it from the tree.
    if (const NoxHandle<NoxGraphNode> node = PickNode(mouse)) {
        NoxQuery<NoxINavigElement>(node->GetComponent())->ProcessAfterAction();
        Emit<NoxEdit>(*this, mouse, node.get());
    }
}

// Staying on one node sends NoxMove only. Going from node A to node B sends NoxEndPreactivate for
// A first, then NoxPreactivate for B; going to the background sends just the first of these.
void NoxGraphViewer::OnHover(NoxMouseEvent& mouse) {
    const NoxHandle<NoxGraphNode> node = PickNode(mouse);
    if (node && node == _input.hovered) {
        Emit<NoxMove>(*this, mouse, node.get());
        return;
    }
    OnLeave(mouse);
    if (!node || !_viewer) {
        return;
    }
    _input.hovered = node;
    _viewer->SetShortHelp(GetShortHelp(*node));
    const auto gesture = NoxNew<NoxPreactivate>(*MakeEvent(*this, mouse, node.get()));
    if (const NoxNavigController* const controller = _tree->GetController(); controller && controller->GetPSO()) {
        // The path comes from whoever answers the gesture, and may be null. Both the path and the
        // set are kept, because the controller may be given another set before the mouse leaves,
        // and the path must go out of the set that it went into.
        _input.preselected = SendObject<NoxPathElement>(gesture.get());
        _input.preselection = controller->GetPSO();
        if (_input.preselected) {
            _input.preselection->AddElement(_input.preselected.get());
        }
    }
    // Sent after the set was filled, so a receiver of NoxPreactivate already finds the path there.
    SendNotification(this, gesture.get());
}

void NoxGraphViewer::OnLeave(NoxMouseEvent& mouse) {
    // Emptied first, so that a call made again from one of the steps below finds nothing left to
    // end.
    if (const NoxHandle<NoxGraphNode> node = std::exchange(_input.hovered, nullptr)) {
        WithdrawPreselection();
        if (_viewer) {
            _viewer->SetShortHelp({});
        }
        Emit<NoxEndPreactivate>(*this, mouse, node.get());
    }
}

// Does nothing when no path was added, so it can be called at any time; the death of the viewer
// calls it without a mouse event.
void NoxGraphViewer::WithdrawPreselection() {
    const NoxBaseUnknown_var path = std::exchange(_input.preselected, nullptr);
    if (path && _input.preselection) {
        _input.preselection->RemoveElement(path.get());
    }
}

void NoxGraphViewer::OnMenuOpened(NoxMouseEvent& mouse, NoxDlgContextualMenu& menu) {
    NoxVisContextualManager& manager = *NoxVisContextualManager::GetContextualManager();
    // Kept until the menu closes, because the mouse may be elsewhere by then and NoxEndContext
    // must name the same node.
    _input.menuNode = PickNode(mouse);
    if (_input.menuNode) {
        const auto context = NoxNew<NoxContext>(*MakeEvent(*this, mouse, _input.menuNode.get()));
        context->SetContextualMenu(&menu);
        // The manager gets its selection before the notification is sent, so that those who react
        // to NoxContext can already read it. On the background the selection is emptied, or the
        // menu would still act on the previous node.
        manager.SetSelection(SendObject<NoxPathElement>(context.get()));
        SendNotification(this, context.get());
    } else {
        manager.SetSelection(nullptr);
        NoxGraphContextNotification request(NoxGraphContextNotification::Context::Background, &menu);
        SendLocalNotification(this, &request);
    }
}

void NoxGraphViewer::OnMenuClosed(NoxMouseEvent& mouse) {
    if (const NoxHandle<NoxGraphNode> node = std::exchange(_input.menuNode, nullptr)) {
        Emit<NoxEndContext>(*this, mouse, node.get());
    }
}

// False means that the trap was not used: the viewpoint is hidden, the rule is neither of the two
// handled here, or no node was caught.
bool NoxGraphViewer::OnTrap(NoxMouseEvent& mouse, const NoxTrap& trap) {
    if (!IsViewpointShown() || (trap.rule != NoxTrapRule::Inside && trap.rule != NoxTrapRule::Intersecting)) {
        return false;
    }
    // Only the box around the outline counts. A triangle with corners (0,0), (10,0) and (5,8)
    // catches nodes as the box from (0,0) to (10,8) would.
    NoxMathBox2D area;
    for (const NoxMathPoint2D& corner : trap.outline) {
        area.AddInside(corner);
    }
    std::vector<NoxHandle<NoxGraphNode>> nodes = _view->PickArea(area, trap.rule == NoxTrapRule::Intersecting);
    if (nodes.empty()) {
        return false;
    }
    SendNotification(this, NoxNew<NoxGraphMultiSel>(*MakeEvent(*this, mouse, nullptr), std::move(nodes)).get());
    return true;
}

// An enter step becomes NoxBeginPreDrop and a drop becomes NoxDrop; a step of any other type
// becomes NoxPreDrop. The node is null when the mouse is over none.
void NoxGraphViewer::OnDragAndDrop(NoxMouseEvent& mouse, NoxDlgDragNotification& step) {
    const NoxHandle<NoxGraphViewerEvent> event = MakeEvent(*this, mouse, PickNode(mouse).get());
    event->SetBasicNotification(&step);
    if (NoxCast<NoxDlgDragEnterNotification>(&step)) {
        Emit<NoxBeginPreDrop>(*this, event);
    } else if (NoxCast<NoxDlgDropNotification>(&step)) {
        Emit<NoxDrop>(*this, event);
    } else {
        Emit<NoxPreDrop>(*this, event);
    }
}
