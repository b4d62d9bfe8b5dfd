/*
 * Draws polylines and single points straight from stored coordinates. Each Modify replaces the
 * geometry and marks the extent stale, so that the next query measures it again.
 */
#include "Nox3DWireReps.h"

#include "Geometry.h"
#include "NoxRender.h"

#include <array>

Nox3DLineRep::Nox3DLineRep(NoxPoints points, NoxLineMode mode) : _points(points.begin(), points.end()), _mode(mode) {
    GetGraphicAttributeSet().SetType(NoxGraphicType::Line);
}

Nox3DLineRep::Nox3DLineRep(const NoxMathPointf& start, const NoxMathPointf& end)
    : Nox3DLineRep(std::array{start, end}) {}

void Nox3DLineRep::Modify(NoxPoints points, NoxLineMode mode) {
    // The new vector is complete before the old one is replaced, so the points may be a view of
    // this representation's own storage.
    _points = std::vector(points.begin(), points.end());
    _mode = mode;
    InvalidateExtent();
}

void Nox3DLineRep::Modify(const NoxMathPointf& start, const NoxMathPointf& end) {
    Modify(std::array{start, end});
}

void Nox3DLineRep::DrawShading(NoxRender& render) {
    render.ImmediateDraw3DLine(_points, _mode);
}

NoxExtent Nox3DLineRep::ComputeExtent() const {
    return nox::LineExtent(_points);
}

Nox3DPointRep::Nox3DPointRep(const NoxMathPointf& point, NoxSymbolType symbol) : _point(point) {
    GetGraphicAttributeSet().SetSymbol(symbol);
}

void Nox3DPointRep::Modify(const NoxMathPointf& point) {
    _point = point;
    InvalidateExtent();
}

void Nox3DPointRep::DrawShading(NoxRender& render) {
    // The cross is only a fallback: the render prefers the symbol in the current attributes, where
    // the constructor put the chosen one.
    render.ImmediateDraw3DMarker({&_point, 1}, NoxSymbolType::Cross);
}

NoxExtent Nox3DPointRep::ComputeExtent() const {
    return nox::MarkerExtent({&_point, 1});
}
