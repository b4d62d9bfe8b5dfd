#include "HostError.h"
#include "NoxFrmWindow.h"
#include "NoxGraphViewer.h"
#include "NoxIWindowWithGraph.h"
#include "NoxNavigBox.h"
#include "NoxNavigViewer.h"
#include "Require.h"
#include "User.h"
#include "Words.h"

namespace orbex {
namespace {

NoxViewerMouse GetMouse(const NoxGraphViewer& tree) {
    return tree.getAssociatedViewer()->GetMouse();
}

NoxGraphNode& GetGraphNode(const NoxIGraphNode_var& node) {
    return NoxQuery<NoxImplNode>(node)->GetGraphNode();
}

/// Scrolls first if it has to, as a user would.
NoxPixel Reach(NoxGraphViewer& tree, NoxGraphNode& node, bool expander, std::string_view names) {
    const auto find = [&] { return expander ? tree.GetExpanderPixel(node) : tree.GetNodePixel(node); };
    if (!find()) {
        tree.makeVisible(node);
    }
    if (const std::optional<NoxPixel> pixel = find()) {
        return *pixel;
    }
    throw HostError(Quote(names) + (expander ? " has nothing to expand" : " is out of reach in the tree"));
}

} // namespace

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
    const NoxHandle<NoxPathElement> path = GetPath(names);
    const std::vector<NoxGraphNode*> roots = GetTree().GetRootNodes();
    NoxIGraphNode_var node = roots.empty() ? nullptr : NoxQuery<NoxIGraphNode>(roots.front()->GetComponent());
    for (int i = 1; node && i < path->GetSize(); ++i) {
        node = node->FindChild(*(*path)[i]);
    }
    if (!node) {
        throw HostError(Quote(names) + " has no node: its branch is collapsed");
    }
    return node;
}

NoxPixel User::GetNodePixel(std::string_view names) const {
    return Reach(GetTree(), GetGraphNode(GetNode(names)), false, names);
}

void User::ClickNode(std::string_view names, NoxModifiers modifiers) {
    Require(GetMouse(GetTree()).Click(GetNodePixel(names), modifiers));
}

void User::RightClickNode(std::string_view names, NoxModifiers modifiers) {
    Require(GetMouse(GetTree()).RightClick(GetNodePixel(names), modifiers));
}

void User::ExpandNode(std::string_view names, bool expanded) {
    if (const NoxIGraphNode_var node = GetNode(names); node->IsExpanded() != expanded) {
        Require(GetMouse(GetTree()).Click(Reach(GetTree(), GetGraphNode(node), true, names)));
    }
}

} // namespace orbex
