/*
 * Follows the selection of the current editor and keeps the graphic-property headers in step with
 * it. Paths come from two lists, the followed selection and the extra paths that callers add, and
 * GetList joins them. Selection changes, window changes and refreshes lead to header updates,
 * mostly through UpdateToolbar. Following needs the following flag, a registered header and a
 * current editor at the same time. Creation defaults are kept here too, global or per editor, as
 * is a painter that copies one object's properties to others by way of the headers' shared record.
 */
#include "NoxGraphicPropertiesToolbarManager.h"

#include "NoxApplicationFrame.h"
#include "NoxCSO.h"
#include "NoxCheckHeader.h"
#include "NoxCmdWorkshop.h"
#include "NoxDocument.h"
#include "NoxEnvironment.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmSwitches.h"
#include "NoxFrmWindow.h"
#include "NoxGraphicPropertiesTransactionManager.h"
#include "NoxIVPToolbarPainter.h"
#include "NoxLayerNumber.h"
#include "NoxPackedColor.h"
#include "NoxPathElement.h"
#include "NoxSO.h"
#include "NoxVisDefaults.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

namespace {

using Header = NoxGraphicPropertiesHeader;

/// Whether the toolbar shows a selected path: its object has graphic properties for the toolbar, or a layer.
bool IsEligible(NoxPathElement& path) {
    // An object with graphic properties is judged by them alone: if they refuse the toolbar, a
    // NoxILayer beside them does not bring the path back in.
    if (const auto properties = path.FindElement<NoxIVisProperties>()) {
        return properties->IsEditable(NoxVisPropertiesClient::Toolbar) != E_FAIL;
    }
    return path.FindElement<NoxILayer>() != nullptr;
}

// Looser than IsEligible on purpose of removal: a path that has stopped being editable must still
// leave the followed list, and one that never joined it is simply not found there.
bool HasGraphicProperties(NoxPathElement& path) {
    return path.FindElement<NoxIVisProperties>() || path.FindElement<NoxILayer>();
}

NoxPathElement* AsPath(NoxBaseUnknown* element) {
    return NoxCast<NoxPathElement>(element);
}

} // namespace

NoxGraphicPropertiesToolbarManager* NoxGraphicPropertiesToolbarManager::_TheOne = nullptr;

// The path lists.

const NoxGraphicPathList& NoxGraphicPropertiesToolbarManager::PathList::Paths() const {
    // Removal by index leaves null slots behind. They are closed here, so readers of the list do
    // not meet them and the order of the remaining paths is kept.
    CloseHoles();
    return _paths;
}

// The path is indexed before it is stored, because its slot is the present size, holes included.
// In an _indexed list a path that is already there is refused; in the other kind it may occur
// several times.
void NoxGraphicPropertiesToolbarManager::PathList::Append(NoxPathElement* path) {
    if (path && (!_tracked || Index(path, _paths.size()))) {
        _paths.emplace_back(path);
    }
}

// _last gives the latest slot of a path, and _earlier links each slot to the one before it with
// the same path. With a path in slots 0 and 3, _last holds 3, _earlier[3] is 0 and _earlier[0] is
// kNone. False means that the list refuses the duplicate, in which case nothing has changed.
bool NoxGraphicPropertiesToolbarManager::PathList::Index(const NoxPathElement* path, std::size_t slot) {
    const auto [last, first] = _last.try_emplace(path, slot);
    if (!first && _indexed) {
        return false;
    }
    _earlier.push_back(first ? kNone : std::exchange(last->second, slot));
    return true;
}

// Builds the index for paths stored while the list was untracked. Going through the slots in order
// matters, since Index appends to _earlier and that entry has to land at the slot's own position.
// An untracked list has no holes, as only RemoveByIndex makes them.
void NoxGraphicPropertiesToolbarManager::PathList::Track() {
    _tracked = true;
    _earlier.reserve(_paths.size());
    _last.reserve(_paths.size());
    for (std::size_t slot = 0; slot < _paths.size(); ++slot) {
        Index(_paths[slot].get(), slot);
    }
}

// Takes out one occurrence, the last, of each given path, comparing addresses and not content.
// Both ways of removal give the same list and differ only in cost.
void NoxGraphicPropertiesToolbarManager::PathList::RemoveAll(const std::unordered_set<const NoxPathElement*>& paths) {
    if (paths.empty() || Size() == 0) {
        return;
    }
    // Taking out a good share of an untracked list costs one pass: an index would cost more, and be kept for nothing.
    if (!_tracked && paths.size() * kSlotsAHole >= _paths.size()) {
        RemoveByScan(paths);
        return;
    }
    if (!_tracked) {
        Track();
    }
    RemoveByIndex(paths);
    // Closing the holes costs a pass over all slots, so it waits until they make up a fair share
    // of the list. That spreads the cost over many removals.
    if (_holes * kSlotsAHole >= _paths.size()) {
        CloseHoles();
    }
}

