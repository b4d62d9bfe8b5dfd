#pragma once

#include "NoxRepPath.h"
#include "NoxViewpoint.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace nox {

/// The highlighted paths of one picture, as a tree of their prefixes that the walk descends along with the scene. A
/// shared representation is therefore highlighted only on the paths that were given.
class Highlights {
public:
    using Node = std::uint32_t;
    /// The node of a place that is on no path.
    static constexpr Node kNowhere = 0;

    void Add(std::vector<NoxRepPath> paths, NoxHighlight kind);

    /// The node of `rep` below `parent`, or that of a path which starts at it.
    Node Descend(Node parent, const NoxRep& rep) const;
    /// A negative sub-element asks about the whole representation.
    NoxHighlight Get(Node node, int subElement) const;

private:
    /// A child's address, or a sub-element's number, below a node.
    struct Key {
        Node node;
        std::intptr_t part;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    static Key ChildKey(Node parent, const NoxRep& rep) { return {parent, reinterpret_cast<std::intptr_t>(&rep)}; }
    void Mark(Node node, int subElement, NoxHighlight kind);

    /// Held so that no new representation can take the address of one of theirs.
    std::vector<std::vector<NoxRepPath>> _paths;
    std::unordered_map<Key, Node, KeyHash> _children;
    std::unordered_map<Key, NoxHighlight, KeyHash> _marks;
};

} // namespace nox
