#pragma once

#include "NoxCallbackManager.h"
#include "NoxCommand.h"
#include "NoxCompassNotifications.h"
#include "NoxGraphicAttributeSet.h"
#include "NoxHandle.h"
#include "NoxMathAxis.h"
#include "NoxMathPlane.h"
#include "NoxMathTransformation.h"
#include "NoxRep.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Nox3DBagRep;
class Nox3DCustomRep;
class Nox3DManipulator;
class Nox3DManipulatorWithStep;
class Nox3DNoZCustomRep;
class Nox3DViewpoint;
class NoxPathElement;
class NoxVizViewer;

/// The drawn compass: its representations, one stepping handle for each part that can be grabbed and one manipulator on
/// the whole, its position and axes, state, look, privileged plane, orientation modes, labels and six steps.
///
/// It never decides what a drag does. Its handles send their notifications to it, and the class derived from it
/// analyses them with the bookkeeping given here. It publishes its events on its father's callback manager.
///
/// Geometry is drawn at a fixed size on the screen (see Nox3DFixedGP.h), in the compass frame: the first coordinate
/// along direction u of the three current directions, the second along v, the third along w. For privileged plane p,
/// (u, v, w) is (p, p + 1, p + 2) modulo 3, and the main plane is (Du, Dv).
///
/// `Cancel` releases everything that it owns, and must run before it is deleted.
class NOX_API NoxGliderBase : public NoxCommand {
    NOX_CLASS(NoxGliderBase, NoxCommand);

public:
    /// Its handles, in the order in which it keeps them.
    enum class Handle {
        XYArc,
        YZArc,
        ZXArc,
        XRotationAxis,
        YRotationAxis,
        ZRotationAxis,
        XBaseTranslation,
        YBaseTranslation,
        XYPlan,
        YZPlan,
        ZXPlan,
        Point,
        Dock,
        Dock2,
        XAnnot,
        YAnnot,
        ZAnnot,
    };
    static constexpr int kHandleCount = 17;

    /// Its representations. The last six are groups.
    enum class Part {
        XAxisLine,
        XBaseLine,
        YAxisLine,
        YBaseLine,
        ZStem,
        ZAxisSegment,
        ZTip,
        XYArc,
        YZArc,
        ZXArc,
        DockMarker,
        Point,
        Dock2Marker,
        XLabel,
        YLabel,
        ZLabel,
        XAxisGroup,
        YAxisGroup,
        ZAxisGroup,
        XYPlateGroup,
        YZPlateGroup,
        ZXPlateGroup,
    };
    static constexpr int kPartCount = 22;

    enum class State { Placed = 0, Docked = 1 };

    /// What a drag moves: nothing, a translation or a rotation.
    enum class ManipulationClass { None = 0, Translation = 1, Rotation = 8 };

    /// In screen millimetres: the radius of the base arc and plate, and the half diagonal of the base square.
    static constexpr double kBaseSize = 9;

    /// `father` is also the publisher of its events.
    explicit NoxGliderBase(NoxCommand* father);
    ~NoxGliderBase() override;

    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;
    /// What the whole compass's manipulator answers.
    NoxHandle<NoxBaseUnknown> SendCommandSpecificObject(const char* className, NoxNotification* notification) override;

    // Placement and steps.

    NoxMathAxis GetPosition() const { return _axis; }
    /// Where a drag of the compass began.
    NoxMathAxis GetStartAxis() const;
    /// Through the origin, along the first and second directions.
    NoxMathPlane GetMainPlane() const;
    /// At the model origin while docked. With the orientation locked the locked directions stay, except in a docked
    /// drag. Refreshes.
    void SetPosition(const NoxMathAxis& axis);
    /// Turns the drawing and re-aims every handle from the position and directions.
    void UpdateHandles();
    /// Everything that follows a change of position, orientation or plane; tells the father with a NoxGliderModify.
    void Refresh();

