/*
 * Turns the sight line under the pointer into the 3D steps of a drag. ComputeStep finds the step
 * from the current point to where the sight meets the line, plane or sphere of the style.
 * ApplyStep moves the state by it and collects it in the unsent step, which SendStep sends through
 * the base class and clears. BeginManipulate comes first, as it sets the current point and the
 * style.
 */
#include "Nox3DManipulator.h"

#include "Nox3DViewpoint.h"
#include "NoxGraphicElements.h"
#include "NoxRep.h"
#include "NoxViewer.h"
#include "NoxViewerEvent.h"

#include <cmath>
#include <utility>

namespace {

/// Below this sine between the sight and a constraint, a pixel would be a leap.
constexpr double kEdgeOn = 1e-3;

/// The point of a sphere under the pointer, on the same half as `side`; beside the sphere, the point of its rim.
NoxMathVector FindOnSphere(const NoxMathLine& ray, const NoxMathPoint& center, const NoxMathVector& side) {
    // Works with vectors from the centre: this one reaches the ray at its nearest point, and the
    // length of side is the radius. For a radius of 5 and a ray passing 3 away, along is 4.
    const NoxMathVector across = ray.Project(center) - center;
    // Beside the sphere the difference is negative; the clamp makes it 0, which leaves the nearest
    // point of the ray, whose direction from the centre is that of the rim.
    const double along = std::sqrt(std::fmax(side.SquareNorm() - across.SquareNorm(), 0));
    const bool isFarHalf = side.Dot(ray.GetDirection()) > NoxAngularTolerance * side.Norm();
    return across + (isFarHalf ? along : -along) * ray.GetDirection();
}

} // namespace

Nox3DManipulator::Nox3DManipulator(NoxCommand* father, NoxString name, Nox3DRep* rep, ManipulationStyle style,
                                   ManipulationStyle secondStyle)
    : NoxManipulator(father, std::move(name), rep), _style(style), _secondStyle(secondStyle) {}

void Nox3DManipulator::BeginManipulate(NoxViewerEvent& event) {
    const NoxHandle<NoxBaseUnknown> found = event.FindObject(NoxGraphicElementIntersection::ClassName());
    const auto* const grabbed = NoxCast<NoxGraphicElementIntersection>(found.get());
    _currentPoint = grabbed ? grabbed->GetPoint() : _position.GetOrigin();
    _dragStyle = ChooseStyle(event, _style, _secondStyle);
    NoxManipulator::BeginManipulate(event);
}

bool Nox3DManipulator::Manipulate(NoxViewerEvent& event) {
    const NoxMouseEvent* const mouse = NoxCast<NoxMouseEvent>(event.GetDeviceEvent());
    // Without a mouse event or a computable step, nothing is sent and the state stays as it was.
    return mouse && MouseManipulate(*mouse, _dragStyle) && SendStep(event);
}

bool Nox3DManipulator::MouseManipulate(const NoxMouseEvent& mouse, ManipulationStyle style) {
    const std::optional<NoxMathTransformation> step = ComputeStep(mouse, style);
    if (step) {
        ApplyStep(*step, *step);
    }
    return step.has_value();
}

void Nox3DManipulator::ApplyStep(const NoxMathTransformation& applied, const NoxMathTransformation& notified) {
    _currentPoint = applied * _currentPoint;
    _position = applied * _position;
    // Newer steps multiply from the left, so several MouseManipulate calls before one SendStep add
    // up to a single transformation, in the order they were made.
    _unsentStep = notified * _unsentStep;
}

bool Nox3DManipulator::SendStep(NoxViewerEvent& event) {
    const NoxHandle<NoxTransformationNotification> step = NoxNew<NoxTransformationNotification>();
    step->SetTransformation(std::exchange(_unsentStep, {}));
    event.SetBasicNotification(step);
    return NoxManipulator::Manipulate(event);
}

std::optional<NoxMathLine> Nox3DManipulator::GetMouseRay(const NoxMouseEvent& mouse) const {
    const Nox3DViewpoint* const viewpoint = NoxCast<Nox3DViewpoint>(GetViewpoint());
    if (!GetViewer() || !viewpoint) {
        return std::nullopt;
    }
    const NoxSightSegment sight = GetViewer()->GetViewpointCoordinatesFromPixel(mouse.GetPixel(), *viewpoint);
    return NoxMathLine(sight.nearPoint, NoxMathDirection(sight.farPoint - sight.nearPoint));
}

