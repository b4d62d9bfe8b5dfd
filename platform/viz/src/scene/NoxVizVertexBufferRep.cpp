/*
 * Draws an indexed triangle mesh whose consecutive runs of triangles are separate sub-elements.
 * The constructor drops triangles with bad vertex indices and records where each run ends, which
 * GetSubElement uses to cut out the span that DrawShading submits.
 */
#include "NoxVizVertexBufferRep.h"

#include "Geometry.h"
#include "NoxRender.h"

#include <algorithm>
#include <utility>

NoxVizVertexBufferRep::NoxVizVertexBufferRep(std::vector<NoxMathPointf> vertices, std::vector<NoxMathVectorf> normals,
                                             std::vector<NoxTriangle> triangles, std::span<const std::uint32_t> runs)
    : _vertices(std::move(vertices)), _normals(std::move(normals)), _triangles(std::move(triangles)),
      _extent(nox::FaceExtent(_vertices)) {
    GetGraphicAttributeSet().SetType(NoxGraphicType::Surface);
    // One normal serves the whole mesh; otherwise there must be one for each vertex, or none are
    // used.
    if (_normals.size() != 1 && _normals.size() != _vertices.size()) {
        _normals.clear();
    }
    // Dropping a triangle shortens its run, so the others keep their numbers.
    std::size_t end = 0;
    std::size_t kept = 0;
    // With runs of 2 and 3 over 6 triangles, and the second triangle invalid, the ends are 1, 4
    // and 5, the last run taking what is left over. Writing in place works because kept never
    // passes end. Sizes beyond the list are clipped, and an empty run still takes a number.
    const auto keepRun = [&](std::size_t size) {
        const std::size_t runEnd = std::min(end + size, _triangles.size());
        for (; end < runEnd; ++end) {
            const NoxTriangle& triangle = _triangles[end];
            if (*std::max_element(triangle.begin(), triangle.end()) < _vertices.size()) {
                _triangles[kept++] = triangle;
            }
        }
        _runEnds.push_back(kept);
    };
    for (const std::uint32_t size : runs) {
        keepRun(size);
    }
    if (end < _triangles.size()) {
        keepRun(_triangles.size() - end);
    }
    _triangles.resize(kept);
}

std::span<const NoxTriangle> NoxVizVertexBufferRep::GetSubElement(int number) const {
    if (number < 0 || number >= GetSubElementCount()) {
        return {};
    }
    const std::size_t index = static_cast<std::size_t>(number);
    const std::size_t begin = index == 0 ? 0 : _runEnds[index - 1];
    return std::span(_triangles).subspan(begin, _runEnds[index] - begin);
}

void NoxVizVertexBufferRep::DrawShading(NoxRender& render) {
    for (int number = 0; number < GetSubElementCount(); ++number) {
        render.SetSubElement(number);
        render.ImmediateDrawMesh({_vertices, _normals, GetSubElement(number)});
    }
}
