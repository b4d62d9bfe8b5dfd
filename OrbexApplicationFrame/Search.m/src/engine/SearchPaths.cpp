/*
 * Rebuilds a path as it is to be reported, letting elements that implement
 * NoxINavigateObjectModify replace themselves by a path of their own. A path that needs no change
 * is cloned; otherwise a new one grows from the leaf upward, each element or substitute going in
 * front of what is already there.
 */
#include "SearchPaths.h"

#include "NoxNavigateInterfaces.h"
#include "NoxPoolPathElement.h"
#include "NoxSearchNameCriteria.h"

#include <algorithm>

namespace {

void PutInFront(NoxPathElement& path, const NoxPathElement& front) {
    // Going from the last element to the first keeps the order: A/B put before C adds B, then A,
    // and gives A/B/C.
    std::for_each(front.rbegin(), front.rend(), [&](NoxBaseUnknown* element) { path.AddFatherElement(element); });
}

/// Unlike the tree, a search goes on upward whatever the object asks.
void PutSubstituteInFront(NoxPathElement& path, NoxINavigateObjectModify& object) {
    const NoxPoolPathElement::Scope pool(path);
    int goOn = 1;
    if (const NoxHandle<NoxPathElement> substitute = object.GetModifiedPath(goOn)) {
        // The publication's leaf goes in before the substitute, so it ends up just below it.
        if (const NoxHandle<NoxPathElement> publication = substitute->GetSubPath("NoxIPrdPublication")) {
            path.AddFatherElement(publication->GetLeaf());
        }
        PutInFront(path, *substitute);
    }
}

} // namespace

bool ModifiesPaths(NoxBaseUnknown& element) {
    return element.FindAdapter(IID_NoxINavigateObjectModify) != nullptr;
}

bool IsReportedAsItIs(const NoxPathElement& path) {
    const bool picked = path.GetHit() || path.GetPickMark() != NoxPickMark::None || path.GetSubElementFlag();
    return !picked &&
           std::none_of(path.begin(), path.end(), [](NoxBaseUnknown* element) { return ModifiesPaths(*element); });
}

NoxHandle<NoxPathElement> LocalCreateModifiedPath(const NoxPathElement* path, const NoxPathElement* fatherModifiedPath,
                                                  NoxBaseUnknown* fatherObject) {
    if (!path || path->IsEmpty()) {
        return nullptr;
    }
    const bool withFather = fatherModifiedPath && !fatherModifiedPath->IsEmpty() && fatherObject;
    if (!withFather && IsReportedAsItIs(*path)) {
        return path->Clone();
    }
    const auto modified = NoxNew<NoxPathElement>();
    for (auto element = path->rbegin(); element != path->rend(); ++element) {
        // The father's modified path already covers this element and all above it: with father B
        // reported as X/Y, A/B/C becomes X/Y/C.
        if (withFather && NoxSameObject(*element, fatherObject)) {
            PutInFront(*modified, *fatherModifiedPath);
            break;
        }
        // The modifier itself is not added, so without a substitute it drops out, which can leave
        // the path empty.
        if (const auto modifier = NoxQuery<NoxINavigateObjectModify>(*element)) {
            PutSubstituteInFront(*modified, *modifier);
        } else {
            modified->AddFatherElement(*element);
        }
    }
    return modified->IsEmpty() ? nullptr : modified;
}

void LocalDumpPath(std::string_view label, const NoxPathElement* path) {
    if (!path || !NoxSearchTracing()) {
        return;
    }
    NoxUnicodeString line = label;
    for (NoxBaseUnknown* const object : *path) {
        NoxUnicodeString name;
        NoxSearchNameCriteria::GetObjectName(object, name);
        line.Append(" /").Append(name).Append(" ").Append(object->IsA());
    }
    NoxSearchTraceLine(line);
}
