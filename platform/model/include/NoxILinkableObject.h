#pragma once

#include "NoxBaseUnknown.h"

class NoxDocument;

NOX_DECLARE_INTERFACE(NoxILinkableObject);

/// An object that is stored in a document.
class NOX_API NoxILinkableObject : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxILinkableObject, NoxBaseUnknown);

    /// Null once the document is gone.
    virtual NoxDocument* GetDocument() = 0;
};
