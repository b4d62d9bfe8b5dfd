#pragma once

#include "NoxBaseUnknown.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

class NoxPathElement;

namespace nox {
class HashChains;
class RankTree;
} // namespace nox

/// An array of counted objects with a hash on their content: what every set of the platform is made of.
///
/// Paths are equal when they have the same elements, and other objects when they are one object. The set keeps the
/// very pointers that it is given, in order. Appending never searches, and the hash is built at the first lookup.
/// Adding, finding and removing take constant time; so do indices, or logarithmic time after a removal.
///
/// A path that is changed while it is held is found by its new content. If that makes it equal to another, both stay.
class NOX_API NoxOrderedSet {
public:
    class Iterator;

    NoxOrderedSet();
    NoxOrderedSet(const NoxOrderedSet& other);
    NoxOrderedSet& operator=(const NoxOrderedSet& other);
    /// Moving keeps the hash, and leaves the other set empty.
    NoxOrderedSet(NoxOrderedSet&& other) noexcept;
    NoxOrderedSet& operator=(NoxOrderedSet&& other) noexcept;
    ~NoxOrderedSet();

    int GetSize() const { return _size; }
    bool IsEmpty() const { return _size == 0; }

    /// From 0; null out of range. Inline, since a walk reads a set in its order: a set without removals is read in
    /// place.
    NoxBaseUnknown* operator[](int index) const {
        if (index < 0 || index >= _size) {
            return nullptr;
        }
        return _size == std::ssize(_slots) ? _slots[index].get() : AtRank(index);
    }

    /// Both answer whether the element went in. Null never does.
    bool Append(NoxBaseUnknown* element);
    bool AppendUnique(NoxBaseUnknown* element);

    /// The element held for this one: that very pointer if it is held, else the first equal one, else null.
    NoxBaseUnknown* Find(const NoxBaseUnknown* element) const;
    bool Contains(const NoxBaseUnknown* element) const { return Find(element) != nullptr; }

    /// The index of what Find gives, or -1.
    int IndexOf(const NoxBaseUnknown* element) const;

    /// Takes out what Find gives, and hands it over.
    NoxBaseUnknown_var Remove(const NoxBaseUnknown* element);

    /// Takes everything out, and hands it over in order.
    std::vector<NoxBaseUnknown_var> Clear();

    /// Whether two objects are one member for every set: paths by their elements, other objects by identity.
    static bool AreEqual(const NoxBaseUnknown& left, const NoxBaseUnknown& right);

    /// Whether either can stand for the other with nothing lost: equal, and for paths, with the same hit, brothers,
    /// pick mark and sub-element flag as well, which equality leaves out.
    static bool AreInterchangeable(const NoxBaseUnknown& left, const NoxBaseUnknown& right);

    /// Any change invalidates the iterators.
    Iterator begin() const;
    Iterator end() const;

    /// The cursor keeps its place through changes. The end gives null.
    void Rewind() { _cursor = 0; }
    NoxBaseUnknown* Next();

private:
    friend class NoxPathElement;

    int FindSlot(const NoxBaseUnknown* element) const;
    const nox::RankTree& Ranks() const;
    /// The member of that rank, once removals have left empty slots.
    NoxBaseUnknown* AtRank(int index) const;
    void BuildIndex() const;
    void Index(int slot) const;
    void Unindex(int slot);
    void StopFollowing(const NoxBaseUnknown& element) const;
    void Compact();
    void TakeOver(NoxOrderedSet& other) noexcept;
    void Rekey(const NoxPathElement& path, std::size_t formerHash) const;

    /// A removal leaves a null slot, until those are the majority.
    std::vector<NoxBaseUnknown_var> _slots;
    mutable std::unique_ptr<nox::HashChains> _index;
    mutable std::unique_ptr<nox::RankTree> _ranks;
    int _size = 0;
    int _cursor = 0;
    /// The slots before it are empty.
    int _front = 0;
};

class NoxOrderedSet::Iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = NoxBaseUnknown*;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = NoxBaseUnknown*;

    Iterator() = default;
    Iterator(const NoxBaseUnknown_var* slot, const NoxBaseUnknown_var* end) : _slot(slot), _end(end) {
        while (_slot != _end && !*_slot) {
            ++_slot;
        }
    }

    NoxBaseUnknown* operator*() const { return _slot->get(); }
    Iterator& operator++() { return *this = {_slot + 1, _end}; }
    Iterator operator++(int) { return std::exchange(*this, {_slot + 1, _end}); }
    bool operator==(const Iterator&) const = default;

private:
    const NoxBaseUnknown_var* _slot = nullptr;
    const NoxBaseUnknown_var* _end = nullptr;
};

inline NoxOrderedSet::Iterator NoxOrderedSet::begin() const {
    return {_slots.data(), _slots.data() + _slots.size()};
}

inline NoxOrderedSet::Iterator NoxOrderedSet::end() const {
    return {_slots.data() + _slots.size(), _slots.data() + _slots.size()};
}

/// A plain list of objects, held by value, that keeps duplicates.
using NoxSetOfObject = NoxOrderedSet;