    /// 0 XY, 1 YZ, 2 ZX.
    int GetPrivilegedPlane() const { return _privilegedPlane; }
    /// Any other value does nothing. Leaves the most-visible-plane mode.
    void SetPrivilegedPlane(int plane);
    /// A change refreshes the compass; hiding it gives the parts their look colours again.
    void ShowMainPlane(bool show);
    bool GetMainPlaneShown() const { return _mainPlaneShown; }
    /// The core of SetPrivilegedPlane: the axes, steps and event, without a refresh.
    void ApplyPrivilegedPlane(int plane);

    /// 0.0 for a type that is none of the six.
    double GetStepValue(NoxCompassParameterType type) const;
    /// A type that is none of the six does nothing.
    void SetStepValue(NoxCompassParameterType type, double value);
    /// Hands one step to the handles that take it for the present plane.
    void DispatchStep(NoxCompassParameterType type, double value);
    /// 1 to 3 the axis handles, 4 the YZ arc, 5 the ZX arc, 6 the XY arc; null otherwise.
    Nox3DManipulatorWithStep* GetHandleOfParameter(int parameter) const;

    /// Where the editor's local axis system is; with the local-axis mode on the compass turns to it.
    void SetLocalAxis(const NoxMathAxis& axis);

    /// At the begin of a drag, which handle was grabbed and what it does in the model's axes; at every step, what the
    /// drag moves.
    void AnalyseGrabbedHandle(NoxCommand* manipulator, NoxNotification* notification);
    /// The direction of the sight under the pointer, when the manipulator knows it.
    void ReadPickDirection(NoxCommand* manipulator, NoxNotification* notification);
    /// Docked, a drag of a handle turns or moves the view: a rotation turns the view the other way about the target
    /// and the compass with it until the release, a translation moves the view against it. A double click goes on to
    /// the father. A drag that the viewpoint editor's navigation mode forbids leaves the view alone.
    void ManipulateViewpoint(NoxCommand* manipulator, NoxNotification* notification);
    /// Docked, a click on a label looks along that axis, towards its arrow; a second click looks from the other side.
    /// Nothing turns while the viewpoint editor's navigation mode forbids rotation.
    void ViewAlongAxis(Handle label);
    /// Whether the navigation mode of the viewer's viewpoint editor lets the view move, or turn; without such an
    /// editor it may do both.
    bool ViewMayTranslate() const;
    bool ViewMayRotate() const;
    /// Where a dock drag would drop the compass home: a marker at the docked compass.
    void ShowDropMarker(bool show);
    bool IsDropMarkerShown() const { return _dropMarkerShown; }
    /// The grabbed handle's kind: 2 to 4 along, 5 to 7 in the planes of, 9 to 11 about the compass's axes; 12 the
    /// point; 0 any other.
    int GetGrabbedHandleKind() const { return _grabbedKind; }
    ManipulationClass GetManipulationClass() const { return _manipulationClass; }

    Nox3DManipulatorWithStep* GetHandle(Handle handle) const;
    Nox3DManipulator* GetCompassManipulator() const;
    NoxRep* GetPart(Part part) const;

    // Viewer, state and orientation modes.

    /// Leaves the viewer that it followed and follows this one, or none. With none it forgets that it was shown.
    /// Docked, it is drawn only while the viewer's main viewpoint is a 3D one; it is set again when that changes.
    void SetViewer(NoxVizViewer* viewer);
    /// Docked, it is drawn in a viewpoint of its own in the top right corner of the window; placed, in the viewer's
    /// main viewpoint at its position. Nothing changes without a viewer and a main viewpoint.
    void SetState(State state);
    /// Adds the drawing to the viewpoint of its state, or takes it out; with `redraw` the viewer is asked to redraw.
    void SetVisibility(bool show, bool redraw);

