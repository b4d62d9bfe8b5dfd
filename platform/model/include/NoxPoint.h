#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathPoint.h"

NOX_DECLARE_INTERFACE(NoxPoint);

/// A geometric point, in the coordinates of the site that holds it.
class NOX_API NoxPoint : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxPoint, NoxBaseUnknown);

    virtual NoxMathPoint GetMathPoint() const = 0;
};
