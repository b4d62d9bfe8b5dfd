/*
 * Makes a 3D manipulator move in steps instead of following the pointer freely. In step mode a
 * drag along a line, in a plane or about a line is measured from the current point to the pointer,
 * cut down to whole steps and handed to ApplyStep; other drags go to the base class. Translations
 * are rounded in the directions of the step axis and then turned back. A drag that has not yet
 * filled a step answers false and applies nothing.
 */
#include "Nox3DManipulatorWithStep.h"

#include <array>
#include <cmath>

namespace {

constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;

constexpr double kStepModulus = 360;

bool IsSignificant(double component) {
    constexpr double kNoise = 1e-4;
    return std::abs(component) > kNoise;
}

/// The multiple of `step` next to `value`, towards zero.
double Truncate(double value, double step) {
    // The step must not be 0, and its sign has no effect: 27 by a step of 10 or -10 gives 20, and
    // -27 gives -20.
    return std::trunc(value / step) * step;
}

/// The two directions of the step axis that a displacement in a plane is taken to lie along.
std::array<int, 2> ChoosePlane(const NoxMathVector& local) {
    // A displacement of (3, 0, 5) yields X and Z, so a direction without movement does not take
    // one of the two places.
    if (!IsSignificant(local.x)) {
        return {kY, kZ};
    }
    return {kX, IsSignificant(local.y) ? kY : kZ};
}

} // namespace

void Nox3DManipulatorWithStep::SetTranslationStep(int index, double step) {
    if (index >= kX && index <= kZ) {
        _translationSteps[index] = step;
    }
}

void Nox3DManipulatorWithStep::SetRotationStep(double step) {
    if (!std::isfinite(step) || step == 0) {
        _rotationStep = 0;
        return;
    }
    // The sign survives: 400 becomes 40 and -400 becomes -40. A multiple of 360 leaves no rest and
    // is kept as a full 360, since a stored 0 means no rotation step.
    const double rest = std::fmod(step, kStepModulus);
    _rotationStep = rest == 0 ? std::copysign(kStepModulus, step) : rest;
}

bool Nox3DManipulatorWithStep::MouseManipulate(const NoxMouseEvent& mouse, ManipulationStyle style) {
    // A scale other than 1 comes this way even without steps, because the rounding methods are
    // what apply it.
    const bool altersTranslation = _stepMode && (_scale != 1 || !_translationSteps.IsZero());
    if (style == ManipulationStyle::AlongLine && altersTranslation) {
        return Translate(FindOnTranslationLine(mouse), &Nox3DManipulatorWithStep::RoundAlongLine);
    }
    if (style == ManipulationStyle::InPlane && altersTranslation) {
        return Translate(FindOnPlane(mouse, GetTranslationPlane().GetNormal()),
                         &Nox3DManipulatorWithStep::RoundInPlane);
    }
    if (style == ManipulationStyle::AboutLine && _stepMode && _rotationStep != 0) {
        return Rotate(mouse);
    }
    return Nox3DManipulator::MouseManipulate(mouse, style);
}

/// A slanted line goes by the step of the first direction that it has a part along.
std::optional<NoxMathVector> Nox3DManipulatorWithStep::RoundAlongLine(const NoxMathVector& local) const {
    int leading = kX;
    while (leading <= kZ && !IsSignificant(local[leading])) {
        ++leading;
    }
    if (leading > kZ || _translationSteps[leading] == 0) {
        return local * _scale;
    }
    // The step is measured along the line, not along the leading direction. With scale 1 and a Y
    // step of 2, (0, 3, 4) has length 5, cut to 4, and gives (0, 2.4, 3.2).
    const double length = Truncate(local.Norm() * _scale, _translationSteps[leading]);
    return length == 0 ? std::nullopt : std::optional(local.Normalized() * length);
}

/// A direction without a step follows the pointer.
std::optional<NoxMathVector> Nox3DManipulatorWithStep::RoundInPlane(const NoxMathVector& local) const {
    NoxMathVector rounded;
    int steppedCount = 0;
    for (const int direction : ChoosePlane(local)) {
        rounded[direction] = local[direction] * _scale;
        if (IsSignificant(local[direction]) && _translationSteps[direction] != 0) {
            rounded[direction] = Truncate(rounded[direction], _translationSteps[direction]);
            ++steppedCount;
        }
    }
    if (steppedCount == 0) {
        return local * _scale;
    }
    // Nothing moves when both directions have a step and neither is filled. With steps of 10 and
    // 5, (4, 3) is refused while (14, 3) gives (10, 0).
    return steppedCount == 2 && rounded.IsZero() ? std::nullopt : std::optional(rounded);
}

bool Nox3DManipulatorWithStep::Translate(const std::optional<NoxMathPoint>& pointer, Rounding round) {
    const NoxMath3x3Matrix fromStepAxis = NoxMathTransformation::GetDirections(_stepAxis);
    const std::optional<NoxMath3x3Matrix> toStepAxis = fromStepAxis.TryInverse();
    if (!pointer || !toStepAxis) {
        return false;
    }
    const std::optional<NoxMathVector> rounded = (this->*round)(*toStepAxis * (*pointer - GetCurrentPoint()));
    if (!rounded) {
        return false;
    }
    const NoxMathVector notified = fromStepAxis * *rounded;
    // The steps count in scaled lengths, so the scale is taken out again for the move itself. With
    // scale 2 and a step of 10, a pointer 7 away gives 14, notified as 10 and applied as 5.
    const NoxMathVector applied = notified / _scale;
    // A scale of 0, or a step that is no number, must not reach the model.
    if (!applied.IsFinite()) {
        return false;
    }
    ApplyStep(NoxMathTransformation(applied), NoxMathTransformation(notified));
    return true;
}

bool Nox3DManipulatorWithStep::Rotate(const NoxMouseEvent& mouse) {
    const NoxMathLine& line = GetRotationLine();
    const NoxMathVector& axis = line.GetDirection();
    const std::optional<NoxMathPoint> pointer = FindOnPlane(mouse, axis);
    if (!pointer) {
        return false;
    }
    const NoxMathPoint center = line.Project(*pointer);
    const NoxMathVector from = GetCurrentPoint() - center;
    const NoxMathVector to = *pointer - center;
    // A turn against the axis is measured backwards, so 40 back with a step of 30 gives -30. The
    // shorter way round never exceeds 180 and could not fill a larger step, which is therefore
    // measured forwards.
    const bool forwards = from.Cross(to).Dot(axis) >= 0 || std::abs(_rotationStep) > kStepModulus / 2;
    const double angle = Truncate(forwards ? from.AngleTo(to, axis) : -to.AngleTo(from, axis), _rotationStep);
    if (angle == 0 || !std::isfinite(angle)) {
        return false;
    }
    const NoxMathTransformation turn(angle, line);
    ApplyStep(turn, turn);
    return true;
}
