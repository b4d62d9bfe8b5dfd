#pragma once

#include "NoxPick.h"
#include "NoxProjection.h"
#include "NoxRender.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace nox {

/// Finds what is drawn at one pixel of one viewpoint.
///
/// The ray is never carried into a representation's coordinates, since a flat body's matrix has no inverse. It is the
/// set of points whose homogeneous pixel, taken relative to the picked one, is (0, 0): two planes in any coordinates.
class RayPicker : public NoxRender {
public:
    RayPicker(const NoxSupport& support, const NoxMathPoint2D& pixel, const NoxPickOptions& options, bool nearestOnly);

    std::vector<NoxPickPath> Pick(NoxViewpoint& viewpoint);

    bool IsDrawable(const NoxGraphicAttributeSet& attributes) override;
    bool IsDrawable(const NoxExtent& extent) override;
    bool WantsEdges() const override;
    void Draw3DFace(const Nox3DFaceGP& face) override;

protected:
    void DrawMesh(const NoxMesh& mesh) override;
    void DrawLines(NoxPoints points, NoxLineMode mode) override;
    void DrawMarkers(NoxPoints points, NoxSymbolType symbol) override;
    void DrawText(const NoxMathPointf& position, const NoxTextRun& run) override;
    void DrawImage(const NoxMathPointf& lowerLeft, const NoxPixelImage& image, bool blended) override;

    Traversal GetTraversal() const override { return Traversal::NearestFirst; }
    void BeginViewpoint() override;
    bool EnterRep(NoxRep& rep) override;
    void LeaveRep(NoxRep& rep) override;

private:
    /// The smaller covers the larger.
    struct Rank {
        /// 0 in depth, and lower for what is drawn on top.
        int layer = 0;
        double depth = 0;

        // clang-tidy 14 takes the zero that a defaulted comparison is measured against for a null pointer.
        auto operator<=>(const Rank&) const = default; // NOLINT(modernize-use-nullptr)
    };

    /// The best hit so far on the representation being drawn.
    struct Candidate {
        NoxPickHit hit;
        Rank rank;
        std::optional<Rank> faceRank;
        NoxMathTransformation placement;
        std::size_t pathSize = 0;
    };

    struct Result {
        Rank rank;
        std::vector<std::uint32_t> order;
        NoxPickPath path;
    };

    /// From the current coordinates to the homogeneous pixel relative to the picked one, and the depth.
    NoxMathTransformation GetRayFrame() const;
    void HitTriangle(const NoxMesh& mesh, const NoxTriangle& triangle);
    void HitAnnotation(const NoxMathPointf& position, const NoxMathBox2D& pixels);
    /// `lead` is how many pixels' worth of depth the hit is moved towards the eye.
    void Offer(NoxPickHit hit, double lead);
    void CloseCandidate();
    bool Covers(const Result& a, const Result& b) const;

    NoxMathPoint2D _pixel;
    const NoxPickOptions& _options;
    bool _nearestOnly;
    bool _is3D = true;
    NoxMathVector _towardsEye;
    std::vector<NoxMathPoint> _vertices;
    std::optional<Candidate> _candidate;
    std::vector<Result> _results;
};

} // namespace nox
