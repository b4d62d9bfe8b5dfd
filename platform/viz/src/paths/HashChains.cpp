/*
 * Threads the slots of each bucket into a circular doubly linked list inside one array indexed by
 * slot, with the lowest slot as head. The bucket count stays a power of two, which the mask in
 * Bucket relies on.
 */
#include "paths/HashChains.h"

#include <bit>

namespace nox {

void HashChains::Add(int slot, std::size_t hash) {
    _links.resize(slot + 1);
    if (_links.size() > _heads.size()) {
        Grow();
    }
    _links[slot].hash = static_cast<std::uint32_t>(hash);
    Insert(slot);
}

void HashChains::Remove(int slot) {
    const Link link = _links[slot];
    _links[link.previous].next = link.next;
    _links[link.next].previous = link.previous;
    _links[slot] = {};
    if (int& head = _heads[Bucket(link.hash)]; head == slot) {
        head = link.next == slot ? kNone : link.next;
    }
}

void HashChains::Move(int slot, std::size_t hash) {
    Remove(slot);
    _links[slot].hash = static_cast<std::uint32_t>(hash);
    Insert(slot);
}

void HashChains::Insert(int slot) {
    Link& link = _links[slot];
    int& head = _heads[Bucket(link.hash)];
    if (head == kNone) {
        head = link.next = link.previous = slot;
        return;
    }
    // The walk starts at the tail, so a new highest slot needs no steps. In the ring 2, 5, 9, slot
    // 7 steps back from 9 to 5 and goes in between.
    int previous = _links[head].previous;
    if (slot < head) {
        head = slot;
    } else {
        while (previous > slot) {
            previous = _links[previous].previous;
        }
    }
    link.previous = previous;
    link.next = _links[previous].next;
    _links[link.next].previous = slot;
    _links[previous].next = slot;
}

void HashChains::Grow() {
    // A ninth slot exceeds 8 heads and gives 2 * 16 = 32.
    _heads.assign(2 * std::bit_ceil(_links.size()), kNone);
    for (int slot = 0; slot < std::ssize(_links); ++slot) {
        // Unlinked slots are removed ones, or the one that Add inserts afterwards.
        if (_links[slot].next != kNone) {
            Insert(slot);
        }
    }
}

} // namespace nox
