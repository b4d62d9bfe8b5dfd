#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

NOX_DECLARE_INTERFACE(NoxIAlias);

/// The name under which the user knows an object.
class NOX_API NoxIAlias : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIAlias, NoxBaseUnknown);

    virtual void SetAlias(const NoxUnicodeString& alias) = 0;
    virtual NoxUnicodeString GetAlias() = 0;
};
