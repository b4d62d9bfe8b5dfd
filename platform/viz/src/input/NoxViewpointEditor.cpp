/*
 * Turns a pointer drag between two pixels into a movement of a 3D or 2D viewpoint. The 3D editor
 * computes a turn or a slide from the camera as it stands and applies it in a second step, so each
 * call builds on the result of the one before. A rotate axis, when there is one, replaces the free
 * turn about the target. The basic 3D editor puts a navigation mode in front of both movements.
 * The 2D editors shift the origin, and the picking one takes only pixels where something is hit.
 */
#include "NoxViewpointEditor.h"

#include "Nox2DViewpoint.h"
#include "Nox3DViewpoint.h"
#include "NoxMathTransformation.h"
#include "NoxPick.h"
#include "NoxViewer.h"

#include <algorithm>
#include <iterator>
#include <numbers>

bool NoxViewpointEditor::Grabs(const NoxViewer&, NoxPixel) const {
    return true;
}

Nox3DViewpointEditor::Nox3DViewpointEditor(NoxString name, Nox3DViewpoint& viewpoint)
    : NoxViewpointEditor(std::move(name)), _viewpoint(&viewpoint) {}

void Nox3DViewpointEditor::Drive(const NoxViewer& viewer, NoxPixel from, NoxPixel to) {
    // The axis is taken before the early return, so a drag that moves nothing uses it up as well.
    const std::optional<NoxMathLine> axis = TakeRotateAxis();
    if (!_viewpoint || from == to) {
        return;
    }
    if (axis) {
        TurnAbout(viewer, *_viewpoint.get(), *axis, from, to);
    } else {
        ApplyTurn(*_viewpoint.get(), ComputeTurn(viewer, *_viewpoint.get(), from, to));
    }
}

/// The drag counts across the axis as the screen shows it; an axis seen end on turns with the horizontal drag.
void Nox3DViewpointEditor::TurnAbout(const NoxViewer& viewer, Nox3DViewpoint& camera, const NoxMathLine& axis,
                                     NoxPixel from, NoxPixel to) {
    const NoxMathVector2D drag = to.GetCenter() - from.GetCenter();
    const NoxMathVector direction = axis.GetDirection();
    // Pixels run downwards, the up direction upwards.
    const NoxMathVector2D seen(direction.Dot(camera.GetRightDirection()), -direction.Dot(camera.GetUpDirection()));
    constexpr double kEndOn = 1e-6;
    // Dividing by the length of the projected axis leaves only the part of the drag at right
    // angles to it, however much the axis is foreshortened. Near zero length there is no such
    // direction and the division would blow up.
    const double across = seen.Norm() < kEndOn ? drag.x : (seen.x * drag.y - seen.y * drag.x) / seen.Norm();
    const double angle = std::numbers::pi * across / viewer.GetGraphicSize().height;
    const NoxMathTransformation turn(angle, axis);
    camera.Set(turn * camera.GetOrigin(), turn * NoxMathVector(camera.GetSightDirection()),
               turn * NoxMathVector(camera.GetUpDirection()));
}

void Nox3DViewpointEditor::Slide(const NoxViewer& viewer, NoxPixel from, NoxPixel to) {
    if (_viewpoint && from != to) {
        ApplySlide(*_viewpoint.get(), ComputeSlide(viewer, *_viewpoint.get(), from, to));
    }
}

NoxMathVector Nox3DViewpointEditor::ComputeSlide(const NoxViewer& viewer, const Nox3DViewpoint& camera, NoxPixel from,
                                                 NoxPixel to) {
    // The target's plane lies half way along each pixel's segment.
    const auto inTargetPlane = [&](NoxPixel pixel) {
        const NoxSightSegment segment = viewer.GetViewpointCoordinatesFromPixel(pixel, camera);
        return segment.nearPoint + 0.5 * (segment.farPoint - segment.nearPoint);
    };
    // Both pixels are projected with the camera before it moves. Start minus end moves the camera
    // against the pointer, so the point under the first pixel comes to lie under the second.
    return inTargetPlane(from) - inTargetPlane(to);
}

