/*
 * Finds which filter list a document works on, its own or the one shared through the settings, and
 * routes each look-up and change to it. Initialize sets _mask and loads accordingly; from then on
 * ListInUse and CurrentInUse choose the list and the current filter, and SaveList writes back to
 * the matching place. Edits follow one path: check against the list in use, change it, save it,
 * and commit when the current filter was touched. The overloads on NoxIIniLayersFilter convert
 * their arguments and call those on NoxLayersFilter. Clean drops handles before the filters that
 * they refer to.
 */
#include "NoxAfrDocumentFiltersDefinition.h"

#include "DefinitionLocation.h"
#include "NoxApplyFilter.h"
#include "NoxILayersAndFilters.h"
#include "NoxLayerPersistence.h"
#include "NoxScopeGuard.h"
#include "NoxVisuFilters.h"

#include <algorithm>
#include <ranges>

using namespace nox::layers;

namespace nox::layers {

/// The filters of "VisuFilters" that the documents without their own share, and their current one.
struct SharedFilters {
    // The list is loaded first because ReadCurrent looks the stored name up in it.
    SharedFilters() {
        NoxFilterPersistence::LoadListFromSettings(&filters);
        ReadCurrent();
    }
    SharedFilters(const SharedFilters&) = delete;
    SharedFilters& operator=(const SharedFilters&) = delete;
    // Lets go of the current handle, then removes from the end. Positions count from 1, so
    // filters[filters.Size()] is the last filter; the loop ends because each Remove takes its
    // filter out of the list.
    ~SharedFilters() {
        current = nullptr;
        while (!filters.IsEmpty()) {
            NoxLayersFilter::Remove(filters[filters.Size()], 1);
        }
    }

    /// The block that the definitions hold, made and loaded when none does.
    static std::shared_ptr<SharedFilters> Take() {
        // A weak pointer, so this static does not keep the block alive: it dies with the last
        // definition that holds it, and the next Take loads the settings afresh.
        static std::weak_ptr<SharedFilters> inUse;
        std::shared_ptr<SharedFilters> block = inUse.lock();
        if (!block) {
            block = std::make_shared<SharedFilters>();
            inUse = block;
        }
        return block;
    }

    /// Makes the stored current filter current; none when no shared filter has its name.
    void ReadCurrent() {
        NoxUnicodeString name;
        // When the name cannot be read, current keeps the value it had.
        if (Succeeded(NoxFilterPersistence::ReadCurrentNameInSettings(name))) {
            current = NoxLayersFilter::GetFilterFromName(&filters, name);
        }
    }

    NoxListPtrNoxLayersFilter filters;
    NoxHandle<NoxLayersFilter> current;
};

/// Puts the two built-in filters at the head of a document's list, all visible first, making either when missing:
/// every reader of the list then finds them there, and none has to make them.
void PutBuiltInsFirst(NoxListPtrNoxLayersFilter& list) {
    // Both filters are fetched before the loop, so the list has at least two entries when
    // positions 1 and 2 are read.
    NoxLayersFilter* const builtIns[] = {NoxLayersFilter::GetAllFilter(&list), NoxLayersFilter::GetLayCurFilter(&list)};
    int position = 1;
    for (NoxLayersFilter* const builtIn : builtIns) {
        // Taken out before it is put back, so that it is not listed twice. With all = V and
        // current-layer = L, the list A, V, L becomes V, A, L in the first round and V, L, A in
        // the second; the others keep their order.
        if (list[position] != builtIn) {
            list.RemoveValue(builtIn);
            list.InsertAt(position, builtIn);
        }
        ++position;
    }
}

} // namespace nox::layers

// One flag for all definitions, not one for each: it has to stop the definition of another
// document that is constructed during a load.
bool NoxAfrDocumentFiltersDefinition::_initialising = false;

NoxAfrDocumentFiltersDefinition::NoxAfrDocumentFiltersDefinition() {
    Initialize();
}

NoxAfrDocumentFiltersDefinition::~NoxAfrDocumentFiltersDefinition() {
    Clean();
}

// Once removed, the definition holds no filters and GetLocation fails. The base class is told of
// every state, after the clean-up.
void NoxAfrDocumentFiltersDefinition::ChangeComponentState(NoxComponentState state) {
    if (state == NoxComponentState::Removed) {
        Clean();
        _mask = kNowhere;
    }
    NoxIDocumentFiltersDefinition::ChangeComponentState(state);
}

