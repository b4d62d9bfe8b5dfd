/*
 * Keeps positions apart from vectors, though both share the same coordinates. Arithmetic turns the
 * point into a vector, works there and converts back explicitly; the difference of two points
 * stays a vector, and no operator here adds two points.
 */
#pragma once

#include "NoxMathCoordinates.h"
#include "NoxMathFwd.h"
#include "NoxMathVector.h"

/// A position in millimetres, the origin by default. Equality is exact.
template <class T, int N>
struct NoxBasicPoint : nox::Coordinates<T, N> {
    using Point = NoxBasicPoint;
    using Vector = NoxBasicVector<T, N>;

    constexpr NoxBasicPoint() = default;

    // Takes exactly N numbers of any arithmetic type and casts each to T, so NoxMathPointf(1, 2.5,
    // 3) compiles although 2.5 is a double.
    template <nox::Number... Values>
    requires(sizeof...(Values) == N) constexpr NoxBasicPoint(Values... values)
        : nox::Coordinates<T, N>{static_cast<T>(values)...} {}

    template <class U>
    constexpr explicit(nox::kNarrows<U, T>) NoxBasicPoint(const NoxBasicPoint<U, N>& other)
        : nox::Coordinates<T, N>(nox::ConvertCoordinates<T>(other)) {}

    constexpr explicit NoxBasicPoint(const Vector& fromOrigin) : nox::Coordinates<T, N>(fromOrigin) {}

    /// The vector from the origin to this point.
    constexpr Vector AsVector() const {
        Vector vector;
        // Copies through the shared base, which serves both dimensions without naming z.
        static_cast<nox::Coordinates<T, N>&>(vector) = *this;
        return vector;
    }

    constexpr Point& operator+=(const Vector& vector) { return *this = *this + vector; }
    constexpr Point& operator-=(const Vector& vector) { return *this = *this - vector; }

    friend constexpr Point operator+(const Point& point, const Vector& v) { return Point(point.AsVector() + v); }
    friend constexpr Point operator-(const Point& point, const Vector& v) { return Point(point.AsVector() - v); }
    friend constexpr Vector operator-(const Point& to, const Point& from) { return to.AsVector() - from.AsVector(); }
    friend constexpr bool operator==(const Point& a, const Point& b) { return a.Equals(b); }
    friend constexpr Point Midpoint(const Point& a, const Point& b) {
        // Halving before adding keeps the sum in range: two float coordinates of 3e38 would add up
        // to infinity, while their halves give 3e38.
        return Point(a.AsVector() / 2 + b.AsVector() / 2);
    }

    T DistanceTo(const Point& other) const { return (other - *this).Norm(); }
};

inline constexpr NoxMathPoint NoxMathO;
inline constexpr NoxMathPointf NoxMathOf;
inline constexpr NoxMathPoint2D NoxMathO2D;
