#pragma once

#include "NoxBaseUnknown.h"
#include "NoxString.h"

NOX_DECLARE_INTERFACE(NoxIGenericFactory);

/// Makes the objects of one class for a manager that knows it by name only. Each factory extends its manager under an
/// interface of its own, derived from this one.
class NOX_API NoxIGenericFactory : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIGenericFactory, NoxBaseUnknown);

    virtual bool Support(const NoxString& className) = 0;

    /// That interface of a new object, or null.
    virtual NoxBaseUnknown_var Create(const NoxString& interfaceName) = 0;
};
