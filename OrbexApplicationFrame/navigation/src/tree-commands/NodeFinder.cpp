#include "NodeFinder.h"

#include "NoxGraphNode.h"
#include "NoxNavigController.h"
#include "NoxNodeExtension.h"
#include "NoxPathElement.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace nox::tree {
namespace {

/// Objects of these kinds stand in paths but never in the tree.
constexpr std::string_view kSkippedKinds[] = {"lgr"};
/// From here on a path names pieces of a drawing.
constexpr std::string_view kGraphicKind = "NoxModelForRep3D";

bool IsSkipped(const NoxBaseUnknown& object) {
    return std::ranges::any_of(kSkippedKinds, [&object](std::string_view kind) { return object.IsAKindOf(kind); });
}

bool IsGrandchild(const NoxIGraphNode& node, const NoxIGraphNode_var& grandfather) {
    return std::ranges::any_of(node.GetFathers(), [&grandfather](const NoxIGraphNode_var& father) {
        return std::ranges::count(father->GetFathers(), grandfather) > 0;
    });
}

/// The nodes of the object below the children of the node, as far as each child's first one: none, one, or more.
std::vector<NoxIGraphNode_var> FindGrandchildren(const NoxIGraphNode& grandfather, const NoxBaseUnknown& object) {
    std::vector<NoxIGraphNode_var> found;
    for (const NoxIGraphNode_var& father : grandfather.GetChildren()) {
        NoxIGraphNode_var grandchild = father->FindChild(object);
        if (grandchild && std::ranges::find(found, grandchild) == found.end()) {
            found.push_back(std::move(grandchild));
        }
    }
    return found;
}

std::size_t CountChildren(const NoxIGraphNode_var& node) {
    const NoxImplNode_var element = NoxQuery<NoxImplNode>(node);
    return element ? element->GetGraphNode().GetChildren().size() : 0;
}

} // namespace

NoxIGraphNode_var NodeFinder::Find(const NoxPathElement& path) {
    NoxIGraphNode_var node;
    for (int index = 0; index < path.GetSize(); ++index) {
        const NoxBaseUnknown& object = *path[index];
        if (IsSkipped(object)) {
            continue;
        }
        if (object.IsAKindOf(kGraphicKind)) {
            break;
        }
        if (NoxIGraphNode_var next = FindStep(node, path, index)) {
            node = std::move(next);
        }
    }
    return node;
}

NoxIGraphNode_var NodeFinder::FindStep(const NoxIGraphNode_var& previous, const NoxPathElement& path, int index) {
    const NoxBaseUnknown& object = *path[index];
    if (previous) {
        SetExpanded(*previous, true);
        if (NoxIGraphNode_var child = previous->FindChild(object)) {
            return child;
        }
    }
    const int nodeCount = _controller.CountAssociatedElements(&object);
    if (nodeCount == 0) {
        return previous ? Search(previous, object, Accept::Any) : nullptr;
    }
    if (previous) {
        if (NoxIGraphNode_var grandchild = FindGrandchild(previous, object, nodeCount)) {
            return grandchild;
        }
        // Then the existing nodes may all belong to other uses of that ancestor.
        if (HasAncestorWithMoreNodes(path, index, nodeCount)) {
            if (NoxIGraphNode_var selected = Search(previous, object, Accept::Selected)) {
                return selected;
            }
        }
    }
    return NoxQuery<NoxIGraphNode>(_controller.GetAssociatedElements(&object)[1]);
}

/// The oldest node of the object that has the node as a grandfather. An object that many nodes show, one below each
/// use of an ancestor, is sought through the node's children, where it has at most one node in the common case.
NoxIGraphNode_var NodeFinder::FindGrandchild(const NoxIGraphNode_var& grandfather, const NoxBaseUnknown& object,
                                             int nodeCount) const {
    if (CountChildren(grandfather) < static_cast<std::size_t>(nodeCount)) {
        if (std::vector<NoxIGraphNode_var> found = FindGrandchildren(*grandfather, object); found.size() < 2) {
            return found.empty() ? nullptr : std::move(found.front());
        }
    }
    for (const NoxBaseUnknown_var& component : _controller.GetAssociatedElements(&object)) {
        if (NoxIGraphNode_var node = NoxQuery<NoxIGraphNode>(component); node && IsGrandchild(*node, grandfather)) {
            return node;
        }
    }
    return nullptr;
}

