#include "NoxLayersFilter.h"

#include "NoxFrmEditor.h"
#include "NoxGraphicPropertiesHeader.h"
#include "NoxLayerPersistence.h"
#include "NoxModelNotifications.h"
#include "NoxMsgCatalog.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxVisManager.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr std::string_view kAllVisible = "*";
constexpr std::string_view kCurrentLayerOnly = "$";
constexpr std::string_view kNoLayerVisible = " ";

// Names of the form prefix + three digits while they fit.
constexpr int kTwoZerosBelow = 10;
constexpr int kOneZeroBelow = 100;

template <class Matches>
NoxLayersFilter* FindIn(const NoxListPtrNoxLayersFilter* list, Matches matches) {
    if (!list) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(*list, [&](NoxLayersFilter* filter) { return filter && matches(*filter); });
    return found == list->end() ? nullptr : *found;
}

} // namespace

struct NoxLayersFilter::BuiltIn {
    std::string_view contents;
    std::string_view catalog;
    std::string_view key;
    std::string_view defaultName;
    NoxLayersFilter*& cached;
};

NoxListPtrNoxLayersFilter* NoxLayersFilter::_globalListOfFilters = nullptr;
NoxLayersFilter* NoxLayersFilter::_AllFilter = nullptr;
NoxLayersFilter* NoxLayersFilter::_LayCurFilter = nullptr;
NoxLayersFilter* NoxLayersFilter::_NoneFilter = nullptr;
NoxHandle<NoxLayersFilter> NoxLayersFilter::_CurrentFilter;
NoxList<NoxHandle<NoxLayersFilter>>* NoxLayersFilter::_listForCurrentFilters = nullptr;

NoxLayersFilter::NoxLayersFilter(int global) : _global(global != 0) {
    if (!_globalListOfFilters) {
        _globalListOfFilters = new NoxListPtrNoxLayersFilter;
    }
    _owner = _globalListOfFilters;
    if (_global) {
        _owner->Append(this);
    }
}

NoxLayersFilter::NoxLayersFilter(NoxListPtrNoxLayersFilter* list, const NoxUnicodeString& name,
                                 const NoxUnicodeString& contents, int mode, int flag)
    : _owner(list), _global(false) {
    const bool taken = list && GetFilterFromName(list, name);
    _name = name.IsEmpty() || taken ? AutomaticName(list) : name;
    if (list) {
        list->Append(this);
    }
    SetContents(contents, mode, flag);
}

NoxLayersFilter::~NoxLayersFilter() {
    _owner = nullptr;
}

HRESULT NoxLayersFilter::SetName(const NoxUnicodeString& name, int /*unused*/) {
    if (GetFilterFromName(_owner ? _owner : _globalListOfFilters, name)) {
        return E_FAIL;
    }
    _name = name;
    return S_OK;
}

bool NoxLayersFilter::IsSpecialContents(const NoxUnicodeString& contents) {
    return contents.IsEmpty() || contents == kAllVisible || contents == kCurrentLayerOnly ||
           contents == kNoLayerVisible;
}

NoxUnicodeString NoxLayersFilter::GetContents(int convert) const {
    if (!convert || IsSpecialContents(_contents)) {
        return _contents;
    }
    NoxUnicodeString stored;
    return Succeeded(NoxSearchGrammaticalAnalyser::ConvertFromNLSToTransFormat(_contents, stored)) ? stored : _contents;
}

HRESULT NoxLayersFilter::SetContents(const NoxUnicodeString& text, int mode, int /*flag*/, int /*unused*/) {
    // The special texts are no queries and stand as they are. Deciding whether a query is one of layers, and falling
    // back to "*" for one that is not, belongs with the criterion that a filter caches.
    if (mode == kLocalized && !IsSpecialContents(text)) {
        NoxUnicodeString stored;
        _contents = Succeeded(NoxSearchGrammaticalAnalyser::ConvertFromNLSToTransFormat(text, stored)) ? stored : text;
    } else {
        _contents = text;
    }
    _changed = 1;
    return S_OK;
}

NoxLayersFilter* NoxLayersFilter::GetBuiltIn(const BuiltIn& builtIn, NoxListPtrNoxLayersFilter* list) {
    const NoxUnicodeString name = NoxMsgCatalog::BuildMessage(builtIn.catalog, builtIn.key, {}, builtIn.defaultName);
    if (list) {
        if (NoxLayersFilter* const found = GetFilterFromContent(list, builtIn.contents)) {
            return found;
        }
        return new NoxLayersFilter(list, name, builtIn.contents, kKeep, 0);
    }
    if (!builtIn.cached) {
        builtIn.cached = GetFilterFromName(_globalListOfFilters, name);
    }
    if (!builtIn.cached) {
        builtIn.cached = new NoxLayersFilter(1);
        builtIn.cached->SetName(name);
        builtIn.cached->SetContents(builtIn.contents, kKeep, 0);
    }
    return builtIn.cached;
}

NoxLayersFilter* NoxLayersFilter::GetAllFilter(NoxListPtrNoxLayersFilter* list) {
    return GetBuiltIn({kAllVisible, "NoxVisuFilters", "AllVisibleFilter.Title", "All visible", _AllFilter}, list);
}

NoxLayersFilter* NoxLayersFilter::GetLayCurFilter(NoxListPtrNoxLayersFilter* list) {
    return GetBuiltIn({kCurrentLayerOnly, "NoxLayersAndFiltersDialog", "Filter.Laycur.Name",
                       "Only current layer visible", _LayCurFilter},
                      list);
}

