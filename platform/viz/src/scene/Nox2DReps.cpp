/*
 * Implements the 2D representations by placing their points in the plane z = 0 and using the 3D
 * drawing calls. Points are converted when they are set, so drawing and computing extents work on
 * stored 3D data, and the getters convert back. Each ComputeExtent has to match what its
 * DrawShading draws, and a change to the geometry has to invalidate the extent.
 */
#include "Nox2DReps.h"

#include "Geometry.h"
#include "NoxPixelImage.h"
#include "NoxRender.h"

#include <array>

void Nox2DBagRep::SetMatrix(const NoxMathTransformation2D& placement) {
    const auto lift = [](const NoxMathVector2D& vector) { return NoxMathVectorf(vector.x, vector.y, 0); };
    const NoxMath2x2Matrix& matrix = placement.GetMatrix();
    // The third column is the z axis, so the placement leaves z alone. The values are stored in
    // single precision, and GetMatrix may therefore return slightly different ones.
    _placement.emplace(NoxMath3x3Matrixf(lift(matrix.GetColumn(0)), lift(matrix.GetColumn(1)), NoxMathKf),
                       lift(placement.GetVector()));
    InvalidateExtent();
}

std::optional<NoxMathTransformation2D> Nox2DBagRep::GetMatrix() const {
    // No placement is reported as such, not as an identity.
    if (!_placement) {
        return std::nullopt;
    }
    const auto flatten = [](const NoxMathVectorf& vector) { return NoxMathVector2D(vector.x, vector.y); };
    const NoxMath3x3Matrixf& matrix = _placement->GetMatrix();
    return NoxMathTransformation2D(NoxMath2x2Matrix(flatten(matrix.GetColumn(0)), flatten(matrix.GetColumn(1))),
                                   flatten(_placement->GetVector()));
}

Nox2DLineRep::Nox2DLineRep(NoxPoints2D points, NoxLineMode mode) : _points(nox::Lift(points)), _mode(mode) {
    GetGraphicAttributeSet().SetType(NoxGraphicType::Line);
}

Nox2DLineRep::Nox2DLineRep(const NoxMathPoint2Df& start, const NoxMathPoint2Df& end)
    : Nox2DLineRep(std::array{start, end}) {}

void Nox2DLineRep::Modify(NoxPoints2D points, NoxLineMode mode) {
    _points = nox::Lift(points);
    _mode = mode;
    // The extent comes from the points, so this must follow every change to them.
    InvalidateExtent();
}

std::vector<NoxMathPoint2Df> Nox2DLineRep::GetPoints() const {
    return nox::Flatten(_points);
}

void Nox2DLineRep::DrawShading(NoxRender& render) {
    render.ImmediateDraw3DLine(_points, _mode);
}

NoxExtent Nox2DLineRep::ComputeExtent() const {
    return nox::LineExtent(_points);
}

Nox2DPointRep::Nox2DPointRep(const NoxMathPoint2Df& point, NoxSymbolType symbol) : _point(point.x, point.y, 0) {
    GetGraphicAttributeSet().SetSymbol(symbol);
}

void Nox2DPointRep::DrawShading(NoxRender& render) {
    // The symbol chosen at construction is in the attribute set; this call passes Cross whatever
    // it was.
    render.ImmediateDraw3DMarker({&_point, 1}, NoxSymbolType::Cross);
}

NoxExtent Nox2DPointRep::ComputeExtent() const {
    return nox::MarkerExtent({&_point, 1});
}

Nox2DPolygonRep::Nox2DPolygonRep(NoxPoints2D points, bool filled) : _points(nox::Lift(points)), _filled(filled) {
    GetGraphicAttributeSet().SetType(filled ? NoxGraphicType::Surface : NoxGraphicType::Line);
    if (filled) {
        // Done once here instead of at each draw. The triangles are indices into `_points`, so the
        // two must change together. An outline of fewer than three points gives no triangles.
        _triangles = nox::Triangulate(_points);
    }
}

std::vector<NoxMathPoint2Df> Nox2DPolygonRep::GetPoints() const {
    return nox::Flatten(_points);
}

void Nox2DPolygonRep::DrawShading(NoxRender& render) {
    if (_filled) {
        render.ImmediateDrawMesh({_points, {}, _triangles});
    } else {
        // Loop closes the outline, so the first point need not be repeated at the end.
        render.ImmediateDraw3DLine(_points, NoxLineMode::Loop);
    }
}

NoxExtent Nox2DPolygonRep::ComputeExtent() const {
    // An outline has a line's width on the screen, which a filled face does not.
    return _filled ? nox::FaceExtent(_points) : nox::LineExtent(_points);
}

Nox2DAnnotationTextRep::Nox2DAnnotationTextRep(const NoxMathPoint2Df& position, std::string_view text,
                                               NoxAnchorPoint anchor, float height)
    : _text({position.x, position.y, 0}, text, anchor, height) {}

Nox2DImagePixelRep::Nox2DImagePixelRep(const NoxMathPoint2Df& position, NoxPixelImage& image)
    : _position(position.x, position.y, 0), _image(&image) {}

// Defined here, where the included header makes NoxPixelImage a complete type.
Nox2DImagePixelRep::~Nox2DImagePixelRep() = default;

NoxPixelImage& Nox2DImagePixelRep::GetImage() const {
    return *_image;
}

void Nox2DImagePixelRep::DrawShading(NoxRender& render) {
    render.ImmediateDraw3DImagePixel(_position, *_image, _blended);
}

NoxExtent Nox2DImagePixelRep::ComputeExtent() const {
    // The box holds only the position; the image's size in pixels goes into the screen radius.
    return nox::AnnotationExtent(_position, nox::GetPixelBox(*_image));
}
