/*
 * Stores a drawing's layers and filters as plain definitions in the root object, and builds layer
 * and filter objects from them on request. Setters copy values out of the objects they get, and so
 * keep no pointer to them. Without a drawing at the root, setters do nothing and getters give
 * nothing. The current filter is kept by name, and GetCurrentFilter finds its object among those
 * that LoadFilters made.
 */
#include "DrawingLayersAndFilters.h"

#include "Drawing.h"
#include "NoxDocument.h"

namespace orbex {

DrawingLayersAndFilters::~DrawingLayersAndFilters() {
    ReleaseLoaded();
}

// Looked up anew at each call, so a root that appears or changes later is taken into account.
KeptDefinitions* DrawingLayersAndFilters::Kept() const {
    const NoxDocument* const document = NoxDocumentOf(*this);
    Drawing* const drawing = document ? NoxCast<Drawing>(document->GetRoot()) : nullptr;
    return drawing ? &drawing->GetDefinitions() : nullptr;
}

void DrawingLayersAndFilters::SetCurrentFilter(const NoxLayersFilter* filter) {
    if (KeptDefinitions* const kept = Kept()) {
        // An empty name stands for no current filter; GetCurrentFilterName then fails.
        kept->currentFilter = filter ? filter->GetName().Str() : std::string();
    }
}

void DrawingLayersAndFilters::SetCurrentLayer(int number) {
    if (KeptDefinitions* const kept = Kept()) {
        // All negative numbers become the one value for no layer.
        kept->currentLayer = number < 0 ? KeptDefinitions::kNoLayer : number;
    }
}

int DrawingLayersAndFilters::GetCurrentLayer() {
    const KeptDefinitions* const kept = Kept();
    return kept ? kept->currentLayer : KeptDefinitions::kNoLayer;
}

void DrawingLayersAndFilters::SetLayers(const NoxListPtrNoxLayer* layers) {
    KeptDefinitions* const kept = Kept();
    if (!layers || !kept) {
        return;
    }
    // The list replaces what was kept; a null list has already returned and changes nothing, while
    // an empty one clears the layers.
    kept->layers.clear();
    for (const NoxLayer* const layer : *layers) {
        // A layer marked for removal is left out, and so is gone from the next GetLayers.
        if (layer && layer->GetStatus() != NoxLayer::kToRemove) {
            kept->layers.push_back(
                {layer->GetNumber(), layer->GetName().Str(), layer->GetComment().Str(), layer->GetLock()});
        }
    }
}

void DrawingLayersAndFilters::SetFilters(const NoxListPtrNoxLayersFilter* filters) {
    KeptDefinitions* const kept = Kept();
    if (!filters || !kept) {
        return;
    }
    kept->filters.clear();
    for (const NoxLayersFilter* const filter : *filters) {
        if (filter) {
            kept->filters.push_back({filter->GetName().Str(), filter->GetContents(0).Str(), filter->GetLock()});
        }
    }
}

HRESULT DrawingLayersAndFilters::GetCurrentFilterName(NoxUnicodeString& name) {
    const KeptDefinitions* const kept = Kept();
    if (!kept || kept->currentFilter.empty()) {
        return E_FAIL;
    }
    name = kept->currentFilter;
    return S_OK;
}

NoxLayersFilter* DrawingLayersAndFilters::GetCurrentFilter() {
    NoxUnicodeString name;
    // Null until LoadFilters has run, even when a current name is kept, since the search covers
    // the loaded objects alone.
    return Succeeded(GetCurrentFilterName(name)) ? NoxLayersFilter::GetFilterFromName(&_loaded, name) : nullptr;
}

void DrawingLayersAndFilters::GetLayers(NoxListPtrNoxLayer* layers) {
    const KeptDefinitions* const kept = Kept();
    if (!layers || !kept) {
        return;
    }
    for (const KeptDefinitions::Layer& stored : kept->layers) {
        (new NoxLayer(layers, stored.number, stored.name, stored.comment))->SetLock(stored.lock);
    }
}

void DrawingLayersAndFilters::GetFilters(NoxListPtrNoxLayersFilter* filters) {
    const KeptDefinitions* const kept = Kept();
    if (!filters || !kept) {
        return;
    }
    for (const KeptDefinitions::Filter& stored : kept->filters) {
        (new NoxLayersFilter(filters, stored.name, stored.contents, NoxLayersFilter::kKeep, 0))->SetLock(stored.lock);
    }
}

void DrawingLayersAndFilters::LoadFilters() {
    // The former objects go first, so that loading twice does not list each filter twice.
    ReleaseLoaded();
    GetFilters(&_loaded);
}

void DrawingLayersAndFilters::ReleaseLoaded() {
    for (NoxLayersFilter* const filter : _loaded) {
        filter->ForgetOwnerList();
        filter->Release();
    }
    // The list still holds pointers that have just been released, so it must be emptied before
    // anyone searches it.
    _loaded.RemoveAll();
}

} // namespace orbex
