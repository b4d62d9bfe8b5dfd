/*
 * Keeps the layers of the session: a global list sorted by number, the current layer and the
 * general layer. The global list fills itself on first use through NoxLayerPersistence::Load,
 * which calls back into this class, so _alreadyLoaded and _ToInitialize keep a second load from
 * starting inside the first. The current layer is described by the handle _CurrentLayer and the
 * flag _LayerNoneIsCurrent, which must be read together. GetCurrentLayer first takes over the
 * layer of a newly active document. Positions in a list count from 1, and 0 means absent.
 */
#include "NoxLayer.h"

#include "NoxDocument.h"
#include "NoxEnvironment.h"
#include "NoxFrmEditor.h"
#include "NoxIDocumentLayersDefinition.h"
#include "NoxLayerNumber.h"
#include "NoxLayerPersistence.h"
#include "NoxLayersFilter.h"
#include "NoxLayersTraces.h"
#include "NoxModelNotifications.h"
#include "NoxMsgCatalog.h"
#include "NoxVisManager.h"
#include "layers/LayerNumbers.h"

#include <algorithm>
#include <memory>

using nox::layers::MaxNumber;
using nox::layers::NoneNumber;

namespace {

constexpr std::string_view kCatalog = "NoxLayersCmd";
constexpr int kGeneralNumber = 0;

// What the global list's first load has reached.
enum LoadState : int { kNotLoaded = 0, kLoaded = 1, kLoading = 2 };

// A catalog entry that exists but is empty also gives the fallback, so that no layer ends up with
// an empty title.
NoxUnicodeString CatalogText(std::string_view key, const NoxUnicodeString& fallback) {
    NoxUnicodeString text = NoxMsgCatalog::BuildMessage(kCatalog, key, {}, fallback);
    return text.IsEmpty() ? fallback : text;
}

NoxUnicodeString GeneralName() {
    return CatalogText("GeneralLayer.Title", "General");
}

void TraceCurrentLayer(const NoxLayer* layer, const char* cause) {
    if (!NoxLayersTrace.IsOn()) {
        return;
    }
    if (layer) {
        NoxLayersTrace.Print("current layer %d \"%s\" (%s)\n", layer->GetNumber(), layer->GetName().CStr(), cause);
    } else {
        NoxLayersTrace.Print("current layer none (%s)\n", cause);
    }
}

} // namespace

NoxListPtrNoxLayer* NoxLayer::_GlobalListOfLayers = nullptr;
int NoxLayer::_alreadyLoaded = kNotLoaded;
int NoxLayer::_ToInitialize = 0;
int NoxLayer::NoneRad = NoneNumber();
NoxHandle<NoxLayer> NoxLayer::_CurrentLayer;
// Tells "no layer is current" from "none chosen yet": with 0 here and an empty _CurrentLayer,
// GetCurrentLayer falls back to the general layer.
int NoxLayer::_LayerNoneIsCurrent = 1;
NoxLayer* NoxLayer::_GeneralLayer = nullptr;
NoxUnicodeString NoxLayer::_NoneLayerName;
NoxWeak<NoxDocument> NoxLayer::_lastDocument;
// RemoveAll lowers _alreadyLoaded by one step only, so the state is set to kNotLoaded explicitly
// after it; the next session then loads its own layers.
const NoxAtSessionEnd NoxLayer::_forgetSession([] {
    RemoveAll();
    _alreadyLoaded = kNotLoaded;
    _LayerNoneIsCurrent = 1;
    _NoneLayerName = {};
    _lastDocument.reset();
});

// A global layer enters the list at once, before it has been given a number. SetNumber later takes
// it out and inserts it again, which restores the order.
NoxLayer::NoxLayer(int global) : _global(global != 0) {
    if (_global) {
        if (!_GlobalListOfLayers) {
            _GlobalListOfLayers = new NoxListPtrNoxLayer;
        }
        _owner = _GlobalListOfLayers;
        AddIntoList();
    }
}

// The number is settled before the name, because an automatic name contains it. A negative number
// asks for the first free one, and stays -1 when none is left. With a null list the layer is
// created but put into no list.
NoxLayer::NoxLayer(NoxListPtrNoxLayer* list, int number, const NoxUnicodeString& name, const NoxUnicodeString& comment,
                   int /*unused*/)
    : _owner(list), _name(name), _comment(comment), _number(number), _global(false) {
    if (_number < 0) {
        _number = FindNextFree(list);
    }
    if (_name.IsEmpty()) {
        _name = AutomaticName(_number, list);
    }
    AddIntoList();
}

