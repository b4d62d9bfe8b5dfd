/*
 * Turns the written name of a tree node into a mouse click on it. A name with a colon picks a
 * dialog's tree and is matched by titles; one without is resolved to a model path and followed
 * through the tree of the current window. Either way the node becomes a graph node and then a
 * pixel, and the click goes to the viewer that shows the tree. A lookup that finds nothing throws
 * HostError, so no click follows.
 */
#include "HostError.h"
#include "NoxFrmWindow.h"
#include "NoxGraphViewer.h"
#include "NoxIWindowWithGraph.h"
#include "NoxNavigBox.h"
#include "NoxNavigController.h"
#include "NoxNavigViewer.h"
#include "Require.h"
#include "User.h"
#include "Words.h"

#include <algorithm>

namespace orbex {
namespace {

NoxViewerMouse GetMouse(const NoxGraphViewer& tree) {
    return tree.getAssociatedViewer()->GetMouse();
}

NoxGraphNode& GetGraphNode(const NoxIGraphNode_var& node) {
    // The node must not be null; GetNode keeps to that by throwing instead.
    return NoxQuery<NoxImplNode>(node)->GetGraphNode();
}

/// Scrolls first if it has to, as a user would.
NoxPixel Reach(NoxGraphViewer& tree, NoxGraphNode& node, bool expander, std::string_view names) {
    // Looked up afresh at each call, since scrolling changes where a node lies.
    const auto find = [&] { return expander ? tree.GetExpanderPixel(node) : tree.GetNodePixel(node); };
    if (!find()) {
        tree.makeVisible(node);
    }
    if (const std::optional<NoxPixel> pixel = find()) {
        return *pixel;
    }
    // An expander that has no pixel even after scrolling is taken to be absent, hence the
    // different message.
    throw HostError(Quote(names) + (expander ? " has nothing to expand" : " is out of reach in the tree"));
}

/// Where a dialog's tree is named before the titles of its nodes.
constexpr char kTreeSeparator = ':';

/// The node whose titles, from the root down, are those of `titles`.
NoxIGraphNode_var FindByTitles(const std::vector<NoxGraphNode*>& roots, std::string_view titles) {
    std::span<NoxGraphNode* const> level = roots;
    NoxGraphNode* found = nullptr;
    // The bound is inclusive so that the text after a final slash counts as a title: for "A/"
    // start is 0, then 2, and the second title is empty. "A/B" gives A and B, and ends with start
    // at 4, past the size of 3.
    for (std::size_t start = 0; start <= titles.size();) {
        const std::size_t end = std::min(titles.find('/', start), titles.size());
        const std::string_view title = titles.substr(start, end - start);
        start = end + 1;
        // Of siblings with equal titles the first is taken.
        const auto match = std::find_if(level.begin(), level.end(),
                                        [&](const NoxGraphNode* node) { return node->firstLine() == title; });
        if (match == level.end()) {
            return nullptr;
        }
        found = *match;
        level = found->GetChildren();
    }
    return found ? NoxQuery<NoxIGraphNode>(found->GetComponent()) : nullptr;
}

} // namespace

NoxGraphViewer& User::GetTree(std::string_view viewer) {
    const NoxDialog* const widget = NoxDialog::FindWidget(viewer);
    for (NoxNavigController* const controller : NoxNavigController::GetControllers()) {
        NoxGraphViewer* const tree = controller->GetGraphViewer();
        // The widget is tested too, so that an unknown name cannot match a tree without an
        // associated viewer.
        if (widget && tree && tree->getAssociatedViewer() == widget) {
            return *tree;
        }
    }
    throw HostError("there is no tree in " + Quote(viewer));
}

NoxGraphViewer& User::GetTreeOf(std::string_view names) const {
    const std::size_t separator = names.find(kTreeSeparator);
    // "Panel:Root/Leaf" gives the tree in Panel. The first colon separates, so titles may hold
    // further ones.
    return separator == std::string_view::npos ? GetTree() : GetTree(names.substr(0, separator));
}

NoxGraphViewer& User::GetTree() const {
    const auto window = NoxQuery<NoxIWindowWithGraph>(&GetWindow());
    const NoxNavigBox* const box = window ? window->GetNavigBox() : nullptr;
    NoxGraphViewer* const tree = box ? box->GetGraphViewer() : nullptr;
    if (!tree || !tree->IsViewpointShown() || !tree->getAssociatedViewer()->IsShown()) {
        throw HostError("the current window shows no tree");
    }
    return *tree;
}

NoxIGraphNode_var User::GetNode(std::string_view names) const {
    if (const std::size_t separator = names.find(kTreeSeparator); separator != std::string_view::npos) {
        NoxIGraphNode_var node = FindByTitles(GetTreeOf(names).GetRootNodes(), names.substr(separator + 1));
        if (!node) {
            throw HostError(Quote(names) + " has no node: its branch is collapsed, or no node has that title");
        }
        return node;
    }
    const NoxHandle<NoxPathElement> path = GetPath(names);
    const std::vector<NoxGraphNode*> roots = GetTree().GetRootNodes();
    NoxIGraphNode_var node = roots.empty() ? nullptr : NoxQuery<NoxIGraphNode>(roots.front()->GetComponent());
    // Element 0 stands for the root taken above, so a path of three elements needs FindChild for 1
    // and 2. The first missing child ends the walk with null.
    for (int i = 1; node && i < path->GetSize(); ++i) {
        node = node->FindChild(*(*path)[i]);
    }
    if (!node) {
        throw HostError(Quote(names) + " has no node: its branch is collapsed");
    }
    return node;
}

NoxPixel User::GetNodePixel(std::string_view names) const {
    return Reach(GetTreeOf(names), GetGraphNode(GetNode(names)), false, names);
}

void User::ClickNode(std::string_view names, NoxModifiers modifiers) {
    Require(GetMouse(GetTreeOf(names)).Click(GetNodePixel(names), modifiers));
}

void User::RightClickNode(std::string_view names, NoxModifiers modifiers) {
    Require(GetMouse(GetTreeOf(names)).RightClick(GetNodePixel(names), modifiers));
}

void User::ExpandNode(std::string_view names, bool expanded) {
    // A click on the expander toggles it, so a node already in the wanted state is left alone.
    if (const NoxIGraphNode_var node = GetNode(names); node->IsExpanded() != expanded) {
        NoxGraphViewer& tree = GetTreeOf(names);
        Require(GetMouse(tree).Click(Reach(tree, GetGraphNode(node), true, names)));
    }
}

} // namespace orbex