void NoxAfrDocumentFiltersDefinition::Initialize() {
    // Loading the settings may make another document's definition, which then stays without filters.
    if (_initialising) {
        return;
    }
    _initialising = true;
    // Lowers the flag on each way out, an exception included; left raised, it would keep every
    // later definition without filters.
    const NoxScopeGuard done([] { _initialising = false; });
    Clean();
    _mask = LocateDefinitions(*GetImpl());
    // The two places are tested separately, so a document located in both loads its own filters
    // and takes the shared block too; UsesShared then decides between them.
    if (_mask & kDocumentHeld) {
        if (const auto store = Store()) {
            LoadOwnFilters(*store);
        }
    }
    if (_mask & kSettingsHeld) {
        // A block that other definitions already hold was loaded earlier, so the stored current
        // filter is read again here.
        Shared().ReadCurrent();
    }
}

void NoxAfrDocumentFiltersDefinition::LoadOwnFilters(NoxILayersAndFilters& store) {
    // The list must be filled before the current filter is looked up in it by name. If the name
    // cannot be read, _ownCurrent stays null, as Clean left it.
    _own = std::make_unique<NoxListPtrNoxLayersFilter>();
    store.GetFilters(_own.get());
    PutBuiltInsFirst(*_own);
    NoxUnicodeString name;
    if (Succeeded(store.GetCurrentFilterName(name))) {
        _ownCurrent = NoxLayersFilter::GetFilterFromName(_own.get(), name);
    }
}

void NoxAfrDocumentFiltersDefinition::Clean() {
    _interfaces.RemoveAll();
    _ownCurrent = nullptr;
    // The move empties _own before the first Remove, so the member does not point to a list that
    // is being taken apart. The local pointer frees the list once it is empty.
    if (const std::unique_ptr<NoxListPtrNoxLayersFilter> own = std::move(_own)) {
        while (!own->IsEmpty()) {
            NoxLayersFilter::Remove((*own)[own->Size()], 1, 1);
        }
    }
    _shared.reset();
}

// The settings-only switch outranks the mask. Without it, a document that keeps its own filters
// uses them even when the settings bit is set too, and a mask with neither bit selects no list at
// all.
bool NoxAfrDocumentFiltersDefinition::UsesShared() const {
    return NoxApfIsSettingsOnly() || (!(_mask & kDocumentHeld) && (_mask & kSettingsHeld));
}

SharedFilters& NoxAfrDocumentFiltersDefinition::Shared() {
    // Needed when the settings-only switch comes on after initialisation: a definition that keeps
    // its own filters may not have taken the block then.
    if (!_shared) {
        _shared = SharedFilters::Take();
    }
    return *_shared;
}

// Gives the live list, not a copy, or null when the document has no place for filters. A document
// that should keep its own but has no list yet gets one with just the built-in filters.
NoxListPtrNoxLayersFilter* NoxAfrDocumentFiltersDefinition::ListInUse() {
    if (UsesShared()) {
        return &Shared().filters;
    }
    if (_mask & kDocumentHeld) {
        if (!_own) {
            _own = std::make_unique<NoxListPtrNoxLayersFilter>();
            PutBuiltInsFirst(*_own);
        }
        return _own.get();
    }
    return nullptr;
}

// Returns the address of the handle so that callers can also replace the current filter. It must
// choose as ListInUse does, or the current filter would come from another list.
NoxHandle<NoxLayersFilter>* NoxAfrDocumentFiltersDefinition::CurrentInUse() {
    if (UsesShared()) {
        return &Shared().current;
    }
    return _mask & kDocumentHeld ? &_ownCurrent : nullptr;
}

NoxHandle<NoxILayersAndFilters> NoxAfrDocumentFiltersDefinition::Store() const {
    return NoxQuery<NoxILayersAndFilters>(GetImpl());
}

void NoxAfrDocumentFiltersDefinition::SaveList(const NoxListPtrNoxLayersFilter& list) {
    // Same choice as in ListInUse, so a list goes back to where it came from.
    if (UsesShared()) {
        NoxFilterPersistence::WriteListInSettings(&list, 1);
    } else if (const auto store = Store()) {
        store->SetFilters(&list);
    }
}