// Goes backwards and drops a path from pending once it is met, so its earlier occurrences stay:
// taking A out of A, B, A leaves A, B. The scan ends early when nothing is pending.
void NoxGraphicPropertiesToolbarManager::PathList::RemoveByScan(
    const std::unordered_set<const NoxPathElement*>& paths) {
    std::unordered_set<const NoxPathElement*> pending = paths;
    for (auto entry = _paths.rbegin(); entry != _paths.rend() && !pending.empty(); ++entry) {
        if (pending.erase(entry->get())) {
            entry->reset();
        }
    }
    std::erase(_paths, nullptr);
}

// Steps the index back by one occurrence. For A, B, A, _last moves from slot 2 to slot 0 and slot
// 2 becomes a hole. Slots are not shifted here, so the other entries stay valid.
void NoxGraphicPropertiesToolbarManager::PathList::RemoveByIndex(
    const std::unordered_set<const NoxPathElement*>& paths) {
    for (const NoxPathElement* const path : paths) {
        const auto last = _last.find(path);
        if (last == _last.end()) {
            continue;
        }
        const std::size_t slot = last->second;
        if (_earlier[slot] == kNone) {
            // The entry must go with the last occurrence: it is keyed by address, and a released
            // path's address may come back for a new one.
            _last.erase(last);
        } else {
            last->second = _earlier[slot];
        }
        _paths[slot].reset();
        ++_holes;
    }
}

void NoxGraphicPropertiesToolbarManager::PathList::CloseHoles() const {
    if (_holes == 0) {
        return;
    }
    // Only a path's last occurrences ever leave, so the slots before a kept one are kept too, and have moved already:
    // the last slot recorded for its path in this pass is its new earlier slot.
    std::size_t kept = 0;
    for (std::size_t slot = 0; slot < _paths.size(); ++slot) {
        if (!_paths[slot]) {
            continue;
        }
        std::size_t& last = _last.find(_paths[slot].get())->second;
        // With A in slots 0 and 3, B gone from 1 and C in 2, A stays at 0, C moves to 1 and the
        // second A to 2. Its earlier slot becomes 0, just recorded in _last. Reading
        // _earlier[slot] is possible because kept never runs ahead of slot.
        _earlier[kept] = _earlier[slot] == kNone ? kNone : last;
        last = kept;
        if (kept != slot) {
            _paths[kept] = std::move(_paths[slot]);
        }
        ++kept;
    }
    _paths.resize(kept);
    _earlier.resize(kept);
    _holes = 0;
}

void NoxGraphicPropertiesToolbarManager::PathList::AppendTo(NoxGraphicPathList& list) const {
    const NoxGraphicPathList& paths = Paths();
    list.insert(list.end(), paths.begin(), paths.end());
}

// An _indexed list is tracked from the start, as it needs the index to refuse duplicates. The
// other kind goes back to untracked until a removal calls for an index.
void NoxGraphicPropertiesToolbarManager::PathList::Clear() {
    _paths.clear();
    _last.clear();
    _earlier.clear();
    _holes = 0;
    _tracked = _indexed;
}

// Life.

NoxGraphicPropertiesToolbarManager* NoxGraphicPropertiesToolbarManager::GetManager() {
    return _TheOne;
}

void NoxGraphicPropertiesToolbarManager::SetManager(NoxGraphicPropertiesToolbarManager* manager) {
    _TheOne = manager;
}

// There is no header yet, so AddCSOCB returns at once; following really starts in
// UpdateHeaderList. PutCallBackFunctions is likewise tried again there if no layout exists yet.
NoxGraphicPropertiesToolbarManager::NoxGraphicPropertiesToolbarManager() {
    NoxInitializeDefaultAttributesRepository();
    PutCallBackFunctions();
    _flags.following = true;
    AddCSOCB();
    UpdateDefaultActivationHeader();
}

// EmptyPainter updates the headers, so it has to run before _headers is cleared. A window callback
// that is still pending was never subscribed and needs no removal. _TheOne is reset only if it
// still points here, so that another published manager stays in place.
NoxGraphicPropertiesToolbarManager::~NoxGraphicPropertiesToolbarManager() {
    EmptyPainter();
    if (!_flags.windowCallbackPending) {
        RemoveCallback(this, _windowSubscription);
    }
    _headers.clear();
    if (_flags.following) {
        RemoveCSOCB();
    }
    Empty(0);
    _tokens.clear();
    if (_TheOne == this) {
        _TheOne = nullptr;
    }
    NoxSaveDefaultAttributesRepository();
}

// Headers.

