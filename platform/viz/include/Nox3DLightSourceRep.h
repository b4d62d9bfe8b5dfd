#pragma once

#include "NoxGraphicAttributeSet.h"
#include "NoxMathVector.h"
#include "NoxRep.h"

/// A light that a viewer keeps, shining along a direction of the camera's frame. The picture does not use it.
class NOX_API Nox3DLightSourceRep : public Nox3DRep {
    NOX_CLASS(Nox3DLightSourceRep, Nox3DRep);

public:
    Nox3DLightSourceRep(const NoxMathVectorf& direction, NoxRGBA color) : _direction(direction), _color(color) {}
    /// A light of its own with the same values.
    Nox3DLightSourceRep(const Nox3DLightSourceRep& other) : Nox3DLightSourceRep(other._direction, other._color) {}

    const NoxMathVectorf& GetDirection() const { return _direction; }
    NoxRGBA GetColor() const { return _color; }

    void DrawShading(NoxRender&) override {}

private:
    NoxMathVectorf _direction;
    NoxRGBA _color;
};
