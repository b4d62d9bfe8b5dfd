#include "NoxVRLauncher.h"

#include "Nox3DViewer.h"

namespace {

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
