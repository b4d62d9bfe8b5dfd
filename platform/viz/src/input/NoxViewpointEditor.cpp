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
    if (!_viewpoint || from == to) {
        return;
    }
    Nox3DViewpoint& camera = *_viewpoint.get();
    const NoxMathVector2D drag = to.GetCenter() - from.GetCenter();
    const NoxMathVector axis = drag.x * camera.GetUpDirection() + drag.y * camera.GetRightDirection();
    const double angle = std::numbers::pi * drag.Norm() / viewer.GetGraphicSize().height;
    const NoxMathTransformation turn(-angle, NoxMathLine(camera.GetTarget(), axis));
    camera.Set(turn * camera.GetOrigin(), turn * NoxMathVector(camera.GetSightDirection()),
               turn * NoxMathVector(camera.GetUpDirection()));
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
