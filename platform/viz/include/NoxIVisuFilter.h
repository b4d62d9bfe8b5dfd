#pragma once

#include "NoxBaseUnknown.h"
#include "NoxList.h"

#include <cstdint>
#include <span>
#include <vector>

NOX_DECLARE_INTERFACE(NoxIVisuFilter);

/// Filtering by layer. An extension of "NoxVisManager" supplies it; without one every layer is visible.
class NOX_API NoxIVisuFilter : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIVisuFilter, NoxBaseUnknown);

    /// Every picture and pick asks this about each object that has a layer or graphic properties. A failure leaves the
    /// object out, with all that is below it. A negative layer is to be read from the object.
    virtual HRESULT IsVisible(const NoxBaseUnknown* object, int layer) = 0;

    virtual HRESULT SaveCurrentLayer(unsigned number) = 0;
    virtual HRESULT LoadCurrentLayer(unsigned* number) = 0;

    /// One byte a layer, non-zero when it is visible; an empty table is none. What is read lasts until the next write.
    virtual void SetModelFilter(std::vector<std::uint8_t> table) = 0;
    virtual HRESULT GetModelFilter(std::span<const std::uint8_t>& table) = 0;
};

NOX_DECLARE_INTERFACE(NoxIVisuFilterOnLGR);

/// The visible layers, for documents that filter their own representations. An extension of "NoxVisManager" supplies
/// it.
class NOX_API NoxIVisuFilterOnLGR : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIVisuFilterOnLGR, NoxBaseUnknown);

    /// Appends the numbers of the visible layers. The none layer's number alone means that every layer is visible.
    virtual HRESULT GetVisibleLayerList(NoxList<int>* list) = 0;
};
