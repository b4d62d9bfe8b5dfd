#include "NoxMirrorMaskRep.h"

#include "NoxRender.h"

#include <cstddef>

namespace {

/// The corners in (u, v): the four on the open side, then the four opposite, in the same order.
constexpr std::array<std::array<int, 2>, 4> kCornerSigns{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

/// Each face by four corners around it, and whether its normal is +n, -n, +u, -u, -v or +v.
struct FaceCorners {
    std::array<int, 4> corners;
    int axis;  ///< 0 u, 1 v, 2 n.
    int sense; ///< +1 or -1.
};

constexpr std::array<FaceCorners, 5> kFaces{{
    {{4, 5, 6, 7}, 2, -1},
    {{0, 3, 7, 4}, 0, 1},
    {{1, 2, 6, 5}, 0, -1},
    {{3, 2, 6, 7}, 1, -1},
    {{0, 1, 5, 4}, 1, 1},
}};

} // namespace

NoxMirrorMaskRep::NoxMirrorMaskRep(const Box& box, const NoxRGBA& background) {
    std::array<NoxMathPointf, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto [alongU, alongV] = kCornerSigns[i % 4];
        const double depth = i < 4 ? box.halfDepth : -box.halfDepth;
        corners[i] = NoxMathPointf(box.center + alongU * box.halfWidth * box.first +
                                   alongV * box.halfHeight * box.second + depth * box.normal);
    }
    const std::array<NoxMathVector, 3> axes{box.first, box.second, box.normal};
    for (std::size_t face = 0; face < _faces.size(); ++face) {
        const FaceCorners& description = kFaces[face];
        std::array<NoxMathPointf, 4> outline;
        for (std::size_t corner = 0; corner < outline.size(); ++corner) {
            outline[corner] = corners[static_cast<std::size_t>(description.corners[corner])];
        }
        const NoxMathVectorf normal(double(description.sense) * axes[static_cast<std::size_t>(description.axis)]);
        _faces[face] = NoxNew<Nox3DPlanarFaceGP>(outline, normal);
    }
    Nox3DBoundingSphere bounds;
    bounds.escapesCulling = true;
    SetBoundingElement(bounds);
    _attributes = GetGraphicAttributeSet();
    _attributes.SetType(NoxGraphicType::Volume);
    _attributes.SetPickMode(true);
    _attributes.SetColorRGBA(background.red, background.green, background.blue);
    SetGraphicAttributeSet(_attributes);
}

void NoxMirrorMaskRep::DrawShading(NoxRender& render) {
    if (!render.IsDrawable(_attributes)) {
        return;
    }
    render.SetColorMask(false);
    for (const NoxHandle<Nox3DPlanarFaceGP>& face : _faces) {
        face->Draw(render);
    }
    render.SetColorMask(true);
}
