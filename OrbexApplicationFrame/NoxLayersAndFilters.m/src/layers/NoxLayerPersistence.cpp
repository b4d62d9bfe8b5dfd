/*
 * Moves the layers and the number of the current one between NoxLayer and either a document store
 * or the settings repository. Load and Save ask FindDocumentStore first and turn to the settings
 * when there is no store. Load raises NoxLayer::_ToInitialize while it runs, because the calls it
 * makes into NoxLayer can come back here; the other entry points that test the flag then return at
 * once. Layers are matched by number, and the general layer is not written to the settings, since
 * NoxLayer creates it itself.
 */
#include "NoxLayerPersistence.h"

#include "NoxIDocumentLayersDefinition.h"
#include "NoxILayersAndFilters.h"

#include "NoxGraphicPropertiesHeader.h"
#include "NoxLayerNumber.h"
#include "NoxSystemRelease.h"
#include "VisuFiltersRepository.h"

using namespace nox::layers;

namespace {

constexpr std::string_view kCount = "NumberOfLayers";
constexpr std::string_view kCurrent = "CurrentLayer";
constexpr int kGeneralNumber = 0;

struct StoredLayer {
    NoxUnicodeString name;
    int number;
    char lock;
};

// The number is stored as text, and the lock under the key of the number. An entry lacking its
// name or number gives nothing.
std::optional<StoredLayer> ReadLayer(const NoxSettingRepository& repository, int index) {
    std::optional<NoxUnicodeString> name =
        ReadText(repository, IndexedKey("LgLayerName", index), IndexedKey("LayerName", index));
    if (!name) {
        return std::nullopt;
    }
    const std::string numberKey = IndexedKey("LayerNumber", index);
    const std::optional<NoxUnicodeString> text = ReadText(repository, IndexedKey("LgLayerNumber", index), numberKey);
    int number = -1;
    // A number that does not read, or lies out of range, names no layer: the entry is passed over.
    if (!text || !text->ConvertToNum(number) || number < 0 ||
        number > static_cast<int>(NoxLayerNumber::GetMaxLayerNumber())) {
        return std::nullopt;
    }
    return StoredLayer{std::move(*name), number, ReadLock(repository, numberKey)};
}

// The number identifies a layer: a known one gets the stored name and lock, and no second layer
// with that number appears.
void Merge(const StoredLayer& stored, NoxListPtrNoxLayer& list, bool global) {
    if (NoxLayer* const known = NoxLayer::GetLayerFromList(&list, stored.number)) {
        known->SetName(stored.name); // keeps its name when another layer has this one
        known->SetLock(stored.lock);
        return;
    }
    NoxLayer* layer = nullptr;
    if (global) {
        layer = new NoxLayer(1);
        // The global constructor has already put the layer into the list, so SetNumber moves it to
        // its sorted place.
        layer->SetNumber(stored.number);
        layer->SetName(stored.name);
    } else {
        layer = new NoxLayer(&list, stored.number, stored.name, {}, 0);
    }
    layer->SetLock(stored.lock);
}

// The form in which the current layer is stored: its number, or kNoneStored when there is none.
int CurrentNumber() {
    const NoxLayer* const current = NoxLayer::GetCurrentLayer();
    return current ? current->GetNumber() : NoxLayerPersistence::kNoneStored;
}

} // namespace

// A null list stands for the global one. The repository is checked before RemoveAll, so that
// missing settings do not cost the layers in memory.
HRESULT NoxLayerPersistence::LoadListFromSettings(NoxListPtrNoxLayer* list) {
    const NoxSettingRepository* const repository = GetVisuFilters();
    if (!repository) {
        return E_FAIL;
    }
    const bool global = !list;
    if (global) {
        if (NoxIsSystemRelease()) {
            NoxLayer::RemoveAll();
        }
        // After RemoveAll this call makes a new list, so the pointer must be fetched here and not
        // earlier.
        list = NoxLayer::GetGlobalListOfLayers();
    }
    ReadEntries(*repository, kCount, kMaxStored, ReadLayer,
                [&](const StoredLayer& stored) { Merge(stored, *list, global); });
    return S_OK;
}

