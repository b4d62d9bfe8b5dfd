/*
 * Walks a selected path from its deepest element outwards to find the implementation of an
 * interface that a move should act on.
 */
#include "MoveSearch.h"

#include "NoxIUIActivate.h"
#include "NoxPathElement.h"

namespace nox::select {

NoxBaseUnknown* FindMoveImplementation(const NoxPathElement& path, const IID& interface, const NoxBaseUnknown* stop) {
    NoxBaseUnknown* candidate = nullptr;
    for (int index = path.GetSize() - 1; index >= 0; --index) {
        NoxBaseUnknown* const element = path[index];
        const bool isBoundary = element->FindAdapter(IID_NoxIUIActivate) != nullptr;
        if (isBoundary && NoxSameObject(element, stop)) {
            break;
        }
        // An activatable element replaces what was found deeper, even by null; an element further
        // out may then fill the gap.
        if (isBoundary || !candidate) {
            candidate = element->FindAdapter(interface);
        }
    }
    return NoxSameObject(candidate, stop) ? nullptr : candidate;
}

} // namespace nox::select
