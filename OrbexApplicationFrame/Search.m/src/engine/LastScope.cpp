#include "LastScope.h"

#include "NoxImmortal.h"
#include "NoxSearchState.h"

#include <utility>

namespace nox::search {
namespace {

/// The last scope, whose paths are in the order in which the walk met them, and the place of the next one.
struct FormerScope {
    NoxHandle<NoxSO> paths;
    int next = 0;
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
    // The set itself is set aside, which costs nothing for each path; whoever wants the last scope reads the
    // variable again, as a program's search leaves it null.
    FormerScope& former = Former();
    former = {};
    if (__ApfSearchLastScopeSO) {
        former.paths = std::exchange(__ApfSearchLastScopeSO, NoxNew<NoxSO>());
    }
    if (__ApfSearchLastScopeTopoSO) {
        __ApfSearchLastScopeTopoSO->Empty();
    }
}

NoxHandle<NoxPathElement> MakeScopePath(const NoxPathElement& father, NoxBaseUnknown& object) {
    FormerScope& former = Former();
    if (former.paths && former.next < former.paths->GetSize()) {
        auto* const candidate = NoxCast<NoxPathElement>((*former.paths)[former.next++]);
        if (candidate && IsPathOf(*candidate, father, object)) {
            candidate->InitToTopElement();
            return candidate;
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