    /// At most one of the three modes is on; switching one on switches the others off.
    void ToggleLockOrientation();
    /// The compass turns to the screen: u up, v right, w along the sight. Off, it turns back.
    void ToggleScreenPlane();
    /// The plane that faces the viewer most is always the privileged one.
    void ToggleMostViewPlane();
    void ChooseMostVisiblePlane();
    NoxMathAxis ComputeScreenAxis() const;
    /// Gives the lines, arcs, point, labels and plates the primitive scale; the dock markers keep their size.
    void ApplyPrimitiveScale();
    float GetPrimitiveScale() const { return _primitiveScale; }

    // State and look.

    State GetState() const { return _state; }
    /// 0 to 3.
    int GetLook() const { return _look; }
    /// Refused when equal, out of range or not allowed in the state: look 0 only docked, the others only placed.
    void SetLook(int look);
    /// Used by look 3 from its next SetLook.
    void SetConstraintColor(int red, int green, int blue);
    /// Colours the lines, arcs and point by the look, and the labels in their own colour.
    void ApplyLookColors();
    /// The labels show x, y, z while docked and square with the model, else u, v, w with the model axis each lies
    /// along. Only after a change of axes or plane.
    void UpdateAxisLabels();
    /// The parts of a handle under the pointer are drawn highlighted until it leaves. Docked only, the labels too. Over
    /// the dock handle the viewer's cursor is the grabbing hand (6), and the arrow (0) again when it leaves.
    void PreHighlight(const NoxCommand* handle);
    void EndPreHighlight(const NoxCommand* handle);
    /// The handle of a step, 1 to 3 along the axes, 4 to 6 about them; 0 ends the pre-highlight.
    void PreHighlightAxis(int parameter);
    void EndPreHighlightAxis();
    int GetPreHighlightedParameter() const { return _preHighlightedParameter; }
    void RedrawHandles();
    /// What a docked gesture that may not move the view still does: the look colours, and the handles redrawn.
    void LeaveViewAlone();
    /// Whether the handle is one of the axis labels.
    bool IsLabel(const NoxCommand* handle) const;

    /// Whether the labels show u, v, w.
    bool GetLocalNaming() const { return _localNaming; }
    /// What the label of the compass's first, second or third axis reads, such as "u|x". Placed, the labels are
    /// pictures of these names; docked, texts.
    const std::string& GetLabelName(int compassAxis) const {
        return _labelNames[static_cast<std::size_t>(compassAxis)];
    }

    bool GetVisibility() const { return _visible; }
    int GetTransformationType() const { return _transformationType; }
    Nox3DBagRep* GetRootRep() const;
    /// For whoever takes the root over: it is no longer destroyed here.
    void ForgetRootRep();

    bool GetShiftModifierState() const { return _shiftDown; }
    bool GetControlModifierState() const { return _controlDown; }
    int GetDeviceType() const { return _deviceType; }
    bool GetLockOrientation() const { return _lockOrientation; }
    bool GetMostViewPlaneState() const { return _mostVisiblePlane; }
    bool GetScreenPlaneState() const { return _screenPlane; }
    bool GetUseLocalAxis() const { return _useLocalAxis; }
    bool SetUseLocalAxis(bool on) { return _useLocalAxis = on; }
    NoxMathAxis* GetDragPreviewAxis() { return &_dragPreviewAxis; }
    NoxPathElement* GetDragPreviewPath() const { return _dragPreviewPath.get(); }
    NoxMathVector* GetPickDirection() { return &_pickDirection; }

    /// False for the rest of the session once a replayed record made before the compass recorded its dialogs.
    static bool GetAddToDialogFlag();

protected:
    // What a derived compass adds. Each does nothing here.

    /// After UpdateHandles has re-aimed every handle.
    virtual void UpdateHandleAxes() {}
    /// The last step of Cancel.
    virtual void OnCancel() {}
    /// By SetState, before the compass is placed again.
    virtual void StateChanged(State /*state*/) {}
    /// Once the viewer that it followed is gone.
    virtual void ViewerDeleted() {}
    /// When it follows a viewer while placed, and stops following one.
    virtual void StartDeviceTracking() {}
    virtual void StopDeviceTracking() {}

