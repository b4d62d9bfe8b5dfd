#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

NOX_DECLARE_INTERFACE(NoxIUnitConverter);

/// Writes a value in the unit that the user chose for its magnitude. Bound to the late type "AfrUnitConverter".
class NOX_API NoxIUnitConverter : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIUnitConverter, NoxBaseUnknown);

    enum Magnitude { kLength = 0, kAngle = 1 };

    /// `value` is in metres or radians. S_OK when `text` was filled, else a failure that leaves it as it was.
    virtual HRESULT FormatValue(int magnitude, double value, NoxUnicodeString& text) = 0;
};
