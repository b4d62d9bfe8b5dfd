#pragma once

#include "NoxBaseUnknown.h"

class NoxUnicodeString;

NOX_DECLARE_INTERFACE(NoxISearchMagnitude);

/// The units that a query can use. Another library binds it to "NoxSearchDimensionedAttributeCriteria".
class NOX_API NoxISearchMagnitude : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISearchMagnitude, NoxBaseUnknown);

    /// Gives the value in metres, radians and the like, and a positive accuracy. Fails for an unknown unit.
    virtual HRESULT ConvertToMKS(const NoxUnicodeString& unit, const NoxUnicodeString& number, double& value,
                                 double& accuracy) = 0;
};