    NoxVizViewer* GetViewer() const { return _viewer.get(); }
    Nox3DViewpoint* GetOwnViewpoint() const { return _ownViewpoint.get(); }
    Nox3DViewpoint* GetMainViewpoint() const { return _mainViewpoint.get(); }

    // For the drags that a derived compass runs.

    /// u, v, w: the indices of the directions along the compass's first, second and third axis.
    const std::array<int, 3>& GetDisplayOrder() const { return _order; }
    /// The current directions, in the order of the model's axes.
    const std::array<NoxMathDirection, 3>& GetDirections() const { return _directions; }
    /// Takes the directions without placing the compass; the next SetPosition or Refresh shows them.
    void SetDirections(const std::array<NoxMathDirection, 3>& directions);
    /// Where a move starts from: the current origin and directions.
    void SaveStart();
    /// Stands on the axis as it is, whatever the state and the orientation lock, and refreshes.
    void MoveTo(const NoxMathAxis& axis);
    const NoxMathPoint& GetStartOrigin() const { return _startOrigin; }
    const std::array<NoxMathDirection, 3>& GetStartDirections() const { return _startDirections; }
    void SetGrabbedHandle(int kind, ManipulationClass manipulationClass);
    int GetActivatedHandleGroup() const { return _activatedHandleGroup; }
    void SetActivatedHandleGroup(int group) { _activatedHandleGroup = group; }
    void SetModifiers(bool shift, bool control);
    void SetDeviceType(int type) { _deviceType = type; }
    int& GetSnapType() { return _snapType; }
    void SetDragPreviewPath(NoxHandle<NoxPathElement> path);
    const NoxMathVector& GetDragDirection() const { return _dragDirection; }
    void SetDragDirection(const NoxMathVector& direction) { _dragDirection = direction; }
    const NoxMathAxis& GetLocalAxis() const { return _localAxis; }
    const NoxMathAxis& GetLockedOrientation() const { return _lockedOrientation; }
    void SetLockedOrientation(const NoxMathAxis& axis) { _lockedOrientation = axis; }
    void MarkLabelsDirty() { _labelsDirty = true; }
    /// The most-visible-plane mode is off during a move, and comes back at its end.
    void SuspendMostVisiblePlane();
    void ResumeMostVisiblePlane();
    /// Puts the docked compass in its corner again, as after a change of the view.
    void ReplaceDocked() { ViewpointModifiedCB(); }
    /// A custom representation that is drawn over everything: the feedback of a move.
    void AddFeedback(NoxRep& rep);
    void RemoveFeedback(NoxRep& rep);

private:
    /// Subscriptions on the viewer, its main viewpoint and its support.
    struct Cookies {
        NoxCallback viewerDestroyed = 0;
        NoxCallback viewpointModified = 0;
        NoxCallback windowResize = 0;
        NoxCallback viewpointDestroyed = 0;
        NoxCallback viewpointsChanged = 0;
    };

    struct Colors {
        NoxRGBA look{220, 200, 255, 255};
        NoxRGBA constraint{0, 85, 0, 255};
        NoxRGBA label{255, 235, 0, 255};
        NoxRGBA current = look;
        NoxColorIndex index = NoxColorIndex::Direct;
    };

