#pragma once

#include <bit>
#include <vector>

namespace nox {

/// Converts between the slots of an array with holes and the ranks of its filled slots: a Fenwick tree of their counts.
class RankTree {
public:
    void Append(bool filled) {
        const int node = Size() + 1;
        int count = filled ? 1 : 0;
        for (int child = node - 1; child > node - Span(node); child -= Span(child)) {
            count += _counts[child - 1];
        }
        _counts.push_back(count);
    }

    void Vacate(int slot) {
        for (int node = slot + 1; node <= Size(); node += Span(node)) {
            --_counts[node - 1];
        }
    }

    int RankOf(int slot) const {
        int rank = 0;
        for (int node = slot; node > 0; node -= Span(node)) {
            rank += _counts[node - 1];
        }
        return rank;
    }

    int SlotOf(int rank) const {
        int slot = 0;
        for (auto step = static_cast<int>(std::bit_floor(_counts.size())); step > 0; step /= 2) {
            if (slot + step <= Size() && _counts[slot + step - 1] <= rank) {
                slot += step;
                rank -= _counts[slot - 1];
            }
        }
        return slot;
    }

private:
    /// Nodes count from 1, and each sums this many slots, ending with its own.
    static int Span(int node) { return node & -node; }
    int Size() const { return static_cast<int>(_counts.size()); }

    std::vector<int> _counts;
};

} // namespace nox