int NoxGraphicPropertiesToolbarManager::UpdateHeaderList(NoxGraphicPropertiesHeader* header) {
    // The header joins the list before AddCSOCB is called, since that call does nothing while the
    // list is empty. A header that is already listed is not added again, and null just retries the
    // callbacks.
    if (_headers.empty()) {
        UpdateDefaultActivationHeader();
    }
    if (header && std::ranges::find(_headers, header) == _headers.end()) {
        _headers.push_back(header);
    }
    PutCallBackFunctions();
    AddCSOCB();
    return static_cast<int>(_headers.size());
}

// Without headers there is nobody to show the selection to, so following stops and the extra paths
// are dropped. The next UpdateHeaderList starts it again and fills the followed list from the
// selection.
int NoxGraphicPropertiesToolbarManager::RemoveHeaderFromList(NoxGraphicPropertiesHeader* header) {
    std::erase(_headers, header);
    if (_headers.empty()) {
        RemoveCSOCB();
        _extra.Clear();
    }
    return static_cast<int>(_headers.size());
}

// Followed paths come first, then the extra ones. A path in both lists appears twice.
NoxGraphicPathList NoxGraphicPropertiesToolbarManager::GetList() const {
    NoxGraphicPathList list = _followed.Paths();
    _extra.AppendTo(list);
    return list;
}

void NoxGraphicPropertiesToolbarManager::UpdateToolbar(unsigned long sensitivity, NoxGptbTypeEnum kind) {
    // Disabled and mixed headers read no path: they are not worth a copy.
    const bool readsPaths = sensitivity != Header::kDisabled && sensitivity != Header::kMixed;
    const NoxGraphicPathList list = readsPaths ? GetList() : NoxGraphicPathList();
    // Goes through a copy, because an update may lead to headers being registered or removed while
    // the loop runs. NoxGptbUnknown addresses the headers of all kinds.
    for (NoxGraphicPropertiesHeader* const header : std::vector(_headers)) {
        if (kind == NoxGptbUnknown || header->IsAHeaderOfType(kind)) {
            header->UpdateHeader(list, static_cast<int>(sensitivity));
        }
    }
}

// Following the selection.

void NoxGraphicPropertiesToolbarManager::PutCallBackFunctions() {
    NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    // Subscribes once, as soon as a layout exists. Until then the pending flag stays set and later
    // calls try again.
    if (!_flags.windowCallbackPending || !layout) {
        return;
    }
    _windowSubscription = AddCallback(this, layout->GetCallbackManager(), NoxFrmWindow::WINDOW_ACTIVATED(),
                                      &NoxGraphicPropertiesToolbarManager::WindowActivated);
    _flags.windowCallbackPending = false;
}

// The flag is set first, because both calls below do nothing without it. Removing before adding
// rebuilds the followed list from the present selection.
void NoxGraphicPropertiesToolbarManager::AttachCSO() {
    _flags.following = true;
    RemoveCSOCB();
    AddCSOCB();
}

// The flag is cleared last: with it already false, RemoveCSOCB would return at once and leave the
// subscription in place.
void NoxGraphicPropertiesToolbarManager::DetachCSO() {
    RemoveCSOCB();
    _flags.following = false;
}

// A non-null _cso means that a selection is already being followed, so repeated calls do not
// subscribe twice.
void NoxGraphicPropertiesToolbarManager::AddCSOCB() {
    NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    if (!_flags.following || _cso || _headers.empty() || !editor) {
        return;
    }
    _cso = editor->GetCSO();
    if (!_cso) {
        return;
    }
    _csoSubscription = AddCallback(this, _cso.get(), NoxCSOChangeNotification::ClassName(),
                                   &NoxGraphicPropertiesToolbarManager::ScanCSO);
    // Notifications report changes only, so what is already selected is taken in here. Positions
    // count from 1.
    for (int position = 1; position <= _cso->GetSize(); ++position) {
        if (NoxPathElement* const path = AsPath(_cso->GetElement(position)); path && IsEligible(*path)) {
            _followed.Append(path);
        }
    }
}

void NoxGraphicPropertiesToolbarManager::RemoveCSOCB() {
    if (!_flags.following) {
        return;
    }
    // The list is emptied along with the subscription, since a later AddCSOCB appends the whole
    // selection again.
    EmptyCsoList();
    if (_cso) {
        RemoveCallback(this, _csoSubscription);
        _csoSubscription = 0;
        _cso = nullptr;
    }
}

void NoxGraphicPropertiesToolbarManager::EmptyCsoList() {
    _followed.Clear();
}

