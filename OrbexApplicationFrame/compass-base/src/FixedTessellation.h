#pragma once

#include "NoxMathConstants.h"

namespace nox::compass {

/// Below this, in radians, an angle is taken as 0.
inline constexpr double kTinyAngle = 0.001;

template <class Angle>
struct Sweep {
    Angle start;
    Angle end;
};

/// From start to end the angle grows: a start beyond the end goes round once more, and a negative start is raised by a
/// turn.
template <class Angle>
Sweep<Angle> NormalizeSweep(Angle start, Angle end) {
    constexpr auto kTurn = static_cast<Angle>(2 * NoxPI);
    if (start > end) {
        end += kTurn;
    }
    if (start < 0) {
        start += kTurn;
        end += kTurn;
    }
    return {start, end};
}

/// How many points an arc of this radius, in screen millimetres, and sweep is drawn with.
int CountArcPoints(double radius, double sweep);
/// How many vertices a sector has: its apex and the points of its arc.
int CountSectorVertices(double radius, double sweep);

} // namespace nox::compass
