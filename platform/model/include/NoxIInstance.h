#pragma once

#include "NoxIType.h"
#include "NoxIValue.h"

#include <span>

NOX_DECLARE_INTERFACE(NoxIInstance);

/// An object that has knowledge types, and values for their attributes.
class NOX_API NoxIInstance : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIInstance, NoxBaseUnknown);

    /// Empty when they are unknown. A search asks every object, so the list is borrowed: use it at once.
    virtual std::span<const NoxIType_var> GetTypes() = 0;

    /// Null when the object has no value for that attribute.
    virtual NoxIValue_var GetValue(const NoxUnicodeString& internalName) = 0;
};
