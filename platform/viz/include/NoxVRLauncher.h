#pragma once

#include "NoxApi.h"
#include "NoxBaseUnknown.h"
#include "NoxWeak.h"

#include <cstdint>

class Nox3DViewer;

/// The launcher of the virtual-reality devices, here a simulated head tracker and 3D pointer that stand still. It is
/// instantiated when the process starts. While it is not, viewers can neither follow the tracker nor pick with the
/// pointer, and uninstantiating it ends whatever tracking and 3D picking were running.
class NOX_API NoxVRLauncher {
public:
    /// Harmless when it is instantiated already.
    static void Instantiate();
    /// Harmless when it is not.
    static void Uninstantiate();
    static bool IsInstantiated();

    /// Changes at every instantiation: what was started under another one has ended.
    static std::uint64_t GetGeneration();
};

/// A viewer's following of the tracker, from the moment it is switched on. The tracker stands still, so the camera
/// keeps its place.
class NOX_API NoxViewpointTracking : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxViewpointTracking, NoxBaseUnknown);

public:
    explicit NoxViewpointTracking(Nox3DViewer& viewer);

    Nox3DViewer* GetViewer() const { return _viewer.get(); }
    /// False once the launcher that it started under has gone.
    bool IsConnected() const;

private:
    NoxWeak<Nox3DViewer> _viewer;
    std::uint64_t _generation;
};

/// Picking in a viewer with the 3D pointer.
class NOX_API Nox3DPicking : public virtual NoxBaseUnknown {
    NOX_CLASS(Nox3DPicking, NoxBaseUnknown);

public:
    /// False after the launcher went, even if it was started.
    bool IsRunning() const;
    /// Refused, and false, while the launcher is not instantiated.
    bool Start3DPicking();
    void Stop3DPicking() { _running = false; }

private:
    bool _running = false;
    std::uint64_t _generation = 0;
};
