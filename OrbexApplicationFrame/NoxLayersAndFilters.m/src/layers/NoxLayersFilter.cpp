/*
 * Decides by number which layers a filter accepts. The contents of a filter are either a special
 * text or a query, which is decoded into a criterion; from that criterion two caches are filled on
 * demand, the table _accepted and the list _visibleLayers. StoreContents replaces the text and
 * drops what was derived from the old one. Editing the visible layers runs the other way: ListText
 * turns the numbers back into a query, though only when the caller asks, so list and contents can
 * differ for a while. Statics hold the global list, the built-in filters and the current filter,
 * and are emptied together when the last window closes or the session ends.
 */
#include "NoxLayersFilter.h"

#include "NoxApplyFilter.h"
#include "NoxCallbackManager.h"
#include "NoxDocument.h"
#include "NoxEnvironment.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxGraphicPropertiesHeader.h"
#include "NoxIDocumentFiltersDefinition.h"
#include "NoxLayerNumber.h"
#include "NoxLayerPersistence.h"
#include "NoxModelNotifications.h"
#include "NoxMsgCatalog.h"
#include "NoxSearchCombinationCriteria.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSearchLayerCriteria.h"
#include "NoxVisManager.h"
#include "NoxVisuFilters.h"
#include "layers/LayerNumbers.h"

#include <algorithm>
#include <array>
#include <memory>

using nox::layers::MaxNumber;

namespace {

// The special texts are compared literally and are not decoded, so they have no criterion. Code
// that finds no criterion must look at the text to tell them apart.
constexpr std::string_view kAllVisible = "*";
constexpr std::string_view kCurrentLayerOnly = "$";
constexpr std::string_view kNoLayerVisible = " ";
constexpr std::string_view kListSeparator = " + \n";

NoxUnicodeString LayerKeyword() {
    NoxUnicodeString keyword = NoxMsgCatalog::BuildMessage("NoxVisuFilterEditor", "Layer", {}, "layer");
    return keyword.IsEmpty() ? NoxUnicodeString("Layer") : keyword;
}

// Names of the form prefix + three digits while they fit.
constexpr int kTwoZerosBelow = 10;
constexpr int kOneZeroBelow = 100;

// Returns the first match, or null for a null list or no match. Null entries are skipped before
// the predicate sees them.
template <class Matches>
NoxLayersFilter* FindIn(const NoxListPtrNoxLayersFilter* list, Matches matches) {
    if (!list) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(*list, [&](NoxLayersFilter* filter) { return filter && matches(*filter); });
    return found == list->end() ? nullptr : *found;
}

} // namespace

// Describes one built-in filter for GetBuiltIn: its contents, and where its title is found in the
// catalogs.
struct NoxLayersFilter::BuiltIn {
    std::string_view contents;
    std::string_view catalog;
    std::string_view key;
    std::string_view defaultName;
    // A reference to the static pointer of this filter, so that GetBuiltIn can fill it for later
    // calls. It is used for the global list only.
    NoxLayersFilter*& cached;
};

NoxListPtrNoxLayersFilter* NoxLayersFilter::_globalListOfFilters = nullptr;
NoxLayersFilter* NoxLayersFilter::_AllFilter = nullptr;
NoxLayersFilter* NoxLayersFilter::_LayCurFilter = nullptr;
NoxLayersFilter* NoxLayersFilter::_NoneFilter = nullptr;
NoxHandle<NoxLayersFilter> NoxLayersFilter::_CurrentFilter;
// Holds the current filters that were read from the settings alone and belong to no list. Remove
// looks here to learn who owns the reference.
NoxList<NoxHandle<NoxLayersFilter>>* NoxLayersFilter::_listForCurrentFilters = nullptr;
bool NoxLayersFilter::_CallBackAdded = false;
const NoxAtSessionEnd NoxLayersFilter::_forgetSession([] {
    RemoveAll();
    EmptyCurrentFiltersList();
    _CallBackAdded = false;
});

// The first filter made this way creates the global list and subscribes to the closing of editors.
// With 0 the filter has that list as owner but is not in it.
NoxLayersFilter::NoxLayersFilter(int global) : _global(global != 0) {
    if (!_globalListOfFilters) {
        _globalListOfFilters = new NoxListPtrNoxLayersFilter;
        if (!_CallBackAdded) {
            SubscribeToClosings();
        }
    }
    _owner = _globalListOfFilters;
    if (_global) {
        _owner->Append(this);
    }
}

