/*
 * Turns the drag of a scale handle into factors and matrices. MeasureFactors reads a step as one
 * factor for each arm from an origin to the handle, and Scale makes a transformation of such a
 * pair. StretchArm handles a pair of handles in one go and adds a turn.
 */
#include "manipulators/ScaleStep.h"

namespace nox::select {
namespace {

double MeasureFactor(const NoxMathVector2D& arm, const NoxMathVector2D& step) {
    const NoxMathDirection2D along(arm);
    // Only the part of the step along the arm counts: an arm of (10, 0) and a step of (5, 3) give
    // 15 / 10 = 1.5. A step of (-15, 0) gives -0.5, which mirrors.
    return arm.Norm() > NoxEpsg ? (arm + step).Dot(along) / arm.Dot(along) : 1;
}

NoxMathTransformation2D ScaleTowards(const NoxMathPoint2D& origin, const NoxMathPoint2D& handle, double factor) {
    const NoxMathDirection2D along(handle - origin);
    const NoxMathVector2D across(-along.y, along.x);
    return NoxMathTransformation2D::About(origin, factor * NoxMath2x2Matrix::OuterProduct(along, along) +
                                                      NoxMath2x2Matrix::OuterProduct(across, across));
}

} // namespace

bool ScaleFrame::IsUpright() const {
    return NoxMathDirection2D(handle - xOrigin).IsParallel(NoxMathI2D) ||
           NoxMathDirection2D(handle - yOrigin).IsParallel(NoxMathJ2D);
}

NoxMathVector2D ScaleFrame::MeasureFactors(const NoxMathVector2D& step) const {
    return {MeasureFactor(handle - xOrigin, step), MeasureFactor(handle - yOrigin, step)};
}

NoxMathTransformation2D ScaleFrame::Scale(const NoxMathVector2D& factors) const {
    // With arms at right angles the order of the product does not matter; with others it generally
    // does.
    return ScaleTowards(xOrigin, handle, factors.x) * ScaleTowards(yOrigin, handle, factors.y);
}

NoxMath2x2Matrix StretchArm(const NoxMathVector2D& arm, const NoxMathVector2D& step) {
    const NoxMathVector2D moved = arm + step;
    if (arm.Norm() <= NoxEpsg || moved.Norm() <= NoxEpsg) {
        return {};
    }
    // Only the cosine is scaled, so a handle that is dragged sideways does not land exactly under the pointer.
    const double scaledCosine = arm.Dot(moved) / arm.SquareNorm();
    // For an arm of (10, 0) and a step of (0, 10), the scaled cosine is 1 and the sine about 0.71.
    const double sine = arm.Cross(moved) / (arm.Norm() * moved.Norm());
    return {NoxMathVector2D(scaledCosine, sine), NoxMathVector2D(-sine, scaledCosine)};
}

} // namespace nox::select
