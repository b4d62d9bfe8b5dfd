#pragma once

#include "NoxBaseUnknown.h"
#include "NoxString.h"

class NoxDialog;

NOX_DECLARE_INTERFACE(NoxIPrintMethods);

/// Answered by the application frame when the application can print.
class NOX_API NoxIPrintMethods : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIPrintMethods, NoxBaseUnknown);

    /// Makes the print dialog for a viewer or a drawing, and leaves it to the caller to show. There may be none.
    virtual HRESULT Print(NoxDialog* parent, const NoxString& dialogName, NoxBaseUnknown* printed,
                          NoxDialog*& dialog) = 0;
};
