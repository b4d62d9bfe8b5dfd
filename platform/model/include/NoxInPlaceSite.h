#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathFwd.h"

NOX_DECLARE_INTERFACE(NoxInPlaceSite);

/// Marks an object whose contents have coordinates of their own and are edited where it is placed.
class NOX_API NoxInPlaceSite : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxInPlaceSite, NoxBaseUnknown);
};

NOX_DECLARE_INTERFACE(NoxInPlace3DSite);

/// The placement of a site in space. It counts along a path only on an element that also answers NoxInPlaceSite and
/// NoxIUIActivate.
class NOX_API NoxInPlace3DSite : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxInPlace3DSite, NoxBaseUnknown);

    /// Fills in what turns the site's coordinates into those of `ancestor`, or of the enclosing site when that is null.
    virtual HRESULT GetPlacement(NoxMathTransformation& placement, NoxBaseUnknown* ancestor) = 0;
};
