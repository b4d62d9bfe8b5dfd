#pragma once

#include "NoxBaseUnknown.h"

#include <vector>

class NoxViewpoint;

NOX_DECLARE_INTERFACE(NoxIHideShow);

/// The hide/show space of an editor or of a viewer: whether it shows the objects that are shown, or those that are
/// hidden. The library implements it for both.
class NOX_API NoxIHideShow : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIHideShow, NoxBaseUnknown);

    virtual HRESULT SwapToShowSpace() = 0;
    virtual HRESULT SwapToNoShowSpace() = 0;

    /// 0 in the no-show space.
    virtual int IsShowSpace() = 0;

    /// The viewpoints, besides the main one, that go with a viewer into either space. The list is borrowed and null
    /// while it is empty; removing null empties it.
    virtual void AddViewpoint(NoxViewpoint* viewpoint) = 0;
    virtual HRESULT RemoveViewpoint(NoxViewpoint* viewpoint) = 0;
    virtual const std::vector<NoxViewpoint*>* GetViewpointList() = 0;
};
