#pragma once

#include "NoxBounds.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class NoxRep;

namespace nox {

/// A binary tree of extents over the slots that a container had when it was built. A child that moves or leaves costs
/// one climb to the root; those added later stay outside, until they are enough to pay for a new tree.
class BoundsTree {
public:
    using Slots = std::span<NoxRep* const>;

    static constexpr std::uint32_t kRoot = 0;
    static constexpr std::uint32_t kWorthwhileSize = 16;

    /// A leaf has `count` slots. Any other node has the children `first` and `first + 1`.
    struct Node {
        NoxExtent extent;
        std::uint32_t parent = kRoot;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// At least one slot is filled.
    explicit BoundsTree(Slots slots);

    const Node& GetNode(std::uint32_t index) const { return _nodes[index]; }
    std::span<const std::uint32_t> GetSlots(const Node& leaf) const { return {&_order[leaf.first], leaf.count}; }
    std::size_t GetSlotCount() const { return _leafOfSlot.size(); }

    void NoteChange(std::uint32_t slot);
    /// The slots noted since the last refit.
    std::span<const std::uint32_t> GetChanges() const { return _changes; }
    void Refit(Slots slots);

    /// Refitting keeps the tree correct, but not tight.
    bool IsWornOut() const { return _wear > GetSlotCount() / 2; }
    bool IsOutgrownBy(std::size_t slotCount) const;

private:
    void Fit(Node& node, Slots slots);

    std::vector<Node> _nodes;
    std::vector<std::uint32_t> _order;
    std::vector<std::uint32_t> _leafOfSlot;
    std::vector<std::uint32_t> _changes;
    std::size_t _wear = 0;
};

} // namespace nox
