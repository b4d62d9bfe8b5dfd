#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathAxis.h"
#include "NoxResult.h"

NOX_DECLARE_INTERFACE(NoxGeoAxis);

/// A geometric axis system of the model.
class NOX_API NoxGeoAxis : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxGeoAxis, NoxBaseUnknown);

    /// Its origin and three directions, in the coordinates of its father's representation; a failure code when it has
    /// none to give.
    virtual HRESULT GetAxisSystem(NoxMathAxis& axis) const = 0;
};