// Brings the followed list up to date from one notification. Removals go before additions, so a
// path that is in both ends up in the list.
void NoxGraphicPropertiesToolbarManager::ScanCSO(const NoxEvent& event) {
    const auto* const change = NoxCast<NoxCSOChangeNotification>(event.notification);
    if (!change) {
        return;
    }
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    const int selected = editor && editor->GetCSO() ? editor->GetCSO()->GetSize() : 0;
    // With nothing selected any more the list is emptied as a whole further down, so single
    // removals would be wasted work.
    if (!change->GetRemoved().empty() && selected > 0) {
        std::unordered_set<const NoxPathElement*> removed;
        for (const NoxBaseUnknown_var& element : change->GetRemoved()) {
            if (NoxPathElement* const path = AsPath(element.get()); path && HasGraphicProperties(*path)) {
                removed.insert(path);
            }
        }
        _followed.RemoveAll(removed);
    }
    const std::span<const NoxBaseUnknown_var> added = change->GetAdded();
    for (std::size_t index = 0; index < added.size(); ++index) {
        NoxPathElement::PrefetchLeaves(added, index);
        if (NoxPathElement* const path = AsPath(added[index].get()); path && IsEligible(*path)) {
            _followed.Append(path);
        }
    }
    if (selected == 0) {
        EmptyCsoList();
        UpdateToolbar(Header::kSensitive, NoxGptbUnknown);
    }
    if (!change->GetAdded().empty() || !change->GetRemoved().empty()) {
        // Above the limit the headers are only marked as mixed and no path is read: with a limit
        // of 50, 50 paths are read and 51 are not. A negative limit is raised to 0, because
        // converted to size_t it would become huge and never be exceeded.
        const bool tooMany = _followed.Size() > static_cast<std::size_t>(std::max(NoxGetMaxSelectionMove(), 0));
        UpdateToolbar(tooMany ? Header::kMixed : Header::kSensitive, NoxGptbUnknown);
    }
}

// A window may bring another editor to the front, with its own selection. If its selection is the
// one already followed, nothing is done; otherwise following moves over and the toolbar is read
// again.
void NoxGraphicPropertiesToolbarManager::WindowActivated() {
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    if (!_flags.following || !editor || !editor->GetDocument() || editor->GetCSO() == _cso.get()) {
        return;
    }
    RemoveCSOCB();
    AddCSOCB();
    UpdateToolbar(Header::kSensitive, NoxGptbUnknown);
}

void NoxGraphicPropertiesToolbarManager::UpdateDefaultActivationHeader() {
    // The environment is asked once per process, so a variable set later has no effect.
    static const bool asked = NoxGetEnv("NoxDefaultGraphicalProperties").has_value();
    if (asked) {
        NoxAfrCheckHeaderAccessor("NoxDefaultVPActivationHdr").SetCheck(NoxGetDefaultVPActivation() != 0, false);
    }
}

// Extra paths.

void NoxGraphicPropertiesToolbarManager::AddElement(NoxPathElement* path, int refresh) {
    AddElements({path}, refresh);
}

// The refresh comes after the whole batch, so the toolbar is updated once however many paths are
// added. Null paths are left out.
void NoxGraphicPropertiesToolbarManager::AddElements(const std::vector<NoxPathElement*>& paths, int refresh) {
    for (NoxPathElement* const path : paths) {
        if (path) {
            _extra.Append(path);
        }
    }
    if (refresh) {
        UpdateToolbar(Header::kSensitive, NoxGptbUnknown);
    }
}

void NoxGraphicPropertiesToolbarManager::RemoveElement(NoxPathElement* path, int refresh) {
    RemoveElements({path}, refresh);
}

// Paths held by address leave first. For the others, an extra path with equal content goes
// instead, one for each path given, and a path with no match is ignored.
void NoxGraphicPropertiesToolbarManager::RemoveElements(const std::vector<NoxPathElement*>& paths, int refresh) {
    std::unordered_set<const NoxPathElement*> same;
    std::vector<const NoxPathElement*> equal;
    for (const NoxPathElement* const path : paths) {
        if (path && _extra.Contains(path)) {
            same.insert(path);
        } else if (path) {
            equal.push_back(path);
        }
    }
    // Done before the search by content, so that a path leaving by address cannot also serve as
    // the match of an equal one.
    _extra.RemoveAll(same);
    if (!equal.empty()) {
        // Paths hash by content: the first extra path equal to each, in one pass.
        std::unordered_map<NoxPathElement, std::size_t> wanted;
        for (const NoxPathElement* const path : equal) {
            ++wanted[*path];
        }
        std::unordered_set<const NoxPathElement*> found;
        for (const NoxHandle<NoxPathElement>& held : _extra.Paths()) {
            const auto entry = held ? wanted.find(*held) : wanted.end();
            // The count stops at the number asked for: with one path wanted and two equal ones
            // held, the first goes and the second stays. A pointer held twice is taken once, as
            // RemoveAll takes out one occurrence of it.
            if (entry != wanted.end() && entry->second > 0 && found.insert(held.get()).second) {
                --entry->second;
            }
        }
        // Removal waits until the loop is over, since it would change the list being read.
        _extra.RemoveAll(found);
    }
    if (refresh) {
        UpdateToolbar(Header::kSensitive, NoxGptbUnknown);
    }
}