NoxLayersFilter* NoxLayersFilter::GetNoneFilter(NoxListPtrNoxLayersFilter* list) {
    return GetBuiltIn({"", "NoxLayersAndFiltersDialog", "Filter.None.Name", "No filter applied", _NoneFilter}, list);
}

NoxLayersFilter* NoxLayersFilter::GetFilterFromName(const NoxListPtrNoxLayersFilter* list,
                                                    const NoxUnicodeString& name) {
    return FindIn(list ? list : _globalListOfFilters, [&name](const NoxLayersFilter& f) { return f._name == name; });
}

NoxLayersFilter* NoxLayersFilter::GetFilterFromContent(const NoxListPtrNoxLayersFilter* list,
                                                       const NoxUnicodeString& contents) {
    return FindIn(list ? list : _globalListOfFilters,
                  [&contents](const NoxLayersFilter& f) { return f._contents == contents; });
}

NoxUnicodeString NoxLayersFilter::AutomaticName(NoxListPtrNoxLayersFilter* list) {
    if (!list) {
        return {};
    }
    const NoxUnicodeString prefix = NoxMsgCatalog::BuildMessage("NoxVisuFilters", "DefaultPrefix", {}, "Filter");
    int count = static_cast<int>(std::ranges::count_if(*list, [](const NoxLayersFilter* filter) {
        return filter && filter->_contents != kAllVisible && filter->_contents != kCurrentLayerOnly &&
               !filter->_contents.IsEmpty();
    }));
    if (!GetAllFilter(list)) {
        return {};
    }
    NoxUnicodeString name;
    do {
        ++count;
        const std::string_view zeros = count < kTwoZerosBelow ? "00" : count < kOneZeroBelow ? "0" : "";
        name = prefix + zeros + NoxUnicodeString::FromNumber(count);
    } while (GetFilterFromName(list, name));
    return name;
}

NoxListPtrNoxLayersFilter* NoxLayersFilter::GetListOfFilters() {
    // A document that keeps its own filters answers its own list through its filters definition.
    return _globalListOfFilters;
}

NoxLayersFilter* NoxLayersFilter::GetCurrentFilter(unsigned char settingsFree) {
    if (_CurrentFilter) {
        return _CurrentFilter.get();
    }
    if (settingsFree) {
        _CurrentFilter = GetAllFilter(nullptr);
        return _CurrentFilter.get();
    }
    // Only the stored current filter outlives the list read for it, and it no longer belongs to that list.
    NoxListPtrNoxLayersFilter stored;
    NoxFilterPersistence::LoadListFromSettings(&stored);
    NoxUnicodeString name;
    NoxLayersFilter* const kept =
        Succeeded(NoxFilterPersistence::ReadCurrentNameInSettings(name)) ? GetFilterFromName(&stored, name) : nullptr;
    for (NoxLayersFilter* const filter : stored) {
        if (filter == kept) {
            filter->ForgetOwnerList();
            if (!_listForCurrentFilters) {
                _listForCurrentFilters = new NoxList<NoxHandle<NoxLayersFilter>>;
            }
            _listForCurrentFilters->Append(NoxAdopt(filter));
        } else if (filter) {
            filter->ForgetOwnerList();
            filter->Release();
        }
    }
    _CurrentFilter = kept ? kept : GetAllFilter(nullptr);
    return _CurrentFilter.get();
}

void NoxLayersFilter::SetCurrentFilter(NoxLayersFilter* filter, int /*documentFlag*/, int notify) {
    _CurrentFilter = filter;
    if (!filter) {
        return;
    }
    if (notify && NoxFrmEditor::GetCurrentEditor()) {
        NoxVisManager::GetVisManager()->Commit(NoxModifyLayerFilter());
    }
}

void NoxLayersFilter::Remove(NoxLayersFilter* filter, int fromList, int /*unused*/) {
    if (!filter) {
        return;
    }
    if (fromList && filter->_owner) {
        filter->_owner->RemoveValue(filter);
        if (filter->_owner == _globalListOfFilters && _globalListOfFilters->IsEmpty()) {
            delete std::exchange(_globalListOfFilters, nullptr);
            filter->_owner = nullptr;
        }
    }
    for (NoxLayersFilter** const builtIn : {&_NoneFilter, &_AllFilter, &_LayCurFilter}) {
        if (*builtIn == filter) {
            *builtIn = nullptr;
        }
    }
    const NoxHandle<NoxLayersFilter> keep(filter);
    if (_CurrentFilter == filter) {
        _CurrentFilter = nullptr;
    }
    // A current filter read from the settings alone is owned by the list kept for such filters.
    const bool keptAsCurrent =
        _listForCurrentFilters && _listForCurrentFilters->RemoveValue(keep) != NoxListPtrNoxLayersFilter::kAbsent;
    const bool global = filter->_global;
    if (!keptAsCurrent) {
        filter->Release();
    }
    if (global) {
        NoxFilterPersistence::SaveList();
    }
}

void NoxLayersFilter::RemoveAll() {
    if (NoxListPtrNoxLayersFilter* const list = std::exchange(_globalListOfFilters, nullptr)) {
        const std::unique_ptr<NoxListPtrNoxLayersFilter> owned(list);
        for (NoxLayersFilter* const filter : *owned) {
            if (filter) {
                filter->_owner = nullptr;
                filter->Release();
            }
        }
    }
    _NoneFilter = _AllFilter = _LayCurFilter = nullptr;
    _CurrentFilter = nullptr;
    NoxGraphicPropertiesHeader::UseILayer(0);
}

void NoxLayersFilter::EmptyCurrentFiltersList() {
    delete std::exchange(_listForCurrentFilters, nullptr);
}
