#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

NOX_DECLARE_INTERFACE(NoxIIniLayer);

/// A layer, read only.
class NOX_API NoxIIniLayer : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIIniLayer, NoxBaseUnknown);

    virtual HRESULT GetNumber(int& number) = 0;
    virtual HRESULT GetName(NoxUnicodeString& name) = 0;
};

NOX_DECLARE_INTERFACE(NoxIIniLayersFilter);

/// A layer filter, read only.
class NOX_API NoxIIniLayersFilter : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIIniLayersFilter, NoxBaseUnknown);

    virtual HRESULT GetName(NoxUnicodeString& name) = 0;
    /// With `convert`, a query in its stored, language-neutral words.
    virtual HRESULT GetContents(NoxUnicodeString& contents, int convert) = 0;
};
