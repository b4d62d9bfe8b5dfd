/*
 * Moves layers filters, and the name of the current one, between memory and one of two places: the
 * store of a document when FindDocumentStore gives one, else the settings repository from
 * GetVisuFilters. Load and Save choose between the two, and do nothing while
 * NoxLayer::_ToInitialize is 1, which NoxLayerPersistence::Load sets while it runs. In the
 * settings a filter is a group of keys that share an index, with a count beside them; reading
 * merges the entries by name into a list that already holds built-in filters. The current filter
 * is kept by name, so the list must be loaded before that name can be resolved.
 */
#include "NoxGraphicPropertiesHeader.h"
#include "NoxILayersAndFilters.h"
#include "NoxLayerPersistence.h"
#include "NoxLayersFilter.h"
#include "NoxSystemRelease.h"
#include "VisuFiltersRepository.h"

using namespace nox::layers;

namespace {

constexpr std::string_view kCount = "NumberOfFilters";
constexpr std::string_view kCurrent = "CurrentFilter";

struct StoredFilter {
    NoxUnicodeString name;
    NoxUnicodeString contents;
    char lock;
};

// Gives nothing when the name is absent or the contents are absent or empty, so that no filter is
// made from half an entry. The lock is read under the key of the name.
std::optional<StoredFilter> ReadFilter(const NoxSettingRepository& repository, int index) {
    const std::string nameKey = IndexedKey("FilterName", index);
    std::optional<NoxUnicodeString> name = ReadText(repository, IndexedKey("LgFilterName", index), nameKey);
    if (!name) {
        return std::nullopt;
    }
    std::optional<NoxUnicodeString> contents =
        ReadText(repository, IndexedKey("LgFilter", index), IndexedKey("Filter", index));
    if (!contents || contents->IsEmpty()) {
        return std::nullopt;
    }
    return StoredFilter{std::move(*name), std::move(*contents), ReadLock(repository, nameKey)};
}

// A stored filter whose name the list has gives that filter its contents; else it joins the list.
void Merge(StoredFilter stored, NoxListPtrNoxLayersFilter& list, bool global) {
    if (NoxLayersFilter* const known = NoxLayersFilter::GetFilterFromName(&list, stored.name)) {
        known->SetContents(stored.contents, NoxLayersFilter::kKeep, 0);
        known->SetLock(stored.lock);
        return;
    }
    // The special texts are no queries, and load as they were stored.
    const int mode =
        NoxLayersFilter::IsSpecialContents(stored.contents) ? NoxLayersFilter::kKeep : NoxLayersFilter::kLocalized;
    // In kLocalized mode a stored "$" would yield no criterion and end up as "*", so the mode for
    // such a text has to be kKeep.
    NoxLayersFilter* filter = nullptr;
    // The constructor that takes 1 appends the filter to the global list by itself, nameless until
    // SetName. The other one appends to the given list, and replaces an empty name by an automatic
    // one.
    if (global) {
        filter = new NoxLayersFilter(1);
        filter->SetName(stored.name);
        filter->SetContents(stored.contents, mode, 0);
    } else {
        filter = new NoxLayersFilter(&list, stored.name, stored.contents, mode, 0);
    }
    filter->SetLock(stored.lock);
}

} // namespace

// A null list stands for the global one. The repository is checked first, so that a failure leaves
// the filters in memory untouched.
HRESULT NoxFilterPersistence::LoadListFromSettings(NoxListPtrNoxLayersFilter* list) {
    const NoxSettingRepository* const repository = GetVisuFilters();
    if (!repository) {
        return E_FAIL;
    }
    const bool global = !list;
    if (global) {
        if (NoxIsSystemRelease()) {
            NoxLayersFilter::EmptyList();
        }
        NoxLayersFilter::GetAllFilter(nullptr); // makes the global list
        list = NoxLayersFilter::GetListOfFilters();
        // With an editor open, GetListOfFilters answers with the list of the document, which can
        // be null; the global list then stands in.
        if (!list) {
            list = NoxLayersFilter::GetGlobalList();
        }
    }
    // The built-in filters have to be in the list before the merge, so that a stored entry of the
    // same name updates them instead of adding a second filter.
    NoxLayersFilter::GetAllFilter(list);
    NoxLayersFilter::GetLayCurFilter(list);
    ReadEntries(*repository, kCount, kMaxStored, ReadFilter,
                [&](StoredFilter stored) { Merge(std::move(stored), *list, global); });
    return S_OK;
}

