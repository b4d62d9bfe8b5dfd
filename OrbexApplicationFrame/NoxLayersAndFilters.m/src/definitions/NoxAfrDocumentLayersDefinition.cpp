/*
 * Keeps the layers that a document works on, its own or the block shared through the settings, and
 * makes sure that a general layer numbered 0 is among them. Initialize locates and loads the
 * layers; ListInUse and CurrentInUse then choose where each call looks. In immediate mode a change
 * is saved at once, while in deferred mode it only sets a status on the layer, which
 * ApplyPendingChanges later works off with a single save. ReloadDefinition reads everything again
 * through Initialize. The overloads on NoxIIniLayer convert their arguments and rely on those on
 * NoxLayer.
 */
#include "NoxAfrDocumentLayersDefinition.h"

#include "DefinitionLocation.h"
#include "NoxCallbackManager.h"
#include "NoxFrmEditor.h"
#include "NoxILayersAndFilters.h"
#include "NoxLayerNumber.h"
#include "NoxLayerPersistence.h"
#include "NoxMsgCatalog.h"
#include "NoxSettingRepository.h"

using namespace nox::layers;

namespace nox::layers {

/// The layers of "VisuFilters" that the documents without their own share, and their current one.
struct SharedLayers {
    SharedLayers() { Load(); }
    SharedLayers(const SharedLayers&) = delete;
    SharedLayers& operator=(const SharedLayers&) = delete;
    ~SharedLayers() { Release(); }

    static std::shared_ptr<SharedLayers> Take() {
        // Weak, so the block ends with its last holder; ReloadDefinition has to hold the block
        // itself for that reason.
        static std::weak_ptr<SharedLayers> inUse;
        std::shared_ptr<SharedLayers> block = inUse.lock();
        if (!block) {
            block = std::make_shared<SharedLayers>();
            inUse = block;
        }
        return block;
    }

    // Adds to the list without emptying it, so a second load needs Release first. The current
    // layer is stored by number, and the none number leaves current null.
    void Load() {
        NoxLayerPersistence::LoadListFromSettings(&layers);
        const int stored = NoxLayerPersistence::ReadCurrentInSettings();
        if (stored != static_cast<int>(NoxLayerNumber::GetNoneLayerNumber())) {
            current = NoxLayer::GetLayerFromList(&layers, stored);
        }
    }

    void Release() {
        current = nullptr;
        // The loop walks the list itself, so its entries are dropped afterwards, in one go.
        for (NoxLayer* const layer : layers) {
            NoxLayer::Remove(layer, 0);
        }
        layers.RemoveAll();
    }

    /// Reads the settings again, for every definition that holds the block.
    void Reload() {
        // Asked before Release, which clears current. The block stays the same object throughout,
        // so every definition that holds it sees the new layers.
        const bool hadCurrent = current != nullptr;
        Release();
        if (hadCurrent) {
            NoxLayer::RemoveAll();
        }
        Load();
    }

    NoxListPtrNoxLayer layers;
    NoxHandle<NoxLayer> current;
};

} // namespace nox::layers

namespace {

constexpr int kFirstFree = -1;
constexpr int kGeneralNumber = 0;

// The lock is a character: V in either case means unlocked, and any other value counts as locked.
bool IsUnlocked(const NoxLayer& layer) {
    return layer.GetLock() == 'V' || layer.GetLock() == 'v';
}

NoxUnicodeString GeneralName() {
    const NoxUnicodeString name = NoxMsgCatalog::BuildMessage("NoxLayersCmd", "GeneralLayer.Title", {}, "General");
    // The fallback keeps the name from being empty when the message catalogue gives no text.
    return name.IsEmpty() ? NoxUnicodeString("General") : name;
}

/// The layer of that name, passing over one marked for removal: its name is free for the layer that replaces it, as
/// a renumbered one does.
NoxLayer* FindByName(const NoxListPtrNoxLayer& list, const NoxUnicodeString& name) {
    for (NoxLayer* const layer : list) {
        if (layer && layer->GetStatus() != NoxLayer::kToRemove && layer->GetName() == name) {
            return layer;
        }
    }
    return nullptr;
}

// The name, or the first of name + "_1", name + "_2" ... that no layer of the list has.
NoxUnicodeString FreeName(const NoxListPtrNoxLayer& list, const NoxUnicodeString& name) {
    NoxUnicodeString candidate = name;
    // The suffix goes on the original name, not on the last candidate: with Walls and Walls_1 in
    // the list, Walls gives Walls_2, not Walls_1_1. Layers marked for removal do not block a name,
    // since FindByName passes over them.
    for (int suffix = 1; FindByName(list, candidate); ++suffix) {
        candidate = name + "_" + NoxUnicodeString::FromNumber(suffix);
    }
    return candidate;
}

int NumberOf(const NoxLayer* layer) {
    return layer ? layer->GetNumber() : static_cast<int>(NoxLayerNumber::GetNoneLayerNumber());
}

} // namespace

