#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

NOX_DECLARE_INTERFACE(NoxIAlias);

/// The name under which the user knows an object.
class NOX_API NoxIAlias : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIAlias, NoxBaseUnknown);

    virtual void SetAlias(const NoxUnicodeString& alias) = 0;
    virtual NoxUnicodeString GetAlias() = 0;

    /// The name where the object keeps it, for a caller that reads it at once, as a search does of every object; null
    /// when the object keeps none that it can lend and GetAlias makes it. A kind that names itself otherwise than its
    /// base overrides both.
    virtual const NoxUnicodeString* FindAliasInPlace() { return nullptr; }
};
