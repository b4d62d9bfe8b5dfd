#include "NoxViewpointEditor.h"

#include "Nox2DViewpoint.h"
#include "Nox3DViewpoint.h"
#include "NoxMathTransformation.h"
#include "NoxPick.h"
#include "NoxViewer.h"

#include <numbers>

bool NoxViewpointEditor::Grabs(const NoxViewer&, NoxPixel) const {
    return true;
}

Nox3DViewpointEditor::Nox3DViewpointEditor(NoxString name, Nox3DViewpoint& viewpoint)
    : NoxViewpointEditor(std::move(name)), _viewpoint(&viewpoint) {}

void Nox3DViewpointEditor::Drive(const NoxViewer& viewer, NoxPixel from, NoxPixel to) {
    if (_viewpoint && from != to) {
        ApplyTurn(*_viewpoint.get(), ComputeTurn(viewer, *_viewpoint.get(), from, to));
    }
}

Nox3DViewpointEditor::Turn Nox3DViewpointEditor::ComputeTurn(const NoxViewer& viewer, const Nox3DViewpoint& camera,
                                                             NoxPixel from, NoxPixel to) {
    const NoxMathVector2D drag = to.GetCenter() - from.GetCenter();
    return {.angle = std::numbers::pi * drag.Norm() / viewer.GetGraphicSize().height,
            .axis = drag.x * camera.GetUpDirection() + drag.y * camera.GetRightDirection()};
}

void Nox3DViewpointEditor::ApplyTurn(Nox3DViewpoint& camera, const Turn& turn) {
    const NoxMathTransformation transformation(-turn.angle, NoxMathLine(camera.GetTarget(), turn.axis));
    camera.Set(transformation * camera.GetOrigin(), transformation * NoxMathVector(camera.GetSightDirection()),
               transformation * NoxMathVector(camera.GetUpDirection()));
}

Nox2DViewpointEditor::Nox2DViewpointEditor(NoxString name, Nox2DViewpoint& viewpoint)
    : NoxViewpointEditor(std::move(name)), _viewpoint(&viewpoint) {}

void Nox2DViewpointEditor::Drive(const NoxViewer& viewer, NoxPixel from, NoxPixel to) {
    if (Nox2DViewpoint* const camera = _viewpoint.get()) {
        camera->SetOrigin(camera->GetOrigin() + (viewer.GetViewpointCoordinatesFromPixel(from, *camera) -
                                                 viewer.GetViewpointCoordinatesFromPixel(to, *camera)));
    }
}

bool Nox2DPickViewpointEditor::Grabs(const NoxViewer& viewer, NoxPixel pixel) const {
    return _viewpoint && NoxPickNearest(viewer.GetSupport(), pixel.GetCenter(), {.viewpoint = _viewpoint.get()});
}
