#pragma once

#include "Nox3DPlacedRep.h"
#include "NoxApi.h"
#include "NoxGraphicPrimitive.h"
#include "NoxHandle.h"

#include <array>
#include <cstddef>
#include <vector>

/// Sub-elements are numbered from 0 through these groups, in this order.
enum class NoxSubElementGroup {
    Faces,
    /// Cylinders and pipes.
    Tubes,
    /// Lines that lie on the faces. They are drawn when the support shows edges, and picked where a face is hit.
    Edges,
    /// Lines that lie on no face.
    Wires,
    Vertices,
};

/// The shape of a body. It never changes, so any number of representations can share it.
class NOX_API NoxSurfaceGeometry : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxSurfaceGeometry, NoxBaseUnknown);

public:
    static constexpr std::size_t kGroupCount = 5;
    using Primitives = std::vector<NoxHandle<NoxGraphicPrimitive>>;

    struct Groups {
        Primitives faces = {};
        Primitives tubes = {};
        Primitives edges = {};
        Primitives wires = {};
        Primitives vertices = {};
    };

    explicit NoxSurfaceGeometry(Groups groups);

    /// Shared shapes that fill the cube of side 1 about the origin; a representation's matrix gives them their size.
    /// The box has the faces -X, +X, -Y, +Y, -Z, +Z and twelve edges; the sphere has one face; the cylinder lies along
    /// X and has its side, its ends -X and +X, and two edges.
    static NoxHandle<NoxSurfaceGeometry> GetUnitBox();
    static NoxHandle<NoxSurfaceGeometry> GetUnitSphere();
    static NoxHandle<NoxSurfaceGeometry> GetUnitCylinder();

    int GetCount() const { return static_cast<int>(_elements.size()); }
    int GetCount(NoxSubElementGroup group) const;
    /// The number of the group's first sub-element.
    int GetFirst(NoxSubElementGroup group) const { return _starts[static_cast<std::size_t>(group)]; }
    /// Both are null out of range.
    NoxGraphicPrimitive* GetSubElement(int number) const;
    NoxGraphicPrimitive* GetSubElement(NoxSubElementGroup group, int index) const;

    const NoxExtent& GetExtent() const { return _extent; }

private:
    Primitives _elements;
    std::array<int, kGroupCount + 1> _starts{};
    NoxExtent _extent;
};

/// A body: shared geometry with a place and a look of its own. It needs no bag around it to be placed. The
/// representation's attributes are those of everything but the edges.
class NOX_API NoxSurfacicRep : public Nox3DPlacedRep {
    NOX_CLASS(NoxSurfacicRep, Nox3DPlacedRep);

public:
    /// `geometry` is not null.
    explicit NoxSurfacicRep(NoxHandle<NoxSurfaceGeometry> geometry);

    const NoxSurfaceGeometry& GetGeometry() const { return *_geometry; }

    /// Edges keep their colour under a bag that imposes one, or they would vanish into their faces.
    NoxGraphicAttributeSet& GetEdgeAttributeSet() { return _edgeAttributes; }
    const NoxGraphicAttributeSet& GetEdgeAttributeSet() const { return _edgeAttributes; }

    void DrawShading(NoxRender& render) override;

protected:
    NoxExtent ComputeExtent() const override { return _geometry->GetExtent(); }

private:
    void DrawGroup(NoxRender& render, NoxSubElementGroup group) const;
    void DrawHighlighted(NoxRender& render, NoxSubElementGroup group) const;

    NoxHandle<NoxSurfaceGeometry> _geometry;
    NoxGraphicAttributeSet _edgeAttributes;
};