void NoxGraphicPropertiesToolbarManager::Empty(int refresh) {
    _extra.Clear();
    if (!refresh) {
        return;
    }
    // The extra list is empty by now, so the followed paths are the whole content to show.
    for (NoxGraphicPropertiesHeader* const header : std::vector(_headers)) {
        header->UpdateHeader(_followed.Paths(), Header::kSensitive);
    }
}

// Default creation values.

NoxGraphicPropertiesToolbarManager::NoxDefaultGraphicPropertiesToken*
NoxGraphicPropertiesToolbarManager::GetDefaultToken(NoxFrmEditor* editor) {
    // Null stands for the current editor. The result points into _tokens, so it should not be kept
    // across ActivateLocalCreationDefaults, which adds and erases tokens.
    NoxFrmEditor* const wanted = editor ? editor : NoxFrmEditor::GetCurrentEditor();
    if (!wanted) {
        return nullptr;
    }
    const auto found = std::ranges::find(_tokens, wanted, &NoxDefaultGraphicPropertiesToken::editor);
    return found == _tokens.end() ? nullptr : &*found;
}

namespace {

/// The platform's global defaults, slot by slot.
struct GlobalDefault {
    void (*get)(unsigned& value, unsigned& set);
    void (*put)(unsigned value, unsigned set);
};

// Indexed by DefaultSlot, so the rows must keep its order, with line type before width. Colour is
// packed and the rendering style is cast, so that all slots share one signature.
constexpr GlobalDefault kGlobalDefaults[] = {
    {[](unsigned& value, unsigned& set) {
         unsigned red = 0, green = 0, blue = 0;
         NoxGetDefaultCreationColor(red, green, blue, set);
         value = NoxPackColor(red, green, blue);
     },
     [](unsigned value, unsigned set) {
         const auto [red, green, blue] = NoxUnpackColor(value);
         NoxSetDefaultCreationColor(red, green, blue, set);
     }},
    {&NoxGetDefaultCreationOpacity, &NoxSetDefaultCreationOpacity},
    {&NoxGetDefaultCreationLineType, &NoxSetDefaultCreationLineType},
    {&NoxGetDefaultCreationWidth, &NoxSetDefaultCreationWidth},
    {&NoxGetDefaultCreationSymbolType, &NoxSetDefaultCreationSymbolType},
    {[](unsigned& value, unsigned& set) {
         int style = 0;
         NoxGetDefaultCreationRS(style, set);
         value = static_cast<unsigned>(style);
     },
     [](unsigned value, unsigned set) { NoxSetDefaultCreationRS(static_cast<int>(value), set); }},
};

} // namespace

// An editor with a token of its own sees its local values; any other sees the global ones.
void NoxGraphicPropertiesToolbarManager::GetDefault(DefaultSlot slot, unsigned& value, unsigned& set) {
    if (const NoxDefaultGraphicPropertiesToken* const token = GetDefaultToken(nullptr)) {
        value = token->values[slot];
        set = token->set[slot];
    } else {
        kGlobalDefaults[slot].get(value, set);
    }
}

// Writes to the same place that GetDefault reads: the token of the current editor if it has one,
// so that the global default stays as it is, or else the global default.
void NoxGraphicPropertiesToolbarManager::SetDefault(DefaultSlot slot, unsigned value, unsigned set, unsigned refresh) {
    if (NoxDefaultGraphicPropertiesToken* const token = GetDefaultToken(nullptr)) {
        token->values[slot] = value;
        token->set[slot] = set;
    } else {
        kGlobalDefaults[slot].put(value, set);
    }
    // With paths to show, the headers display the properties of those paths, and a new default
    // must not overwrite that.
    if (!refresh || _followed.Size() != 0 || _extra.Size() != 0) {
        return;
    }
    // Must follow the order of DefaultSlot, like kGlobalDefaults.
    constexpr NoxGptbTypeEnum kKinds[] = {NoxGptbColor,  NoxGptbOpacity, NoxGptbLineType,
                                          NoxGptbWeight, NoxGptbSymbol,  NoxGptbRenderingStyle};
    const unsigned valueState = set ? Header::kValue : Header::kAutomatic;
    for (NoxGraphicPropertiesHeader* const header : GetHeaders(kKinds[slot], -1)) {
        switch (slot) {
        case ColorDefault: {
            const auto [red, green, blue] = NoxUnpackColor(value);
            header->SetColor(red, green, blue, Header::kSensitive, 1,
                             set ? Header::kColorValue : Header::kColorAutomatic, Header::kDestroyNoneLine);
            break;
        }
        case OpacityDefault:
            header->SetOpacity(value, Header::kSensitive, 1, valueState, Header::kDestroyNoneLine);
            break;
        case LineTypeDefault:
            header->SetLineType(value, Header::kSensitive, 1, valueState, Header::kDestroyNoneLine);
            break;
        case WidthDefault:
            header->SetWidth(value, Header::kSensitive, 1, valueState, Header::kDestroyNoneLine);
            break;
        case SymbolDefault:
            header->SetSymbolType(value, Header::kSensitive, 1, set ? 1 : 0);
            break;
        case StyleDefault:
            // Disabled even though it has a value, as in the header's own ShowDefaults: with
            // nothing selected there is no rendering style to change.
            header->SetRenderingStyle(static_cast<int>(value), Header::kDisabled, 1, set ? 1 : 0);
            break;
        }
    }
}

