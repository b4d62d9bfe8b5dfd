#pragma once

#include "CORBAAny.h"
#include "NoxBaseUnknown.h"

#include <string_view>

NOX_DECLARE_INTERFACE(NoxIProperty);

/// The named values that an object carries. It also marks the element at which a path is cut to find properties of any
/// sort, graphic ones included: an object without it has none.
class NOX_API NoxIProperty : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIProperty, NoxBaseUnknown);

    virtual bool HasProperty(std::string_view name) = 0;

    /// Empty for a property that does not exist.
    virtual CORBAAny GetPropertyValue(std::string_view name) = 0;

    /// Harmless for a property that does not exist.
    virtual void RemoveProperty(std::string_view name) = 0;
};
