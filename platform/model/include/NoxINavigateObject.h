#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

#include <vector>

NOX_DECLARE_INTERFACE(NoxINavigateObject);

/// An object's place in the structure that the tree shows and that a search walks.
class NOX_API NoxINavigateObject : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxINavigateObject, NoxBaseUnknown);

    /// In the order of the tree.
    virtual std::vector<NoxBaseUnknown_var> GetChildren() = 0;

    /// The texts that identify the object. The first is its name; there may be none.
    virtual std::vector<NoxUnicodeString> GetIdentifiers() = 0;
};