HRESULT NoxGraphicPropertiesToolbarManager::GetDefaultCreationColor(unsigned& red, unsigned& green, unsigned& blue,
                                                                    unsigned& set) {
    unsigned color = 0;
    GetDefault(ColorDefault, color, set);
    std::tie(red, green, blue) = NoxUnpackColor(color);
    return S_OK;
}

HRESULT NoxGraphicPropertiesToolbarManager::GetDefaultCreationOpacity(unsigned& opacity, unsigned& set) {
    GetDefault(OpacityDefault, opacity, set);
    return S_OK;
}

HRESULT NoxGraphicPropertiesToolbarManager::GetDefaultCreationLineType(unsigned& lineType, unsigned& set) {
    GetDefault(LineTypeDefault, lineType, set);
    return S_OK;
}

HRESULT NoxGraphicPropertiesToolbarManager::GetDefaultCreationWidth(unsigned& width, unsigned& set) {
    GetDefault(WidthDefault, width, set);
    return S_OK;
}

HRESULT NoxGraphicPropertiesToolbarManager::GetDefaultCreationSymbolType(unsigned& symbol, unsigned& set) {
    GetDefault(SymbolDefault, symbol, set);
    return S_OK;
}

HRESULT NoxGraphicPropertiesToolbarManager::GetDefaultCreationRenderingStyle(int& style, unsigned& set) {
    unsigned value = 0;
    GetDefault(StyleDefault, value, set);
    style = static_cast<int>(value);
    return S_OK;
}

HRESULT NoxGraphicPropertiesToolbarManager::SetDefaultCreationColor(unsigned red, unsigned green, unsigned blue,
                                                                    unsigned set, unsigned refresh) {
    SetDefault(ColorDefault, NoxPackColor(red, green, blue), set, refresh);
    return S_OK;
}

HRESULT NoxGraphicPropertiesToolbarManager::SetDefaultCreationOpacity(unsigned opacity, unsigned set,
                                                                      unsigned refresh) {
    SetDefault(OpacityDefault, opacity, set, refresh);
    return S_OK;
}

HRESULT NoxGraphicPropertiesToolbarManager::SetDefaultCreationLineType(unsigned lineType, unsigned set,
                                                                       unsigned refresh) {
    SetDefault(LineTypeDefault, lineType, set, refresh);
    return S_OK;
}

HRESULT NoxGraphicPropertiesToolbarManager::SetDefaultCreationWidth(unsigned width, unsigned set, unsigned refresh) {
    SetDefault(WidthDefault, width, set, refresh);
    return S_OK;
}

HRESULT NoxGraphicPropertiesToolbarManager::SetDefaultCreationSymbolType(unsigned symbol, unsigned set,
                                                                         unsigned refresh) {
    SetDefault(SymbolDefault, symbol, set, refresh);
    return S_OK;
}

HRESULT NoxGraphicPropertiesToolbarManager::SetDefaultCreationRenderingStyle(int style, unsigned set,
                                                                             unsigned refresh) {
    SetDefault(StyleDefault, static_cast<unsigned>(style), set, refresh);
    return S_OK;
}

HRESULT NoxGraphicPropertiesToolbarManager::GetStandardColor(unsigned& red, unsigned& green, unsigned& blue,
                                                             int /*unused*/) {
    unsigned set = 0;
    return GetDefaultCreationColor(red, green, blue, set);
}

