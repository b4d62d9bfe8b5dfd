#pragma once

#include "NoxBaseUnknown.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class NoxOrderedSet;
struct NoxHit;

namespace nox {
struct PathNode;
struct PathAnnex;
struct PathExtras;
} // namespace nox

/// How a path came to be.
enum class NoxPickMark : std::uint8_t {
    None = 0,
    Picked = 1,
    Shortened = 255, ///< Picked, then cut by a filter.
};

/// The objects from a top object (index 0) down to a leaf. It names one occurrence of an object that is used in several
/// places.
///
/// A path holds a reference to each element, and holds the object itself, whichever of its interfaces it was given.
/// Paths share their prefixes: copying, hashing and changing the leaf take constant time, and indexing logarithmic
/// time. An interface that the path lacks is asked of its leaf.
class NOX_API NoxPathElement : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxPathElement, NoxBaseUnknown);

    class Iterator;

    NoxPathElement();
    explicit NoxPathElement(NoxBaseUnknown* top);
    NoxPathElement(std::initializer_list<NoxBaseUnknown*> fromTop);

    /// A copy has a fresh cursor.
    NoxPathElement(const NoxPathElement& other);
    NoxPathElement& operator=(const NoxPathElement& other);
    ~NoxPathElement() override;

    NoxHandle<NoxPathElement> Clone() const;
    HRESULT QueryInterface(const IID& id, void** result) override;

    /// Null is ignored. A path may be changed while sets hold it: they find it by its new content.
    void AddChildElement(NoxBaseUnknown* element);
    /// Takes linear time, and gives up the shared prefix.
    void AddFatherElement(NoxBaseUnknown* element);
    /// Removes the leaf, if there is one.
    void RemoveChildElement();

    int GetSize() const;
    bool IsEmpty() const { return !_leaf; }

    /// Null out of range.
    NoxBaseUnknown* operator[](int index) const;
    NoxBaseUnknown* GetLeaf() const;

    /// The deepest index of an object, or -1.
    int IndexOf(const NoxBaseUnknown* element) const;
    bool Contains(const NoxBaseUnknown* element) const { return IndexOf(element) >= 0; }
    bool StartsWith(const NoxPathElement& prefix) const;
    /// Whether this path is `father` and then `element`, sharing the elements of `father`, and neither carries
    /// anything from a pick: what a copy of `father` with `element` added would be. It answers in constant time.
    bool IsChildPathOf(const NoxPathElement& father, const NoxBaseUnknown& element) const;

    /// A copy that keeps only the first `size` elements.
    NoxPathElement GetPrefix(int size) const;

    /// From the top down; rbegin and rend go from the leaf up.
    Iterator begin() const;
    Iterator end() const;
    std::reverse_iterator<Iterator> rbegin() const;
    std::reverse_iterator<Iterator> rend() const;

    /// The cursor starts above the top. After InitToLeafElement the first NextFatherElement gives the leaf. Either end
    /// gives null. The current element is the one given last.
    void InitToTopElement() { _cursor = -1; }
    void InitToLeafElement() { _cursor = GetSize(); }
    NoxBaseUnknown* NextChildElement();
    NoxBaseUnknown* NextFatherElement();
    NoxBaseUnknown* CurrentElement() const { return (*this)[_cursor]; }

    /// The same cursor.
    void InitToTopObject() { InitToTopElement(); }
    void InitToLeafObject() { InitToLeafElement(); }
    NoxBaseUnknown* NextChildObject() { return NextChildElement(); }
    NoxBaseUnknown* NextFatherObject() { return NextFatherElement(); }
    NoxBaseUnknown* CurrentObject() const { return CurrentElement(); }

    /// The interface of the deepest element that answers it, or null. No search moves the cursor.
    template <class Interface>
    NoxHandle<Interface> FindElement() const {
        return NoxQuery<Interface>(FindElement(Interface::ClassId()));
    }
    template <class Interface>
    NoxHandle<Interface> Search() const {
        return FindElement<Interface>();
    }
    NoxBaseUnknown_var FindElement(const IID& interface) const;
    NoxBaseUnknown_var Search(const IID& interface) const { return FindElement(interface); }
    NoxBaseUnknown_var SearchObject(std::string_view interfaceName) const;

    /// A new path down to the deepest element that answers the interface, or null.
    NoxHandle<NoxPathElement> GetSubPath(const IID& interface) const;
    NoxHandle<NoxPathElement> GetSubPath(std::string_view interfaceName) const;

    /// The index at which the last search of this path stopped, or -1 when it found nothing.
    int GetPosition() const { return _position; }

    // What follows goes with every copy and sub-path, and counts for nothing in the size, the walks and equality.

    /// Null unless the path comes from a pick at a point.
    const NoxHit* GetHit() const;
    void SetHit(const NoxHit& hit);

    /// The hit as one of the classes of NoxGraphicElements.h, or null.
    template <class GraphicElement>
    NoxHandle<GraphicElement> FindHitData() const {
        const NoxHit* const hit = GetHit();
        return hit ? NoxNew<GraphicElement>(*hit) : nullptr;
    }

    NoxPickMark GetPickMark() const;
    void SetPickMark(NoxPickMark mark);

    /// Whether a pick found a part of an object, such as a face.
    bool GetSubElementFlag() const;
    void SetSubElementFlag(bool flag);

    /// Brothers are further objects that stand at the place of an element.
    void AddBrotherElement(NoxBaseUnknown& element, NoxBaseUnknown& brother);
    std::vector<NoxBaseUnknown*> BrotherList(const NoxBaseUnknown& element) const;

    bool operator==(const NoxPathElement& other) const;
    std::size_t Hash() const;

    /// A pass over the many paths of a search waits on memory at each, since a path, its last node and its leaf object
    /// lie apart. Called at each place of such a pass, before the path there is read, this asks for those of the paths
    /// further on, each a few places before the pass reaches it. Elements that are not paths, null included, are
    /// passed over.
    static void PrefetchLeaves(std::span<const NoxBaseUnknown_var> elements, std::size_t index);