HRESULT NoxAfrDocumentFiltersDefinition::SaveFilters() {
    const NoxListPtrNoxLayersFilter* const list = ListInUse();
    if (!list) {
        return E_FAIL;
    }
    SaveList(*list);
    return S_OK;
}

HRESULT NoxAfrDocumentFiltersDefinition::GetLocation(int& location) {
    if (_mask == kNowhere) {
        return E_FAIL;
    }
    // With the switch on, the settings are reported alone, even for a document that keeps its own
    // filters, in step with UsesShared.
    location = NoxApfIsSettingsOnly() ? int{kSettingsHeld} : _mask;
    return S_OK;
}

HRESULT NoxAfrDocumentFiltersDefinition::GetListOfFilters(NoxListPtrNoxLayersFilter*& list) {
    list = ListInUse();
    return list ? S_OK : E_FAIL;
}

// E_FAIL means that there is no list and leaves the argument untouched; S_FALSE means that no
// filter has the name, and sets it to null. Succeeded accepts S_FALSE, so test for S_OK or for the
// pointer.
HRESULT NoxAfrDocumentFiltersDefinition::GetFilterFromName(const NoxUnicodeString& name, NoxLayersFilter*& filter) {
    const NoxListPtrNoxLayersFilter* const list = ListInUse();
    if (!list) {
        return E_FAIL;
    }
    filter = NoxLayersFilter::GetFilterFromName(list, name.Strip());
    return filter ? S_OK : S_FALSE;
}

HRESULT NoxAfrDocumentFiltersDefinition::GetCurrentFilter(NoxLayersFilter*& filter) {
    const NoxHandle<NoxLayersFilter>* const current = CurrentInUse();
    filter = current ? current->get() : nullptr;
    return filter ? S_OK : E_FAIL;
}

HRESULT NoxAfrDocumentFiltersDefinition::SetCurrentFilter(NoxLayersFilter* filter) {
    HRESULT result = E_FAIL;
    const NoxListPtrNoxLayersFilter* const list = ListInUse();
    // A filter of another document's list is refused, and so is null: this method cannot be used
    // to have no current filter.
    if (filter && list && list->Contains(filter)) {
        result = S_OK;
        if (UsesShared()) {
            Shared().current = filter;
            NoxFilterPersistence::WriteCurrentInSettings(filter);
        } else {
            _ownCurrent = filter;
            if (const auto store = Store()) {
                store->SetCurrentFilter(filter);
            }
            // The own current filter is document data, so the document counts as modified; the
            // shared one goes to the settings instead.
            TellDocumentModified(*GetImpl());
        }
    }
    NoxVisuFilters::BuildCriteria();
    CommitLayerFilterChange();
    return result;
}

// Matches by name first, then by contents. Given A with contents x and B with contents y: adding A
// with x changes nothing and gives S_FALSE; adding A with y gives A the contents y; adding C with
// x renames A to C; adding C with z makes a new filter. Each case but the first saves the list.
HRESULT NoxAfrDocumentFiltersDefinition::AddFilter(NoxLayersFilter*& filter, const NoxUnicodeString& name,
                                                   const NoxUnicodeString& contents, int mode, int flag) {
    NoxListPtrNoxLayersFilter* const list = ListInUse();
    if (!list) {
        return E_FAIL;
    }
    const NoxUnicodeString chosen = name.IsEmpty() ? NoxLayersFilter::AutomaticName(list) : name;
    NoxLayersFilter* const byName = NoxLayersFilter::GetFilterFromName(list, chosen);
    NoxLayersFilter* const byContents = NoxLayersFilter::GetFilterFromContent(list, contents);
    if (byName) {
        filter = byName;
        if (byName == byContents) {
            return S_FALSE;
        }
        // Empty contents leave those of the named filter as they are.
        if (!contents.IsEmpty()) {
            byName->SetContents(contents, mode, flag);
        }
    } else if (byContents) {
        filter = byContents;
        byContents->SetName(chosen);
    } else {
        filter = new NoxLayersFilter(list, chosen, contents, mode, flag);
    }
    SaveList(*list);
    return S_OK;
}

