#pragma once

#include "Drawing.h"
#include "NoxIEditMove2D.h"
#include "NoxISelectMove.h"

class Nox2DManipulatorAgent;

namespace orbex {

/// An element that brings its own handles, each named after it: "NAME.Body" on the element itself, "NAME.Move" at its
/// centre, "NAME.Rotate", and "NAME.Scale1" and so on at its ends or corners. While Select rotates, those places hold
/// "NAME.Rotate1" and so on, and there is no other handle.
class HandledElement : public DrawingElement, public NoxIEditMove2D, public NoxIEditMovePanel {
    NOX_CLASS(HandledElement, DrawingElement, NoxIEditMove2D, NoxIEditMovePanel);

    NoxCommand* GetTranslationAgent() override;
    NoxCommand* GetRotationAgent() override;

    HRESULT BeginMove(const NoxMathTransformation2D& total) override;
    HRESULT Move(const NoxMathTransformation2D& total) override;
    HRESULT EndMove(const NoxMathTransformation2D& total) override { return Move(total); }

    /// The sample workbench has no panel to move by numbers.
    bool IsPanelAvailable() override { return false; }

protected:
    explicit HandledElement(bool hasArea) : DrawingElement({hasArea ? NoxVPMesh : NoxVPLine}), _hasArea(hasArea) {}

private:
    Nox2DManipulatorAgent& MakeAgent();

    bool _hasArea;
};

class DrawingRectangle final : public HandledElement {
    NOX_CLASS(DrawingRectangle, HandledElement);

    DrawingRectangle() : HandledElement(/*hasArea=*/true) {}

    Nox2DRep* BuildUnitShape() const override;
};

/// As long as the first number of its size.
class DrawingSegment final : public HandledElement {
    NOX_CLASS(DrawingSegment, HandledElement);

    DrawingSegment() : HandledElement(/*hasArea=*/false) {}

    Nox2DRep* BuildUnitShape() const override;
};

/// Moves with the selection, by the library's standard handle "ObjectRepHandle".
class DrawingEllipse final : public DrawingElement, public NoxISelectMove2D {
    NOX_CLASS(DrawingEllipse, DrawingElement, NoxISelectMove2D);

    DrawingEllipse() : DrawingElement({NoxVPMesh}) {}

    Nox2DRep* BuildUnitShape() const override;

    HRESULT InitMoveAgent(NoxBaseUnknown** agent) override;
    HRESULT CleanMove() override { return S_OK; }
    HRESULT BeginMove(const NoxMathTransformation2D& total) override;
    HRESULT Move(const NoxMathTransformation2D& total) override;
    HRESULT EndMove(const NoxMathTransformation2D& total) override { return Move(total); }
};

} // namespace orbex
