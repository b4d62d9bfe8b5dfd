#pragma once

#include "NoxBaseUnknown.h"

class NoxPathElement;

NOX_DECLARE_INTERFACE(NoxIPathAccess);

/// Gives the path of an object without regard to any context.
class NOX_API NoxIPathAccess : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIPathAccess, NoxBaseUnknown);

    /// A new path from the root down to this object; null when there is none.
    virtual NoxHandle<NoxPathElement> GetPath() = 0;
};
