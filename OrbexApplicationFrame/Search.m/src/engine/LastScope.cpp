#include "LastScope.h"

#include "NoxImmortal.h"
#include "NoxSearchState.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace nox::search {
namespace {

/// The paths of the last scope, in the order in which the walk met them, and the place of the next one.
struct FormerScope {
    std::vector<NoxHandle<NoxPathElement>> paths;
    std::size_t next = 0;
};

/// It holds paths of model objects, so it outlives every static that may still own a model at exit.
FormerScope& Former() {
    return NoxImmortal<FormerScope>();
}

/// Whether nothing but its elements goes with a path: no pick, and so nothing that a copy would carry along.
bool IsPlain(const NoxPathElement& path) {
    return !path.GetHit() && path.GetPickMark() == NoxPickMark::None && !path.GetSubElementFlag();
}

/// Whether `path` is what `father` and then `object` would make afresh.
bool IsPathOf(const NoxPathElement& path, const NoxPathElement& father, const NoxBaseUnknown& object) {
    return path.GetLeaf() == object.GetImpl() && path.GetSize() == father.GetSize() + 1 && path.StartsWith(father) &&
           IsPlain(path) && IsPlain(father);
}

} // namespace

void BeginLastScope() {
    FormerScope& former = Former();
    former = {};
    if (__ApfSearchLastScopeSO) {
        former.paths = __ApfSearchLastScopeSO->GetPaths();
        __ApfSearchLastScopeSO->Empty();
    }
    if (__ApfSearchLastScopeTopoSO) {
        __ApfSearchLastScopeTopoSO->Empty();
    }
}

NoxHandle<NoxPathElement> MakeScopePath(const NoxPathElement& father, NoxBaseUnknown& object) {
    FormerScope& former = Former();
    if (former.next < former.paths.size()) {
        NoxHandle<NoxPathElement>& candidate = former.paths[former.next++];
        if (IsPathOf(*candidate, father, object)) {
            candidate->InitToTopElement();
            return std::move(candidate);
        }
    }
    NoxHandle<NoxPathElement> path = father.Clone();
    path->AddChildElement(&object);
    return path;
}

void EndLastScope() {
    Former() = {};
}

} // namespace nox::search
