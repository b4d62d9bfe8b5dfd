/*
 * Puts a candidate path to an optional custom filter before an agent accepts it. The prechecks and
 * checks of both agents go through one helper, which sets a global filter mode for the length of
 * the call. The agents differ in what they do with the answer: one hands on the filter's path, the
 * other reads it as yes or no.
 */
#include "PickAgents.h"

#include "NoxIProduct.h"
#include "NoxScopeGuard.h"
#include "NoxWorkbenchServices.h"

namespace {

/// Tells the base agent that its paths are filtered here.
constexpr int kOwnFiltering = -1;

template <class Question>
NoxHandle<NoxPathElement> AskFilter(NoxFilterMode mode, Question question) {
    NoxWorkbenchServices::NoxAfrSetSelectionModeForFilter(mode);
    // The guard sets Outside again on every way out, even when the filter throws.
    const NoxScopeGuard leave([] { NoxWorkbenchServices::NoxAfrSetSelectionModeForFilter(NoxFilterMode::Outside); });
    return question();
}

template <class Question>
NoxHandle<NoxPathElement> FilterForPick(const NoxPathElement& path, Question question) {
    // Read first: a filter may cut the very path that it is given.
    const int size = path.GetSize();
    const bool wasPicked = path.GetPickMark() == NoxPickMark::Picked;

    NoxHandle<NoxPathElement> result = AskFilter(NoxFilterMode::Pick, question);
    // A picked path of 5 elements that comes back picked with 3 becomes Shortened; at equal length
    // the mark stays.
    if (result && result->GetSize() < size && wasPicked && result->GetPickMark() == NoxPickMark::Picked) {
        result->SetPickMark(NoxPickMark::Shortened);
    }
    return result;
}

template <class Question>
NoxHandle<NoxPathElement> FilterForEdition(NoxPathElement& path, Question question) {
    // Only null or not null counts here: a different path in the answer is dropped for the
    // caller's own.
    return AskFilter(NoxFilterMode::Edit, question) ? &path : nullptr;
}

} // namespace

NoxSelectObjectAgent::NoxSelectObjectAgent(NoxString name, NoxICustomFilteredSelection_var filter)
    : NoxPathElementAgent(std::move(name)), _filter(std::move(filter)) {}

void NoxSelectObjectAgent::PreferProducts() {
    const NoxString product = NoxIProduct::ClassName();
    std::vector<NoxString> types = GetOrderedTypeList();
    // Erasing first keeps the type listed once, even after repeated calls: A, product, B becomes
    // product, A, B.
    std::erase(types, product);
    types.insert(types.begin(), product);
    SetOrderedTypeList(std::move(types));
}

NoxHandle<NoxPathElement> NoxSelectObjectAgent::PrecheckPath(NoxPathElement* path) {
    // Without a filter the path passes as it is, and no mode is set.
    return path && _filter ? FilterForPick(*path, [&] { return _filter->PrecheckPath(path); }) : path;
}

NoxHandle<NoxPathElement> NoxSelectObjectAgent::CheckPath(NoxPathElement* path, NoxAcquisitionMode mode) {
    return path && _filter ? FilterForPick(*path, [&] { return _filter->CheckPath(path, mode); }) : path;
}

NoxNoCustomFilterAgent::NoxNoCustomFilterAgent(NoxString name) : NoxPathElementAgent(std::move(name)) {
    SetFilterLevel(kOwnFiltering);
}

NoxHandle<NoxPathElement> NoxNoCustomFilterAgent::PrecheckPath(NoxPathElement* path) {
    return path && _filter ? FilterForEdition(*path, [&] { return _filter->PrecheckPath(path); }) : path;
}

NoxHandle<NoxPathElement> NoxNoCustomFilterAgent::CheckPath(NoxPathElement* path, NoxAcquisitionMode mode) {
    return path && _filter ? FilterForEdition(*path, [&] { return _filter->CheckPath(path, mode); }) : path;
}
