#pragma once

#include "NoxIGraphNode.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

class NoxNavigController;
class NoxPathElement;

namespace nox::tree {

/// Finds the nodes that show paths, and opens the branches on the way. The tree need not mirror the paths: it may put
/// further levels in between, and leave objects out. It serves one batch of paths, under a lock of the graph's updates
/// (which holds the marks still), and remembers its vain searches.
class NodeFinder {
public:
    explicit NodeFinder(const NoxNavigController& controller) : _controller(controller) {}

    /// The node of the deepest object that has one; may be null.
    NoxIGraphNode_var Find(const NoxPathElement& path);

    bool HasChangedTheTree() const { return _toggleCount > 0; }

private:
    enum class Accept { Selected, Any };

    using VainSearches = std::unordered_map<NoxIGraphNode_var, std::unordered_set<const NoxBaseUnknown*>>;

    NoxIGraphNode_var FindStep(const NoxIGraphNode_var& previous, const NoxPathElement& path, int index);
    NoxIGraphNode_var FindGrandchild(const NoxIGraphNode_var& grandfather, const NoxBaseUnknown& object,
                                     int nodeCount) const;
    bool HasAncestorWithMoreNodes(const NoxPathElement& path, int index, int nodeCount) const;
    NoxIGraphNode_var Search(const NoxIGraphNode_var& top, const NoxBaseUnknown& object, Accept accept);
    NoxIGraphNode_var Descend(const NoxIGraphNode_var& top, const NoxBaseUnknown& object, Accept accept);
    /// What an object's nodes offer: the first selected one and the first one.
    struct Choice {
        std::uint64_t nodesVersion = 0;
        NoxIGraphNode_var selected;
        NoxIGraphNode_var first;
    };

    NoxIGraphNode_var ChooseExisting(const NoxBaseUnknown& object, Accept accept);
    const Choice& GetChoice(const NoxBaseUnknown& object);
    bool SetExpanded(NoxIGraphNode& node, bool expanded);

    const NoxNavigController& _controller;
    VainSearches _withoutAnyNode;
    VainSearches _withoutSelectedNode;
    std::unordered_map<const NoxBaseUnknown*, Choice> _choices;
    std::size_t _toggleCount = 0;
};

} // namespace nox::tree