NoxLayersFilter::NoxLayersFilter(NoxListPtrNoxLayersFilter* list, const NoxUnicodeString& name,
                                 const NoxUnicodeString& contents, int mode, int flag)
    : _owner(list), _global(false) {
    // Tested before the filter is appended, so that it cannot find itself. A name that is taken is
    // replaced by an automatic one, and the constructor does not fail.
    const bool taken = list && GetFilterFromName(list, name);
    _name = name.IsEmpty() || taken ? AutomaticName(list) : name;
    if (list) {
        list->Append(this);
    }
    // Contents come after the append; until then the filter stands in the list with its initial
    // contents.
    SetContents(contents, mode, flag);
}

NoxLayersFilter::~NoxLayersFilter() {
    _owner = nullptr;
}

// Names are unique in the owner list, or in the global one when there is no owner. The filter
// itself is searched too, so setting its present name returns E_FAIL.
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

// Valid means special, or decodable into a criterion on layers; any other query is refused.
bool NoxLayersFilter::IsValidContents(const NoxUnicodeString& contents) {
    return IsSpecialContents(contents) || GetSearchCriteriat(contents, 0);
}

// With convert 0 the text comes back as held. Otherwise a query is converted to the form used for
// storing, and returned as held if the conversion fails.
NoxUnicodeString NoxLayersFilter::GetContents(int convert) const {
    if (!convert || IsSpecialContents(_contents)) {
        return _contents;
    }
    NoxUnicodeString stored;
    return Succeeded(NoxSearchGrammaticalAnalyser::ConvertFromNLSToTransFormat(_contents, stored)) ? stored : _contents;
}

HRESULT NoxLayersFilter::SetContents(const NoxUnicodeString& text, int mode, int flag, int /*unused*/) {
    return StoreContents(text, mode, flag, false);
}

NoxHandle<NoxSearchCriteria> NoxLayersFilter::GetSearchCriteriat(const NoxUnicodeString& text, int flag) {
    NoxHandle<NoxSearchCriteria> criterion = NoxSearchGrammaticalAnalyser::DecodeStringToCriteria(text, flag != 0);
    // Only a layer criterion or a combination is let through. A text that decodes to some other
    // kind of criterion counts as not decoded.
    const bool ofLayers = criterion && (criterion->IsAKindOf(NoxSearchLayerCriteria::ClassName()) ||
                                        criterion->IsAKindOf(NoxSearchCOMBINATIONCriteria::ClassName()));
    return ofLayers ? criterion : nullptr;
}

// Replaces the text and criterion. With keepList the visible list survives, for callers that have
// just built the text from it. A text without a criterion, special or undecodable, is kept as
// given in kKeep mode and returns S_OK; in the other modes it becomes "*" and returns E_FAIL, so
// "$" must be stored with kKeep.
HRESULT NoxLayersFilter::StoreContents(const NoxUnicodeString& text, int mode, int flag, bool keepList) {
    // New contents drop the old criterion and whatever was derived from it.
    _accepted.clear();
    if (!keepList) {
        _visibleLayers.reset();
    }
    // Empty text is worked on as "*", but kKeep below stores the original text and not this
    // substitute.
    NoxUnicodeString work = text.IsEmpty() ? NoxUnicodeString(kAllVisible) : text;
    if (mode == kLocalized) {
        NoxUnicodeString stored;
        if (Succeeded(NoxSearchGrammaticalAnalyser::ConvertFromNLSToTransFormat(work, stored))) {
            work = stored;
        }
    }
    _criterion = IsSpecialContents(work) ? nullptr : GetSearchCriteriat(work, flag);
    // Set even when there is no criterion, so that Criterion does not decode the same text at each
    // call.
    _decoded = true;
    if (_criterion) {
        _contents = work;
        _changed = 1;
        return S_OK;
    }
    if (mode == kKeep) {
        _contents = text;
        _changed = 1;
        return S_OK;
    }
    _contents = kAllVisible;
    return E_FAIL;
}

// Decodes on first use. _decoded, not a null _criterion, tells whether that has happened, since
// null is a valid result for special texts.
NoxSearchCriteria* NoxLayersFilter::Criterion() {
    if (!_decoded) {
        _criterion = IsSpecialContents(_contents) ? nullptr : GetSearchCriteriat(_contents, 0);
        _decoded = true;
    }
    return _criterion.get();
}

