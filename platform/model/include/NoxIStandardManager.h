#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>

NOX_DECLARE_INTERFACE(NoxIStandardManager);

/// The standard files that a document follows, such as a layers and filters standard.
class NOX_API NoxIStandardManager : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIStandardManager, NoxBaseUnknown);

    /// S_OK and the file, with one reference for the caller; a failure and null when the document follows none.
    virtual HRESULT FindStandardFile(std::string_view name, NoxBaseUnknown_var& file) = 0;
};
