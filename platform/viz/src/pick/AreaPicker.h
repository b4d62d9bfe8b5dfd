#pragma once

#include "CoverageMap.h"
#include "NoxPick.h"
#include "NoxRender.h"
#include "Outline.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace nox {

/// Finds the objects of one viewpoint that a trap takes. Extents settle most of them; the geometry is read only where
/// an extent crosses the outline.
class AreaPicker : public NoxRender {
public:
    AreaPicker(const NoxSupport& support, const NoxTrap& trap, const NoxPickOptions& options);

    std::vector<NoxPickPath> Pick(NoxViewpoint& viewpoint);

    using NoxRender::IsDrawable;
    bool IsDrawable(const NoxExtent& extent) override;
    bool WantsEdges() const override { return false; }

protected:
    void DrawMesh(const NoxMesh& mesh) override;
    void DrawLines(NoxPoints points, NoxLineMode mode) override;
    void DrawMarkers(NoxPoints points, NoxSymbolType symbol) override;
    void DrawText(const NoxMathPointf& position, const NoxTextRun& run) override;
    void DrawImage(const NoxMathPointf& lowerLeft, const NoxPixelImage& image, bool blended) override;

    Traversal GetTraversal() const override;
    void BeginViewpoint() override;
    bool EnterRep(NoxRep& rep) override;
    void LeaveRep(NoxRep& rep) override;

private:
    /// An object that has drawn something.
    struct Found {
        NoxPickPath path;
        bool partlyInside = false;
        bool partlyOutside = false;

        void Add(Side side);
    };

    /// What is known on entering a representation.
    struct Level {
        /// `Crossing` while the geometry has to tell.
        Side side = Side::Crossing;
        bool underStamp = false;
        bool startsObject = false;
    };

    bool WantsOutsiders() const;
    bool Takes(const Found& found) const;

    /// Settles the next primitive by its level if it can, and tells whether its shapes must still be added.
    bool BeginPrimitive();
    void AddShape(const NoxScreenShape& shape);
    void AddAnnotation(const NoxMathPointf& position, const NoxMathBox2D& pixels);

    const NoxTrap& _trap;
    const NoxPickOptions& _options;
    Outline _outline;
    std::optional<CoverageMap> _coverage;
    std::vector<Level> _levels{1};
    /// For each object that the walk is in, its index in `_found` once it has one.
    std::vector<int> _openObjects;
    /// Whose primitive is being drawn.
    int _owner = CoverageMap::kNobody;
    std::vector<Found> _found;
};

} // namespace nox
