#pragma once

#include "Nox3DPrimitives.h"
#include "NoxHandle.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"
#include "NoxRep.h"

#include <array>

/// An open box that writes depth only: the five faces of the box of centre `center`, axes (u, v, n) and half sizes
/// (a, b, c), without the one at `center` + c·n. What lies behind its faces is hidden, what lies inside is not.
class NoxMirrorMaskRep final : public Nox3DRep {
    NOX_CLASS(NoxMirrorMaskRep, Nox3DRep);

public:
    struct Box {
        NoxMathPoint center;
        NoxMathVector first;
        NoxMathVector second;
        NoxMathVector normal;
        double halfWidth = 0;
        double halfHeight = 0;
        double halfDepth = 0;
    };

    /// `background` is the colour that it would have, were it drawn.
    NoxMirrorMaskRep(const Box& box, const NoxRGBA& background);

    void DrawShading(NoxRender& render) override;

private:
    static constexpr int kFaceCount = 5;

    std::array<NoxHandle<Nox3DPlanarFaceGP>, kFaceCount> _faces;
    NoxGraphicAttributeSet _attributes;
};
