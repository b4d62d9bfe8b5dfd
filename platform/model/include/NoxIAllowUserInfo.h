#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

NOX_DECLARE_INTERFACE(NoxIAllowUserInfo);

/// An object on which the user can leave a note.
class NOX_API NoxIAllowUserInfo : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIAllowUserInfo, NoxBaseUnknown);

    /// Empty when there is none.
    virtual NoxUnicodeString GetUserInfo() = 0;
};