    void TurnOrShiftView(Nox3DViewpoint& camera, const NoxMathTransformation& step);
    /// The parts drawn highlighted while the handle is under the pointer; empty when one of them is missing.
    std::vector<NoxRep*> GetHighlightedParts(const NoxCommand* handle) const;
    /// Not without a viewer, nor for a label of the placed compass.
    bool CanPreHighlight(const NoxCommand* handle) const;
    void Highlight(const NoxCommand* handle, bool on);
    void ViewerDestroyedCB();
    void ViewpointModifiedCB();
    void ViewpointDestroyedCB();
    void WindowResizeCB();
    void ViewpointsChangedCB();
    /// The docked compass stands beside the main 3D view: it leaves the viewer with that view, and comes back with it.
    bool StandsInViewer() const;
    /// Adds its own viewpoint to the viewer, or removes it, as `StandsInViewer` says.
    void PlaceOwnViewpoint();
    /// Where it is shown in its present state, and whether additions there are bracketed for the dialog record.
    Nox3DViewpoint* GetDisplayViewpoint() const;
    void AddToDisplay();
    void RemoveFromDisplay();
    void MoveDisplay(Nox3DViewpoint* from, Nox3DViewpoint* to);
    /// Puts the docked compass in its corner, at the scale of the window.
    void PlaceDocked();
    /// After a change of viewpoint or of the window.
    void FollowView();
    void GiveBoundingElement();
    void SetTranslationScale(double scale);
    void ReadStepValues();
    void DestroyRootRep();
    void BuildParts();
    /// Holds each part once; drawn above the model.
    void BuildRoot();
    void BuildHandles();
    /// The axis handles and base lines that take a translation step along compass axis k.
    void DispatchTranslation(int modelAxis, double value);
    void DispatchRotation(int modelAxis, double value);
    /// Where model axis a lies in (u, v, w).
    int CompassAxisOf(int modelAxis) const;
    void AimHandles();
    void ShowLabel(Part label, const std::string& name);
    NoxMathDirection Direction(int compassAxis) const { return _directions[_order[compassAxis]]; }

    NoxMathPoint _origin;
    std::array<NoxMathDirection, 3> _directions;
    NoxMathPoint _startOrigin;
    std::array<NoxMathDirection, 3> _startDirections;
    NoxMathAxis _axis;
    /// u, v, w.
    std::array<int, 3> _order{0, 1, 2};
    std::array<NoxWeak<Nox3DManipulatorWithStep>, kHandleCount> _handles;
    NoxWeak<Nox3DManipulator> _compassManipulator;
    int _grabbedKind = 0;
    int _transformationType = 0;
    bool _visible = false;
    /// Ours, unless forgotten.
    NoxWeak<Nox3DBagRep> _root;
    State _state = State::Docked;
    NoxWeak<NoxVizViewer> _viewer;
    NoxHandle<Nox3DViewpoint> _ownViewpoint;
    NoxWeak<Nox3DViewpoint> _mainViewpoint;
    Cookies _cookies;
    int _savedMostVisiblePlane = 0;
    bool _mostVisiblePlane = false;
    ManipulationClass _manipulationClass = ManipulationClass::None;
    NoxMathVector _dragDirection{1, 0, 0};
    bool _labelsDirty = true;
    bool _screenPlane = false;
    bool _dockedDrag = false;
    bool _shiftDown = false;
    bool _controlDown = false;
    bool _lockOrientation = false;
    bool _useLocalAxis = false;
    bool _dropMarkerShown = false;
    int _savedScreenPlane = 0;
    NoxOwnedRep<Nox3DCustomRep> _dropMarker;
    float _dockedDragDistance = 0;
    NoxMathTransformation _dockedTransformation;
    NoxMathAxis _lockedOrientation;
    int _deviceType = 0;
    int _activatedHandleGroup = 0;
    NoxMathAxis _dragPreviewAxis;
    int _snapType = 0;
    NoxHandle<NoxPathElement> _dragPreviewPath;
    NoxMathAxis _localAxis;
    NoxMathVector _pickDirection{1, 0, 0};
    Colors _colors;
    std::array<NoxWeak<NoxRep>, kPartCount> _parts;
    int _privilegedPlane = 0;
    bool _mainPlaneShown = true;
    NoxMathAxis _axisBeforeScreenPlane;
    int _look = 2;
    bool _localNaming = false;
    std::array<std::string, 3> _labelNames{"x", "y", "z"};
    /// Whether the labels are pictures, as they are while placed.
    bool _labelPictures = false;
    float _primitiveScale = 1;
    int _preHighlightedParameter = 0;
    std::array<double, 6> _steps{};
};
