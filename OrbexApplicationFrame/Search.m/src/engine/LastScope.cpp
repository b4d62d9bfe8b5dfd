#include "LastScope.h"

#include "NoxImmortal.h"
#include "NoxSearchState.h"
#include "SearchPaths.h"

#include <algorithm>
#include <vector>

namespace nox::search {
namespace {

/// The last scope while a walk goes through it again. As long as the walk meets the paths of the walk before in their
/// order, they stay in the set where they are, and only the count of those met moves on: a search that is repeated
/// then neither enters nor frees a path for each object. From the first difference, the set holds what this walk
/// entered, and the former paths that follow wait aside for the places where the walk may meet them.
struct FormerScope {
    /// The set that began, which is the last scope unless someone has put another in its place.
    NoxHandle<NoxSO> scope;
    /// How many paths the set held when it began, while they are still in place.
    int size = 0;
    /// How many of those the walk met again, in place.
    int met = 0;
    bool inPlace = false;
    std::vector<NoxBaseUnknown_var> aside;
    std::size_t next = 0;
};

/// It holds paths of model objects, so it outlives every static that may still own a model at exit.
FormerScope& Former() {
    return NoxImmortal<FormerScope>();
}

/// Whether what others added to the set since it began, or another set in its place, ends the walk in place.
bool StaysInPlace(const FormerScope& former) {
    return former.inPlace && former.scope == __ApfSearchLastScopeSO && former.scope->GetSize() == former.size;
}

/// Leaves in the set the paths met in place and, after them, whatever others added since it began; sets aside the
/// former paths that follow those met, `skipped` of them already passed by the walk.
void SetAside(FormerScope& former, std::size_t skipped) {
    NoxSO& scope = *former.scope;
    const std::vector<NoxBaseUnknown_var> held(scope.begin(), scope.end());
    const auto firstAside = held.begin() + std::min<std::size_t>(former.met, held.size());
    const auto added = held.begin() + std::min<std::size_t>(former.size, held.size());
    const auto enter = [&scope](auto first, auto last) {
        std::for_each(first, last, [&scope](const NoxBaseUnknown_var& path) { scope.AddElement(path.get()); });
    };
    scope.Empty();
    enter(held.begin(), firstAside);
    enter(added, held.end());
    former.aside.assign(firstAside, added);
    former.next = skipped;
    former.inPlace = false;
}

/// How many paths ahead of the walk a former path is brought into the cache.
constexpr int kPrefetchDistance = 8;

NoxPathElement* NextCandidate(FormerScope& former) {
    NoxBaseUnknown* candidate = nullptr;
    if (former.inPlace) {
        candidate = former.met < former.size ? (*former.scope)[former.met] : nullptr;
        if (former.met + kPrefetchDistance < former.size) {
            PrefetchPath((*former.scope)[former.met + kPrefetchDistance]);
        }
    } else if (former.next < former.aside.size()) {
        candidate = former.aside[former.next++].get();
    }
    return NoxCast<NoxPathElement>(candidate);
}

} // namespace

void BeginLastScope() {
    FormerScope& former = Former();
    if (former.inPlace) {
        EndLastScope();
    }
    former = {};
    if (__ApfSearchLastScopeSO) {
        former.scope = __ApfSearchLastScopeSO;
        former.size = former.scope->GetSize();
        former.inPlace = true;
    }
    if (__ApfSearchLastScopeTopoSO) {
        __ApfSearchLastScopeTopoSO->Empty();
    }
}

NoxHandle<NoxPathElement> MakeScopePath(const NoxPathElement& father, NoxBaseUnknown& object) {
    FormerScope& former = Former();
    if (NoxPathElement* const candidate = NextCandidate(former);
        candidate && candidate->IsChildPathOf(father, object)) {
        candidate->InitToTopElement();
        return candidate;
    }
    NoxHandle<NoxPathElement> path = father.Clone();
    path->AddChildElement(&object);
    return path;
}

void EnterLastScope(NoxPathElement& path) {
    FormerScope& former = Former();
    if (StaysInPlace(former)) {
        if (former.met < former.size && (*former.scope)[former.met] == &path) {
            ++former.met;
            return;
        }
        // The path takes the place of the former one there.
        SetAside(former, 1);
    } else if (former.inPlace) {
        SetAside(former, 0);
    }
    if (__ApfSearchLastScopeSO) {
        __ApfSearchLastScopeSO->AddElement(&path);
    }
}

NoxHandle<NoxPathElement> MakeEnteredScopePath(const NoxPathElement& father, NoxBaseUnknown& object) {
    FormerScope& former = Former();
    if (NoxPathElement* const candidate = StaysInPlace(former) ? NextCandidate(former) : nullptr;
        candidate && candidate->IsChildPathOf(father, object)) {
        candidate->InitToTopElement();
        ++former.met;
        return candidate;
    }
    NoxHandle<NoxPathElement> path = MakeScopePath(father, object);
    EnterLastScope(*path);
    return path;
}

void EndLastScope() {
    FormerScope& former = Former();
    if (former.inPlace && (former.met < former.size || !StaysInPlace(former))) {
        SetAside(former, 0);
    }
    former = {};
}

} // namespace nox::search
