#pragma once

#include "NoxApi.h"
#include "NoxMathAxis.h"
#include "NoxMathBox.h"
#include "NoxMathFwd.h"
#include "NoxMathLine.h"
#include "NoxMathMatrix.h"
#include "NoxMathPlane.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

/// A turn about a line by the right-hand rule.
struct NoxMathRotation {
    NoxMathLine line;
    double angle = 0;
};

namespace nox {

[[noreturn]] NOX_API void ThrowMathInputError(const char* key);
NOX_API NoxMath3x3Matrix RotationMatrix(double angle, const NoxMathDirection& axis);
NOX_API NoxMath2x2Matrix RotationMatrix(double angle);
NOX_API NoxMath3x3Matrix ReflectionMatrix(const NoxMathDirection& normal);
NOX_API std::optional<NoxMathRotation> FindRotation(const NoxMath3x3Matrix& matrix, const NoxMathVector& translation,
                                                    double tolerance);

} // namespace nox

/// A matrix, which may scale, shear or reflect, and then a translation. The identity by default. A * B applies B first.
/// `NoxMathTransformationf` is 48 bytes: it is the placement to store in bulk.
template <class T, int N>
class NoxBasicTransformation {
public:
    using Transformation = NoxBasicTransformation;
    using Matrix = NoxBasicMatrix<T, N>;
    using Point = NoxBasicPoint<T, N>;
    using Vector = NoxBasicVector<T, N>;
    using Axis = NoxBasicAxis<N>;
    using Box = NoxBasicBox<T, N>;

    static constexpr std::size_t kCoefficientCount = static_cast<std::size_t>(N) * (N + 1);

    constexpr NoxBasicTransformation() = default;
    constexpr explicit NoxBasicTransformation(const Vector& translation) : _translation(translation) {}
    constexpr NoxBasicTransformation(const Matrix& matrix, const Vector& translation)
        : _matrix(matrix), _translation(translation) {}

    template <class U>
    constexpr explicit(nox::kNarrows<U, T>) NoxBasicTransformation(const NoxBasicTransformation<U, N>& other)
        : _matrix(other.GetMatrix()), _translation(other.GetVector()) {}

    /// The rotation by `angle` radians about a line, or about a point of the plane.
    NoxBasicTransformation(double angle, const NoxMathLine& line) requires(N == 3)
        : Transformation(About(line.GetOrigin(), nox::RotationMatrix(angle, line.GetDirection()))) {}
    NoxBasicTransformation(double angle, const NoxMathPoint2D& center) requires(N == 2)
        : Transformation(About(center, nox::RotationMatrix(angle))) {}

    /// The reflection in a plane.
    explicit NoxBasicTransformation(const NoxMathPlane& mirror) requires(N == 3)
        : Transformation(About(mirror.GetOrigin(), nox::ReflectionMatrix(mirror.GetNormal()))) {}

    /// Turns coordinates local to `axis` into absolute ones, as the one from NoxMathOIJK to `axis` does. Throws
    /// NoxMathInputError when the axis system is degenerate.
    explicit NoxBasicTransformation(const Axis& axis)
        : _matrix(GetDirections(axis)), _translation(axis.GetOrigin().AsVector()) {
        if (_matrix.IsSingular()) {
            nox::ThrowMathInputError("DegenerateAxisSystem");
        }
    }

    /// Carries `from` onto `to`. Throws NoxMathInputError when either is degenerate.
    NoxBasicTransformation(const Axis& from, const Axis& to) : Transformation(Precise(to) * Precise(from).Inverse()) {}

    /// The directions of an axis system as the columns of a matrix, as they are: this never throws.
    static Matrix GetDirections(const Axis& axis) {
        Matrix matrix;
        for (int i = 0; i < N; ++i) {
            matrix.SetColumn(i, Vector(axis.GetDirection(i)));
        }
        return matrix;
    }

