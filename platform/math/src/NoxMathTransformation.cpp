/*
 * Builds rotation and reflection matrices, finds the axis and angle of a given motion, and carries
 * axis systems, lines and planes through a transformation. FindRotation goes through checks in
 * order: the matrix must be rigid, the angle not negligible, and the translation free of any slide
 * along the axis. Only then is a point on the axis computed.
 */
#include "NoxMathTransformation.h"

#include "NoxMathInputError.h"

#include <cmath>

namespace {

/// How far from rigid a rotation may have drifted. It lets through one that was stored in single precision.
constexpr double kRigidTolerance = 1e-6;

/// A smaller angle is what rounding leaves of a turn and its inverse.
constexpr double kLeastAngle = 1e-10;

template <int N>
NoxBasicAxis<N> MoveAxis(const NoxBasicTransformation<double, N>& transformation, const NoxBasicAxis<N>& axis) {
    NoxBasicAxis<N> image(transformation * axis.GetOrigin());
    for (int i = 0; i < N; ++i) {
        image.SetDirection(i, transformation * axis.GetDirection(i));
    }
    return image;
}

bool IsProperOrthogonal(const NoxMath3x3Matrix& matrix, double tolerance) {
    const NoxMath3x3Matrix drift = matrix.Transposed() * matrix - NoxMath3x3Matrix();
    for (int i = 0; i < 3; ++i) {
        // Negated so that a NaN norm is rejected too.
        if (!(drift.GetColumn(i).Norm() <= tolerance)) {
            return false;
        }
    }
    // A reflection also has orthonormal columns, but its determinant is negative.
    return matrix.Determinant() > 0;
}

/// The skew part of a rotation is sine * axis, which fades towards a half turn. There the axis is read from the
/// symmetric part, (1 - cosine) * axis * axis', and the skew part only gives its sense.
NoxMathDirection AxisOfWideTurn(const NoxMath3x3Matrix& matrix, double cosine, const NoxMathVector& skew) {
    const NoxMath3x3Matrix symmetric = 0.5 * (matrix + matrix.Transposed()) - cosine * NoxMath3x3Matrix();
    // The diagonal holds (1 - cosine) times the squared axis coordinates, so its largest entry
    // marks the column that rounding hurts least. For a half turn about (0, 0.6, 0.8) the diagonal
    // is 0, 0.72, 1.28, and column 2, (0, 0.96, 1.28), normalizes to the axis.
    int largest = 0;
    for (int i = 1; i < 3; ++i) {
        if (symmetric(i, i) > symmetric(largest, largest)) {
            largest = i;
        }
    }
    const NoxMathDirection axis = symmetric.GetColumn(largest);
    return axis.Dot(skew) < 0 ? -axis : axis;
}

} // namespace

namespace nox {

void ThrowMathInputError(const char* key) {
    throw NoxMathInputError(key);
}

NoxMath3x3Matrix RotationMatrix(double angle, const NoxMathDirection& axis) {
    const NoxMath3x3Matrix cross(axis.Cross(NoxMathI), axis.Cross(NoxMathJ), axis.Cross(NoxMathK));
    const double halfSine = std::sin(angle / 2);
    // 2 * halfSine * halfSine equals 1 - cosine, without the cancellation that would wipe it out
    // at tiny angles.
    return NoxMath3x3Matrix() + std::sin(angle) * cross + 2 * halfSine * halfSine * (cross * cross);
}

NoxMath2x2Matrix RotationMatrix(double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {NoxMathVector2D(cosine, sine), NoxMathVector2D(-sine, cosine)};
}

NoxMath3x3Matrix ReflectionMatrix(const NoxMathDirection& normal) {
    return NoxMath3x3Matrix() - 2 * NoxMath3x3Matrix::OuterProduct(normal, normal);
}

std::optional<NoxMathRotation> FindRotation(const NoxMath3x3Matrix& matrix, const NoxMathVector& translation,
                                            double tolerance) {
    if (tolerance <= 0) {
        tolerance = kRigidTolerance;
    }
    if (!IsProperOrthogonal(matrix, tolerance) || !translation.IsFinite()) {
        return std::nullopt;
    }
    const NoxMathVector skew =
        NoxMathVector(matrix(2, 1) - matrix(1, 2), matrix(0, 2) - matrix(2, 0), matrix(1, 0) - matrix(0, 1)) / 2;
    const double cosine = (matrix(0, 0) + matrix(1, 1) + matrix(2, 2) - 1) / 2;
    // The norm is never negative, so the angle lies from 0 to pi. A negative turn is found as a
    // positive one about the opposite axis.
    const double angle = std::atan2(skew.Norm(), cosine);
    if (angle < kLeastAngle) {
        return std::nullopt;
    }
    const NoxMathDirection axis = cosine < 0 ? AxisOfWideTurn(matrix, cosine, skew) : NoxMathDirection(skew);
    const double slide = translation.Dot(axis);
    // A slide along the axis makes the motion a screw, which has no fixed line. The limit grows
    // with the translation, as its rounding does.
    if (std::abs(slide) > tolerance * (1 + translation.Norm())) {
        return std::nullopt;
    }
    const NoxMathVector chord = translation - slide * axis;
    // For a quarter turn about the Z direction with chord (1, -1, 0), the cross product is (1, 1,
    // 0) and the tangent is 1, so the centre is (2, 0, 0) / 2 = (1, 0, 0).
    const NoxMathPoint center((chord + axis.Cross(chord) / std::tan(angle / 2)) / 2);
    return NoxMathRotation{NoxMathLine(center, axis), angle};
}

} // namespace nox

NoxMathAxis operator*(const NoxMathTransformation& transformation, const NoxMathAxis& axis) {
    return MoveAxis(transformation, axis);
}

NoxMathAxis2D operator*(const NoxMathTransformation2D& transformation, const NoxMathAxis2D& axis) {
    return MoveAxis(transformation, axis);
}

NoxMathLine operator*(const NoxMathTransformation& transformation, const NoxMathLine& line) {
    return {transformation * line.GetOrigin(), transformation * line.GetDirection()};
}

NoxMathPlane operator*(const NoxMathTransformation& transformation, const NoxMathPlane& plane) {
    return {transformation * plane.GetOrigin(), transformation * plane.GetFirstDirection(),
            transformation * plane.GetSecondDirection()};
}
