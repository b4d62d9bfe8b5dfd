#include "DrawingLayersAndFilters.h"

namespace orbex {

DrawingLayersAndFilters::~DrawingLayersAndFilters() {
    ReleaseLoaded();
}

void DrawingLayersAndFilters::SetCurrentFilter(const NoxLayersFilter* filter) {
    _currentFilter = filter ? filter->GetName() : NoxUnicodeString();
}

void DrawingLayersAndFilters::SetLayers(const NoxListPtrNoxLayer* layers) {
    if (!layers) {
        return;
    }
    _layers.clear();
    for (const NoxLayer* const layer : *layers) {
        if (layer && layer->GetStatus() != NoxLayer::kToRemove) {
            _layers.push_back({layer->GetNumber(), layer->GetName(), layer->GetComment(), layer->GetLock()});
        }
    }
}

void DrawingLayersAndFilters::SetFilters(const NoxListPtrNoxLayersFilter* filters) {
    if (!filters) {
        return;
    }
    _filters.clear();
    for (const NoxLayersFilter* const filter : *filters) {
        if (filter) {
            _filters.push_back({filter->GetName(), filter->GetContents(0), filter->GetLock()});
        }
    }
}

HRESULT DrawingLayersAndFilters::GetCurrentFilterName(NoxUnicodeString& name) {
    if (_currentFilter.IsEmpty()) {
        return E_FAIL;
    }
    name = _currentFilter;
    return S_OK;
}

NoxLayersFilter* DrawingLayersAndFilters::GetCurrentFilter() {
    return _currentFilter.IsEmpty() ? nullptr : NoxLayersFilter::GetFilterFromName(&_loaded, _currentFilter);
}

void DrawingLayersAndFilters::GetLayers(NoxListPtrNoxLayer* layers) {
    if (!layers) {
        return;
    }
    for (const Layer& stored : _layers) {
        (new NoxLayer(layers, stored.number, stored.name, stored.comment))->SetLock(stored.lock);
    }
}

void DrawingLayersAndFilters::GetFilters(NoxListPtrNoxLayersFilter* filters) {
    if (!filters) {
        return;
    }
    for (const Filter& stored : _filters) {
        (new NoxLayersFilter(filters, stored.name, stored.contents, NoxLayersFilter::kKeep, 0))->SetLock(stored.lock);
    }
}

void DrawingLayersAndFilters::LoadFilters() {
    ReleaseLoaded();
    GetFilters(&_loaded);
}

void DrawingLayersAndFilters::ReleaseLoaded() {
    for (NoxLayersFilter* const filter : _loaded) {
        filter->ForgetOwnerList();
        filter->Release();
    }
    _loaded.RemoveAll();
}

} // namespace orbex
