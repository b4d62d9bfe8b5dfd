#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathLine.h"

NOX_DECLARE_INTERFACE(NoxLine);

/// A geometric line, in the coordinates of the site that holds it.
class NOX_API NoxLine : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxLine, NoxBaseUnknown);

    virtual NoxMathLine GetMathLine() const = 0;

    NoxMathPoint GetOrigin() const { return GetMathLine().GetOrigin(); }
    NoxMathDirection GetDirection() const { return GetMathLine().GetDirection(); }
};
