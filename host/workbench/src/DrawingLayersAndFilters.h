#pragma once

#include "NoxILayersAndFilters.h"
#include "NoxLayersFilter.h"

namespace orbex {

struct KeptDefinitions;

/// A drawing keeps its own layers and filters, in its root and so in its file. It hands out new objects each time
/// they are asked for, as a document read from a file would.
class DrawingLayersAndFilters final : public NoxILayersAndFilters {
    NOX_CLASS(DrawingLayersAndFilters, NoxBaseUnknown, NoxILayersAndFilters);

    DrawingLayersAndFilters() = default;
    DrawingLayersAndFilters(const DrawingLayersAndFilters&) = delete;
    DrawingLayersAndFilters& operator=(const DrawingLayersAndFilters&) = delete;
    ~DrawingLayersAndFilters() override;

    void SetCurrentFilter(const NoxLayersFilter* filter) override;
    void SetCurrentLayer(int number) override;
    void SetLayers(const NoxListPtrNoxLayer* layers) override;
    void SetFilters(const NoxListPtrNoxLayersFilter* filters) override;
    HRESULT GetCurrentFilterName(NoxUnicodeString& name) override;
    NoxLayersFilter* GetCurrentFilter() override;
    int GetCurrentLayer() override;
    void GetLayers(NoxListPtrNoxLayer* layers) override;
    void LoadLayers() override {}
    void GetFilters(NoxListPtrNoxLayersFilter* filters) override;
    void LoadFilters() override;

private:
    /// Those of the drawing at the root of the document; none while it has no root.
    KeptDefinitions* Kept() const;
    void ReleaseLoaded();

    /// What LoadFilters made, so that GetCurrentFilter has a filter to give.
    NoxListPtrNoxLayersFilter _loaded;
};

} // namespace orbex