NoxAfrDocumentLayersDefinition::NoxAfrDocumentLayersDefinition() {
    Initialize();
}

NoxAfrDocumentLayersDefinition::~NoxAfrDocumentLayersDefinition() {
    Clean();
}

void NoxAfrDocumentLayersDefinition::ChangeComponentState(NoxComponentState state) {
    if (state == NoxComponentState::Removed) {
        Clean();
        _mask = kNowhere;
    }
    NoxIDocumentLayersDefinition::ChangeComponentState(state);
}

// Also serves ReloadDefinition, so it starts by giving up whatever is held and returns to
// immediate mode.
void NoxAfrDocumentLayersDefinition::Initialize() {
    Clean();
    _immediate = true;
    _mask = LocateDefinitions(*GetImpl());
    if (_mask & kDocumentHeld) {
        _own = std::make_unique<NoxListPtrNoxLayer>();
        if (const auto store = Store()) {
            store->GetLayers(_own.get());
            // Zero is a valid stored number, that of the general layer; a negative one means that
            // no layer is current.
            if (const int current = store->GetCurrentLayer(); current >= 0) {
                _ownCurrent = NoxLayer::GetLayerFromList(_own.get(), current);
            }
        }
    }
    if (_mask & kSettingsHeld) {
        _shared = SharedLayers::Take();
    }
    NoxLayer* general = nullptr;
    // Comes last because it works on the list in use: it finds layer 0 there or adds it. The
    // pointer itself is not needed.
    GetGeneralLayer(general);
}

void NoxAfrDocumentLayersDefinition::Clean() {
    // The handle is let go before the layers are removed. As the move leaves _own null, the list
    // under removal can no longer be reached through the member.
    _ownCurrent = nullptr;
    if (const std::unique_ptr<NoxListPtrNoxLayer> own = std::move(_own)) {
        for (NoxLayer* const layer : *own) {
            NoxLayer::Remove(layer, 0);
        }
    }
    _shared.reset();
}

NoxListPtrNoxLayer* NoxAfrDocumentLayersDefinition::ListInUse() {
    // The document's own layers win when both bits are set. Unlike the filters, the layers do not
    // follow the settings-only switch.
    if (_mask & kDocumentHeld) {
        if (!_own) {
            _own = std::make_unique<NoxListPtrNoxLayer>();
        }
        return _own.get();
    }
    return _shared ? &_shared->layers : nullptr;
}

NoxHandle<NoxLayer>* NoxAfrDocumentLayersDefinition::CurrentInUse() {
    if (_mask & kDocumentHeld) {
        return &_ownCurrent;
    }
    return _shared ? &_shared->current : nullptr;
}

NoxHandle<NoxILayersAndFilters> NoxAfrDocumentLayersDefinition::Store() const {
    return NoxQuery<NoxILayersAndFilters>(GetImpl());
}

// Follows the same precedence as ListInUse, so a document that keeps its own layers does not write
// them into the settings.
void NoxAfrDocumentLayersDefinition::SaveList(const NoxListPtrNoxLayer& list) {
    if (_mask & kDocumentHeld) {
        if (const auto store = Store()) {
            store->SetLayers(&list);
        }
    } else if (_mask & kSettingsHeld) {
        NoxLayerPersistence::WriteListInSettings(&list, 1);
    }
}

void NoxAfrDocumentLayersDefinition::Changed(NoxLayer& layer, NoxLayer::LayerStatus status,
                                             const NoxListPtrNoxLayer& list) {
    if (!_immediate) {
        layer.SetStatus(status);
    } else if (layer.GetNumber() != kGeneralNumber || layer.GetStatus() != NoxLayer::kUnchanged) {
        SaveList(list);
    }
}