NoxLayer::~NoxLayer() {
    _owner = nullptr;
    // The last global layer to go takes the empty list with it. The pointer is cleared as part of
    // the same step, so GetGlobalListOfLayers makes a new list when next asked.
    if (_global && _GlobalListOfLayers && _GlobalListOfLayers->IsEmpty()) {
        delete std::exchange(_GlobalListOfLayers, nullptr);
    }
}

// Names are unique within the owner list. The search includes this layer, so setting the name it
// already has also returns E_FAIL and changes nothing.
HRESULT NoxLayer::SetName(const NoxUnicodeString& name, int /*unused*/) {
    if (name.IsEmpty() || GetLayerFromList(_owner, name) != 0) {
        return E_FAIL;
    }
    _name = name;
    return S_OK;
}

// Fails for a negative number and for one already used in the owner list, the layer's own
// included. A layer without a list takes the number unchecked against others.
HRESULT NoxLayer::SetNumber(int number, int /*unused*/) {
    if (number < 0 || MaxNumber() == 0) {
        return E_FAIL;
    }
    if (!_owner) {
        _number = number;
        return S_OK;
    }
    if (GetLayerFromList(_owner, number)) {
        return E_FAIL;
    }
    // The list is sorted by number, so the layer must leave it before the number changes and be
    // inserted afresh; changing the number in place would break the early stop in
    // GetLayerFromGlobalList.
    _owner->RemoveValue(this);
    _number = number;
    AddIntoList();
    return S_OK;
}

// Inserts before the first layer whose number is not smaller. With 0, 3 and 7 in the list, layer 5
// finds 7 at offset 2 and goes to position 3; when no such layer exists it goes to the end.
void NoxLayer::AddIntoList() {
    if (!_owner) {
        return;
    }
    const auto next =
        std::ranges::find_if(*_owner, [this](const NoxLayer* layer) { return layer && layer->_number >= _number; });
    _owner->InsertAt(static_cast<int>(next - _owner->begin()) + 1, this);
}

NoxListPtrNoxLayer* NoxLayer::GetGlobalListOfLayers() {
    if ((!_GlobalListOfLayers || _GlobalListOfLayers->Size() < 2) && _alreadyLoaded == kNotLoaded) {
        // Load comes back here through LoadListFromSettings, so the state must change before the
        // call. On a system release RemoveAll lowers it on the way from kLoading to kLoaded, which
        // still is not kNotLoaded, and the nested call does not load again.
        _alreadyLoaded = kLoading;
        NoxLayerPersistence::Load(nullptr);
        _alreadyLoaded = kLoaded;
    }
    if (!_GlobalListOfLayers) {
        _GlobalListOfLayers = new NoxListPtrNoxLayer;
    }
    return _GlobalListOfLayers;
}

// Relies on the ascending order: looking for 5 among 0, 3 and 7 stops at 7 and returns null
// without visiting the rest.
NoxLayer* NoxLayer::GetLayerFromGlobalList(int number) {
    for (NoxLayer* const layer : *GetGlobalListOfLayers()) {
        if (layer && layer->_number >= number) {
            return layer->_number == number ? layer : nullptr;
        }
    }
    return nullptr;
}

NoxLayer* NoxLayer::GetLayerFromGlobalList(const NoxUnicodeString& name) {
    const NoxListPtrNoxLayer* const list = GetGlobalListOfLayers();
    const int position = GetLayerFromList(list, name);
    return position ? (*list)[position] : nullptr;
}

namespace {

// Turns the iterator into a position counted from 1, and gives kAbsent for a null list or no
// match. Null entries are skipped, so the predicates may take a reference.
template <class Matches>
int PositionIn(const NoxListPtrNoxLayer* list, Matches matches) {
    if (!list) {
        return NoxListPtrNoxLayer::kAbsent;
    }
    const auto found = std::ranges::find_if(*list, [&](const NoxLayer* layer) { return layer && matches(*layer); });
    return found == list->end() ? NoxListPtrNoxLayer::kAbsent : static_cast<int>(found - list->begin()) + 1;
}

} // namespace

// Compares numbers and not addresses: another layer object with the same number counts as found.
int NoxLayer::GetLayerFromList(const NoxListPtrNoxLayer* list, const NoxLayer* layer) {
    return layer ? PositionIn(list, [layer](const NoxLayer& other) { return other._number == layer->_number; })
                 : NoxListPtrNoxLayer::kAbsent;
}

int NoxLayer::GetLayerFromList(const NoxListPtrNoxLayer* list, const NoxUnicodeString& name) {
    return PositionIn(list, [&name](const NoxLayer& other) { return other._name == name; });
}