// Gives an editor its own creation defaults or takes them away. Without a document the current
// editor is meant, and without an editor the call fails. Taking them away updates the toolbar,
// since the global values that count again may differ.
HRESULT NoxGraphicPropertiesToolbarManager::ActivateLocalCreationDefaults(unsigned activate, NoxDocument* document) {
    NoxFrmEditor* const editor = document ? document->GetCurrentEditor() : NoxFrmEditor::GetCurrentEditor();
    if (!editor) {
        return E_FAIL;
    }
    const auto found = std::ranges::find(_tokens, editor, &NoxDefaultGraphicPropertiesToken::editor);
    if (!activate) {
        if (found != _tokens.end()) {
            _tokens.erase(found);
            UpdateToolbar(Header::kSensitive, NoxGptbUnknown);
        }
        return S_OK;
    }
    // A new token starts as a copy of the global defaults, so nothing shown changes yet.
    // Activating a second time keeps the local values already set.
    if (found == _tokens.end()) {
        NoxDefaultGraphicPropertiesToken token{editor};
        for (int slot = 0; slot < kDefaultSlots; ++slot) {
            kGlobalDefaults[slot].get(token.values[slot], token.set[slot]);
        }
        _tokens.push_back(token);
    }
    return S_OK;
}

// The headers by kind and index.

std::vector<NoxGraphicPropertiesHeader*> NoxGraphicPropertiesToolbarManager::GetHeaders(NoxGptbTypeEnum kind,
                                                                                        int n) const {
    // A negative n gives all headers of the kind, and a positive one those from the nth on: with
    // three colour headers, n = 2 gives the second and the third.
    std::vector<NoxGraphicPropertiesHeader*> headers;
    int count = 0;
    for (NoxGraphicPropertiesHeader* const header : _headers) {
        if (header->IsAHeaderOfType(kind) && (n < 0 || ++count >= n)) {
            headers.push_back(header);
        }
    }
    // For n = 0 the loop has taken every matching header, so the result is emptied afterwards.
    if (n == 0) {
        headers.clear();
    }
    return headers;
}

// Returns E_FAIL if no header matches, otherwise the result of the last call. Getters that run on
// several headers overwrite their outputs, but these come from the record that headers of a kind
// share.
template <class Call>
HRESULT NoxGraphicPropertiesToolbarManager::CallHeaders(NoxGptbTypeEnum kind, int n, const Call& call) const {
    HRESULT result = E_FAIL;
    for (NoxGraphicPropertiesHeader* const header : GetHeaders(kind, n)) {
        result = call(*header);
    }
    return result;
}

// Raising a negative n to 0 makes the getters find no header and return E_FAIL, while for the
// setters a negative n addresses all headers of the kind.
HRESULT NoxGraphicPropertiesToolbarManager::GetColor(unsigned& red, unsigned& green, unsigned& blue, int& sensitivity,
                                                     int n) {
    return CallHeaders(NoxGptbColor, std::max(n, 0),
                       [&](Header& h) { return h.GetColor(red, green, blue, sensitivity); });
}

HRESULT NoxGraphicPropertiesToolbarManager::GetOpacity(unsigned& opacity, int& sensitivity, int n) {
    return CallHeaders(NoxGptbOpacity, std::max(n, 0), [&](Header& h) { return h.GetOpacity(opacity, sensitivity); });
}

HRESULT NoxGraphicPropertiesToolbarManager::GetWidth(unsigned& width, int& sensitivity, int n) {
    return CallHeaders(NoxGptbWeight, std::max(n, 0), [&](Header& h) { return h.GetWidth(width, sensitivity); });
}

HRESULT NoxGraphicPropertiesToolbarManager::GetLineType(unsigned& lineType, int& sensitivity, int n) {
    return CallHeaders(NoxGptbLineType, std::max(n, 0),
                       [&](Header& h) { return h.GetLineType(lineType, sensitivity); });
}

HRESULT NoxGraphicPropertiesToolbarManager::GetSymbolType(unsigned& symbol, int& sensitivity, int n) {
    return CallHeaders(NoxGptbSymbol, std::max(n, 0), [&](Header& h) { return h.GetSymbolType(symbol, sensitivity); });
}

HRESULT NoxGraphicPropertiesToolbarManager::GetRenderingStyle(int& style, int& sensitivity, int n) {
    return CallHeaders(NoxGptbRenderingStyle, std::max(n, 0),
                       [&](Header& h) { return h.GetRenderingStyle(style, sensitivity); });
}

HRESULT NoxGraphicPropertiesToolbarManager::GetLayer(unsigned& layer, int& sensitivity, int n) {
    return CallHeaders(NoxGptbLayer, std::max(n, 0), [&](Header& h) { return h.GetLayer(layer, sensitivity); });
}

// Shown with the value state, never as automatic or None, and the None line stays as the last
// reading of the selection left it.
HRESULT NoxGraphicPropertiesToolbarManager::SetColor(unsigned red, unsigned green, unsigned blue, int sensitivity,
                                                     int n) {
    return CallHeaders(NoxGptbColor, n, [&](Header& h) {
        return h.SetColor(red, green, blue, sensitivity, 1, Header::kColorValue, Header::kKeepNoneLine);
    });
}

