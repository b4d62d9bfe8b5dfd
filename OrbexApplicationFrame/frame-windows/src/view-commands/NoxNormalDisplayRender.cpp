/*
 * Walks a rep as if to draw it, but turns each face's mesh into short segments along its normals.
 * Collect() sets the frame and starts the walk, Draw3DFace() adds the segments, and HandOverTo()
 * passes the result to a bag. Collect before handing over, as the segments are gone afterwards.
 */
#include "NoxNormalDisplayRender.h"

#include "Nox3DPrimitives.h"

#include <utility>
#include <vector>

NoxNormalDisplayRender::NoxNormalDisplayRender(const NoxSupport& support)
    : NoxRender(support), _segments(new Nox3DCustomRep) {
    _lineAttributes.SetType(NoxGraphicType::Line);
}

NoxNormalDisplayRender::~NoxNormalDisplayRender() {
    // Still owned only if they were never handed over.
    if (_segments) {
        _segments->Destroy();
    }
}

void NoxNormalDisplayRender::HandOverTo(Nox3DBagRep& bag) {
    if (_segments) {
        bag.AddChild(*std::exchange(_segments, nullptr));
    }
}

void NoxNormalDisplayRender::Collect(NoxRep& rep) {
    const NoxMathTransformationf* const placement = rep.GetPlacement();
    // Cancels the rep's placement. One that cannot be inverted yields no segments.
    const std::optional<NoxMathTransformation> inverse =
        placement ? NoxMathTransformation(*placement).TryInverse() : NoxMathTransformation();
    if (!inverse) {
        return;
    }
    _intoRep = *inverse;
    Draw(rep);
}

bool NoxNormalDisplayRender::IsDrawable(const NoxGraphicAttributeSet& attributes) {
    // The base still does its work, but its verdict is dropped so that no face is skipped.
    NoxRender::IsDrawable(attributes);
    return true;
}

bool NoxNormalDisplayRender::IsDrawable(const NoxExtent&) {
    return true;
}

/// Normals follow the inverse transpose, so that a scaled face keeps them square to it.
void NoxNormalDisplayRender::Draw3DFace(const Nox3DFaceGP& face) {
    const NoxMesh mesh = face.GetMesh();
    if (mesh.vertices.empty() || mesh.normals.empty()) {
        return;
    }
    const NoxMathTransformation toRep = _intoRep * GetMatrix();
    const std::optional<NoxMath3x3Matrix> inverse = toRep.GetMatrix().TryInverse();
    if (!inverse) {
        return;
    }
    const NoxMath3x3Matrix normalMatrix = inverse->Transposed();
    std::vector<NoxMathPointf> points;
    points.reserve(2 * mesh.vertices.size());
    for (std::uint32_t i = 0; i < mesh.vertices.size(); ++i) {
        // For a scale of 2 along x, the normal (1, 1, 0) becomes (0.5, 1, 0), still square to the
        // scaled edge (2, -1, 0). It is made unit length again, so the scale does not stretch the
        // segments.
        const NoxMathDirection normal(normalMatrix * NoxMathVector(mesh.GetNormal(i)));
        const NoxMathPoint start = toRep * NoxMathPoint(mesh.vertices[i]) + double{kOffset} * normal;
        points.emplace_back(start);
        points.emplace_back(start + double{kLength} * normal);
    }
    _segments->AddGP(NoxNew<Nox3DLineGP>(points, NoxLineMode::Segments), _lineAttributes);
}