HRESULT NoxAfrDocumentLayersDefinition::GetLocation(int& location) {
    if (_mask == kNowhere) {
        return E_FAIL;
    }
    location = _mask;
    return S_OK;
}

HRESULT NoxAfrDocumentLayersDefinition::GetListOfLayers(NoxListPtrNoxLayer*& list) {
    list = ListInUse();
    return list ? S_OK : E_FAIL;
}

// An unknown number gives S_FALSE, which Succeeded accepts; callers have to test the pointer too,
// as GetGeneralLayer does.
HRESULT NoxAfrDocumentLayersDefinition::GetLayerFromNumber(int number, NoxLayer*& layer) {
    const NoxListPtrNoxLayer* const list = ListInUse();
    if (!list) {
        return E_FAIL;
    }
    layer = NoxLayer::GetLayerFromList(list, number);
    return layer ? S_OK : S_FALSE;
}

HRESULT NoxAfrDocumentLayersDefinition::GetLayerFromName(const NoxUnicodeString& name, NoxLayer*& layer) {
    const NoxListPtrNoxLayer* const list = ListInUse();
    if (!list) {
        return E_FAIL;
    }
    layer = FindByName(*list, name);
    return layer ? S_OK : S_FALSE;
}

// Having no current layer is a valid answer here: S_OK with a null pointer. E_FAIL means that
// there is no list to have one.
HRESULT NoxAfrDocumentLayersDefinition::GetCurrentLayer(NoxLayer*& layer) {
    const NoxHandle<NoxLayer>* const current = CurrentInUse();
    if (!current) {
        return E_FAIL;
    }
    layer = current->get();
    return S_OK;
}

// Null is accepted and makes no layer current; any other layer has to be in the list in use.
HRESULT NoxAfrDocumentLayersDefinition::SetCurrentLayer(NoxLayer* layer) {
    HRESULT result = E_FAIL;
    const NoxListPtrNoxLayer* const list = ListInUse();
    if (!layer || NoxLayer::GetLayerFromList(list, layer) != 0) {
        const int number = NumberOf(layer);
        if (_mask & kDocumentHeld) {
            result = S_OK;
            _ownCurrent = layer;
            if (const auto store = Store()) {
                // The document's store has its own value for no layer, whereas the settings
                // receive the none number that NumberOf gives and that Load tests for.
                store->SetCurrentLayer(layer ? number : NoxLayerPersistence::kNoneStored);
            }
            TellDocumentModified(*GetImpl());
        } else if (_shared) {
            result = S_OK;
            _shared->current = layer;
            NoxLayerPersistence::WriteCurrentInSettings(number);
        }
    }
    if (NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor()) {
        // Set before the callbacks are dispatched, so that a listener asking for the current layer
        // gets the new one.
        NoxLayer::SetCurrentLayer(layer, 1);
        NoxCurrentLayerNotification notification;
        editor->GetCallbackManager()->DispatchCallbacks(notification, editor);
    }
    return result;
}

HRESULT NoxAfrDocumentLayersDefinition::GetGeneralLayer(NoxLayer*& layer) {
    if (Succeeded(GetLayerFromNumber(kGeneralNumber, layer)) && layer) {
        return S_OK;
    }
    // If another layer already has the general name, AddLayer does not fail but appends a suffix,
    // such as General_1.
    return AddLayer(layer, kGeneralNumber, GeneralName(), {});
}

