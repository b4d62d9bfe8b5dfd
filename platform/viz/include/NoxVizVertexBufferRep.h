#pragma once

#include "Nox3DPlacedRep.h"
#include "NoxApi.h"
#include "NoxDrawing.h"

#include <cstdint>
#include <span>
#include <vector>

/// Triangles that share one array of vertices, in consecutive runs that are its sub-elements: each run is drawn,
/// picked and highlighted with its number, from 0.
class NOX_API NoxVizVertexBufferRep : public Nox3DPlacedRep {
    NOX_CLASS(NoxVizVertexBufferRep, Nox3DPlacedRep);

public:
    /// Normals are as in `NoxMesh`; any other number of them is dropped, like a triangle that names a missing vertex.
    /// `runs` holds the number of triangles of each sub-element; what they leave over makes one more.
    NoxVizVertexBufferRep(std::vector<NoxMathPointf> vertices, std::vector<NoxMathVectorf> normals,
                          std::vector<NoxTriangle> triangles, std::span<const std::uint32_t> runs);

    NoxMesh GetMesh() const { return {_vertices, _normals, _triangles}; }
    int GetSubElementCount() const { return static_cast<int>(_runEnds.size()); }
    /// Those of one sub-element; none out of range.
    std::span<const NoxTriangle> GetSubElement(int number) const;

    void DrawShading(NoxRender& render) override;

protected:
    NoxExtent ComputeExtent() const override { return _extent; }

private:
    std::vector<NoxMathPointf> _vertices;
    std::vector<NoxMathVectorf> _normals;
    std::vector<NoxTriangle> _triangles;
    /// Where each run ends in the triangles.
    std::vector<std::size_t> _runEnds;
    NoxExtent _extent;
};
