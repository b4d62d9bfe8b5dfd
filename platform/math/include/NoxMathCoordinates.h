#pragma once

#include <cmath>
#include <type_traits>

namespace nox {

template <class T>
concept Number = std::is_arithmetic_v<T>;

template <class From, class To>
inline constexpr bool kNarrows = sizeof(From) > sizeof(To);

/// What points and vectors share: `x`, `y`, in space `z`, and nothing else in memory.
/// (The static analyzer loses the coordinates that a vector's constructor gives this base in braces: the NOLINTs on the
/// readers and comparisons below, on NoxBasicVector::Cross and on NoxBasicMatrix's image of a vector stand for that
/// alone.)
template <class T, int N>
struct Coordinates;

template <class T>
struct Coordinates<T, 2> {
    T x = 0;
    T y = 0;

    constexpr T& operator[](int index) { return index == 0 ? x : y; }
    constexpr T operator[](int index) const {
        return index == 0 ? x : y; // NOLINT(clang-analyzer-core.uninitialized.UndefReturn)
    }
    bool IsFinite() const {
        return std::isfinite(x) && std::isfinite(y); // NOLINT(clang-analyzer-core.CallAndMessage)
    }

protected:
    constexpr bool Equals(const Coordinates& other) const {
        // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
        return x == other.x && y == other.y;
    }
};

template <class T>
struct Coordinates<T, 3> {
    T x = 0;
    T y = 0;
    T z = 0;

    constexpr T& operator[](int index) { return index == 0 ? x : index == 1 ? y : z; }
    constexpr T operator[](int index) const {
        return index == 0 ? x : index == 1 ? y : z; // NOLINT(clang-analyzer-core.uninitialized.UndefReturn)
    }
    bool IsFinite() const {
        return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); // NOLINT(clang-analyzer-core.CallAndMessage)
    }

protected:
    constexpr bool Equals(const Coordinates& other) const {
        // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
        return x == other.x && y == other.y && z == other.z;
    }
};

template <class T, class U, int N>
constexpr Coordinates<T, N> ConvertCoordinates(const Coordinates<U, N>& from) {
    if constexpr (N == 2) {
        return {static_cast<T>(from.x), static_cast<T>(from.y)};
    } else {
        return {static_cast<T>(from.x), static_cast<T>(from.y), static_cast<T>(from.z)};
    }
}

} // namespace nox
