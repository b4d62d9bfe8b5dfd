#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathPlane.h"

NOX_DECLARE_INTERFACE(NoxCircle);

/// A geometric circle, in the coordinates of the site that holds it.
class NOX_API NoxCircle : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxCircle, NoxBaseUnknown);

    /// The plane that it lies in, through its centre.
    virtual NoxMathPlane GetMathPlane() const = 0;
    virtual NoxMathPoint GetCenter() const = 0;
    virtual double GetRadius() const = 0;
};
