#pragma once

#include "Nox3DBagRep.h"
#include "Nox3DCustomRep.h"
#include "NoxGraphicAttributeSet.h"
#include "NoxMathTransformation.h"
#include "NoxRender.h"
#include "NoxRep.h"

/// Draws nothing on the screen: it turns every face that it is given into segments along its normals, one from each
/// vertex, in the coordinates of the representation that is drawn into it. Every representation below that one, and
/// every primitive, is let through; lines, markers and texts give nothing.
class NoxNormalDisplayRender final : public NoxRender {
public:
    static constexpr float kOffset = 0.1F;
    static constexpr float kLength = 20.0F;

    explicit NoxNormalDisplayRender(const NoxSupport& support);
    /// Destroys what was not handed over.
    ~NoxNormalDisplayRender() override;

    /// Walks `rep` and its descendants. Each face gives one primitive of separate segments.
    void Collect(NoxRep& rep);

    /// Puts what has been collected into the bag, which then owns it. Once only.
    void HandOverTo(Nox3DBagRep& bag);

    bool IsDrawable(const NoxGraphicAttributeSet& attributes) override;
    bool IsDrawable(const NoxExtent& extent) override;
    bool WantsEdges() const override { return false; }
    void Draw3DFace(const Nox3DFaceGP& face) override;

protected:
    Traversal GetTraversal() const override { return Traversal::All; }

private:
    Nox3DCustomRep* _segments;
    NoxGraphicAttributeSet _lineAttributes;
    /// From the coordinates of the walk's top to those of the representation drawn.
    NoxMathTransformation _intoRep;
};
