#pragma once

#include <numbers>

inline constexpr double NoxPI = std::numbers::pi;
inline constexpr double NoxPIBY2 = NoxPI / 2;
inline constexpr double NoxDegreeToRadian = NoxPI / 180;
inline constexpr double NoxRadianToDegree = 180 / NoxPI;

/// Points closer than this many millimetres are the same point.
inline constexpr double NoxEpsg = 1e-3;

/// Directions closer than this many radians are parallel.
inline constexpr double NoxAngularTolerance = 1e-6;

/// A length beyond any model that is still finite, so that a translation can be shortened to it.
inline constexpr double NoxMathInfinite = 1e9;
