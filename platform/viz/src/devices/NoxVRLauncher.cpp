/*
 * Keeps one launcher state for the whole process and ties trackers and pickers to the run of the
 * launcher they belong to. Tracking is bound to the run in which it was constructed, picking to
 * the one in which it was last started. While picking runs, presses, moves and releases of a
 * pointer become viewer events that are sent as gestures to the current manipulator.
 */
#include "NoxVRLauncher.h"

#include "Nox3DManipulator.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxGestureNotifications.h"
#include "NoxViewerEvent.h"

#include <utility>

namespace {

// The count starts at 1, so the launcher is instantiated before any call. Uninstantiate makes it 2
// and Instantiate 3; whatever noted 1 stays disconnected although the launcher runs again.
struct LauncherState {
    /// Odd while it is instantiated.
    std::uint64_t generation = 1;
};

LauncherState& GetState() {
    static LauncherState state;
    return state;
}

} // namespace

void NoxVRLauncher::Instantiate() {
    if (!IsInstantiated()) {
        ++GetState().generation;
    }
}

void NoxVRLauncher::Uninstantiate() {
    if (IsInstantiated()) {
        ++GetState().generation;
    }
}

bool NoxVRLauncher::IsInstantiated() {
    return GetState().generation % 2 == 1;
}

std::uint64_t NoxVRLauncher::GetGeneration() {
    return GetState().generation;
}

NoxViewpointTracking::NoxViewpointTracking(Nox3DViewer& viewer)
    : _viewer(&viewer), _generation(NoxVRLauncher::GetGeneration()) {}

bool NoxViewpointTracking::IsConnected() const {
    return NoxVRLauncher::IsInstantiated() && _generation == NoxVRLauncher::GetGeneration();
}

Nox3DPicking::Nox3DPicking(Nox3DViewer& viewer) : _viewer(&viewer) {}

bool Nox3DPicking::IsRunning() const {
    return _running && NoxVRLauncher::IsInstantiated() && _generation == NoxVRLauncher::GetGeneration();
}

bool Nox3DPicking::Start3DPicking() {
    if (!NoxVRLauncher::IsInstantiated()) {
        return false;
    }
    _running = true;
    _generation = NoxVRLauncher::GetGeneration();
    return true;
}

void Nox3DPicking::Stop3DPicking() {
    // Must precede clearing `_running`: CanSend requires running picking, so the end gesture would
    // otherwise be dropped.
    ReleasePointer();
    _running = false;
}

void Nox3DPicking::Set3DManipulator(Nox3DManipulator* manipulator) {
    // The former manipulator gets its end gesture before it is replaced, so no gesture is split
    // between two.
    ReleasePointer();
    _manipulator = manipulator;
}

bool Nox3DPicking::CanSend() const {
    const Nox3DManipulator* const manipulator = _manipulator.get();
    return IsRunning() && manipulator && !manipulator->IsDoomed() && _viewer;
}

bool Nox3DPicking::PressPointer(const NoxMathTransformation& pose) {
    if (_pressed || !CanSend()) {
        return false;
    }
    // Set before sending, so a press made while the gesture is handled is refused.
    _pressed = true;
    Send(*NoxNew<NoxBeginManipulate>(*MakeEvent(pose)));
    return true;
}

bool Nox3DPicking::MovePointer(const NoxMathTransformation& pose) {
    if (!_pressed || !CanSend()) {
        return false;
    }
    Send(*NoxNew<NoxManipulate>(*MakeEvent(pose)));
    return true;
}

// A button that is down when picking can no longer send is up all the same.
bool Nox3DPicking::ReleasePointer() {
    if (!std::exchange(_pressed, false) || !CanSend()) {
        return false;
    }
    Send(*NoxNew<NoxEndManipulate>(*MakeEvent(_pose)));
    return true;
}

NoxHandle<NoxViewerEvent> Nox3DPicking::MakeEvent(const NoxMathTransformation& pose) {
    // Kept for ReleasePointer, which is given no pose and ends the gesture at the last one sent.
    _pose = pose;
    Nox3DViewer* const viewer = _viewer.get();
    auto event = NoxNew<NoxViewerEvent>(viewer, viewer->GetMain3DViewpoint(), nullptr);
    auto step = NoxNew<NoxTransformationNotification>();
    step->SetTransformation(pose);
    event->SetBasicNotification(step);
    return event;
}

void Nox3DPicking::Send(NoxNotification& gesture) const {
    const NoxHandle<Nox3DManipulator> manipulator(_manipulator.get());
    manipulator->SendNotification(manipulator->GetFather(), &gesture);
}
