/*
 * Maps a 2D model to pixels by an origin, shown at the centre of the pixel area, and a zoom. All
 * changes go through Set, which refuses unusable values and notifies of accepted ones, so the
 * conversions can divide by the zoom.
 */
#include "Nox2DViewpoint.h"

#include "NoxProjection.h"

#include <algorithm>
#include <cmath>

Nox2DViewpoint::Nox2DViewpoint(const NoxMathPoint2D& origin, double zoom) {
    Set(origin, zoom);
}

Nox2DViewpoint& Nox2DViewpoint::operator=(const Nox2DViewpoint& other) {
    Set(other._origin, other._zoom);
    return *this;
}

NoxHandle<Nox2DViewpoint> Nox2DViewpoint::Clone() const {
    NoxHandle<Nox2DViewpoint> clone = NoxNew<Nox2DViewpoint>(_origin, _zoom);
    // The constructor takes only origin and zoom, so this setting is copied separately.
    clone->SetShowSpace(IsShowSpace());
    return clone;
}

void Nox2DViewpoint::Set(const NoxMathPoint2D& origin, double zoom) {
    // A zoom that is zero, subnormal, infinite or not a number fails here. Either both values are
    // taken or neither is.
    if (origin.IsFinite() && std::isnormal(zoom) && zoom > 0) {
        _origin = origin;
        _zoom = zoom;
        NotifyModified();
    }
}

NoxProjection Nox2DViewpoint::GetProjection(double width, double height) const {
    const double pixelsPerUnit = _zoom * NoxSupport::kPixelsPerMM;
    const NoxMathPoint2D zero = ComputePixelFromModel(NoxMathO2D, width, height);
    // Pixels count downwards, so y is negated. Negating z as well keeps the determinant positive,
    // so the projection does not mirror.
    const NoxMath3x3Matrix matrix = NoxMath3x3Matrix::Diagonal({pixelsPerUnit, -pixelsPerUnit, -1});
    return {NoxMathTransformation(matrix, {zero.x, zero.y, 0}), 1 / pixelsPerUnit, std::nullopt,
            GetPixelArea(width, height)};
}

NoxMathPoint2D Nox2DViewpoint::ComputePixelFromModel(const NoxMathPoint2D& point, double width, double height) const {
    const NoxMathVector2D offset = (point - _origin) * (_zoom * NoxSupport::kPixelsPerMM);
    return GetPixelArea(width, height).GetCenter() + NoxMathVector2D(offset.x, -offset.y);
}

NoxMathPoint2D Nox2DViewpoint::ComputeModelFromPixel(const NoxMathPoint2D& pixel, double width, double height) const {
    const NoxMathVector2D offset = pixel - GetPixelArea(width, height).GetCenter();
    // Undoes ComputePixelFromModel step by step, so both must change together.
    return _origin + NoxMathVector2D(offset.x, -offset.y) / (_zoom * NoxSupport::kPixelsPerMM);
}

void Nox2DViewpoint::ReframeOn(const NoxMathBox2D& box, double width, double height) {
    if (box.IsEmpty()) {
        return;
    }
    const NoxMathVector2D pixels = GetPixelArea(width, height).GetSize();
    // The tighter direction decides: a box of 200 by 50 on 100 by 100 pixels needs 2 units per
    // pixel, not 0.5. A box that is a single point gives 0 and keeps the zoom, so the view only
    // moves.
    const double unitsPerPixel = std::max(box.GetSize().x / pixels.x, box.GetSize().y / pixels.y);
    Set(box.GetCenter(), unitsPerPixel > 0 ? kPixelZoom / unitsPerPixel : _zoom);
}

void Nox2DViewpoint::Reframe(double width, double height) {
    if (const NoxMathBox box = GetBoundingBox(); !box.IsEmpty()) {
        ReframeOn({{box.GetLow().x, box.GetLow().y}, {box.GetHigh().x, box.GetHigh().y}}, width, height);
    }
}