bool NodeFinder::HasAncestorWithMoreNodes(const NoxPathElement& path, int index, int nodeCount) const {
    return std::ranges::any_of(path.GetPrefix(index), [&](const NoxBaseUnknown* ancestor) {
        return _controller.CountAssociatedElements(ancestor) > nodeCount;
    });
}

NoxIGraphNode_var NodeFinder::Search(const NoxIGraphNode_var& top, const NoxBaseUnknown& object, Accept accept) {
    if (NoxIGraphNode_var existing = ChooseExisting(object, accept)) {
        return existing;
    }
    auto& missing = (accept == Accept::Any ? _withoutAnyNode : _withoutSelectedNode)[top];
    NoxIGraphNode_var found = missing.contains(&object) ? nullptr : Descend(top, object, accept);
    if (!found) {
        missing.insert(&object);
    }
    return found;
}

/// Opens the branch depth first until the object gets a node, and closes again what it has opened in vain.
NoxIGraphNode_var NodeFinder::Descend(const NoxIGraphNode_var& top, const NoxBaseUnknown& object, Accept accept) {
    struct Level {
        NoxIGraphNode_var node;
        bool openedHere;
        std::vector<NoxIGraphNode_var> children;
        std::size_t next = 0;
    };
    std::vector<Level> descent;
    // The tree never opens an object that is its own ancestor. This stops at a shared node that comes round again.
    std::unordered_set<const NoxIGraphNode*> onDescent;

    const auto enter = [&](const NoxIGraphNode_var node) -> NoxIGraphNode_var {
        if (!onDescent.insert(node.get()).second) {
            return nullptr;
        }
        const bool openedHere = SetExpanded(*node, true);
        descent.push_back({node, openedHere, node->GetChildren()});
        return openedHere ? ChooseExisting(object, accept) : nullptr;
    };

    NoxIGraphNode_var found = enter(top);
    while (!found && !descent.empty()) {
        Level& level = descent.back();
        if (level.next < level.children.size()) {
            found = enter(level.children[level.next++]);
            continue;
        }
        if (level.openedHere && !level.children.empty()) {
            SetExpanded(*level.node, false);
        }
        onDescent.erase(level.node.get());
        descent.pop_back();
    }
    return found;
}

NoxIGraphNode_var NodeFinder::ChooseExisting(const NoxBaseUnknown& object, Accept accept) {
    const Choice& choice = GetChoice(object);
    return choice.selected || accept == Accept::Selected ? choice.selected : choice.first;
}

/// A search opens many nodes, and asks after each one. The answer stays while the object's nodes do, since neither the
/// marks nor the selection change during the batch.
const NodeFinder::Choice& NodeFinder::GetChoice(const NoxBaseUnknown& object) {
    const std::uint64_t version = _controller.GetNodesVersion(&object);
    Choice& choice = _choices[&object];
    if (choice.nodesVersion == version) {
        return choice;
    }
    choice = {.nodesVersion = version, .selected = nullptr, .first = nullptr};
    const NoxListValNoxBaseUnknown_var components = _controller.GetAssociatedElements(&object);
    for (const NoxBaseUnknown_var& component : components) {
        if (const NoxINavigModify_var node = NoxQuery<NoxINavigModify>(component); node && node->IsSelected()) {
            choice.selected = NoxQuery<NoxIGraphNode>(component);
            break;
        }
    }
    choice.first = components.IsEmpty() ? nullptr : NoxQuery<NoxIGraphNode>(components[1]);
    return choice;
}

/// Toggles the node as a click would, unless it is so already. Answers whether it did.
bool NodeFinder::SetExpanded(NoxIGraphNode& node, bool expanded) {
    const NoxINavigElement_var element = node.IsExpanded() == expanded ? nullptr : NoxQuery<NoxINavigElement>(&node);
    if (!element) {
        return false;
    }
    element->ProcessAfterExpand();
    ++_toggleCount;
    return true;
}

} // namespace nox::tree
