/*
 * Decides which object of a path is hidden or shown in previous-generation models. The master and
 * workspace adapters both prefer a space object found from the leaf upwards, and differ only in
 * how they choose between the leaf and its father when there is none.
 */
#include "NoxPreviousGenerationSelectShow.h"

#include "NoxIGraphicProperties.h"
#include "NoxPathElement.h"

#include <algorithm>
#include <string_view>

using namespace nox::show;

namespace {

constexpr const char* kElementTypeName = "NoxElement";

/// The space object nearest the leaf; the class must be that one itself, not one derived from it.
NoxBaseUnknown* FindSpaceObject(const NoxPathElement& path) {
    const auto space = std::find_if(path.rbegin(), path.rend(), [](const NoxBaseUnknown* element) {
        // The string_view compares characters; == on two const char pointers would compare
        // addresses.
        return element && std::string_view(element->GetImpl()->IsA()) == kSpaceTypeName;
    });
    return space != path.rend() ? *space : nullptr;
}

NoxBaseUnknown* GetFatherOfLeaf(const NoxPathElement& path) {
    // The leaf is the last element, so in a path of three the father is at index 1.
    return path[path.GetSize() - 2];
}

} // namespace

NoxBaseUnknown* NoxDittoSpaceSelectShow::GetElement(NoxPathElement* /*path*/) {
    return GetImpl();
}

NoxBaseUnknown* NoxQ7MasterSelectShow::GetElement(NoxPathElement* path) {
    if (!path) {
        return nullptr;
    }
    if (NoxBaseUnknown* const space = FindSpaceObject(*path)) {
        return space;
    }
    NoxBaseUnknown* const leaf = path->GetLeaf();
    return leaf && NoxQuery<NoxIGraphicProperties>(leaf) ? leaf : GetFatherOfLeaf(*path);
}

NoxBaseUnknown* NoxWspSelectShow::GetElement(NoxPathElement* path) {
    if (!path) {
        return nullptr;
    }
    if (NoxBaseUnknown* const space = FindSpaceObject(*path)) {
        return space;
    }
    NoxBaseUnknown* const leaf = path->GetLeaf();
    // A missing leaf ends in null here, whereas NoxQ7MasterSelectShow goes on to the father.
    if (!leaf) {
        return nullptr;
    }
    // Unlike the exact match in FindSpaceObject, this also accepts classes derived from the
    // element type.
    return leaf->GetImpl()->IsAKindOf(kElementTypeName) ? leaf : GetFatherOfLeaf(*path);
}