HRESULT NoxAfrDocumentFiltersDefinition::RemoveFilter(NoxLayersFilter* filter) {
    NoxListPtrNoxLayersFilter* const list = ListInUse();
    if (!filter || !list || !list->Contains(filter)) {
        return E_FAIL;
    }
    // A removed current filter leaves none behind, and whoever draws hears of it.
    NoxHandle<NoxLayersFilter>* const current = CurrentInUse();
    // Noted before the handle is cleared, since the commit at the end depends on it and has to
    // come after the removal and the save.
    const bool wasCurrent = current && *current == filter;
    if (wasCurrent) {
        *current = nullptr;
        if (!UsesShared()) {
            if (const auto store = Store()) {
                store->SetCurrentFilter(nullptr);
            }
            TellDocumentModified(*GetImpl());
        }
    }
    NoxLayersFilter::Remove(filter, 1, 0);
    SaveList(*list);
    if (wasCurrent) {
        CommitLayerFilterChange();
    }
    return S_OK;
}

namespace {

NoxLayersFilter* FilterOf(NoxIIniLayersFilter* filter) {
    return filter ? NoxCast<NoxLayersFilter>(filter->GetImpl()) : nullptr;
}

NoxHandle<NoxIIniLayersFilter> InterfaceOf(NoxLayersFilter* filter) {
    return NoxQuery<NoxIIniLayersFilter>(filter);
}

} // namespace

HRESULT NoxAfrDocumentFiltersDefinition::GetListOfFilters(Filters*& list) {
    const NoxListPtrNoxLayersFilter* const filters = ListInUse();
    if (!filters) {
        list = nullptr;
        return E_FAIL;
    }
    // Made again whenever the filters are no longer those that it shows.
    const bool current = std::ranges::equal(
        *filters, _interfaces, [](const NoxLayersFilter* filter, const NoxHandle<NoxIIniLayersFilter>& read) {
            return read && filter == FilterOf(read.get());
        });
    if (!current) {
        _interfaces.RemoveAll();
        for (NoxLayersFilter* const filter : *filters) {
            _interfaces.Append(InterfaceOf(filter));
        }
    }
    // Lends the member itself. Its contents may change at the next call and are dropped by Clean,
    // so callers should not keep the pointer.
    list = &_interfaces;
    return S_OK;
}

HRESULT NoxAfrDocumentFiltersDefinition::GetFilterFromName(const NoxUnicodeString& name, NoxIIniLayersFilter*& filter) {
    Filters* list = nullptr;
    NoxLayersFilter* found = nullptr;
    // The first call brings _interfaces up to date, so the search below can find the filter.
    // Comparing with S_OK also turns the S_FALSE of an unknown name into a failure.
    if (Failed(GetListOfFilters(list)) || GetFilterFromName(name, found) != S_OK) {
        return E_FAIL;
    }
    const auto read = std::ranges::find_if(
        *list, [found](const NoxHandle<NoxIIniLayersFilter>& candidate) { return FilterOf(candidate.get()) == found; });
    // A borrowed pointer: the reference stays with _interfaces.
    filter = read == list->end() ? nullptr : read->get();
    return filter ? S_OK : E_FAIL;
}

HRESULT NoxAfrDocumentFiltersDefinition::GetCurrentFilter(NoxHandle<NoxIIniLayersFilter>& filter) {
    NoxLayersFilter* current = nullptr;
    // The result can be dropped, because current is null exactly when the call fails.
    GetCurrentFilter(current);
    filter = InterfaceOf(current);
    return filter ? S_OK : E_FAIL;
}

HRESULT NoxAfrDocumentFiltersDefinition::SetCurrentFilter(NoxIIniLayersFilter* filter) {
    return SetCurrentFilter(FilterOf(filter));
}

HRESULT NoxAfrDocumentFiltersDefinition::AddFilter(NoxHandle<NoxIIniLayersFilter>& filter, const NoxUnicodeString& name,
                                                   const NoxUnicodeString& contents, int mode, unsigned char flag) {
    // Any mode other than the two named ones becomes kKeep, and any non-zero flag becomes 1, so 7
    // arrives as 1.
    const int known =
        mode == NoxLayersFilter::kDecode || mode == NoxLayersFilter::kLocalized ? mode : int{NoxLayersFilter::kKeep};
    NoxLayersFilter* made = nullptr;
    const HRESULT result = AddFilter(made, name, contents, known, flag != 0 ? 1 : 0);
    filter = InterfaceOf(made);
    return result;
}

// A null interface gives a null filter, which the other overload answers with E_FAIL.
HRESULT NoxAfrDocumentFiltersDefinition::RemoveFilter(NoxIIniLayersFilter* filter) {
    return RemoveFilter(FilterOf(filter));
}
