#pragma once

#include "NoxApi.h"
#include "NoxBaseUnknown.h"
#include "NoxHandle.h"
#include "NoxMathTransformation.h"
#include "NoxWeak.h"

#include <cstdint>

class Nox3DManipulator;
class Nox3DViewer;
class NoxNotification;
class NoxViewerEvent;

/// The launcher of the virtual-reality devices, here a simulated head tracker that stands still and a 3D pointer. It is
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

/// Picking in a viewer with the 3D pointer, a simulated one that the program standing for its daemon moves.
///
/// While picking runs, the pointer's gestures come from the 3D manipulator set here, to its father: pressing its
/// button sends a NoxBeginManipulate, each move while it is down a NoxManipulate, and its release a NoxEndManipulate.
/// Each carries a NoxViewerEvent of the viewer's main 3D viewpoint whose basic notification is a
/// NoxTransformationNotification: the pointer's pose, from the model's axes to the pointer's, in model coordinates.
class NOX_API Nox3DPicking : public virtual NoxBaseUnknown {
    NOX_CLASS(Nox3DPicking, NoxBaseUnknown);

public:
    explicit Nox3DPicking(Nox3DViewer& viewer);

    /// False after the launcher went, even if it was started.
    bool IsRunning() const;
    /// Refused, and false, while the launcher is not instantiated.
    bool Start3DPicking();
    /// A pressed button is let go first.
    void Stop3DPicking();

    /// Held weakly; null takes it away. A pressed button is let go first.
    void Set3DManipulator(Nox3DManipulator* manipulator);
    Nox3DManipulator* Get3DManipulator() const { return _manipulator.get(); }

    /// What the pointer does. Each answers false, and sends nothing, while picking is not running, without a
    /// manipulator, or when the button is not up (to press) or down (to move and release).
    bool PressPointer(const NoxMathTransformation& pose);
    bool MovePointer(const NoxMathTransformation& pose);
    bool ReleasePointer();
    bool IsPointerPressed() const { return _pressed; }

private:
    bool CanSend() const;
    /// Also keeps the pose, for the release.
    NoxHandle<NoxViewerEvent> MakeEvent(const NoxMathTransformation& pose);
    void Send(NoxNotification& gesture) const;

    NoxWeak<Nox3DViewer> _viewer;
    NoxWeak<Nox3DManipulator> _manipulator;
    NoxMathTransformation _pose;
    bool _pressed = false;
    bool _running = false;
    std::uint64_t _generation = 0;
};
