#pragma once

#include "NoxILayersAndFilters.h"
#include "NoxLayersFilter.h"

#include <vector>

namespace orbex {

/// A drawing keeps its own layers and filters. It keeps copies of their values, and hands out new objects each time
/// they are asked for, as a document read from a file would.
class DrawingLayersAndFilters final : public NoxILayersAndFilters {
    NOX_CLASS(DrawingLayersAndFilters, NoxBaseUnknown, NoxILayersAndFilters);

    DrawingLayersAndFilters() = default;
    DrawingLayersAndFilters(const DrawingLayersAndFilters&) = delete;
    DrawingLayersAndFilters& operator=(const DrawingLayersAndFilters&) = delete;
    ~DrawingLayersAndFilters() override;

    void SetCurrentFilter(const NoxLayersFilter* filter) override;
    void SetCurrentLayer(int number) override { _currentLayer = number; }
    void SetLayers(const NoxListPtrNoxLayer* layers) override;
    void SetFilters(const NoxListPtrNoxLayersFilter* filters) override;
    HRESULT GetCurrentFilterName(NoxUnicodeString& name) override;
    NoxLayersFilter* GetCurrentFilter() override;
    int GetCurrentLayer() override { return _currentLayer; }
    void GetLayers(NoxListPtrNoxLayer* layers) override;
    void LoadLayers() override {}
    void GetFilters(NoxListPtrNoxLayersFilter* filters) override;
    void LoadFilters() override;

private:
    struct Layer {
        int number;
        NoxUnicodeString name;
        NoxUnicodeString comment;
        char lock;
    };
    struct Filter {
        NoxUnicodeString name;
        NoxUnicodeString contents;
        char lock;
    };

    void ReleaseLoaded();

    std::vector<Layer> _layers;
    std::vector<Filter> _filters;
    NoxUnicodeString _currentFilter;
    int _currentLayer = -1;
    /// What LoadFilters made, so that GetCurrentFilter has a filter to give.
    NoxListPtrNoxLayersFilter _loaded;
};

} // namespace orbex
