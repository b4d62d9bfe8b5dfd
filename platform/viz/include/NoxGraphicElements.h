#pragma once

#include "NoxBaseUnknown.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"

/// Where a pick met the geometry, in the coordinates of the viewpoint.
struct NoxHit {
    NoxMathPoint point;
    NoxMathVector normal; ///< On a line or an edge, its direction.
};

// The parts of a hit as counted objects, for those who ask a path or a sender for them by class.

class NOX_API NoxGraphicElementIntersection : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxGraphicElementIntersection, NoxBaseUnknown);

    explicit NoxGraphicElementIntersection(const NoxHit& hit) : _point(hit.point) {}

    const NoxMathPoint& GetPoint() const { return _point; }

private:
    NoxMathPoint _point;
};

class NOX_API NoxGraphicElementNormale : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxGraphicElementNormale, NoxBaseUnknown);

    explicit NoxGraphicElementNormale(const NoxHit& hit) : _normal(hit.normal) {}

    const NoxMathVector& GetNormal() const { return _normal; }

private:
    NoxMathVector _normal;
};

/// The same direction under another name: every normal is given in the coordinates of the viewpoint.
class NOX_API NoxGraphicElementGlobalNormale : public NoxGraphicElementNormale {
    NOX_CLASS(NoxGraphicElementGlobalNormale, NoxGraphicElementNormale);

    using NoxGraphicElementNormale::NoxGraphicElementNormale;
};
