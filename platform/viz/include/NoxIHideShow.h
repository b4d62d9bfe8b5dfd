#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(NoxIHideShow);

/// The hide/show space of an editor or of a viewer: whether it shows the objects that are shown, or those that are
/// hidden. The library implements it for both.
class NOX_API NoxIHideShow : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIHideShow, NoxBaseUnknown);

    /// 0 in the no-show space.
    virtual int IsShowSpace() = 0;
};
