#pragma once

#include "NoxIGraphNode.h"
#include "NoxNavigController.h"
#include "NoxPathElement.h"

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace nox::navigation {

/// The objects that are the leaves of the highlighted set's elements. They are counted at the first question, and the
/// count then follows the set's notifications.
class SelectedLeaves {
public:
    bool Contains(const NoxSO& highlighted, const NoxBaseUnknown& object);
    void Follow(const NoxCsoNotification& change);
    void Forget() { _census.reset(); }

private:
    struct Census {
        std::unordered_map<const NoxBaseUnknown*, const NoxBaseUnknown*> leafOf;
        std::unordered_map<const NoxBaseUnknown*, int> countOf;

        void Add(const NoxBaseUnknown& element);
        void Remove(const NoxBaseUnknown& element);
    };

    std::optional<Census> _census;
};

/// The nodes of one object, sorted by their ancestry, so that those of a path are found by search.
class Occurrences {
public:
    explicit Occurrences(std::span<const NoxBaseUnknown_var> nodes);

    /// The nodes whose ancestry agrees with the path, from `index` upwards, for as far as both go.
    std::vector<NoxIGraphNode_var> Match(const NoxPathElement& path, int index) const;

private:
    struct Occurrence {
        NoxIGraphNode_var node;
        NoxHandle<NoxPathElement> path;
        std::vector<const NoxBaseUnknown*> fromLeaf;
    };

    std::vector<Occurrence> _occurrences;
};

/// Gives one mark to the nodes of elements, or takes it away. An object without a node has its nearest ancestor with
/// one stand in. Make one for each notification: it remembers the nodes that it has looked up.
class Marker {
public:
    Marker(NoxNavigController& controller, NoxNodeMark mark, SelectedLeaves& selectedLeaves)
        : _controller(&controller), _mark(mark), _selectedLeaves(selectedLeaves) {}

    void Mark(NoxBaseUnknown& element) { ForEachNode(element, &Marker::MarkNode); }
    void Unmark(NoxBaseUnknown& element) { ForEachNode(element, &Marker::UnmarkNode); }
    void UnmarkNodes(const std::vector<NoxIGraphNode_var>& nodes);

private:
    /// `distance` is the number of levels from the node down to the element.
    using Change = void (Marker::*)(NoxIGraphNode& node, int distance);

    void ForEachNode(NoxBaseUnknown& element, Change change);
    void ForEachNode(const NoxPathElement& path, bool redirected, Change change);
    std::optional<std::vector<NoxHandle<NoxPathElement>>> Redirect(NoxPathElement& path) const;
    std::vector<NoxIGraphNode_var> FindNodes(const NoxPathElement& path, int index, bool redirected);
    void MarkNode(NoxIGraphNode& node, int distance);
    void UnmarkNode(NoxIGraphNode& node, int distance);

    NoxHandle<NoxNavigController> _controller;
    NoxNodeMark _mark;
    SelectedLeaves& _selectedLeaves;
    std::unordered_map<NoxBaseUnknown_var, Occurrences> _occurrences;
};

/// Takes one bit off a node's mark; a node that is left without any stands in for nothing.
void RemoveMark(NoxIGraphNode& node, NoxNodeMark bit);

} // namespace nox::navigation
