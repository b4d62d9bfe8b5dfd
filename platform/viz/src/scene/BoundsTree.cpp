/*
 * Builds a tree of extents over a container's slots and keeps it correct as children change. The
 * constructor splits the items level by level and then fits the extents from the leaves up. Later,
 * NoteChange collects slots and Refit climbs from their leaves to the root, so extents are out of
 * date between the two.
 */
#include "BoundsTree.h"

#include "NoxRep.h"

#include <algorithm>
#include <cmath>

namespace nox {
namespace {

constexpr std::uint32_t kLeafSize = 4;

struct Item {
    NoxMathPointf center;
    std::uint32_t slot;
};

/// Splits at the median of the axis along which the items spread most.
void Halve(std::span<Item> items) {
    NoxMathBoxf spread;
    for (const Item& item : items) {
        spread.AddInside(item.center);
    }
    const NoxMathVectorf size = spread.GetSize();
    // On a tie the earlier axis wins, so items that all share one centre are split along x; the
    // halves still get equal counts.
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    std::nth_element(items.begin(), items.begin() + std::ssize(items) / 2, items.end(),
                     [axis](const Item& a, const Item& b) { return a.center[axis] < b.center[axis]; });
}

} // namespace

BoundsTree::BoundsTree(Slots slots) : _leafOfSlot(slots.size()) {
    std::vector<Item> items;
    items.reserve(slots.size());
    for (std::uint32_t slot = 0; slot < slots.size(); ++slot) {
        // Empty slots get no item, and their entry in `_leafOfSlot` stays 0.
        if (slots[slot]) {
            items.push_back({slots[slot]->GetExtent().box.GetCenter(), slot});
        }
    }

    _order.resize(items.size());
    _nodes.push_back({{}, kRoot, 0, static_cast<std::uint32_t>(items.size())});
    // The loop also visits the nodes it appends. It works with indices and copies because
    // push_back may move the nodes. Ten items become 5 and 5, then 2 and 3 twice: seven nodes.
    for (std::uint32_t index = 0; index < _nodes.size(); ++index) {
        const std::uint32_t first = _nodes[index].first;
        const std::uint32_t count = _nodes[index].count;
        if (count > kLeafSize) {
            Halve(std::span(items).subspan(first, count));
            // Must come before the children are appended, while the size is still the index of the
            // first one.
            _nodes[index].first = static_cast<std::uint32_t>(_nodes.size());
            _nodes[index].count = 0;
            _nodes.push_back({{}, index, first, count / 2});
            _nodes.push_back({{}, index, first + count / 2, count - count / 2});
        } else {
            for (std::uint32_t i = first; i < first + count; ++i) {
                _order[i] = items[i].slot;
                _leafOfSlot[items[i].slot] = index;
            }
        }
    }
    _nodes.shrink_to_fit();
    // Children always come after their parent, so going backwards fits them first.
    std::for_each(_nodes.rbegin(), _nodes.rend(), [&](Node& node) { Fit(node, slots); });
}

void BoundsTree::Fit(Node& node, Slots slots) {
    // Zero can mark an inner node because no leaf is built empty.
    if (node.count == 0) {
        node.extent = _nodes[node.first].extent;
        node.extent.Add(_nodes[node.first + 1].extent);
        return;
    }
    node.extent = {};
    for (const std::uint32_t slot : GetSlots(node)) {
        // A child may have left since the tree was built; its slot then adds nothing.
        if (slots[slot]) {
            node.extent.Add(slots[slot]->GetExtent());
        }
    }
}

void BoundsTree::NoteChange(std::uint32_t slot) {
    if (slot < GetSlotCount()) {
        _changes.push_back(slot);
        // Refit does not reset this count, and a slot that changes twice counts twice.
        ++_wear;
    }
}

void BoundsTree::Refit(Slots slots) {
    for (const std::uint32_t slot : _changes) {
        std::uint32_t index = _leafOfSlot[slot];
        Fit(_nodes[index], slots);
        // Climbs may share ancestors. The last one through a node sees all the leaves below it up
        // to date.
        while (index != kRoot) {
            index = _nodes[index].parent;
            Fit(_nodes[index], slots);
        }
    }
    _changes.clear();
}

bool BoundsTree::IsOutgrownBy(std::size_t slotCount) const {
    // A tree over 100 slots tolerates 4 * 10 = 40 later ones; the 41st outgrows it. The
    // subtraction is unsigned, so `slotCount` must not be below the tree's own count.
    return static_cast<double>(slotCount - GetSlotCount()) > kLeafSize * std::sqrt(GetSlotCount());
}

} // namespace nox
