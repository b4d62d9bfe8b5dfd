#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(NoxIApfDocumentFilterModification, "8952C7AB-B644-47E8-9BBA-BEBA9457968E");

/// For a document that keeps its own layers and filters and wants to hear that its current filter or current layer
/// was changed. Nothing in this library implements it.
class NOX_API NoxIApfDocumentFilterModification : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIApfDocumentFilterModification, NoxBaseUnknown);

    /// Callers do not look at the result.
    virtual HRESULT DefinitionModified() = 0;
};
