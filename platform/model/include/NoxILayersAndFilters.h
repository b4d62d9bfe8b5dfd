#pragma once

#include "NoxBaseUnknown.h"
#include "NoxList.h"
#include "NoxUnicodeString.h"

class NoxLayer;
class NoxLayersFilter;

NOX_DECLARE_INTERFACE(NoxILayersAndFilters);

/// A document that keeps its own layers and filters, in whatever form its format has. The objects are the layers
/// library's, which the document knows only by name.
class NOX_API NoxILayersAndFilters : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxILayersAndFilters, NoxBaseUnknown);

    /// Null for none.
    virtual void SetCurrentFilter(const NoxLayersFilter* filter) = 0;
    /// -1 for none.
    virtual void SetCurrentLayer(int number) = 0;
    /// Both keep copies of what the lists hold now: the lists stay the caller's.
    virtual void SetLayers(const NoxListPtr<NoxLayer>* layers) = 0;
    virtual void SetFilters(const NoxListPtr<NoxLayersFilter>* filters) = 0;

    /// A failure when the document has no current filter.
    virtual HRESULT GetCurrentFilterName(NoxUnicodeString& name) = 0;
    /// The document's current filter, null for none. It belongs to the list that GetFilters filled last.
    virtual NoxLayersFilter* GetCurrentFilter() = 0;
    /// -1 for none.
    virtual int GetCurrentLayer() = 0;

    /// Fill an empty list with new objects made for that list: their first reference is the list holder's.
    virtual void GetLayers(NoxListPtr<NoxLayer>* layers) = 0;
    virtual void LoadLayers() = 0;
    virtual void GetFilters(NoxListPtr<NoxLayersFilter>* filters) = 0;
    virtual void LoadFilters() = 0;
};