HRESULT NoxGraphicPropertiesToolbarManager::SetOpacity(unsigned opacity, int sensitivity, int n) {
    return CallHeaders(NoxGptbOpacity, n, [&](Header& h) {
        return h.SetOpacity(opacity, sensitivity, 1, Header::kValue, Header::kKeepNoneLine);
    });
}

HRESULT NoxGraphicPropertiesToolbarManager::SetWidth(unsigned width, int sensitivity, int n) {
    return CallHeaders(NoxGptbWeight, n, [&](Header& h) {
        return h.SetWidth(width, sensitivity, 1, Header::kValue, Header::kKeepNoneLine);
    });
}

HRESULT NoxGraphicPropertiesToolbarManager::SetLineType(unsigned lineType, int sensitivity, int n) {
    return CallHeaders(NoxGptbLineType, n, [&](Header& h) {
        return h.SetLineType(lineType, sensitivity, 1, Header::kValue, Header::kKeepNoneLine);
    });
}

HRESULT NoxGraphicPropertiesToolbarManager::SetSymbolType(unsigned symbol, int sensitivity, int n) {
    return CallHeaders(NoxGptbSymbol, n, [&](Header& h) { return h.SetSymbolType(symbol, sensitivity, 1, 1); });
}

HRESULT NoxGraphicPropertiesToolbarManager::SetRenderingStyle(int style, int sensitivity, int n) {
    return CallHeaders(NoxGptbRenderingStyle, n,
                       [&](Header& h) { return h.SetRenderingStyle(style, sensitivity, 1, 1); });
}

HRESULT NoxGraphicPropertiesToolbarManager::SetLayer(unsigned layer, int sensitivity, int n) {
    return CallHeaders(NoxGptbLayer, n, [&](Header& h) { return h.SetLayer(layer, sensitivity, 1, 0); });
}

// Here the result tells only whether a line-type header was found.
HRESULT NoxGraphicPropertiesToolbarManager::AddOtherType(const NoxString& name, int value, int n) {
    const std::vector<NoxGraphicPropertiesHeader*> headers = GetHeaders(NoxGptbLineType, n);
    for (NoxGraphicPropertiesHeader* const header : headers) {
        header->AddOtherType(name, value);
    }
    return headers.empty() ? E_FAIL : S_OK;
}

// The painter.

HRESULT NoxGraphicPropertiesToolbarManager::ActivatePainter() {
    // Disables the lists without touching the record. EmptyPainter brings them back.
    UpdateToolbar(Header::kDisabled, NoxGptbUnknown);
    return S_OK;
}

HRESULT NoxGraphicPropertiesToolbarManager::FillPainter(NoxSO* set) {
    if (!set) {
        return E_FAIL;
    }
    // The set ends at the first null element. Targets are added to those already gathered, so
    // filling twice keeps both sets until EmptyPainter.
    for (int index = 0; NoxBaseUnknown* const element = (*set)[index]; ++index) {
        if (NoxPathElement* const path = AsPath(element)) {
            _painterTargets.emplace_back(path);
        }
    }
    return S_OK;
}

// Copies by way of the headers: showing the source puts its values into the shared record, and
// UpdateObjects writes that record to the targets. The two loops must therefore keep this order.
// The targets are kept, so another source can be applied until EmptyPainter is called.
HRESULT NoxGraphicPropertiesToolbarManager::ApplyPainter(NoxPathElement* source) {
    if (!source) {
        return E_FAIL;
    }
    const NoxGraphicPathList sourceOnly{NoxHandle<NoxPathElement>(source)};
    for (NoxGraphicPropertiesHeader* const header : std::vector(_headers)) {
        header->UpdateHeader(sourceOnly, Header::kSensitive);
    }
    // Starts at 1, so the headers do the writing unless the workbench painter changes it.
    int apply = 1;
    if (const auto painter = NoxGetWorkbenchPainter()) {
        std::vector<NoxPathElement*> targets;
        for (const NoxHandle<NoxPathElement>& target : _painterTargets) {
            targets.push_back(target.get());
        }
        painter->ApplicatePainter(targets, source, apply);
    }
    if (apply) {
        // One transaction spans the writes of all headers, and not one per property. A single
        // target goes without.
        std::optional<NoxGraphicPropertiesTransaction> transaction;
        if (_painterTargets.size() > 1) {
            transaction.emplace();
        }
        for (NoxGraphicPropertiesHeader* const header : std::vector(_headers)) {
            header->UpdateObjects(_painterTargets);
        }
    }
    return S_OK;
}

// Drops the targets and shows the selection again, which also ends the disabled state set by
// ActivatePainter.
HRESULT NoxGraphicPropertiesToolbarManager::EmptyPainter() {
    _painterTargets.clear();
    UpdateToolbar(Header::kSensitive, NoxGptbUnknown);
    return S_OK;
}