NoxHandle<NoxSearchCriteria> NoxLayersFilter::GetCriteria() {
    return Criterion();
}

// S_OK means the layer is accepted. kNoLayerVisible refuses each number; any other contents
// without a criterion accept each number, "$" included, so the restriction to the current layer is
// not applied here.
HRESULT NoxLayersFilter::MatchesLayer(int number) {
    if (_contents == kNoLayerVisible) {
        return E_FAIL;
    }
    NoxSearchCriteria* const criterion = Criterion();
    if (!criterion) {
        return S_OK;
    }
    const int maximum = MaxNumber();
    if (number < 0 || number > maximum) {
        // The table covers 0 to the maximum only, so numbers outside it are put to the criterion
        // directly.
        return criterion->IsLayerNumberMatching(number);
    }
    // The first question fills the table for all numbers, and later ones are a lookup. With a
    // maximum of 9 it has ten entries. StoreContents empties it when the contents change.
    if (_accepted.empty()) {
        _accepted.resize(static_cast<std::size_t>(maximum) + 1);
        for (int layer = 0; layer <= maximum; ++layer) {
            _accepted[static_cast<std::size_t>(layer)] = Succeeded(criterion->IsLayerNumberMatching(layer));
        }
    }
    return _accepted[static_cast<std::size_t>(number)] ? S_OK : E_FAIL;
}

// The list is emptied before anything can fail. Contents without a criterion return E_FAIL and an
// empty list, so for "*" empty does not mean that no layer is visible.
HRESULT NoxLayersFilter::GetListFromContents(NoxRawCollint* list) {
    if (!list) {
        return E_FAIL;
    }
    list->RemoveAll();
    if (!Criterion()) {
        return E_FAIL;
    }
    for (int layer = 0; layer <= MaxNumber(); ++layer) {
        if (Succeeded(MatchesLayer(layer))) {
            list->Append(layer);
        }
    }
    return S_OK;
}

// Builds the list on first use and never returns null. The result of GetListFromContents is
// ignored: contents without a criterion simply start with an empty list. The pointer is valid
// until StoreContents runs without keepList.
NoxRawCollint* NoxLayersFilter::VisibleLayers() {
    if (!_visibleLayers) {
        _visibleLayers = std::make_unique<NoxRawCollint>();
        GetListFromContents(_visibleLayers.get());
    }
    return _visibleLayers.get();
}

HRESULT NoxLayersFilter::GetVisibleLayerList(NoxRawCollint* list) {
    if (!list) {
        return E_FAIL;
    }
    *list = *VisibleLayers();
    return S_OK;
}

// Builds one comparison for each number, joined by the separator. With the keyword "Layer", the
// numbers 1 and 5 give "Layer = 1", a plus sign, a line break and "Layer = 5". No numbers give an
// empty text.
NoxUnicodeString NoxLayersFilter::ListText(const NoxRawCollint& numbers) {
    const NoxUnicodeString keyword = LayerKeyword() + " = ";
    NoxUnicodeString text;
    for (const int number : numbers) {
        if (!text.IsEmpty()) {
            text += kListSeparator;
        }
        text += keyword + NoxUnicodeString::FromNumber(number);
    }
    return text;
}

HRESULT NoxLayersFilter::SetVisibleLayerList(const NoxRawCollint* list, int /*notify*/) {
    if (!list) {
        return E_FAIL;
    }
    *VisibleLayers() = *list;
    // An empty list is stored as kNoLayerVisible, because the empty text that ListText would give
    // accepts every layer in MatchesLayer. The last argument keeps the list assigned just above.
    const HRESULT result =
        StoreContents(list->IsEmpty() ? NoxUnicodeString(kNoLayerVisible) : ListText(*list), kKeep, 0, true);
    NoxFilterPersistence::SaveList();
    return result;
}

// With notify 0 only the list has changed, and MatchesLayer goes on answering from the old
// contents. Callers must have called VisibleLayers first, as the list is used here without a test.
void NoxLayersFilter::ContentsFromVisibleLayers(int notify) {
    if (notify) {
        StoreContents(ListText(*_visibleLayers), kKeep, 0, true);
    }
}

