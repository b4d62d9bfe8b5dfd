#pragma once

#include "NoxManipulator.h"
#include "NoxMathAxis.h"
#include "NoxMathLine.h"
#include "NoxMathPlane.h"
#include "NoxMathTransformation.h"

#include <optional>

class Nox3DRep;
class NoxMouseEvent;

/// Turns a drag into steps in space, so that the grabbed point follows the pointer. Each step carries its increment in
/// a NoxTransformationNotification. Everything is in the coordinates of the viewpoint, and can be set during a drag.
class NOX_API Nox3DManipulator : public NoxManipulator {
    NOX_CLASS(Nox3DManipulator, NoxManipulator);

    /// A second style, if there is one, applies to the drags that begin with Control held.
    Nox3DManipulator(NoxCommand* father, NoxString name, Nox3DRep* rep,
                     ManipulationStyle style = ManipulationStyle::NoMotion,
                     ManipulationStyle secondStyle = ManipulationStyle::NoMotion);

    /// Moved by each step, before the step is sent.
    const NoxMathAxis& GetPosition() const { return _position; }
    void SetPosition(const NoxMathAxis& position) { _position = position; }

    const NoxMathDirection& GetTranslationDirection() const { return _translationDirection; }
    void SetTranslationDirection(const NoxMathDirection& direction) { _translationDirection = direction; }

    /// A drag runs parallel to it, through the grabbed point.
    const NoxMathPlane& GetTranslationPlane() const { return _translationPlane; }
    void SetTranslationPlane(const NoxMathPlane& plane) { _translationPlane = plane; }

    const NoxMathLine& GetRotationLine() const { return _rotationLine; }
    void SetRotationLine(const NoxMathLine& line) { _rotationLine = line; }

    const NoxMathPoint& GetRotationPoint() const { return _rotationPoint; }
    void SetRotationPoint(const NoxMathPoint& point) { _rotationPoint = point; }

    /// Whether a manipulator that can show what its drag has done shows it. Off at first; this layer draws nothing for
    /// it.
    bool GetFeedbackMode() const { return _feedback; }
    void SetFeedbackMode(bool on) { _feedback = on; }

protected:
    void BeginManipulate(NoxViewerEvent& event) override;

    /// Sends a step if MouseManipulate made one.
    bool Manipulate(NoxViewerEvent& event) override;

    /// Works out the step to the pointer and applies it. False when there is none, as on a plane seen edge on.
    virtual bool MouseManipulate(const NoxMouseEvent& mouse, ManipulationStyle style);

    /// Moves the current point and the position by `applied`, and adds `notified` to the step to send.
    void ApplyStep(const NoxMathTransformation& applied, const NoxMathTransformation& notified);

    /// Sends what was applied since the last step, which may be nothing.
    bool SendStep(NoxViewerEvent& event);

    /// The grabbed point, moved by the steps so far.
    const NoxMathPoint& GetCurrentPoint() const { return _currentPoint; }

    /// The line of sight under the pointer, and where it comes nearest to each constraint laid through the current
    /// point. Nothing without a viewer, or when the constraint runs along the sight.
    std::optional<NoxMathLine> GetMouseRay(const NoxMouseEvent& mouse) const;
    std::optional<NoxMathPoint> FindOnTranslationLine(const NoxMouseEvent& mouse) const;
    std::optional<NoxMathPoint> FindOnPlane(const NoxMouseEvent& mouse, const NoxMathDirection& normal) const;

private:
    std::optional<NoxMathTransformation> ComputeStep(const NoxMouseEvent& mouse, ManipulationStyle style) const;
    std::optional<NoxMathTransformation> TurnAboutLine(const NoxMouseEvent& mouse) const;
    std::optional<NoxMathTransformation> TurnAboutPoint(const NoxMouseEvent& mouse) const;

    ManipulationStyle _style;
    ManipulationStyle _secondStyle;
    ManipulationStyle _dragStyle = ManipulationStyle::NoMotion;
    NoxMathAxis _position;
    NoxMathPoint _currentPoint;
    NoxMathDirection _translationDirection;
    NoxMathPlane _translationPlane;
    NoxMathLine _rotationLine;
    NoxMathPoint _rotationPoint;
    NoxMathTransformation _unsentStep;
    bool _feedback = false;
};
