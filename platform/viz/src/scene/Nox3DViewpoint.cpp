/*
 * Keeps a camera and turns it into projections between model and pixels. The setters ignore
 * unusable values and report each accepted change, so the rest can divide by the focus and take
 * the tangent of the angle unchecked. GetProjection is the centre: picking and pixel conversion
 * build on the matrix and scale it derives from the camera and the size of the view. Reframing
 * works the other way and finds the focus and origin that make a sphere fit.
 */
#include "Nox3DViewpoint.h"

#include "Geometry.h"
#include "NoxCallbackManager.h"
#include "NoxMathConstants.h"
#include "NoxProjection.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNearDepthPerFocus = 1e-3;
constexpr double kRightAngle = 90;

bool HasDirection(const NoxMathVector& vector) {
    return vector.IsFinite() && !vector.IsZero();
}

// Refuses zero, negative, infinite and NaN values, and also subnormal ones, whose reciprocal can
// overflow.
bool IsLength(double value) {
    return std::isnormal(value) && value > 0;
}

} // namespace

Nox3DViewpoint::Nox3DViewpoint(NoxProjectionType projection) {
    _camera.projection = projection;
}

Nox3DViewpoint::~Nox3DViewpoint() {
    LeaveSupports();
    NoxPublish(*this, VIEWPOINT3D_DESTROYED);
}

Nox3DViewpoint& Nox3DViewpoint::operator=(const Nox3DViewpoint& other) {
    // Only the camera is taken over, which is why Clone copies the show space separately.
    _camera = other._camera;
    NotifyModified();
    return *this;
}

NoxHandle<Nox3DViewpoint> Nox3DViewpoint::Clone() const {
    NoxHandle<Nox3DViewpoint> clone = NoxNew<Nox3DViewpoint>();
    *clone = *this;
    clone->SetShowSpace(IsShowSpace());
    return clone;
}

NoxMathDirection Nox3DViewpoint::GetUpDirection() const {
    const NoxMathVector& sight = _camera.sight;
    // Stands in when the stored up direction is parallel to the sight and so gives no direction on
    // screen. Looking along -K with K as up, J is used instead.
    const NoxMathVector& spare = sight.IsParallel(NoxMathK) ? NoxMathJ : NoxMathK;
    const NoxMathVector& up = sight.IsParallel(_camera.up) ? spare : _camera.up;
    // Removing the part along the sight leaves a vector perpendicular to it, which holds only for
    // a sight of unit length.
    return up - sight * sight.Dot(up);
}

NoxMathDirection Nox3DViewpoint::GetRightDirection() const {
    return _camera.sight.Cross(GetUpDirection());
}

void Nox3DViewpoint::Set(const NoxMathPoint& origin, const NoxMathVector& sight, const NoxMathVector& up) {
    // Each setter judges its own value, so a refused sight still lets the new origin and up
    // direction through.
    BeginModification();
    SetOrigin(origin);
    SetSightDirection(sight);
    SetUpDirection(up);
    EndModification();
}

void Nox3DViewpoint::SetOrigin(const NoxMathPoint& origin) {
    if (origin.IsFinite()) {
        _camera.origin = origin;
        NotifyModified();
    }
}

void Nox3DViewpoint::SetSightDirection(const NoxMathVector& sight) {
    if (HasDirection(sight)) {
        _camera.sight = sight;
        NotifyModified();
    }
}

void Nox3DViewpoint::SetUpDirection(const NoxMathVector& up) {
    if (HasDirection(up)) {
        _camera.up = up;
        NotifyModified();
    }
}

void Nox3DViewpoint::SetTarget(const NoxMathPoint& target) {
    const NoxMathVector sight = target - _camera.origin;
    // A target at the origin gives no direction and changes nothing. Otherwise SetFocus reports
    // the change of sight as well.
    if (IsLength(sight.Norm())) {
        _camera.sight = sight;
        SetFocus(sight.Norm());
    }
}

void Nox3DViewpoint::SetFocus(double focus) {
    if (IsLength(focus)) {
        _camera.focus = focus;
        NotifyModified();
    }
}

void Nox3DViewpoint::SetAngle(double degrees) {
    // The angle is measured from the sight to the upper edge, half the full opening, and its
    // tangent has no bound towards 90 degrees.
    if (IsLength(degrees) && degrees < kRightAngle) {
        _camera.angle = degrees;
        NotifyModified();
    }
}

void Nox3DViewpoint::SetProjectionType(NoxProjectionType projection) {
    _camera.projection = projection;
    NotifyModified();
}