HRESULT NoxLayersFilter::AddLayer(int number, int notify) {
    // The cast turns a negative number into a very large one, so this single test refuses both
    // ends: -1 becomes the largest unsigned value.
    if (static_cast<unsigned>(number) > NoxLayerNumber::GetMaxLayerNumber()) {
        return E_FAIL;
    }
    NoxRawCollint& layers = *VisibleLayers();
    // The list need not be in order: it keeps the order that SetVisibleLayerList was given.
    if (layers.Contains(number)) {
        return S_FALSE;
    }
    // Goes before the first number that is not smaller: 5 added to 2 and 7 gets position 2. A
    // sorted list therefore stays sorted.
    const auto next = std::ranges::find_if(layers, [number](int layer) { return layer >= number; });
    layers.InsertAt(static_cast<int>(next - layers.begin()) + 1, number);
    ContentsFromVisibleLayers(notify);
    return S_OK;
}

HRESULT NoxLayersFilter::AddLayer(const NoxLayer* layer) {
    // The 0 leaves the contents as they are, so several layers can be added before
    // SetContentsFromList writes the text once.
    return layer ? AddLayer(layer->GetNumber(), 0) : E_FAIL;
}

// Returns S_FALSE when the number was not in the list, and then leaves the contents alone even if
// notify is set.
HRESULT NoxLayersFilter::RemoveLayer(int number, int notify) {
    if (VisibleLayers()->RemoveValue(number) == NoxRawCollint::kAbsent) {
        return S_FALSE;
    }
    ContentsFromVisibleLayers(notify);
    return S_OK;
}

HRESULT NoxLayersFilter::RemoveLayer(const NoxLayer* layer) {
    return layer ? RemoveLayer(layer->GetNumber(), 0) : E_FAIL;
}

// Adds to the visible layers and does not clear those already there. Numbers already in the list,
// and null entries, change nothing.
void NoxLayersFilter::SetListOfLayers(const NoxListPtrNoxLayer* layers) {
    if (!layers) {
        return;
    }
    for (const NoxLayer* const layer : *layers) {
        AddLayer(layer);
    }
}

HRESULT NoxLayersFilter::SetContentsFromList() {
    const NoxUnicodeString text = ListText(*VisibleLayers());
    // On failure StoreContents has put "*" in the contents, so the text is set again afterwards.
    if (Failed(StoreContents(text, kDecode, 0, true))) {
        // A list that decodes to nothing, such as an empty one, is the contents as it stands.
        _contents = text;
    }
    _changed = 1;
    return S_OK;
}

// Finds or creates a built-in filter. In a given list it is recognised by its contents, so a
// different title does not matter; in the global list it is looked up by title, and the result is
// cached.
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
        // The constructor makes the global list if there is none and appends the filter. kKeep is
        // needed for the contents, as a special text has no criterion and would otherwise become
        // "*".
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

// A null list stands for the global one, which may itself not exist; the result is then null.
NoxLayersFilter* NoxLayersFilter::GetFilterFromName(const NoxListPtrNoxLayersFilter* list,
                                                    const NoxUnicodeString& name) {
    return FindIn(list ? list : _globalListOfFilters, [&name](const NoxLayersFilter& f) { return f._name == name; });
}

NoxLayersFilter* NoxLayersFilter::GetFilterFromContent(const NoxListPtrNoxLayersFilter* list,
                                                       const NoxUnicodeString& contents) {
    return FindIn(list ? list : _globalListOfFilters,
                  [&contents](const NoxLayersFilter& f) { return f._contents == contents; });
}

