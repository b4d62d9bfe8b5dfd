#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

NOX_DECLARE_INTERFACE(NoxIValue);

/// The value of an attribute or of a parameter. A feature must not answer it, or a search for any literal type would
/// find the feature.
///
/// A read of the wrong type answers E_FAIL and leaves `value` alone.
class NOX_API NoxIValue : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIValue, NoxBaseUnknown);

    virtual HRESULT AsBoolean(bool& value) const = 0;
    virtual HRESULT AsInteger(int& value) const = 0;
    /// A magnitude reads in metres or radians.
    virtual HRESULT AsReal(double& value) const = 0;
    /// An enumerated value reads as its internal text.
    virtual HRESULT AsString(NoxUnicodeString& value) const = 0;
};