private:
    friend class NoxOrderedSet;

    void SetLeaf(NoxHandle<nox::PathNode> leaf);
    const nox::PathAnnex* GetAnnex() const;
    void ShareAnnex(const NoxPathElement& other);
    nox::PathAnnex& EditAnnex();
    nox::PathExtras& EditExtras();
    void DropEmptyExtras();

    /// For the sets that hash this path, so that they follow its changes.
    bool IsIndexedIn(const NoxOrderedSet& set) const;
    void BeIndexedIn(const NoxOrderedSet& set);
    void StopBeingIndexedIn(const NoxOrderedSet& set);
    void MoveIndexedIn(const NoxOrderedSet& from, const NoxOrderedSet& to) noexcept;

    template <class Key>
    NoxBaseUnknown* FindDeepest(const Key& interface) const;

    NoxHandle<nox::PathNode> _leaf;
    /// What few paths have; null when there is none of it. A set holds a path for every object that a search meets, so
    /// a plain path is kept small.
    std::unique_ptr<nox::PathExtras> _extras;
    int _cursor = -1;
    mutable int _position = -1;
};

class NoxPathElement::Iterator {
public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = NoxBaseUnknown*;
    using difference_type = int;
    using pointer = void;
    using reference = NoxBaseUnknown*;

    Iterator() = default;
    Iterator(const NoxPathElement& path, int index) : _path(&path), _index(index) {}

    NoxBaseUnknown* operator*() const { return (*_path)[_index]; }
    Iterator& operator++() {
        ++_index;
        return *this;
    }
    Iterator& operator--() {
        --_index;
        return *this;
    }
    Iterator operator++(int) { return {*_path, _index++}; }
    Iterator operator--(int) { return {*_path, _index--}; }
    bool operator==(const Iterator&) const = default;

private:
    const NoxPathElement* _path = nullptr;
    int _index = 0;
};

inline NoxPathElement::Iterator NoxPathElement::begin() const {
    return {*this, 0};
}

inline NoxPathElement::Iterator NoxPathElement::end() const {
    return {*this, GetSize()};
}

inline std::reverse_iterator<NoxPathElement::Iterator> NoxPathElement::rbegin() const {
    return std::reverse_iterator(end());
}

inline std::reverse_iterator<NoxPathElement::Iterator> NoxPathElement::rend() const {
    return std::reverse_iterator(begin());
}

template <>
struct std::hash<NoxPathElement> {
    std::size_t operator()(const NoxPathElement& path) const { return path.Hash(); }
};
