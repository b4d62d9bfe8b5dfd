#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

#include <span>
#include <string_view>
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
    std::span<NoxGraphNode* const> GetFathers() const { return _fathers; }
    std::span<NoxGraphNode* const> GetChildren() const { return _children; }

    bool IsDisplayed() const { return _component != nullptr; }
    /// What answers NoxIGraphNode and the other interfaces of the node.
    NoxBaseUnknown* GetComponent() const { return _component; }

private:
    friend class nox::Tree;

    NoxBaseUnknown* _component = nullptr;
    std::vector<NoxUnicodeString> _lines;
    std::vector<NoxGraphNode*> _fathers;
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
