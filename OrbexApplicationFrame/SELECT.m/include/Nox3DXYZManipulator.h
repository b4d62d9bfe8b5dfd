#pragma once

#include "Nox3DBagRep.h"
#include "Nox3DManipulator.h"
#include "Nox3DWireReps.h"
#include "NoxHandle.h"
#include "NoxVR.h"
#include "NoxWeak.h"

#include <array>
#include <memory>

#include "NoxPixel.h"
#include "NoxViewpointEditor.h"

#include <optional>

class Nox3DViewer;
class NoxNavigation3DViewer;
class Nox3DViewpoint;
class NoxMouseEvent;

/// Turns the view while the compass's free translation is dragged with the view button held.
class NOX_API NoxGliderViewpointEditor : public Nox3DViewpointEditor {
    NOX_CLASS(NoxGliderViewpointEditor, Nox3DViewpointEditor);

public:
    NoxGliderViewpointEditor(Nox3DViewpoint& viewpoint, NoxViewer& viewer);

    void StartRotate(const NoxMouseEvent& mouse);
    void DriveRotate(const NoxMouseEvent& mouse);
    void StopRotate(const NoxMouseEvent& mouse);

private:
    NoxWeak<NoxViewer> _viewer;
    NoxPixel _last;
};

/// The compass's free translation. Dragged, it moves in the plane of the two compass axes whose images on the screen
/// frame the pointer; with the view button held it turns the view instead. A 3D input device drives it too. Each event
/// of the device becomes a step of a drag, sent to the father as a mouse drag would be: the first begins it, the later
/// ones move by their increment, and a device that comes back to rest ends it. So does the 3D pointer of a navigation
/// viewer: pressing its button begins a drag, each move is a step by the change of its pose, and the release ends it.
class NOX_API Nox3DXYZManipulator : public Nox3DManipulator {
    NOX_CLASS(Nox3DXYZManipulator, Nox3DManipulator);

public:
    /// Two for each of the twelve edges of the displacement box.
    static constexpr int kBoxLineCount = 24;

    Nox3DXYZManipulator(NoxCommand* father, NoxString name, Nox3DRep* rep);
    ~Nox3DXYZManipulator() override;

    /// The compass's three directions, and where it stands.
    void SetAxisDirections(const std::array<NoxMathDirection, 3>& directions);
    void SetReferencePoint(const NoxMathPoint& point) { _reference = point; }

    /// Where the compass stands when its free translation begins, and at each step. With the feedback mode on they
    /// show the displacement box, until the drag ends: its edges run along the compass's axes from where the move
    /// began to where the compass stands, those of the faces turned towards the eye whole and solid, the others only
    /// dotted stubs at their corners.
    void BeginFeedback(const NoxMathPoint& point);
    void UpdateFeedback(const NoxMathPoint& point);
    /// Null unless shown. Its lines are in the compass frame at the start, two for each edge.
    const Nox3DBagRep* GetDisplacementBox() const { return _box.get(); }

    /// Mode 1 keeps the device's up and right to the compass's Z and its reversed Y (those of `axis` when given).
    void SetDeviceManipulationMode(int mode, const NoxMathAxis* axis);

    /// Follows the device's increments, else its positions, in the viewer's main viewpoint, and the 3D pointer of a
    /// navigation viewer. Once only.
    void StartDevice(Nox3DViewer* viewer, Nox3DViewpoint* viewpoint);
    void StopDevice();
    bool IsDeviceStarted() const { return _deviceStarted; }

    /// Whether the last step came from the device's increments.
    bool IsDeviceIncrement() const { return _deviceIncrement; }

protected:
    bool MouseManipulate(const NoxMouseEvent& mouse, ManipulationStyle style) override;
    void EndManipulate(NoxViewerEvent& event) override;

private:
    /// The compass axis normal to the plane of the drag: that whose image's parallel through the pointer meets the two
    /// other images on either side of it. None when no axis does, or their images are parallel or a point.
    std::optional<int> ChoosePlane(const NoxMouseEvent& mouse) const;
    void ManipulateInPlane(const NoxMouseEvent& mouse);
    void OnIncrement(const NoxVRValues& values);
    void OnPosition(const NoxVRValues& values);
    void FollowPointer(Nox3DViewer& viewer);
    void LeavePointer();
    void OnPickingNotification(NoxCommand* sender, NoxNotification* notification);
    void SendStep(const NoxMathTransformation& step);
    void EndDeviceManipulation();
    void Calibrate();
    /// Which faces of the box the eye sees: for each axis, the face at 0 and the face at the extent.
    std::array<std::array<bool, 2>, 3> FindFacesTowardsEye(const Nox3DViewpoint& viewpoint) const;
    void RefreshBoxEdges();
    void DropBox();

    std::array<NoxMathDirection, 3> _directions{NoxMathI, NoxMathJ, NoxMathK};
    NoxMathPoint _reference;
    bool _deviceStarted = false;
    NoxWeak<Nox3DViewer> _deviceViewer;
    NoxWeak<Nox3DViewpoint> _deviceViewpoint;
    NoxWeak<NoxVRDispatcherOnIdle> _dispatcher;
    NoxHandle<NoxVRManager> _manager;
    NoxHandle<NoxIncrementCalibration> _calibration;
    /// The sender of the 3D pointer's gestures, named "Glider3DPicking", and the viewer whose pointer it follows.
    NoxWeak<Nox3DManipulator> _pointer;
    NoxWeak<NoxNavigation3DViewer> _pointerViewer;
    bool _nextEventBegins = true;
    bool _running = false;
    NoxMathTransformation _storedPose;
    NoxMathTransformation _accumulated;
    bool _deviceIncrement = false;
    int _deviceMode = 0;
    std::unique_ptr<NoxMathAxis> _deviceAxis;
    NoxHandle<NoxGliderViewpointEditor> _viewpointEditor;
    NoxOwnedRep<Nox3DBagRep> _box;
    std::array<NoxWeak<Nox3DLineRep>, kBoxLineCount> _boxLines;
    NoxWeak<Nox3DViewpoint> _boxViewpoint;
    NoxMathPoint _boxStart;
    /// Along the compass's three axes.
    std::array<double, 3> _extents{};
};