double Nox3DViewpoint::GetNearDepth() const {
    return _camera.projection == NoxProjectionType::Perspective ? _camera.focus * kNearDepthPerFocus : 0;
}

NoxProjection Nox3DViewpoint::GetProjection(double width, double height) const {
    const NoxMathBox2D area = GetPixelArea(width, height);
    const NoxMathPoint2D center = area.GetCenter();
    const bool perspective = _camera.projection == NoxProjectionType::Perspective;
    // In perspective this is the half height at depth 1, in parallel projection the one at any
    // depth. For an area 600 pixels high and 45 degrees, perspective gives 300 pixels per unit at
    // depth 1, and a parallel view with focus 100 gives 3 everywhere.
    const double halfHeight = std::tan(_camera.angle * NoxDegreeToRadian) * (perspective ? 1 : _camera.focus);
    const double pixelsPerUnit = area.GetSize().y / 2 / halfHeight;

    const NoxMathVector& sight = _camera.sight;
    NoxMathVector x = pixelsPerUnit * GetRightDirection();
    // Negated because pixel rows count downwards.
    NoxMathVector y = -pixelsPerUnit * GetUpDirection();
    NoxMathVector shift;
    // Perspective divides by the depth later, so the centre is multiplied by the depth here to
    // survive that. A parallel view has no division and simply shifts.
    if (perspective) {
        x += center.x * sight;
        y += center.y * sight;
    } else {
        shift = {center.x, center.y, 0};
    }
    // The vectors become the rows, so the third coordinate of a transformed point is its depth
    // along the sight.
    const NoxMath3x3Matrix matrix = NoxMath3x3Matrix(x, y, sight).Transposed();
    return {NoxMathTransformation(matrix, shift - matrix * _camera.origin.AsVector()), 1 / pixelsPerUnit,
            perspective ? std::optional(GetNearDepth()) : std::nullopt, area};
}

NoxMathPoint2D Nox3DViewpoint::ComputePixelFromModel(const NoxMathPoint& point, double width, double height) const {
    const NoxProjection projection = GetProjection(width, height);
    const double depth = _camera.sight.Dot(point - _camera.origin);
    // A point nearer than the near depth is moved along the sight up to it, so that the weight
    // cannot be zero or negative. With a near depth of 1, a point at depth -4 moves by 5.
    const double shortfall = projection.IsClipped(depth) ? GetNearDepth() - depth : 0;
    const NoxMathPoint homogeneous = projection.GetTransformation() * (point + shortfall * _camera.sight);
    const double weight = projection.GetWeight(depth + shortfall);
    return {homogeneous.x / weight, homogeneous.y / weight};
}

NoxSightSegment Nox3DViewpoint::ComputeModelFromPixel(const NoxMathPoint2D& pixel, double width, double height) const {
    const NoxProjection projection = GetProjection(width, height);
    const NoxMathVector2D offset = pixel - projection.GetViewport().GetCenter();
    const NoxMathVector aside = offset.x * GetRightDirection() - offset.y * GetUpDirection();
    const auto at = [&](double depth) {
        return _camera.origin + depth * _camera.sight + projection.GetUnitsPerPixel(depth) * aside;
    };
    // The segment has the focus depth at its middle: with focus 100 in perspective it runs from
    // 0.1 to 199.9.
    return {at(GetNearDepth()), at(2 * _camera.focus - GetNearDepth())};
}

void Nox3DViewpoint::ReframeOn(const Nox3DBoundingSphere& sphere, double width, double height) {
    const NoxMathVector2D size = GetPixelArea(width, height).GetSize();
    // The narrower of the two half angles decides. In a view half as wide as high, the tangent is
    // halved before the angle is taken back.
    const double narrowest = std::atan(std::tan(_camera.angle * NoxDegreeToRadian) * std::min(1.0, size.x / size.y));
    BeginModification();
    // A sphere touches the cone of sight at a distance of radius / sin(angle): radius 10 at 30
    // degrees needs focus 20. The origin comes second because it is set back by the new focus. A
    // zero radius is refused by SetFocus, and the old distance stays.
    SetFocus(sphere.radius / std::sin(narrowest));
    SetOrigin(sphere.center - _camera.focus * _camera.sight);
    EndModification();
}

void Nox3DViewpoint::Reframe(double width, double height) {
    if (const NoxMathBox box = GetBoundingBox(); !box.IsEmpty()) {
        ReframeOn(nox::SphereAround(box), width, height);
    }
}
