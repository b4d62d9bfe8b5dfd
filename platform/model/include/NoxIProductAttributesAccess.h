#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

NOX_DECLARE_INTERFACE(NoxIProductAttributesAccess);

/// The texts that identify a product. Each answers S_OK with the text, which may be empty, or a failure when the
/// product cannot be read.
class NOX_API NoxIProductAttributesAccess : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIProductAttributesAccess, NoxBaseUnknown);

    virtual HRESULT GetPartNumber(NoxUnicodeString& text) = 0;
    virtual HRESULT GetRevision(NoxUnicodeString& text) = 0;
    virtual HRESULT GetDefinition(NoxUnicodeString& text) = 0;
    virtual HRESULT GetNomenclature(NoxUnicodeString& text) = 0;
    /// Of the product that is instantiated, and of this one instance of it.
    virtual HRESULT GetReferenceDescription(NoxUnicodeString& text) = 0;
    virtual HRESULT GetInstanceDescription(NoxUnicodeString& text) = 0;
};
