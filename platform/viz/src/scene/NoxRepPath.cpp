/*
 * Holds a chain of representations through handles, skips one that repeats the current leaf, and
 * answers null for an index out of range.
 */
#include "NoxRepPath.h"

NoxRepPath::NoxRepPath(std::span<NoxRep* const> reps) : _reps(reps.begin(), reps.end()) {}

void NoxRepPath::AddRep(NoxRep& rep) {
    if (GetLeafRep() != &rep) {
        _reps.emplace_back(&rep);
    }
}

NoxRep* NoxRepPath::GetRep(int index) const {
    return index >= 0 && index < GetSize() ? _reps[static_cast<std::size_t>(index)].get() : nullptr;
}