// Numbering starts one above the count of filters that are not built in by their contents, and
// goes on until a name is free. Three such filters give "Filter004" with the default prefix,
// twelve give "Filter013" and 120 give "Filter121".
NoxUnicodeString NoxLayersFilter::AutomaticName(NoxListPtrNoxLayersFilter* list) {
    if (!list) {
        return {};
    }
    const NoxUnicodeString prefix = NoxMsgCatalog::BuildMessage("NoxVisuFilters", "DefaultPrefix", {}, "Filter");
    int count = static_cast<int>(std::ranges::count_if(*list, [](const NoxLayersFilter* filter) {
        return filter && filter->_contents != kAllVisible && filter->_contents != kCurrentLayerOnly &&
               !filter->_contents.IsEmpty();
    }));
    // Adds the all-visible filter to the list if it lacks one. The count above leaves out "*", so
    // this does not shift the number.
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

// The list of the target document applies when an editor is open and the document defines filters,
// else the global one. Either can be null, so callers must test the result.
NoxListPtrNoxLayersFilter* NoxLayersFilter::GetListOfFilters() {
    if (!NoxFrmEditor::GetCurrentEditor()) {
        return _globalListOfFilters;
    }
    const auto definition = NoxQuery<NoxIDocumentFiltersDefinition>(NoxGetFiltersTargetDocument());
    if (!definition) {
        return _globalListOfFilters;
    }
    NoxListPtrNoxLayersFilter* list = nullptr;
    definition->GetListOfFilters(list);
    return list;
}

// Returns the filter already chosen, if there is one. Otherwise a nonzero settingsFree gives the
// all-visible filter without reading the settings, and 0 reads the stored filters to find the
// current one.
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
        if (kept && filter == kept) {
            // The list read here is a local variable, so each filter must drop its pointer to it
            // before the method returns. The kept filter passes to _listForCurrentFilters, and the
            // others are released.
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
    if (!_CallBackAdded) {
        SubscribeToClosings();
    }
    return _CurrentFilter.get();
}

// A null filter just clears the choice: no criteria are built and nothing is committed.
// documentFlag also passes the filter to the document, and notify commits the change when an
// editor is open.
void NoxLayersFilter::SetCurrentFilter(NoxLayersFilter* filter, int documentFlag, int notify) {
    _CurrentFilter = filter;
    if (!filter) {
        return;
    }
    if (documentFlag) {
        if (const auto definition = NoxQuery<NoxIDocumentFiltersDefinition>(NoxGetFiltersTargetDocument())) {
            definition->SetCurrentFilter(filter);
        }
    }
    NoxVisuFilters::BuildCriteria();
    if (notify && NoxFrmEditor::GetCurrentEditor()) {
        if (NoxVisManager* const manager = NoxVisManager::GetVisManager()) {
            manager->Commit(NoxModifyLayerFilter());
        }
    }
}

void NoxLayersFilter::SubscribeToClosings() {
    NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    // Without a layout _CallBackAdded stays false, so a later call can still subscribe.
    if (!layout) {
        return;
    }
    // The subscription outlives any one filter, so that the last closing always finds it.
    static NoxBaseUnknown subscriber;
    AddCallback(&subscriber, layout, NoxFrmEditor::EDITOR_CLOSE_ENDED(), [] { OnDocumentCloseCB(); });
    _CallBackAdded = true;
}

// Acts only when no window is left in the layout. Clearing _CallBackAdded lets the next global
// list subscribe again.
void NoxLayersFilter::OnDocumentCloseCB() {
    const NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    if (!layout || !layout->GetWindowList().empty()) {
        return;
    }
    RemoveAll();
    EmptyCurrentFiltersList();
    _CallBackAdded = false;
}

void NoxLayersFilter::Remove(NoxLayersFilter* filter, int fromList, int /*unused*/) {
    if (!filter) {
        return;
    }
    if (fromList && filter->_owner) {
        filter->_owner->RemoveValue(filter);
        // An empty global list is deleted at once, and the owner pointer of the filter is cleared
        // with it so that it does not dangle.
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
    // Keeps the filter alive through the steps below, and is also the value looked up in
    // _listForCurrentFilters.
    const NoxHandle<NoxLayersFilter> keep(filter);
    if (_CurrentFilter == filter) {
        _CurrentFilter = nullptr;
    }
    // A current filter read from the settings alone is owned by the list kept for such filters.
    const bool keptAsCurrent =
        _listForCurrentFilters && _listForCurrentFilters->RemoveValue(keep) != NoxListPtrNoxLayersFilter::kAbsent;
    const bool global = filter->_global;
    // Taking the filter out of _listForCurrentFilters has already dropped the reference that list
    // held; a Release on top would drop one too many.
    if (!keptAsCurrent) {
        filter->Release();
    }
    if (global) {
        // Runs after the filter has left its list, so that the document store receives the list
        // without it.
        NoxFilterPersistence::SaveList();
    }
}

// Detaches the list from the static first, then cuts each filter's link to it before the release,
// as a filter held elsewhere outlives the list. The cached built-in pointers must go too, or
// GetBuiltIn would hand out released filters.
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

// Deleting the list drops its handles; a filter that is still current is kept by _CurrentFilter.
void NoxLayersFilter::EmptyCurrentFiltersList() {
    delete std::exchange(_listForCurrentFilters, nullptr);
}