// Scans the whole list without relying on its order, accepts a null list and, unlike the search in
// the global list, never starts a load.
NoxLayer* NoxLayer::GetLayerFromList(const NoxListPtrNoxLayer* list, int number) {
    const int position = PositionIn(list, [number](const NoxLayer& other) { return other._number == number; });
    return position ? (*list)[position] : nullptr;
}

// The search starts at 1, as 0 belongs to the general layer: with 0, 1, 2 and 4 in use the result
// is 3. It returns -1 when every number up to the maximum is taken. A null list stands for the
// global one.
int NoxLayer::FindNextFree(const NoxListPtrNoxLayer* list) {
    const int maximum = MaxNumber();
    if (maximum < 1) {
        return -1;
    }
    // One pass marks the numbers used, so that the search is linear in the list.
    std::vector<bool> used(static_cast<std::size_t>(maximum) + 1);
    for (const NoxLayer* const layer : *(list ? list : GetGlobalListOfLayers())) {
        if (layer && layer->_number >= 0 && layer->_number <= maximum) {
            used[static_cast<std::size_t>(layer->_number)] = true;
        }
    }
    for (int number = 1; number <= maximum; ++number) {
        if (!used[static_cast<std::size_t>(number)]) {
            return number;
        }
    }
    return -1;
}

// Adds a suffix until the name is free in the list: for number 5 and the fallback title, "Layer
// 5", then "Layer 5 (1)", then "Layer 5 (2)".
NoxUnicodeString NoxLayer::AutomaticName(int number, const NoxListPtrNoxLayer* list) {
    const NoxUnicodeString base = CatalogText("Layer.Title", "Layer ") + NoxUnicodeString::FromNumber(number);
    const NoxListPtrNoxLayer* const names = list ? list : GetGlobalListOfLayers();
    NoxUnicodeString candidate = base;
    for (int suffix = 1; GetLayerFromList(names, candidate) != 0; ++suffix) {
        candidate = base + " (" + NoxUnicodeString::FromNumber(suffix) + ")";
    }
    return candidate;
}

NoxLayer* NoxLayer::GetGeneralLayer() {
    if (_GeneralLayer) {
        return _GeneralLayer;
    }
    // A general layer read from elsewhere gives way to one of the global list.
    if (NoxLayer* const stray = GetLayerFromList(_GlobalListOfLayers, kGeneralNumber)) {
        _GeneralLayer = stray;
        // Remove clears _GeneralLayer again because it points to this layer, and also takes the
        // layer out of the list, which frees number 0 for the new one.
        Remove(stray, 1);
    }
    _GeneralLayer = new NoxLayer(1);
    // The new layer is in the list already. SetNumber would refuse a number that it, or another
    // layer, has there, hence the test first.
    if (MaxNumber() != 0 && !GetLayerFromList(_GeneralLayer->_owner, kGeneralNumber)) {
        _GeneralLayer->SetNumber(kGeneralNumber);
    }
    const NoxUnicodeString name = GeneralName();
    if (!GetLayerFromList(_GlobalListOfLayers, name)) {
        _GeneralLayer->_name = name;
    }
    return _GeneralLayer;
}

NoxUnicodeString NoxLayer::GetNoneLayerName() {
    if (_NoneLayerName.IsEmpty()) {
        _NoneLayerName = CatalogText("NoneLayer.Title", "None");
    }
    return _NoneLayerName;
}

// Takes over the current layer of the active document, once for each change of document.
// _lastDocument is set only after the document has given its definition, so one without a
// definition is asked again next time.
void NoxLayer::FollowCurrentDocument() {
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    NoxDocument* const document = editor ? editor->GetDocument() : nullptr;
    if (!document || document == _lastDocument.get()) {
        return;
    }
    const auto definition = NoxQuery<NoxIDocumentLayersDefinition>(document);
    if (!definition) {
        return;
    }
    NoxLayer* layer = nullptr;
    definition->GetCurrentLayer(layer);
    _lastDocument = document;
    if (!layer) {
        if (_CurrentLayer) {
            _LayerNoneIsCurrent = 1;
            _CurrentLayer = nullptr;
            // Compared by number: when the document's layer has the number already current, the
            // present object stays and nothing is traced.
            TraceCurrentLayer(nullptr, "document");
        }
    } else if (_LayerNoneIsCurrent || !_CurrentLayer || _CurrentLayer->_number != layer->_number) {
        _LayerNoneIsCurrent = 0;
        _CurrentLayer = layer;
        TraceCurrentLayer(layer, "document");
    }
}

