#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nox {

/// Finds the slots of an array by hash. The slots of a bucket form a ring in rising order, so that duplicates cost
/// nothing to add and the first of them is met first. Nothing is allocated per slot.
class HashChains {
public:
    static constexpr int kNone = -1;

    /// Slots are added in rising order.
    void Add(int slot, std::size_t hash);
    void Remove(int slot);
    void Move(int slot, std::size_t hash);

    /// What a slot was added with, as far as the chains keep it: enough to add it again elsewhere.
    std::uint32_t GetHash(int slot) const { return _links[slot].hash; }

    /// The lowest slot of that hash which `matches` accepts.
    template <class Predicate>
    int Find(std::size_t hash, Predicate matches) const {
        const int head = _heads[Bucket(hash)];
        for (int slot = head; slot != kNone; slot = _links[slot].next == head ? kNone : _links[slot].next) {
            if (_links[slot].hash == static_cast<std::uint32_t>(hash) && matches(slot)) {
                return slot;
            }
        }
        return kNone;
    }

private:
    struct Link {
        std::uint32_t hash = 0;
        int next = kNone;
        int previous = kNone;
    };

    static constexpr std::size_t kFirstBucketCount = 8;

    std::size_t Bucket(std::size_t hash) const { return hash & (_heads.size() - 1); }
    void Insert(int slot);
    void Grow();

    std::vector<int> _heads = std::vector<int>(kFirstBucketCount, kNone);
    std::vector<Link> _links;
};

} // namespace nox
