#pragma once

#include "NoxMathTransformation.h"

/// The geometry of one step of a scale handle.
namespace nox::select {

/// A scale handle, and the points that stay in place while it is dragged.
struct ScaleFrame {
    NoxMathPoint2D handle;
    NoxMathPoint2D xOrigin;
    NoxMathPoint2D yOrigin;

    /// Whether either of the two directions of scaling is that of its absolute axis.
    bool IsUpright() const;

    /// The factor along each direction that a step of the handle asks for; 1 where the handle is on the origin.
    NoxMathVector2D MeasureFactors(const NoxMathVector2D& step) const;

    NoxMathTransformation2D Scale(const NoxMathVector2D& factors) const;
};

/// Stretches and turns `arm`, which runs from the fixed handle of a pair to the dragged one, after a step of the
/// latter. The identity when the two handles meet, before the step or after it.
NoxMath2x2Matrix StretchArm(const NoxMathVector2D& arm, const NoxMathVector2D& step);

} // namespace nox::select
