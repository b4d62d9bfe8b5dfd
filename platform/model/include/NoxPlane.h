#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathPlane.h"

NOX_DECLARE_INTERFACE(NoxPlane);

/// A geometric plane, in the coordinates of the site that holds it.
class NOX_API NoxPlane : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxPlane, NoxBaseUnknown);

    virtual NoxMathPlane GetMathPlane() const = 0;

    NoxMathPoint GetOrigin() const { return GetMathPlane().GetOrigin(); }
    NoxMathVector GetNormal() const { return GetMathPlane().GetNormal(); }
};
