/*
 * Turns the pointer's pixels into the 2D steps of a drag. BeginManipulate fixes the starting point
 * and the style; each Manipulate then computes a step from the last point towards the pointer,
 * applies it to its own state and hands it to the base class inside the event.
 */
#include "Nox2DManipulator.h"

#include "Nox2DViewpoint.h"
#include "NoxRep.h"
#include "NoxViewer.h"
#include "NoxViewerEvent.h"

#include <utility>

Nox2DManipulator::Nox2DManipulator(NoxCommand* father, NoxString name, Nox2DRep* rep, ManipulationStyle style,
                                   ManipulationStyle secondStyle)
    : NoxManipulator(father, std::move(name), rep), _style(style), _secondStyle(secondStyle) {}

void Nox2DManipulator::BeginManipulate(NoxViewerEvent& event) {
    // With no mouse event, 2D viewpoint or viewer, the drag starts from the position's origin.
    _currentPoint = FindPointer(event).value_or(_position.GetOrigin());
    _dragStyle = ChooseStyle(event, _style, _secondStyle);
    NoxManipulator::BeginManipulate(event);
}

bool Nox2DManipulator::Manipulate(NoxViewerEvent& event) {
    const std::optional<NoxMathPoint2D> pointer = FindPointer(event);
    if (!pointer) {
        return false;
    }
    const NoxHandle<NoxTransformation2DNotification> step = NoxNew<NoxTransformation2DNotification>();
    step->SetTransformation(ComputeStep(*pointer));
    // The point advances by the constrained step, not to the pointer. Along the direction (1,0),
    // from (0,0), a pointer at (3,4) gives the step (3,0); the next, at (5,4), gives (2,0).
    _currentPoint = step->GetTransformation() * _currentPoint;
    // A position that does not follow stays put, while the current point still advances, so that
    // each step remains an increment.
    if (FollowsPointer()) {
        _position = step->GetTransformation() * _position;
    }
    event.SetBasicNotification(step);
    return NoxManipulator::Manipulate(event);
}

std::optional<NoxMathPoint2D> Nox2DManipulator::FindPointer(const NoxViewerEvent& event) const {
    const NoxMouseEvent* const mouse = NoxCast<NoxMouseEvent>(event.GetDeviceEvent());
    const Nox2DViewpoint* const viewpoint = NoxCast<Nox2DViewpoint>(GetViewpoint());
    if (!mouse || !viewpoint || !GetViewer()) {
        return std::nullopt;
    }
    return GetViewer()->GetViewpointCoordinatesFromPixel(mouse->GetPixel(), *viewpoint);
}

NoxMathTransformation2D Nox2DManipulator::ComputeStep(const NoxMathPoint2D& pointer) const {
    const NoxMathVector2D motion = pointer - _currentPoint;
    switch (_dragStyle) {
    case ManipulationStyle::AlongLine:
        return NoxMathTransformation2D(motion.Dot(_translationDirection) * _translationDirection);
    case ManipulationStyle::InPlane:
        return NoxMathTransformation2D(motion);
    case ManipulationStyle::AboutPoint2D:
    case ManipulationStyle::AboutLine:
    case ManipulationStyle::AboutPoint:
        return {(_currentPoint - _rotationPoint).AngleTo(pointer - _rotationPoint) * NoxDegreeToRadian, _rotationPoint};
    case ManipulationStyle::NoMotion:
        break;
    }
    return {};
}
