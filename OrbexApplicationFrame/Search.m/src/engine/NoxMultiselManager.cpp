/*
 * Runs one search at a time from a stored criterion and context, then hands the result to those
 * who ask. Run clears the shared state, passes the work to SearchScope and keeps what it returns
 * in _result. SendResult then notifies the father, and receivers can fetch the paths through
 * SendCommandSpecificObject or GetFoundObjects. The search lists, the path map and the last scope
 * are shared by all managers, so a new search in one replaces what another left there.
 */
#include "NoxMultiselManager.h"
#include "NoxSearchVisibilityCriteria.h"

#include "NoxGestureNotifications.h"
#include "NoxSearchState.h"
#include "NoxSelectNotifications.h"
#include "ScopeSearch.h"
#include "SearchPaths.h"
#include "TopologySearch.h"

bool __ApfSearchNavigationContext = false;
// Null means that nothing is recorded: a screen search adds paths and cells only to the sets that
// exist.
NoxHandle<NoxSO> __ApfSearchLastScopeSO;
NoxHandle<NoxSO> __ApfSearchLastScopeTopoSO;

std::vector<NoxMultiselManager::NamedObject> NoxMultiselManager::_searchList;
std::vector<NoxMultiselManager::NamedObject> NoxMultiselManager::_advSearchList;
std::unordered_map<const NoxBaseUnknown*, NoxUnicodeString> NoxMultiselManager::pathmap;

namespace {

/// Their room goes too: a search that finds many leaves nothing behind.
void EmptySharedLists() {
    NoxMultiselManager::_searchList = {};
    NoxMultiselManager::_advSearchList = {};
    NoxMultiselManager::pathmap = {};
    nox::search::EmptyTopologyBuffer();
}

} // namespace

// The emptied lists are static, so the end of one manager clears them for the others too.
NoxMultiselManager::~NoxMultiselManager() {
    EmptySharedLists();
}

void NoxMultiselManager::SetCriteria(NoxSearchCriteria* criterion) {
    if (NoxUnicodeString query; criterion && NoxSearchTracing() && Succeeded(criterion->GetQuery(query))) {
        NoxSearchTraceValue("SetCriteria", query.Str());
    }
    _criterion = criterion;
}

// A null context keeps the one already set. The criterion is stored before the context is checked,
// so it stays replaced even when a context of another kind gives E_FAIL.
HRESULT NoxMultiselManager::SetCriterionAndContext(const NoxIIniSearchCriterion* criterion,
                                                   const NoxIIniSearchContext* context) {
    auto* const ownCriterion = criterion ? NoxCast<NoxSearchCriteria>(criterion->GetImpl()) : nullptr;
    if (!ownCriterion) {
        return E_FAIL;
    }
    SetCriteria(ownCriterion);
    if (context) {
        auto* const ownContext = NoxCast<NoxSearchContext>(context->GetImpl());
        if (!ownContext) {
            return E_FAIL;
        }
        SetContext(ownContext);
    }
    return S_OK;
}

HRESULT NoxMultiselManager::LaunchSearchOnDocument(const NoxDocument* document) {
    Run(document, false);
    return S_OK;
}

void NoxMultiselManager::Run(const NoxDocument* document, bool keepsLastScope) {
    NoxSearchTraceCall(ClassName(), this, "SearchSO");
    _result = nullptr;
    if (!_context) {
        _context = NoxNew<NoxSearchContext>();
    }
    // Without a criterion nothing is filtered: the InList scope gives back the input list as it
    // is, any other scope gives null. The shared lists and the last scope stay untouched.
    if (!_criterion) {
        _result = _context->GetScope() == NoxSearchContext::Scope::InList ? _input : nullptr;
        return;
    }
    EmptySharedLists();
    __ApfSearchNavigationContext = false;
    __ApfInheritedVisibilityHidden = nullptr;
    for (NoxHandle<NoxSO>* const lastScope : {&__ApfSearchLastScopeSO, &__ApfSearchLastScopeTopoSO}) {
        if (!keepsLastScope) {
            *lastScope = nullptr;
        } else if (!*lastScope) {
            *lastScope = NoxNew<NoxSO>();
        }
    }
    _result = nox::search::SearchScope(document, *_context, *_criterion, _input.get());
    if (_result && NoxSearchTracing()) {
        for (const NoxHandle<NoxPathElement>& path : _result->GetPaths()) {
            LocalDumpPath("  found", path.get());
        }
    }
}

HRESULT NoxMultiselManager::GetFoundObjects(NoxHandle<NoxSO>& found) {
    // The caller must pass an empty handle. A search that ended with an empty set still succeeds
    // here; only a null result fails.
    if (found || !_result) {
        return E_FAIL;
    }
    found = _result;
    return S_OK;
}

void NoxMultiselManager::SendResult() {
    SendNotification(GetFather(), NoxNew<NoxSearchNotificationBeforeResults>().get());
    if (!_result || _result->IsEmpty()) {
        return;
    }
    // Set before the notification goes out, because SendCommandSpecificObject reads it to choose
    // between the whole set and a single path.
    _severalResults = _result->GetSize() > 1;
    if (_severalResults) {
        SendNotification(GetFather(), NoxNew<NoxMultiSel>().get());
    } else {
        SendNotification(GetFather(), NoxNew<NoxActivate>().get());
    }
}

NoxHandle<NoxBaseUnknown> NoxMultiselManager::SendCommandSpecificObject(const char* className, NoxNotification*) {
    if (!_result || !className || std::string_view(className) != NoxPathElement::ClassName()) {
        return nullptr;
    }
    if (_severalResults) {
        // As GetFoundObjects does: those who ask read the paths, and a copy of them all would touch each path twice
        // more, when it is made and when it is let go.
        return _result;
    }
    const auto* const first = NoxCast<NoxPathElement>((*_result)[0]);
    return first ? first->Clone() : nullptr;
}

// Equal paths pass the first test and so give kFirstIsAboveOrSame. With A/B and A/B/C the first is
// above; swapped, the result is kSecondIsAbove.
NoxMultiselManager::Kinship NoxMultiselManager::IsParent(const NoxPathElement* first, const NoxPathElement* second) {
    if (!first || !second) {
        return kUnrelated;
    }
    return second->StartsWith(*first) ? kFirstIsAboveOrSame : first->StartsWith(*second) ? kSecondIsAbove : kUnrelated;
}