// Null means that no layer is current. The general layer is used when the flag is 0 but the handle
// is empty, as RemoveAll leaves them when a layer was current.
NoxLayer* NoxLayer::GetCurrentLayer() {
    FollowCurrentDocument();
    if (_LayerNoneIsCurrent) {
        return nullptr;
    }
    if (!_CurrentLayer) {
        _CurrentLayer = GetGeneralLayer();
        TraceCurrentLayer(_CurrentLayer.get(), "general");
    }
    return _CurrentLayer.get();
}

// The none number and any negative one clear the current layer. A number that no layer has creates
// a global layer: 12 gives a layer numbered 12 with an automatic name.
void NoxLayer::SetCurrentLayer(int number, int notify) {
    if (number == NoneNumber() || number < 0) {
        if (!_LayerNoneIsCurrent) {
            _LayerNoneIsCurrent = 1;
            SetCurrentLayer(nullptr, notify);
        }
        return;
    }
    NoxLayer* layer = number == kGeneralNumber ? GetGeneralLayer() : GetLayerFromGlobalList(number);
    if (!layer) {
        layer = new NoxLayer(1);
        layer->SetNumber(number);
        layer->SetName(AutomaticName(number, GetGlobalListOfLayers()));
    }
    SetCurrentLayer(layer, notify);
}

void NoxLayer::SetCurrentLayer(NoxLayer* layer, int notify) {
    if (const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor()) {
        // Marks the document as followed; otherwise the next GetCurrentLayer would replace this
        // choice by the layer the document holds.
        _lastDocument = editor->GetDocument();
    }
    if (layer) {
        const int currentNumber = _CurrentLayer ? _CurrentLayer->_number : NoneNumber();
        // Choosing the layer that is already current ends here, without a trace or a commit.
        if (!_LayerNoneIsCurrent && currentNumber == layer->_number) {
            return;
        }
        _LayerNoneIsCurrent = 0;
        _CurrentLayer = layer;
    } else {
        if (!_CurrentLayer) {
            return;
        }
        _LayerNoneIsCurrent = 1;
        _CurrentLayer = nullptr;
    }
    TraceCurrentLayer(layer, "set");
    if (notify) {
        CommitLayerFilterChange();
    }
}

void NoxLayer::CommitLayerFilterChange() {
    if (NoxVisManager* const manager = NoxVisManager::GetVisManager()) {
        manager->Commit(NoxModifyLayerFilter());
    }
}

// Removes by number, so each entry of the list with this number goes. Afterwards neither the
// current nor the general layer refers to the removed one.
void NoxLayer::Remove(NoxLayer* layer, int fromList) {
    if (!layer) {
        return;
    }
    // Keeps the object alive to the end of the method, since clearing _CurrentLayer and the
    // Release below may drop the other references.
    const NoxHandle<NoxLayer> keep(layer);
    if (fromList && layer->_owner) {
        const int number = layer->_number;
        layer->_owner->RemoveIf([number](const NoxLayer* other) { return other && other->_number == number; });
    }
    if (_CurrentLayer == layer) {
        _LayerNoneIsCurrent = 1;
        _CurrentLayer = nullptr;
        TraceCurrentLayer(nullptr, "removed");
    }
    if (_GeneralLayer == layer) {
        _GeneralLayer = nullptr;
    }
    const bool global = layer->_global;
    if (global) {
        // A layer that is gone is no longer one of the visible layers of the filters in use.
        if (const NoxListPtrNoxLayersFilter* const filters = NoxLayersFilter::GetListOfFilters()) {
            for (NoxLayersFilter* const filter : *filters) {
                filter->RemoveLayer(layer);
            }
        }
    }
    layer->Release();
    if (global) {
        // Saved last, so that the list handed to the document store no longer contains the layer.
        NoxLayerPersistence::SaveList();
    }
}

void NoxLayer::RemoveAll() {
    // The static is cleared before any layer is released: the destructor deletes a global list it
    // finds empty, and must not reach the one being walked.
    if (NoxListPtrNoxLayer* const list = std::exchange(_GlobalListOfLayers, nullptr)) {
        const std::unique_ptr<NoxListPtrNoxLayer> owned(list);
        for (NoxLayer* const layer : *owned) {
            if (layer) {
                // A layer that someone still holds outlives the list, and must not keep a pointer
                // to it.
                layer->_owner = nullptr;
                layer->Release();
            }
        }
    }
    _GeneralLayer = nullptr;
    _CurrentLayer = nullptr;
    // Goes down one step: kLoaded becomes kNotLoaded, so the next access loads again, while
    // kLoading becomes kLoaded, so a load in progress is not started twice.
    if (_alreadyLoaded != kNotLoaded) {
        --_alreadyLoaded;
    }
}
