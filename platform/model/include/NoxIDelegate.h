#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(NoxIDelegate);

/// An object that leaves some of its interfaces to others.
class NOX_API NoxIDelegate : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIDelegate, NoxBaseUnknown);

    /// The object that answers an interface for this one; may be null.
    virtual NoxBaseUnknown_var GetDelegate(const IID& interface) = 0;
};