void NoxFilterPersistence::WriteListInSettings(const NoxListPtrNoxLayersFilter* list, int save) {
    NoxSettingRepository* const repository = GetVisuFilters();
    if (!repository || !list) {
        return;
    }
    // The all-visible filter heads every list and is never stored; a user's filter in its place is.
    const NoxLayersFilter* const first = list->IsEmpty() ? nullptr : (*list)[1];
    const bool skipFirst = first && first->GetContents(0) == "*";
    int stored = 0;
    // Positions count from 1. With "*", A and B in the list, the loop starts at 2 and stores A
    // under index 1 and B under index 2.
    for (int position = skipFirst ? 2 : 1; position <= list->Size() && stored < kMaxStored; ++position) {
        const NoxLayersFilter* const filter = (*list)[position];
        if (!filter || filter->GetName().IsEmpty()) {
            continue;
        }
        const int index = stored + 1;
        const std::string nameKey = IndexedKey("FilterName", index);
        WriteText(*repository, IndexedKey("LgFilterName", index), nameKey, filter->GetName());
        WriteLock(*repository, nameKey, filter->GetLock());
        const NoxUnicodeString contents = filter->GetContents(1);
        // The index is used up only once contents are written. A filter with empty contents leaves
        // its name under an index that the next filter overwrites, or that lies beyond the count.
        if (contents.IsEmpty()) {
            continue;
        }
        WriteText(*repository, IndexedKey("LgFilter", index), IndexedKey("Filter", index), contents);
        ++stored;
    }
    WriteCount(*repository, kCount, stored, save);
}

HRESULT NoxFilterPersistence::ReadCurrentNameInSettings(NoxUnicodeString& name) {
    const NoxSettingRepository* const repository = GetVisuFilters();
    if (!repository) {
        return E_FAIL;
    }
    return repository->ReadSetting(kCurrent, name) == 1 ? S_OK : E_FAIL;
}

// An unreadable name, or one that no filter has, leads to the all-visible filter.
NoxLayersFilter* NoxFilterPersistence::ReadCurrentInSettings() {
    NoxUnicodeString name;
    NoxLayersFilter* const found =
        Succeeded(ReadCurrentNameInSettings(name)) ? NoxLayersFilter::GetFilterFromList(name) : nullptr;
    return found ? found : NoxLayersFilter::GetAllFilter(nullptr);
}

void NoxFilterPersistence::WriteCurrentInSettings(const NoxLayersFilter* filter) {
    NoxSettingRepository* const repository = GetVisuFilters();
    if (!repository || !filter) {
        return;
    }
    repository->WriteSetting(kCurrent, filter->GetName());
    repository->SaveRepository();
}

void NoxFilterPersistence::LoadFromSettings() {
    if (Succeeded(LoadListFromSettings(nullptr))) {
        if (NoxLayersFilter* const current = ReadCurrentInSettings()) {
            // The first 1 also hands the filter to the document that the filters apply to, since
            // the choice came from the settings and not from there.
            NoxLayersFilter::SetCurrentFilter(current, 1, 1);
        }
    }
}

void NoxFilterPersistence::Load(NoxDocument* document) {
    if (NoxLayer::_ToInitialize == 1) {
        return;
    }
    if (const auto store = FindDocumentStore(document)) {
        NoxGraphicPropertiesHeader::UseILayer(1);
        store->LoadFilters();
        // The filter comes from the store itself, so the document flag is 0 and the choice is not
        // written back to it.
        NoxLayersFilter::SetCurrentFilter(store->GetCurrentFilter(), 0, 1);
        return;
    }
    if (document) {
        NoxGraphicPropertiesHeader::UseILayer(0);
    }
    LoadFromSettings();
}

void NoxFilterPersistence::Save(NoxDocument* document) {
    if (NoxLayer::_ToInitialize == 1) {
        return;
    }
    NoxLayersFilter* const current = NoxLayersFilter::GetCurrentFilter(1);
    if (const auto store = FindDocumentStore(document)) {
        if (const NoxListPtrNoxLayersFilter* const list = NoxLayersFilter::GetListOfFilters()) {
            store->SetFilters(list);
        }
        store->SetCurrentFilter(current);
        return;
    }
    // WriteCurrentInSettings saves the repository, but returns early for a null filter; only in
    // that case is the list write asked to save.
    WriteListInSettings(NoxLayersFilter::GetListOfFilters(), current ? 0 : 1);
    WriteCurrentInSettings(current);
}

void NoxFilterPersistence::SaveCurrentFilter() {
    if (NoxLayer::_ToInitialize == 1) {
        return;
    }
    if (const auto store = FindDocumentStore(nullptr)) {
        store->SetCurrentFilter(NoxLayersFilter::GetCurrentFilter(1));
    } else {
        WriteCurrentInSettings(NoxLayersFilter::GetCurrentFilter(1));
    }
}

// Without a document store nothing is written here: the list reaches the settings through Save
// alone.
void NoxFilterPersistence::SaveList() {
    const NoxListPtrNoxLayersFilter* const list = NoxLayersFilter::GetListOfFilters();
    if (const auto store = FindDocumentStore(nullptr); store && list) {
        store->SetFilters(list);
    }
}
