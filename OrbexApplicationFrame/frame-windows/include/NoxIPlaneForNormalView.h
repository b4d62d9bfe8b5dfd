#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathFwd.h"

NOX_DECLARE_INTERFACE(NoxIPlaneForNormalView, "8C04EE1B-5165-0000-0280-020F32000000");

/// An object that offers its own plane to look at straight on, or to take as a plane. Both answers are in the object's
/// own coordinates; the caller brings them into the viewer's along the object's path.
class NOX_API NoxIPlaneForNormalView : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIPlaneForNormalView, NoxBaseUnknown);

    /// A point of the plane and its normal.
    virtual HRESULT GetPointAndNormal(NoxMathPoint& point, NoxMathVector& normal) = 0;
    /// The origin and two directions; the second is the up direction of the view.
    virtual HRESULT GetPlane(NoxMathPlane& plane) = 0;
};
