/*
 * Keeps elements in the order they were appended, with lookup by content and by rank. Removal
 * leaves a null hole in the slot array, so the other elements keep their slots until the holes
 * outnumber them and Compact closes the gaps. The hash index and the rank tree are built from the
 * slots at first need and kept up to date from then on. A path in the index knows the sets that
 * index it and calls Rekey when its elements change, so code that drops or moves an index has to
 * tell the paths too.
 */
#include "NoxOrderedSet.h"

#include "NoxPathElement.h"
#include "paths/HashChains.h"
#include "paths/Identity.h"
#include "paths/RankTree.h"

#include <algorithm>

namespace {

constexpr int kNoSlot = nox::HashChains::kNone;

NoxPathElement* AsPath(const NoxBaseUnknown& element) {
    return NoxCast<NoxPathElement>(element.GetImpl());
}

// Has to agree with HaveSameContent: elements with the same content need the same hash, or a
// lookup would search the wrong bucket.
std::size_t HashContent(const NoxBaseUnknown& element) {
    const NoxPathElement* const path = AsPath(element);
    return path ? path->Hash() : nox::HashIdentity(element);
}

bool HaveSameContent(const NoxBaseUnknown& left, const NoxBaseUnknown& right) {
    const NoxPathElement* const leftPath = AsPath(left);
    const NoxPathElement* const rightPath = AsPath(right);
    return leftPath && rightPath ? *leftPath == *rightPath : nox::AreIdentical(left, right);
}

} // namespace

bool NoxOrderedSet::AreEqual(const NoxBaseUnknown& left, const NoxBaseUnknown& right) {
    return HaveSameContent(left, right);
}

/// What goes with a path beyond its elements is shared by its copies, so the same annex, or none, carries the same.
bool NoxOrderedSet::AreInterchangeable(const NoxBaseUnknown& left, const NoxBaseUnknown& right) {
    const NoxPathElement* const leftPath = AsPath(left);
    const NoxPathElement* const rightPath = AsPath(right);
    if (leftPath && rightPath) {
        return *leftPath == *rightPath && leftPath->GetAnnex() == rightPath->GetAnnex();
    }
    return HaveSameContent(left, right);
}

NoxOrderedSet::NoxOrderedSet() = default;

NoxOrderedSet::NoxOrderedSet(const NoxOrderedSet& other) : _slots(other.begin(), other.end()), _size(other._size) {}

NoxOrderedSet& NoxOrderedSet::operator=(const NoxOrderedSet& other) {
    // Copied before Clear, so that assigning a set to itself keeps its elements. The former ones
    // are held until the return and released only once the set is whole again.
    std::vector<NoxBaseUnknown_var> copied(other.begin(), other.end());
    const std::vector<NoxBaseUnknown_var> former = Clear();
    _slots = std::move(copied);
    _size = static_cast<int>(_slots.size());
    return *this;
}

NoxOrderedSet::NoxOrderedSet(NoxOrderedSet&& other) noexcept {
    TakeOver(other);
}

NoxOrderedSet& NoxOrderedSet::operator=(NoxOrderedSet&& other) noexcept {
    if (this != &other) {
        const std::vector<NoxBaseUnknown_var> former = Clear();
        TakeOver(other);
    }
    return *this;
}

// Indexed paths hold a bare pointer to this set; Clear makes them drop it.
NoxOrderedSet::~NoxOrderedSet() {
    Clear();
}

// Holes make slots and ranks differ: with A, a hole and C in the slots, rank 1 is slot 2.
NoxBaseUnknown* NoxOrderedSet::AtRank(int index) const {
    return _slots[Ranks().SlotOf(index)].get();
}

bool NoxOrderedSet::Append(NoxBaseUnknown* element) {
    // Null marks a hole, so it cannot be an element.
    if (!element) {
        return false;
    }
    _slots.emplace_back(element);
    ++_size;
    if (_index) {
        Index(static_cast<int>(_slots.size()) - 1);
    }
    if (_ranks) {
        _ranks->Append(true);
    }
    return true;
}

bool NoxOrderedSet::AppendUnique(NoxBaseUnknown* element) {
    return !Contains(element) && Append(element);
}

NoxBaseUnknown* NoxOrderedSet::Find(const NoxBaseUnknown* element) const {
    const int slot = FindSlot(element);
    return slot == kNoSlot ? nullptr : _slots[slot].get();
}

int NoxOrderedSet::IndexOf(const NoxBaseUnknown* element) const {
    const int slot = FindSlot(element);
    if (slot == kNoSlot) {
        return -1;
    }
    // Without holes a slot is its own rank, and the tree need not be built.
    return _size == std::ssize(_slots) ? slot : Ranks().RankOf(slot);
}

/// The first member is found without the hash: a set that follows another takes its members out in their order.
NoxBaseUnknown_var NoxOrderedSet::Remove(const NoxBaseUnknown* element) {
    const bool atFront = element && _front < std::ssize(_slots) && _slots[_front].get() == element;
    const int slot = atFront ? _front : FindSlot(element);
    if (slot == kNoSlot) {
        return nullptr;
    }
    // Comes before the element is moved out, because Unindex reads it from the slot to tell the
    // path.
    if (_index) {
        Unindex(slot);
    }
    NoxBaseUnknown_var removed = std::move(_slots[slot]);
    --_size;
    // With five slots, two elements left give 4 < 5 and the holes are closed; three left give 6
    // and the hole stays.
    if (2 * static_cast<std::ptrdiff_t>(_size) < std::ssize(_slots)) {
        Compact();
        return removed;
    }
    if (_ranks) {
        _ranks->Vacate(slot);
    }
    while (_front < std::ssize(_slots) && !_slots[_front]) {
        ++_front;
    }
    return removed;
}

