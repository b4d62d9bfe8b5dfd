#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(NoxIUuid);

/// The lasting identifier of an object that has one.
class NOX_API NoxIUuid : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIUuid, NoxBaseUnknown);

    /// Forgets the identifier, so that the next one asked for is new.
    virtual HRESULT ResetUuid() = 0;
    /// A failure for an object without one.
    virtual HRESULT GetUuid(IID& uuid) = 0;
    /// A failure for an object that cannot be given one.
    virtual HRESULT SetUuid(const IID& uuid) = 0;
};