std::optional<NoxMathPoint> Nox3DManipulator::FindOnTranslationLine(const NoxMouseEvent& mouse) const {
    const std::optional<NoxMathLine> ray = GetMouseRay(mouse);
    if (!ray) {
        return std::nullopt;
    }
    const NoxMathVector& sight = ray->GetDirection();
    // The part of the direction at right angles to the sight; its length is the sine of the angle
    // between the two.
    const NoxMathVector seen = _translationDirection - sight.Dot(_translationDirection) * sight;
    if (seen.Norm() < kEdgeOn) {
        return std::nullopt;
    }
    // The point of the line nearest the sight. For a sight of (0,0,-1) and a direction of
    // (0.6,0,0.8), seen is (0.6,0,0); a ray origin at (3,0,10) from the current point gives 1.8 /
    // 0.36 = 5, a move of (3,0,4).
    return _currentPoint + seen.Dot(ray->GetOrigin() - _currentPoint) / seen.SquareNorm() * _translationDirection;
}

std::optional<NoxMathPoint> Nox3DManipulator::FindOnPlane(const NoxMouseEvent& mouse,
                                                          const NoxMathDirection& normal) const {
    const std::optional<NoxMathLine> ray = GetMouseRay(mouse);
    if (!ray || std::abs(normal.Dot(ray->GetDirection())) < kEdgeOn) {
        return std::nullopt;
    }
    // The plane passes through the current point, so a caller gives only its normal.
    return NoxInterPlnLn(NoxMathPlane(_currentPoint, normal), *ray);
}

std::optional<NoxMathTransformation> Nox3DManipulator::ComputeStep(const NoxMouseEvent& mouse,
                                                                   ManipulationStyle style) const {
    const auto translateTo = [this](const std::optional<NoxMathPoint>& point) {
        return point ? std::optional(NoxMathTransformation(*point - _currentPoint)) : std::nullopt;
    };
    switch (style) {
    case ManipulationStyle::AlongLine:
        return translateTo(FindOnTranslationLine(mouse));
    case ManipulationStyle::InPlane:
        return translateTo(FindOnPlane(mouse, _translationPlane.GetNormal()));
    case ManipulationStyle::AboutLine:
        return TurnAboutLine(mouse);
    case ManipulationStyle::AboutPoint:
    case ManipulationStyle::AboutPoint2D:
        return TurnAboutPoint(mouse);
    case ManipulationStyle::NoMotion:
        break;
    }
    // NoMotion yields a real step that moves nothing, so it is still sent; an empty answer would
    // stop the sending.
    return NoxMathTransformation();
}

std::optional<NoxMathTransformation> Nox3DManipulator::TurnAboutLine(const NoxMouseEvent& mouse) const {
    const std::optional<NoxMathPoint> pointer = FindOnPlane(mouse, _rotationLine.GetDirection());
    if (!pointer) {
        return std::nullopt;
    }
    // Both arms lie in the plane across the axis, so distance does not count: about Z, from
    // (2,0,5) to (0,3,5), the centre is (0,0,5) and the turn a quarter.
    const NoxMathPoint center = _rotationLine.Project(_currentPoint);
    const double angle = (_currentPoint - center).AngleTo(*pointer - center, _rotationLine.GetDirection());
    return NoxMathTransformation(angle, _rotationLine);
}

std::optional<NoxMathTransformation> Nox3DManipulator::TurnAboutPoint(const NoxMouseEvent& mouse) const {
    const std::optional<NoxMathLine> ray = GetMouseRay(mouse);
    if (!ray) {
        return std::nullopt;
    }
    const NoxMathVector from = _currentPoint - _rotationPoint;
    const NoxMathVector to = FindOnSphere(*ray, _rotationPoint, from);
    // Parallel vectors have a zero cross product, hence no axis to turn about, and no step
    // results.
    if (from.IsParallel(to)) {
        return std::nullopt;
    }
    return NoxMathTransformation(from.AngleTo(to), NoxMathLine(_rotationPoint, from.Cross(to)));
}
