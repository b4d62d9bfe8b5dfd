#include "NoxGliderHandle.h"

#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxVizViewer.h"

NoxGliderHandle::NoxGliderHandle(NoxCommand* agent) : NoxGliderBase(agent) {}

void NoxGliderHandle::SetViewer(Nox3DViewer* viewer) {
    NoxGliderBase::SetViewer(viewer ? &viewer->GetVizViewer() : nullptr);
}

void NoxGliderHandle::ChangeState(State state) {
    if (state == State::Docked && _moving) {
        EndMove(NoxMathTransformation());
    }
    SetState(state);
}

void NoxGliderHandle::BeginMove(const NoxMathTransformation& total) {
    _moveStart = GetPosition();
    _moving = true;
    Move(total);
}

void NoxGliderHandle::Move(const NoxMathTransformation& total) {
    if (_moving) {
        SetPosition(total * _moveStart);
    }
}

void NoxGliderHandle::EndMove(const NoxMathTransformation& total) {
    Move(total);
    _moving = false;
}

void NoxGliderHandle::SetDeviceManipulationMode(int mode, const NoxMathAxis* axis) {
    _deviceMode = mode;
    _deviceAxis = axis ? *axis : NoxMathAxis();
}

void NoxGliderHandle::MoveViewpoint(const NoxMathTransformation& transformation) {
    NoxVizViewer* const viewer = GetViewer();
    Nox3DViewpoint* const camera = viewer ? viewer->GetMain3DViewpoint() : nullptr;
    if (!camera) {
        return;
    }
    const NoxMathPoint target = transformation * camera->GetTarget();
    const NoxMathVector sight = transformation * NoxMathVector(camera->GetSightDirection());
    const NoxMathVector up = transformation * NoxMathVector(camera->GetUpDirection());
    camera->Set(target - camera->GetFocusDistance() * sight.Normalized(), sight, up);
    viewer->Draw();
}