// The number decides first. With layer 5 named Walls in the list: adding 5 as Walls gives S_FALSE;
// adding 5 as Doors renames it, or fails if another layer is called Doors; adding 7 as Walls makes
// layer 7 under the name Walls_1.
HRESULT NoxAfrDocumentLayersDefinition::AddLayer(NoxLayer*& layer, int number, const NoxUnicodeString& name,
                                                 const NoxUnicodeString& comment) {
    layer = nullptr;
    NoxListPtrNoxLayer* const list = ListInUse();
    if (!list) {
        return E_FAIL;
    }
    // Resolved before the range check, which would refuse -1 and which also has to cover the
    // number found here.
    if (number == kFirstFree) {
        number = NoxLayer::FindNextFree(list);
    }
    if (number < 0 || number > static_cast<int>(NoxLayerNumber::GetMaxLayerNumber())) {
        return E_FAIL;
    }
    NoxUnicodeString chosen = name;
    // Filled in before the look-up by name, so a generated name goes through the same conflict
    // checks as a given one.
    if (chosen.IsEmpty()) {
        chosen = number == kGeneralNumber ? GeneralName() : NoxLayer::AutomaticName(number, nullptr);
    }
    NoxLayer* const byNumber = NoxLayer::GetLayerFromList(list, number);
    NoxLayer* const byName = FindByName(*list, chosen);
    if (byNumber) {
        if (byNumber == byName) {
            layer = byNumber;
            return S_FALSE;
        }
        if (byName) {
            return E_FAIL;
        }
        // A name that only a layer marked for removal still holds.
        if (Failed(byNumber->SetName(chosen))) {
            return E_FAIL;
        }
        Changed(*byNumber, NoxLayer::kRenamed, *list);
        return S_OK;
    }
    layer = new NoxLayer(list, number, FreeName(*list, chosen), comment);
    // In deferred mode the new layer is in use at once with the status kAdded; just the saving
    // waits.
    Changed(*layer, NoxLayer::kAdded, *list);
    return S_OK;
}

// Does not save the list. The callers do so afterwards, which lets ApplyPendingChanges discard
// several layers and save once.
void NoxAfrDocumentLayersDefinition::Discard(NoxLayer& layer) {
    NoxHandle<NoxLayer>* const current = CurrentInUse();
    const bool wasCurrent = current && *current == &layer;
    // The current layer is cleared, here and where it is stored, before the layer goes, so that
    // neither refers to a removed layer. The commit waits until the removal is done.
    if (wasCurrent) {
        *current = nullptr;
        if (_mask & kDocumentHeld) {
            if (const auto store = Store()) {
                store->SetCurrentLayer(NoxLayerPersistence::kNoneStored);
            }
            TellDocumentModified(*GetImpl());
        } else {
            NoxLayerPersistence::WriteCurrentInSettings(NoxLayerPersistence::kNoneStored);
        }
    }
    NoxLayer::Remove(&layer, 1);
    if (wasCurrent) {
        CommitLayerFilterChange();
    }
}

HRESULT NoxAfrDocumentLayersDefinition::RemoveLayer(NoxLayer* layer) {
    NoxListPtrNoxLayer* const list = ListInUse();
    // A locked layer cannot be removed, nor can one from another list.
    if (!layer || !list || !IsUnlocked(*layer) || NoxLayer::GetLayerFromList(list, layer) == 0) {
        return E_FAIL;
    }
    if (!_immediate) {
        // The layer stays in the list, and a current one stays current, until the pending changes
        // are applied. Its name is already free for another layer.
        layer->SetStatus(NoxLayer::kToRemove);
        return S_OK;
    }
    // The current layer, the filters that showed it and the list change together.
    const NoxSettingSaveBatch oneReplacement;
    Discard(*layer);
    // Saved after the removal, so that the stored list no longer has the layer.
    SaveList(*list);
    return S_OK;
}

// Switches the mode and nothing else. Marks that are already set wait for ApplyPendingChanges,
// which returns at once in immediate mode, so it has to be called before switching back here.
HRESULT NoxAfrDocumentLayersDefinition::SetImmediateMode(unsigned char immediate) {
    _immediate = immediate != 0;
    return S_OK;
}

HRESULT NoxAfrDocumentLayersDefinition::ApplyPendingChanges() {
    if (_immediate) {
        return S_OK;
    }
    // Applying the changes also ends deferred mode, even when there is no list.
    _immediate = true;
    NoxListPtrNoxLayer* const list = ListInUse();
    if (!list) {
        return S_OK;
    }
    const NoxSettingSaveBatch oneReplacement;
    bool changed = false;
    // Runs backwards because Discard shortens the list. With layers 2 and 3 of 4 marked, removing
    // 3 leaves 2 in place; going forwards, removing 2 would move the other one to position 2 and
    // the loop would pass it by.
    for (int position = list->Size(); position >= 1; --position) {
        NoxLayer* const layer = (*list)[position];
        if (!layer || layer->GetStatus() == NoxLayer::kUnchanged) {
            continue;
        }
        // Added and renamed layers are already as they should be in the list, so they need just
        // the save; the marked ones have to be taken out first.
        changed = true;
        if (layer->GetStatus() == NoxLayer::kToRemove) {
            Discard(*layer);
        }
    }
    // One save stores what a save after each change would.
    if (changed) {
        SaveList(*list);
    }
    return S_OK;
}