void NoxLayerPersistence::WriteListInSettings(const NoxListPtrNoxLayer* list, int save) {
    NoxSettingRepository* const repository = GetVisuFilters();
    if (!repository || !list) {
        return;
    }
    int stored = 0;
    for (const NoxLayer* const layer : *list) {
        if (stored >= kMaxStored) {
            break;
        }
        if (!layer || layer->GetName().IsEmpty() || layer->GetNumber() == kGeneralNumber) {
            continue;
        }
        // The index advances only for layers that are written, which leaves no gaps: layers 0, 3
        // and 7 give index 1 for 3, index 2 for 7, and a count of 2.
        const int index = ++stored;
        const std::string numberKey = IndexedKey("LayerNumber", index);
        WriteText(*repository, IndexedKey("LgLayerName", index), IndexedKey("LayerName", index), layer->GetName());
        WriteText(*repository, IndexedKey("LgLayerNumber", index), numberKey,
                  NoxUnicodeString::FromNumber(layer->GetNumber()));
        WriteLock(*repository, numberKey, layer->GetLock());
    }
    WriteCount(*repository, kCount, stored, save);
}

// A missing repository, an unreadable entry and a negative value all come back as the none number,
// which SetCurrentLayer understands.
int NoxLayerPersistence::ReadCurrentInSettings() {
    const NoxSettingRepository* const repository = GetVisuFilters();
    int number = -1;
    if (!repository || repository->ReadSetting(kCurrent, number) != 1 || number < 0) {
        return static_cast<int>(NoxLayerNumber::GetNoneLayerNumber());
    }
    return number;
}

void NoxLayerPersistence::WriteCurrentInSettings(int number) {
    NoxSettingRepository* const repository = GetVisuFilters();
    if (!repository) {
        return;
    }
    const int none = static_cast<int>(NoxLayerNumber::GetNoneLayerNumber());
    const int maximum = static_cast<int>(NoxLayerNumber::GetMaxLayerNumber());
    // None is tested before the limit is applied; otherwise a none number above the maximum would
    // be stored as the highest layer. With a maximum of 9, a number of 12 is stored as 9.
    const int stored = number < 0 || number == none ? kNoneStored : std::min(number, maximum);
    repository->WriteSetting(kCurrent, stored);
    repository->SaveRepository();
}

void NoxLayerPersistence::LoadFromSettings() {
    if (Succeeded(LoadListFromSettings(nullptr))) {
        NoxLayer::SetCurrentLayer(ReadCurrentInSettings(), 1);
    }
}

void NoxLayerPersistence::Load(NoxDocument* document) {
    if (NoxLayer::_ToInitialize == 1) {
        return;
    }
    // From here to the reset at the end, a nested Load, Save or SaveCurrentLayer returns at once,
    // and so do the loads and saves of the filters.
    NoxLayer::_ToInitialize = 1;
    // The general layer is made first, as the settings list does not contain it.
    NoxLayer::GetGeneralLayer();
    if (const auto store = FindDocumentStore(document)) {
        NoxGraphicPropertiesHeader::UseILayer(1);
        store->LoadLayers();
        NoxLayer::SetCurrentLayer(store->GetCurrentLayer(), 1); // -1, none, is negative
    } else {
        NoxGraphicPropertiesHeader::UseILayer(0);
        LoadFromSettings();
    }
    NoxLayer::_ToInitialize = 0;
}

void NoxLayerPersistence::Save(NoxDocument* document) {
    if (NoxLayer::_ToInitialize == 1) {
        return;
    }
    const int number = CurrentNumber();
    const auto store = FindDocumentStore(document);
    if (!store) {
        // The 0 leaves saving to WriteCurrentInSettings, which saves the repository right after.
        WriteListInSettings(NoxLayer::GetGlobalListOfLayers(), 0);
        WriteCurrentInSettings(number);
        return;
    }
    NoxListPtrNoxLayer* list = nullptr;
    // The store receives the list that the document itself defines, not the global one. If it
    // gives none, the stored layers stay and only the current number is written.
    if (const auto definition = NoxQuery<NoxIDocumentLayersDefinition>(store.get());
        definition && Succeeded(definition->GetListOfLayers(list)) && list) {
        store->SetLayers(list);
    }
    store->SetCurrentLayer(number);
}

void NoxLayerPersistence::SaveCurrentLayer() {
    if (NoxLayer::_ToInitialize == 1) {
        return;
    }
    if (const auto store = FindDocumentStore(nullptr)) {
        store->SetCurrentLayer(CurrentNumber());
    } else {
        WriteCurrentInSettings(CurrentNumber());
    }
}

// Gives the global list to the document store. Without a store nothing happens, as the settings
// get the list from Save.
void NoxLayerPersistence::SaveList() {
    if (const auto store = FindDocumentStore(nullptr)) {
        store->SetLayers(NoxLayer::GetGlobalListOfLayers());
    }
}
