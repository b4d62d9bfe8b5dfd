#pragma once

#include "NoxManipulator.h"
#include "NoxMathAxis.h"
#include "NoxMathTransformation.h"

#include <optional>

class Nox2DRep;

/// Turns a drag into steps in the plane. Each step carries its increment in a NoxTransformation2DNotification.
/// Everything is in the coordinates of the viewpoint, and can be set during a drag.
class NOX_API Nox2DManipulator : public NoxManipulator {
    NOX_CLASS(Nox2DManipulator, NoxManipulator);

    /// A second style, if there is one, applies to the drags that begin with Control held.
    Nox2DManipulator(NoxCommand* father, NoxString name, Nox2DRep* rep,
                     ManipulationStyle style = ManipulationStyle::NoMotion,
                     ManipulationStyle secondStyle = ManipulationStyle::NoMotion);

    /// Moved by each step, before the step is sent, unless a derived class says otherwise.
    const NoxMathAxis2D& GetPosition() const { return _position; }
    void SetPosition(const NoxMathAxis2D& position) { _position = position; }

    const NoxMathDirection2D& GetTranslationDirection() const { return _translationDirection; }
    void SetTranslationDirection(const NoxMathDirection2D& direction) { _translationDirection = direction; }

    const NoxMathPoint2D& GetRotationPoint() const { return _rotationPoint; }
    void SetRotationPoint(const NoxMathPoint2D& point) { _rotationPoint = point; }

protected:
    void BeginManipulate(NoxViewerEvent& event) override;
    bool Manipulate(NoxViewerEvent& event) override;

    virtual bool FollowsPointer() const { return true; }

private:
    std::optional<NoxMathPoint2D> FindPointer(const NoxViewerEvent& event) const;
    NoxMathTransformation2D ComputeStep(const NoxMathPoint2D& pointer) const;

    ManipulationStyle _style;
    ManipulationStyle _secondStyle;
    ManipulationStyle _dragStyle = ManipulationStyle::NoMotion;
    NoxMathAxis2D _position;
    NoxMathPoint2D _currentPoint;
    NoxMathDirection2D _translationDirection;
    NoxMathPoint2D _rotationPoint;
};
