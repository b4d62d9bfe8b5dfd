/*
 * Holds an origin and N directions in double precision, for the plane or for space, and hands them
 * out by index or by name. Nothing here computes with them or tests them: the setters store what
 * they are given. The test comes when NoxBasicTransformation takes the directions as the columns
 * of its matrix and throws if that matrix is singular.
 */
#pragma once

#include "NoxMathFwd.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"

#include <array>
#include <cstddef>

/// An axis system, the absolute one by default. It is plain data: each direction has length 1, but nothing squares
/// them to each other or keeps them right-handed.
template <int N>
class NoxBasicAxis {
public:
    using Point = NoxBasicPoint<double, N>;
    using Direction = NoxBasicDirection<double, N>;

    constexpr NoxBasicAxis() {
        for (int i = 0; i < N; ++i) {
            NoxBasicVector<double, N> unit;
            // The other coordinates start at 0, so i = 1 in space gives (0, 1, 0).
            unit[i] = 1;
            SetDirection(i, unit);
        }
    }
    constexpr explicit NoxBasicAxis(const Point& origin) : NoxBasicAxis() { _origin = origin; }
    constexpr NoxBasicAxis(const Point& origin, const Direction& first, const Direction& second) requires(N == 2)
        : _origin(origin), _directions{first, second} {}
    constexpr NoxBasicAxis(const Point& origin, const Direction& first, const Direction& second,
                           const Direction& third) requires(N == 3)
        : _origin(origin), _directions{first, second, third} {}

    constexpr const Point& GetOrigin() const { return _origin; }
    constexpr void SetOrigin(const Point& origin) { _origin = origin; }

    /// `index` counts from 0.
    constexpr const Direction& GetDirection(int index) const { return _directions[static_cast<std::size_t>(index)]; }
    // Leaves the other directions as they are, so a system turned one direction at a time may be
    // skewed in between. `index` is not checked and must lie in 0 to N - 1.
    constexpr void SetDirection(int index, const Direction& direction) {
        _directions[static_cast<std::size_t>(index)] = direction;
    }

    constexpr const std::array<Direction, N>& GetDirections() const { return _directions; }
    constexpr const Direction& GetFirstDirection() const { return _directions[0]; }
    constexpr const Direction& GetSecondDirection() const { return _directions[1]; }
    constexpr const Direction& GetThirdDirection() const requires(N == 3) { return _directions[2]; }

    bool operator==(const NoxBasicAxis&) const = default;

private:
    Point _origin;
    std::array<Direction, N> _directions;
};

inline constexpr NoxMathAxis NoxMathOIJK;
