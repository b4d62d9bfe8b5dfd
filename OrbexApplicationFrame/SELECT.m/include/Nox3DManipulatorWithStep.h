#pragma once

#include "Nox3DManipulator.h"

#include <optional>

/// A manipulator that goes along a line, in a plane or about a line by whole steps. What a drag has covered beyond the
/// last whole step counts towards the next. A step of 0 is none, and a negative one acts as its absolute value.
class NOX_API Nox3DManipulatorWithStep : public Nox3DManipulator {
    NOX_CLASS(Nox3DManipulatorWithStep, Nox3DManipulator);
    using Nox3DManipulator::Nox3DManipulator;

    /// While it is off, as at first, neither the steps nor the scale apply.
    bool GetStepMode() const { return _stepMode; }
    void SetStepMode(bool on) { _stepMode = on; }

    /// Along direction 0, 1 or 2 of the axis; any other index is ignored.
    void SetTranslationStep(int index, double step);
    /// 0 for any other index.
    double GetTranslationStep(int index) const { return index >= 0 && index < 3 ? _translationSteps[index] : 0; }
    const NoxMathAxis& GetAxis() const { return _stepAxis; }
    void SetAxis(const NoxMathAxis& axis) { _stepAxis = axis; }

    /// In radians, although it is reduced by 360. One that is not finite is none.
    void SetRotationStep(double step);
    double GetRotationStep() const { return _rotationStep; }

    /// The translation that is sent, for each unit that the manipulator itself moves.
    double GetScale() const { return _scale; }
    void SetScale(double scale) { _scale = scale; }

protected:
    bool MouseManipulate(const NoxMouseEvent& mouse, ManipulationStyle style) override;

private:
    /// Takes a displacement in the step axis, and gives the one to send; nothing while it is short of a step.
    using Rounding = std::optional<NoxMathVector> (Nox3DManipulatorWithStep::*)(const NoxMathVector&) const;

    std::optional<NoxMathVector> RoundAlongLine(const NoxMathVector& local) const;
    std::optional<NoxMathVector> RoundInPlane(const NoxMathVector& local) const;
    bool Translate(const std::optional<NoxMathPoint>& pointer, Rounding round);
    bool Rotate(const NoxMouseEvent& mouse);

    NoxMathVector _translationSteps;
    double _rotationStep = 0;
    NoxMathAxis _stepAxis;
    bool _stepMode = false;
    double _scale = 1;
};
