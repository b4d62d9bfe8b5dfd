#pragma once

#include "NoxMathConstants.h"
#include "NoxMathCoordinates.h"
#include "NoxMathFwd.h"

#include <algorithm>
#include <cmath>
#include <limits>

/// A displacement, zero by default. Equality is exact.
template <class T, int N>
struct NoxBasicVector : nox::Coordinates<T, N> {
    using Vector = NoxBasicVector;

    constexpr NoxBasicVector() = default;

    template <nox::Number... Values>
    requires(sizeof...(Values) == N) constexpr NoxBasicVector(Values... values)
        : nox::Coordinates<T, N>{static_cast<T>(values)...} {}

    template <class U>
    constexpr explicit(nox::kNarrows<U, T>) NoxBasicVector(const NoxBasicVector<U, N>& other)
        : nox::Coordinates<T, N>(nox::ConvertCoordinates<T>(other)) {}

    constexpr Vector& operator+=(const Vector& other) {
        for (int i = 0; i < N; ++i) {
            (*this)[i] += other[i];
        }
        return *this;
    }
    constexpr Vector& operator*=(T factor) {
        for (int i = 0; i < N; ++i) {
            (*this)[i] *= factor;
        }
        return *this;
    }
    constexpr Vector& operator/=(T divisor) {
        for (int i = 0; i < N; ++i) {
            (*this)[i] /= divisor;
        }
        return *this;
    }
    constexpr Vector& operator-=(const Vector& other) { return *this += -other; }

    friend constexpr Vector operator+(Vector a, const Vector& b) { return a += b; }
    friend constexpr Vector operator-(Vector a, const Vector& b) { return a -= b; }
    friend constexpr Vector operator-(Vector v) { return v *= -1; }
    friend constexpr Vector operator*(Vector v, T factor) { return v *= factor; }
    friend constexpr Vector operator*(T factor, Vector v) { return v *= factor; }
    friend constexpr Vector operator/(Vector v, T divisor) { return v /= divisor; }
    friend constexpr bool operator==(const Vector& a, const Vector& b) { return a.Equals(b); }

    constexpr T Dot(const Vector& other) const {
        T sum = 0;
        for (int i = 0; i < N; ++i) {
            sum += (*this)[i] * other[i];
        }
        return sum;
    }

    /// A vector in space; in the plane the signed area, positive when `other` lies anticlockwise of this.
    constexpr auto Cross(const Vector& other) const {
        // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
        const T area = this->x * other.y - this->y * other.x;
        if constexpr (N == 2) {
            return area;
        } else {
            return Vector(this->y * other.z - this->z * other.y, this->z * other.x - this->x * other.z, area);
        }
    }

    constexpr T SquareNorm() const { return Dot(*this); }
    T Norm() const { return std::sqrt(SquareNorm()); }
    constexpr bool IsZero() const { return *this == Vector(); }

    /// The unit vector, however long or short this one is; zero when this is zero or not finite.
    Vector Normalized() const {
        if (const T square = SquareNorm(); std::isnormal(square)) {
            return *this / std::sqrt(square);
        }
        if (IsZero() || !this->IsFinite()) {
            return {};
        }
        T largest = 0;
        for (int i = 0; i < N; ++i) {
            largest = std::max(largest, std::abs((*this)[i]));
        }
        const Vector scaled = *this / largest;
        return scaled / scaled.Norm();
    }
    void Normalize() { *this = Normalized(); }

    /// Ignores the sense. A zero vector is parallel to every other.
    bool IsParallel(const Vector& other, double tolerance = NoxAngularTolerance) const {
        return std::abs(SineBetween(Normalized(), other.Normalized())) <= tolerance;
    }

    /// In space, radians from 0 to pi. In the plane, signed DEGREES from -180 to 180, positive anticlockwise.
    /// Exactly 0 for equal directions and when either vector is zero.
    double AngleTo(const Vector& other) const {
        constexpr T kRoundingNoise = 4 * std::numeric_limits<T>::epsilon();
        const Vector from = Normalized();
        const Vector to = other.Normalized();
        const double sine = SineBetween(from, to);
        const double cosine = from.Dot(to);
        const double straight = cosine < 0 ? NoxPI : 0;
        const double angle = std::abs(sine) <= kRoundingNoise ? straight : std::atan2(sine, cosine);
        return N == 2 ? angle * NoxRadianToDegree : angle;
    }

    /// Radians from 0 to 2 pi, turning about `axis` by the right-hand rule.
    double AngleTo(const Vector& other, const Vector& axis) const requires(N == 3) {
        const double angle = AngleTo(other);
        return angle > 0 && Cross(other).Dot(axis) < 0 ? 2 * NoxPI - angle : angle;
    }

private:
    static T SineBetween(const Vector& unitFrom, const Vector& unitTo) {
        if constexpr (N == 2) {
            return unitFrom.Cross(unitTo);
        } else {
            return unitFrom.Cross(unitTo).Norm();
        }
    }
};

/// A vector of length 1. Making one never fails: a vector that has no direction gives the X axis.
/// Assign a direction as a whole; writing one coordinate leaves it to the writer to call `Normalize`.
template <class T, int N>
struct NoxBasicDirection : NoxBasicVector<T, N> {
    using Vector = NoxBasicVector<T, N>;

    constexpr NoxBasicDirection() { this->x = 1; }

    template <nox::Number... Values>
    requires(sizeof...(Values) == N) constexpr NoxBasicDirection(Values... values)
        : NoxBasicDirection(Vector(values...)) {}

    template <class U>
    constexpr explicit(nox::kNarrows<U, T>) NoxBasicDirection(const NoxBasicVector<U, N>& vector) : Vector(vector) {
        if (this->SquareNorm() != 1) {
            Vector unit(vector.Normalized());
            if constexpr (sizeof(U) < sizeof(T)) {
                unit.Normalize();
            }
            static_cast<Vector&>(*this) = unit.IsZero() ? NoxBasicDirection() : unit;
        }
    }

    void Normalize() { *this = NoxBasicDirection(static_cast<const Vector&>(*this)); }

    friend constexpr NoxBasicDirection operator-(NoxBasicDirection direction) {
        static_cast<Vector&>(direction) *= -1;
        return direction;
    }

    void operator+=(const Vector&) = delete;
    void operator-=(const Vector&) = delete;
    void operator*=(T) = delete;
    void operator/=(T) = delete;
};

/// Whether the sine of the angle between the two is at most `tolerance`, whatever their senses.
inline bool AreDirectionsColinears(const NoxMathVector& a, const NoxMathVector& b, double tolerance) {
    return a.IsParallel(b, tolerance);
}

inline constexpr NoxMathDirection NoxMathI(1, 0, 0);
inline constexpr NoxMathDirection NoxMathJ(0, 1, 0);
inline constexpr NoxMathDirection NoxMathK(0, 0, 1);
inline constexpr NoxMathDirectionf NoxMathIf(1, 0, 0);
inline constexpr NoxMathDirectionf NoxMathJf(0, 1, 0);
inline constexpr NoxMathDirectionf NoxMathKf(0, 0, 1);
inline constexpr NoxMathDirection2D NoxMathI2D(1, 0);
inline constexpr NoxMathDirection2D NoxMathJ2D(0, 1);
