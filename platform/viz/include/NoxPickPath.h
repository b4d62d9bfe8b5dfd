#pragma once

#include "Nox4x4Matrix.h"
#include "NoxApi.h"
#include "NoxMathPoint.h"
#include "NoxMathTransformation.h"
#include "NoxMathVector.h"
#include "NoxRepPath.h"
#include "NoxViewpoint.h"
#include "NoxWeak.h"

#include <span>

/// Where a pick met the geometry, in the viewpoint's coordinates.
struct NoxPickHit {
    /// Box and area picks find whole objects, and have neither point nor normal.
    enum class Kind { Area, Face, Line, Point, Annotation };

    Kind kind = Kind::Area;
    /// Negative when there is none.
    int subElement = -1;
    NoxMathPoint point = {};
    /// A unit vector: a face's own normal, a line's direction, and towards the eye for anything else.
    NoxMathVector normal = {};
    /// From the eye along the sight.
    double depth = 0;
    /// Drawn without depth test, over the rest of its viewpoint.
    bool onTop = false;
};

/// What a pick found.
class NOX_API NoxPickPath : public NoxRepPath {
public:
    NoxPickPath() = default;
    NoxPickPath(NoxViewpoint& viewpoint, std::span<NoxRep* const> reps, const NoxMathTransformation& placement,
                const NoxPickHit& hit);

    /// Null once it has died.
    NoxViewpoint* GetViewpoint() const;

    /// From the coordinates of the last representation's geometry to the viewpoint's.
    const NoxMathTransformation& GetPlacement() const { return _placement; }
    Nox4x4Matrix GetMatrix() const { return Nox4x4Matrix(_placement); }

    const NoxPickHit& GetHit() const { return _hit; }
    int GetCurrentSubElement() const { return _hit.subElement; }
    const NoxMathPoint& GetGlobalIntersection() const { return _hit.point; }
    const NoxMathVector& GetGlobalNormal() const { return _hit.normal; }

private:
    NoxWeak<NoxViewpoint> _viewpoint;
    NoxMathTransformation _placement;
    NoxPickHit _hit;
};