    /// Applies `matrix` around a point that stays in place.
    static Transformation About(const NoxBasicPoint<double, N>& fixed, const NoxBasicMatrix<double, N>& matrix) {
        return {Matrix(matrix), Vector(fixed.AsVector() - matrix * fixed.AsVector())};
    }

    constexpr const Matrix& GetMatrix() const { return _matrix; }
    constexpr const Vector& GetVector() const { return _translation; }
    constexpr void SetMatrix(const Matrix& matrix) { _matrix = matrix; }
    constexpr void SetVector(const Vector& translation) { _translation = translation; }

    /// The columns of the matrix, then the translation.
    std::array<T, kCoefficientCount> GetCoefficients() const {
        std::array<T, kCoefficientCount> coefficients{};
        for (int i = 0; i < N * (N + 1); ++i) {
            coefficients[static_cast<std::size_t>(i)] = i < N * N ? _matrix(i % N, i / N) : _translation[i % N];
        }
        return coefficients;
    }

    friend constexpr Transformation operator*(const Transformation& second, const Transformation& first) {
        return {second._matrix * first._matrix, second._matrix * first._translation + second._translation};
    }
    friend constexpr Point operator*(const Transformation& t, const Point& point) {
        return Point(t._matrix * point.AsVector() + t._translation);
    }
    /// A vector is turned but not moved.
    friend constexpr Vector operator*(const Transformation& t, const Vector& vector) { return t._matrix * vector; }

    /// The smallest box along the axes that holds the moved box.
    friend Box operator*(const Transformation& t, const Box& box) {
        Box image;
        for (int i = 0; i < Box::kCornerCount; ++i) {
            image.AddInside(t * box.GetCorner(i));
        }
        return image;
    }

    bool operator==(const NoxBasicTransformation&) const = default;

    /// The unit normal of a moved surface, on the same side of it, even under an uneven scale or a reflection.
    Vector TransformNormal(const Vector& normal) const {
        const Vector image = (_matrix.Cofactors() * normal).Normalized();
        return _matrix.Determinant() < 0 ? -image : image;
    }

    /// Nothing when the transformation is singular.
    std::optional<Transformation> TryInverse() const {
        const std::optional<Matrix> inverse = _matrix.TryInverse();
        if (!inverse) {
            return std::nullopt;
        }
        return Transformation(*inverse, -(*inverse * _translation));
    }

    /// Throws NoxMathInputError when the transformation is singular.
    Transformation Inverse() const {
        const std::optional<Transformation> inverse = TryInverse();
        if (!inverse) {
            nox::ThrowMathInputError("SingularTransformation");
        }
        return *inverse;
    }

    /// Whether the coefficients differ from the identity's by at most `tolerance` in all.
    bool IsIdentity(double tolerance = 0) const {
        double difference = 0;
        for (int row = 0; row < N; ++row) {
            difference += std::abs(_translation[row]);
            for (int column = 0; column < N; ++column) {
                difference += std::abs(_matrix(row, column) - (row == column ? 1.0 : 0.0));
            }
        }
        return difference <= tolerance;
    }

    /// The line and the angle, above 0 and at most pi, when this is a pure rotation: not the identity, a translation or
    /// a screw motion. Tolerance 0 is the layer's own, wide enough for a long product of rotations about one line.
    std::optional<NoxMathRotation> IsRotation(double tolerance = 0) const requires(N == 3) {
        return nox::FindRotation(_matrix, _translation, tolerance);
    }

private:
    using Precise = NoxBasicTransformation<double, N>;

    Matrix _matrix;
    Vector _translation;
};

NOX_API NoxMathAxis operator*(const NoxMathTransformation& transformation, const NoxMathAxis& axis);
NOX_API NoxMathAxis2D operator*(const NoxMathTransformation2D& transformation, const NoxMathAxis2D& axis);

/// These throw NoxMathInputError when the transformation collapses the line or the plane.
NOX_API NoxMathLine operator*(const NoxMathTransformation& transformation, const NoxMathLine& line);
NOX_API NoxMathPlane operator*(const NoxMathTransformation& transformation, const NoxMathPlane& plane);
