#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(NoxInit);

/// The contents of a document.
class NOX_API NoxInit : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxInit, NoxBaseUnknown);

    /// Fills a document that was not read from a file with what an empty one holds.
    virtual void InitializeContents() = 0;

    /// The document's root object if it answers the interface, else null.
    virtual NoxBaseUnknown* FindRoot(const IID& interface) = 0;
};