HRESULT NoxAfrDocumentLayersDefinition::ReloadDefinition() {
    // Held across the clean-up, so that the block read again is the one taken again.
    const std::shared_ptr<SharedLayers> shared = _shared;
    if ((_mask & kSettingsHeld) && shared) {
        shared->Reload();
    }
    // Clean resets _shared, but the local pointer keeps the block alive, so Take finds it again
    // instead of loading the settings a second time. Own layers are read anew from the document,
    // and deferred mode ends.
    Initialize();
    return S_OK;
}

namespace {

NoxLayer* LayerOf(NoxIIniLayer* layer) {
    return layer ? NoxCast<NoxLayer>(layer->GetImpl()) : nullptr;
}

/// The read interface of a layer that a look-up found; E_FAIL when it found none.
HRESULT Answer(HRESULT found, NoxLayer* layer, NoxHandle<NoxIIniLayer>& read) {
    // Only S_OK counts as found: the S_FALSE of an unknown number or name becomes E_FAIL for users
    // of the read interface.
    read = layer && found == S_OK ? NoxQuery<NoxIIniLayer>(layer) : nullptr;
    return read ? S_OK : E_FAIL;
}

} // namespace

HRESULT NoxAfrDocumentLayersDefinition::GetListOfLayers(Layers*& list) {
    // The pointer must come in null: a list is made for each call, and one that the caller still
    // holds would be lost if overwritten.
    if (list) {
        return E_FAIL;
    }
    // Reads the members directly instead of through ListInUse, so that asking does not create an
    // empty own list.
    const NoxListPtrNoxLayer* const layers = (_mask & kDocumentHeld) ? _own.get()
                                             : _shared               ? &_shared->layers
                                                                     : nullptr;
    if (!layers) {
        return E_FAIL;
    }
    // The definition keeps no pointer to this list, so it belongs to the caller and does not
    // follow later changes. The filters definition, by contrast, lends its member.
    list = new Layers;
    for (NoxLayer* const layer : *layers) {
        list->Append(NoxQuery<NoxIIniLayer>(layer));
    }
    return S_OK;
}

HRESULT NoxAfrDocumentLayersDefinition::GetLayerFromNumber(int number, NoxHandle<NoxIIniLayer>& layer) {
    NoxLayer* found = nullptr;
    const HRESULT result = GetLayerFromNumber(number, found);
    return Answer(result, found, layer);
}

HRESULT NoxAfrDocumentLayersDefinition::GetLayerFromName(const NoxUnicodeString& name, NoxHandle<NoxIIniLayer>& layer) {
    NoxLayer* found = nullptr;
    const HRESULT result = GetLayerFromName(name, found);
    return Answer(result, found, layer);
}

HRESULT NoxAfrDocumentLayersDefinition::GetCurrentLayer(NoxHandle<NoxIIniLayer>& layer) {
    NoxLayer* current = nullptr;
    const HRESULT result = GetCurrentLayer(current);
    // Without a current layer this gives E_FAIL, where the overload on NoxLayer gives S_OK and
    // null.
    return Answer(result, current, layer);
}

HRESULT NoxAfrDocumentLayersDefinition::SetCurrentLayer(NoxIIniLayer* layer) {
    // A null interface stays null on the way, so it leaves no layer current.
    return SetCurrentLayer(LayerOf(layer));
}

HRESULT NoxAfrDocumentLayersDefinition::AddLayer(NoxHandle<NoxIIniLayer>& layer, int number,
                                                 const NoxUnicodeString& name, const NoxUnicodeString& comment) {
    NoxLayer* made = nullptr;
    const HRESULT result = AddLayer(made, number, name, comment);
    layer = NoxQuery<NoxIIniLayer>(made);
    // Passed on unchanged, so S_FALSE still tells the caller that the layer was there already.
    return result;
}

HRESULT NoxAfrDocumentLayersDefinition::RemoveLayer(NoxIIniLayer* layer) {
    return RemoveLayer(LayerOf(layer));
}
