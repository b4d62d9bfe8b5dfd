/*
 * Holds the geometry of faces, lines, markers and texts, and hands it to the render when drawn. A
 * face settles its extent and weeds its input at construction, while the others work out their
 * extent on request.
 */
#include "Nox3DPrimitives.h"

#include "Geometry.h"
#include "NoxRender.h"

#include <algorithm>
#include <utility>

// The extent is taken from the member, as the parameter has been moved from by then, so _vertices
// must be declared before _extent.
Nox3DFaceGP::Nox3DFaceGP(std::vector<NoxMathPointf> vertices, std::vector<NoxMathVectorf> normals,
                         std::vector<NoxTriangle> triangles)
    : _vertices(std::move(vertices)), _normals(std::move(normals)), _triangles(std::move(triangles)),
      _extent(nox::FaceExtent(_vertices)) {
    // One normal serves the whole face, or each vertex has its own. Any other count is dropped,
    // leaving the face without normals.
    if (_normals.size() != 1 && _normals.size() != _vertices.size()) {
        _normals.clear();
    }
    // With 4 vertices the triangle {0, 2, 4} goes, since its largest index is not below 4.
    std::erase_if(_triangles, [this](const NoxTriangle& triangle) {
        return *std::max_element(triangle.begin(), triangle.end()) >= _vertices.size();
    });
}

void Nox3DFaceGP::Draw(NoxRender& render) {
    render.Draw3DFace(*this);
}

Nox3DPlanarFaceGP::Nox3DPlanarFaceGP(NoxPoints outline, const NoxMathVectorf& normal)
    : Nox3DFaceGP({outline.begin(), outline.end()}, {normal}, nox::Triangulate(outline)) {}

Nox3DLineGP::Nox3DLineGP(NoxPoints points, NoxLineMode mode) : _points(points.begin(), points.end()), _mode(mode) {}

void Nox3DLineGP::Draw(NoxRender& render) {
    render.ImmediateDraw3DLine(_points, _mode);
}

NoxExtent Nox3DLineGP::GetExtent() const {
    return nox::LineExtent(_points);
}

Nox3DMarkerGP::Nox3DMarkerGP(NoxPoints points, NoxSymbolType symbol)
    : _points(points.begin(), points.end()), _symbol(symbol) {}

void Nox3DMarkerGP::Draw(NoxRender& render) {
    render.Draw3DMarker(*this);
}

NoxExtent Nox3DMarkerGP::GetExtent() const {
    return nox::MarkerExtent(_points);
}

Nox3DAnnotationTextGP::Nox3DAnnotationTextGP(const NoxMathPointf& position, std::string_view text,
                                             NoxAnchorPoint anchor, float height)
    : _position(position), _text(text), _anchor(anchor), _height(height) {}

void Nox3DAnnotationTextGP::Draw(NoxRender& render) {
    render.ImmediateDraw3DAnnotationText(_position, _text, _anchor, _height);
}

NoxExtent Nox3DAnnotationTextGP::GetExtent() const {
    return nox::AnnotationExtent(_position, GetTextRun().GetPixelBox());
}
