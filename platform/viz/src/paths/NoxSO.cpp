/*
 * Forwards adding, removing and clearing to `_elements`, and hands out those elements that cast to
 * NoxPathElement, in stored order.
 */
#include "NoxSO.h"

#include "NoxPathElement.h"

bool NoxSO::AddElement(NoxBaseUnknown* element) {
    return _elements.Append(element);
}

bool NoxSO::RemoveElement(NoxBaseUnknown* element) {
    return _elements.Remove(element) != nullptr;
}

void NoxSO::Gather(const NoxSO& other) {
    // Read once, so gathering a collection into itself ends after the elements it began with.
    const int count = other.GetSize();
    for (int index = 0; index < count; ++index) {
        AddElement(other[index]);
    }
}

void NoxSO::Empty() {
    _elements.Clear();
}

std::vector<NoxHandle<NoxPathElement>> NoxSO::GetPaths() const {
    std::vector<NoxHandle<NoxPathElement>> paths;
    paths.reserve(GetSize());
    for (NoxBaseUnknown* const element : _elements) {
        if (auto* const path = NoxCast<NoxPathElement>(element)) {
            paths.emplace_back(path);
        }
    }
    return paths;
}
