#pragma once

#include "NoxIGraphNode.h"
#include "NoxNavigController.h"
#include "NoxPathElement.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace nox::navigation {

/// The ancestries that the highlighted set's elements go through: the path of each element and every path above it.
/// They are counted at the first question, and the count then follows the set's notifications.
class SelectedAncestries {
public:
    /// Whether an element of the set has this path, or lies below it.
    bool Contains(const NoxSO& highlighted, std::span<NoxBaseUnknown* const> ancestry);
    void Follow(const NoxCsoNotification& change);
    void Forget() { _census.reset(); }

private:
    struct Census {
        std::unordered_set<const NoxBaseUnknown*> elements;
        /// By the hash of an ancestry's objects.
        std::unordered_map<std::uint64_t, int> countOf;

        void Add(NoxBaseUnknown& element);
        void Remove(NoxBaseUnknown& element);
        void Count(NoxBaseUnknown& element, int change);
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
        std::vector<NoxBaseUnknown_var> fromLeaf;
    };

    std::vector<Occurrence> _occurrences;
};

/// The occurrences of the objects that many nodes show, kept while the nodes stay as they are: a hover over such an
/// object then decodes none of them.
class KeptOccurrences {
public:
    /// Fewer nodes cost little to sort again, and are not worth the memory.
    static constexpr int kKeptFrom = 8;

    /// Null for an object not met since the nodes last changed.
    const Occurrences* Find(const NoxNavigController& controller, const NoxBaseUnknown& object);
    const Occurrences& Keep(const NoxBaseUnknown& object, std::span<const NoxBaseUnknown_var> nodes);
    /// Lets the nodes go.
    void Forget() { _byObject.clear(); }

private:
    std::uint64_t _nodesVersion = 0;
    std::unordered_map<const NoxBaseUnknown*, Occurrences> _byObject;
};

/// Gives one mark to the nodes of elements, or takes it away. An object without a node has its nearest ancestor with
/// one stand in. Make one for each notification: it remembers the nodes that it has looked up for an object with
/// several, and changes the nodes found for one ancestry once, however many elements lie below it.
class Marker {
public:
    Marker(NoxNavigController& controller, NoxNodeMark mark, SelectedAncestries& selected, KeptOccurrences& kept)
        : _controller(&controller), _mark(mark), _selected(selected), _kept(kept) {}

    void Mark(NoxBaseUnknown& element) { ForEachNode(element, &Marker::MarkNode); }
    void Unmark(NoxBaseUnknown& element) { ForEachNode(element, &Marker::UnmarkNode); }
    void UnmarkNodes(const std::vector<NoxIGraphNode_var>& nodes);

private:
    /// `distance` is the number of levels from the node down to the element.
    using Change = void (Marker::*)(NoxIGraphNode& node, int distance);

    /// A path's objects from its top down to one index, and whether the nodes found there stand in for a descendant:
    /// what decides the nodes that are found, and what is done to them.
    struct Ancestry {
        std::vector<const NoxBaseUnknown*> objects;
        bool standsIn;

        bool operator==(const Ancestry&) const = default;
    };

    struct AncestryHash {
        std::size_t operator()(const Ancestry& ancestry) const;
    };

    /// What was learned of the father of the last path changed. A search gives the paths of brothers in a row, and
    /// they share their father, so that each brother then only has its leaf looked up.
    struct Father {
        NoxPathElement path;
        /// Whether an object of it may redirect, once asked.
        std::optional<bool> mayRedirect;
        /// Whether the nodes that stand in for its children are changed.
        bool changed = false;
    };

    void ForEachNode(NoxBaseUnknown& element, Change change);
    void ForEachNode(const NoxPathElement& path, bool redirected, Change change);
    void FollowFather(const NoxPathElement& path);
    std::optional<std::vector<NoxHandle<NoxPathElement>>> Redirect(NoxPathElement& path);
    std::optional<std::vector<NoxHandle<NoxPathElement>>> AskGuide(NoxBaseUnknown& element, NoxPathElement& path);
    bool MayRedirect(NoxBaseUnknown& element);
    std::vector<NoxIGraphNode_var> FindNodes(const NoxPathElement& path, int index, bool redirected);
    std::vector<NoxIGraphNode_var> MatchOccurrences(NoxBaseUnknown& object, const NoxPathElement& path, int index);
    const Occurrences* GetOccurrences(NoxBaseUnknown& object);
    void MarkNode(NoxIGraphNode& node, int distance);
    void UnmarkNode(NoxIGraphNode& node, int distance);

    NoxHandle<NoxNavigController> _controller;
    NoxNodeMark _mark;
    SelectedAncestries& _selected;
    /// The objects from the top of the path being changed down to the object whose nodes are changed.
    std::vector<NoxBaseUnknown*> _ancestry;
    KeptOccurrences& _kept;
    std::unordered_map<NoxBaseUnknown_var, Occurrences> _occurrences;
    /// Whether nodes were found there.
    std::unordered_map<Ancestry, bool, AncestryHash> _changed;
    /// Whether objects of a class and type can redirect: the elements of many paths share a few, which are looked
    /// through in a row.
    struct RedirectingKind {
        const NoxMetaClass* objectClass;
        const NoxMetaClass* type;
        bool mayRedirect;
    };
    std::vector<RedirectingKind> _mayRedirect;
    /// The ancestry being looked up, kept so that a lookup allocates nothing.
    Ancestry _probe{{}, false};
    Father _father;
};

/// Takes one bit off a node's mark; a node that is left without any stands in for nothing.
void RemoveMark(NoxIGraphNode& node, NoxNodeMark bit);

} // namespace nox::navigation
