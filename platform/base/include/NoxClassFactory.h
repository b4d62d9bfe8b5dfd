#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(IClassFactory, "00000001-0000-0000-C000-000000000046");

/// What a library hands out for each class that others create by its identifier, without linking to it.
class NOX_API IClassFactory : public virtual IUnknown {
    NOX_INTERFACE(IClassFactory, IUnknown);

    /// A new instance asked for one of its interfaces. An outer unknown asks for aggregation.
    virtual HRESULT CreateInstance(IUnknown* outer, const IID& id, void** result) = 0;
    /// Asks to keep the library loaded, or lets it go.
    virtual HRESULT LockServer(int lock) = 0;
};