std::vector<NoxBaseUnknown_var> NoxOrderedSet::Clear() {
    // The paths are told while the slots still hold them. Without an index, none follows this set.
    if (_index) {
        for (const NoxBaseUnknown* const element : *this) {
            StopFollowing(*element);
        }
    }
    _index.reset();
    _ranks.reset();
    std::erase(_slots, nullptr);
    _size = 0;
    _cursor = 0;
    _front = 0;
    return std::exchange(_slots, {});
}

NoxBaseUnknown* NoxOrderedSet::Next() {
    // The cursor counts slots, so a hole made elsewhere does not shift it. At the end it stays
    // put, and an element appended later is still returned.
    while (_cursor < std::ssize(_slots)) {
        if (NoxBaseUnknown* const element = _slots[_cursor++].get()) {
            return element;
        }
    }
    return nullptr;
}

int NoxOrderedSet::FindSlot(const NoxBaseUnknown* element) const {
    if (!element || IsEmpty()) {
        return kNoSlot;
    }
    BuildIndex();
    const std::size_t hash = HashContent(*element);
    // A path indexed here is looked up as that very object, since an equal one may sit in a lower
    // slot. With equal paths P and Q in slots 0 and 1, Q gives 1, while a third equal path gives
    // 0.
    if (const NoxPathElement* const path = AsPath(*element); path && path->IsIndexedIn(*this)) {
        return _index->Find(hash, [&](int slot) { return NoxSameObject(_slots[slot].get(), element); });
    }
    return _index->Find(hash, [&](int slot) { return HaveSameContent(*_slots[slot], *element); });
}

const nox::RankTree& NoxOrderedSet::Ranks() const {
    if (!_ranks) {
        _ranks = std::make_unique<nox::RankTree>();
        for (const NoxBaseUnknown_var& slot : _slots) {
            // Holes are entered too, so that the tree's slots line up with the array's.
            _ranks->Append(slot != nullptr);
        }
    }
    return *_ranks;
}

void NoxOrderedSet::BuildIndex() const {
    if (_index) {
        return;
    }
    _index = std::make_unique<nox::HashChains>();
    for (int slot = 0; slot < std::ssize(_slots); ++slot) {
        if (_slots[slot]) {
            Index(slot);
        }
    }
}

void NoxOrderedSet::Index(int slot) const {
    _index->Add(slot, HashContent(*_slots[slot]));
    // Done once for each slot, so a path held twice is registered twice and later rekeyed twice.
    if (NoxPathElement* const path = AsPath(*_slots[slot])) {
        path->BeIndexedIn(*this);
    }
}

void NoxOrderedSet::Unindex(int slot) {
    _index->Remove(slot);
    StopFollowing(*_slots[slot]);
}

void NoxOrderedSet::StopFollowing(const NoxBaseUnknown& element) const {
    if (NoxPathElement* const path = AsPath(element)) {
        path->StopBeingIndexedIn(*this);
    }
}

/// Closes the holes. The hash follows the elements to their new slots from what it holds, without asking them again;
/// the ranks go, and are built again when they are next needed.
void NoxOrderedSet::Compact() {
    if (_index) {
        auto moved = std::make_unique<nox::HashChains>();
        int next = 0;
        for (int slot = 0; slot < std::ssize(_slots); ++slot) {
            if (_slots[slot]) {
                moved->Add(next++, _index->GetHash(slot));
            }
        }
        _index = std::move(moved);
    }
    _ranks.reset();
    // Has to run before the holes are erased, as it counts those ahead of the cursor. With A,
    // three holes and E, a cursor at 4 becomes 1 and still points at E.
    _cursor -= static_cast<int>(std::count(_slots.begin(), _slots.begin() + _cursor, nullptr));
    std::erase(_slots, nullptr);
    _front = 0;
}

/// Takes the other's elements with their hash, on an empty set. The paths that the hash follows are told of the move.
void NoxOrderedSet::TakeOver(NoxOrderedSet& other) noexcept {
    // Runs first, as the loop needs the elements still in the other set.
    if (other._index) {
        for (NoxBaseUnknown* const element : other) {
            if (NoxPathElement* const path = AsPath(*element)) {
                path->MoveIndexedIn(other, *this);
            }
        }
    }
    _slots = std::exchange(other._slots, {});
    _index = std::move(other._index);
    _ranks = std::move(other._ranks);
    _size = std::exchange(other._size, 0);
    _cursor = std::exchange(other._cursor, 0);
    _front = std::exchange(other._front, 0);
}

/// A path that is held several times calls once for each.
void NoxOrderedSet::Rekey(const NoxPathElement& path, std::size_t formerHash) const {
    // The path already has its new hash here, but the chains still file it under the former one.
    // When the hash has changed, each call moves the lowest slot left under the old hash, so
    // repeated calls reach every duplicate.
    _index->Move(_index->Find(formerHash, [&](int slot) { return NoxSameObject(_slots[slot].get(), &path); }),
                 path.Hash());
}
