#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nox {
class Tree;
}

/// What a graph viewer lays out, draws and picks: a label and its arcs. Once dropped from its tree it has no arc and no
/// component.
class NOX_API NoxGraphNode : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxGraphNode, NoxBaseUnknown);

    /// The lines hold the whole texts: the viewer's limit only shortens the drawing.
    int nLine() const { return static_cast<int>(_lines.size()); }
    NoxUnicodeString firstLine() const { return _lines.empty() ? NoxUnicodeString() : _lines.front(); }
    std::span<const NoxUnicodeString> GetLines() const { return _lines; }

    /// The ends of its arcs, in order. Valid until the tree changes.
    std::span<NoxGraphNode* const> GetFathers() const { return _fathers.Get(); }
    std::span<NoxGraphNode* const> GetChildren() const { return _children; }

    bool IsDisplayed() const { return _component != nullptr; }
    /// What answers NoxIGraphNode and the other interfaces of the node.
    NoxBaseUnknown* GetComponent() const { return _component; }

private:
    friend class nox::Tree;

    /// A node may have many fathers, which leave one by one as they collapse. An arc is taken out in constant time,
    /// leaving its place empty until the fathers are read again.
    class Fathers {
    public:
        std::span<NoxGraphNode* const> Get();
        bool IsEmpty() const { return _count == 0; }
        NoxGraphNode* GetFirst();
        NoxGraphNode* GetLast() const { return _list.empty() ? nullptr : _list.back(); }

        void Add(NoxGraphNode& father);
        /// Every arc from that father.
        void Remove(const NoxGraphNode& father);

    private:
        /// Below this many places a search costs less than an index.
        static constexpr std::size_t kIndexedFrom = 16;

        void Index();

        /// It never ends with an empty place.
        std::vector<NoxGraphNode*> _list;
        /// No father is before this place.
        std::size_t _first = 0;
        std::size_t _count = 0;
        std::unique_ptr<std::unordered_multimap<const NoxGraphNode*, std::size_t>> _places;
    };

    NoxBaseUnknown* _component = nullptr;
    std::vector<NoxUnicodeString> _lines;
    mutable Fathers _fathers;
    std::vector<NoxGraphNode*> _children;
};

/// The graph element of a navigable object.
class NOX_API NoxNavigNode : public NoxGraphNode {
    NOX_CLASS(NoxNavigNode, NoxGraphNode);
};

/// An interface of the element's component. A graph has one container, so every name leads to the same.
template <class Interface>
NoxHandle<Interface> NoxGraphBindInterface(const NoxGraphNode& element, std::string_view /*containerName*/) {
    return NoxQuery<Interface>(element.GetComponent());
}