void Nox3DViewpointEditor::ApplySlide(Nox3DViewpoint& camera, const NoxMathVector& slide) {
    camera.SetOrigin(camera.GetOrigin() + slide);
}

Nox3DViewpointEditor::Turn Nox3DViewpointEditor::ComputeTurn(const NoxViewer& viewer, const Nox3DViewpoint& camera,
                                                             NoxPixel from, NoxPixel to) {
    const NoxMathVector2D drag = to.GetCenter() - from.GetCenter();
    // A drag over the full height makes half a turn. With a height of 800, 30 pixels right and 40
    // down have length 50 and give pi / 16, or 11.25 degrees. Equal pixels would give a zero axis,
    // which Drive rules out beforehand.
    return {.angle = std::numbers::pi * drag.Norm() / viewer.GetGraphicSize().height,
            .axis = drag.x * camera.GetUpDirection() + drag.y * camera.GetRightDirection()};
}

void Nox3DViewpointEditor::ApplyTurn(Nox3DViewpoint& camera, const Turn& turn) {
    // The angle is negated because the camera circles against the drag, which makes the scene seem
    // to follow the pointer. The axis runs through the target, so the target stays where it is.
    const NoxMathTransformation transformation(-turn.angle, NoxMathLine(camera.GetTarget(), turn.axis));
    camera.Set(transformation * camera.GetOrigin(), transformation * NoxMathVector(camera.GetSightDirection()),
               transformation * NoxMathVector(camera.GetUpDirection()));
}

namespace {

constexpr int kWithoutTranslation = 0;
// None of these equals kWithoutTranslation, so a mode blocks one of the two movements at most.
constexpr int kWithoutRotation[] = {2, 5, 9};

} // namespace

NoxBasic3DViewpointEditor::NoxBasic3DViewpointEditor(NoxString name, Nox3DViewpoint& viewpoint)
    : Nox3DViewpointEditor(std::move(name), viewpoint) {}

bool NoxBasic3DViewpointEditor::AllowsTranslation() const {
    return _navigationMode != kWithoutTranslation;
}

bool NoxBasic3DViewpointEditor::AllowsRotation() const {
    // A mode that is not listed yields the end iterator and may rotate: 5 is found and gives
    // false, 1 is not and gives true.
    return std::ranges::find(kWithoutRotation, _navigationMode) == std::end(kWithoutRotation);
}

void NoxBasic3DViewpointEditor::Drive(const NoxViewer& viewer, NoxPixel from, NoxPixel to) {
    if (AllowsRotation()) {
        Nox3DViewpointEditor::Drive(viewer, from, to);
    } else {
        // The axis is dropped here as the base class would do, so that a blocked drag does not
        // leave it to a later one.
        TakeRotateAxis();
    }
}

void NoxBasic3DViewpointEditor::Slide(const NoxViewer& viewer, NoxPixel from, NoxPixel to) {
    if (AllowsTranslation()) {
        Nox3DViewpointEditor::Slide(viewer, from, to);
    }
}

Nox2DViewpointEditor::Nox2DViewpointEditor(NoxString name, Nox2DViewpoint& viewpoint)
    : NoxViewpointEditor(std::move(name)), _viewpoint(&viewpoint) {}

void Nox2DViewpointEditor::Drive(const NoxViewer& viewer, NoxPixel from, NoxPixel to) {
    if (Nox2DViewpoint* const camera = _viewpoint.get()) {
        // Equal pixels need no test, since their difference is zero and the origin stays.
        camera->SetOrigin(camera->GetOrigin() + (viewer.GetViewpointCoordinatesFromPixel(from, *camera) -
                                                 viewer.GetViewpointCoordinatesFromPixel(to, *camera)));
    }
}

bool Nox2DPickViewpointEditor::Grabs(const NoxViewer& viewer, NoxPixel pixel) const {
    return _viewpoint && NoxPickNearest(viewer.GetSupport(), pixel.GetCenter(), {.viewpoint = _viewpoint.get()});
}
