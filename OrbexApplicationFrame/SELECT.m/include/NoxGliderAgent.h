#pragma once

#include "NoxCallbackManager.h"
#include "NoxCommand.h"
#include "NoxHandle.h"
#include "NoxI3DCompass.h"
#include "NoxI3DCompassVisibility.h"
#include "NoxMathTransformation.h"
#include "NoxWeak.h"

class Nox3DMoveAgent;
class Nox3DViewer;
class NoxFrmEditor;
class NoxGliderHandle;
class NoxPathElement;
class NoxSelectMoveAgent;

/// The compass of an editor. It owns the drawn compass, follows the editor's viewers and local axis system, and offers
/// it to the rest of the system through NoxI3DCompass, NoxI3DCompassPilot and NoxI3DCompassVisibility. Every event of
/// the compass is published on it.
///
/// It is live from its construction until Cancel: from then on all but the getters of event names, of the current
/// transformation and of its own flags answer E_FAIL.
class NOX_API NoxGliderAgent : public NoxCommand,
                               public NoxI3DCompass,
                               public NoxI3DCompassPilot,
                               public NoxI3DCompassVisibility {
    NOX_CLASS(NoxGliderAgent, NoxCommand, NoxI3DCompass, NoxI3DCompassPilot, NoxI3DCompassVisibility);

    explicit NoxGliderAgent(NoxCommand* father);
    ~NoxGliderAgent() override;

    /// Publishes its destruction, drops its subscriptions and lets its drawing go.
    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;

    NoxFrmEditor* GetEditor() const;
    /// Follows the editor's local axis system.
    void SetEditor(NoxFrmEditor* editor);
    /// Null once destroyed.
    NoxGliderHandle* GetGlider() const { return _handle.get(); }
    /// Follows that viewer, when live.
    void SetViewer(Nox3DViewer* viewer);
    /// The absolute axis, the XY plane, docked, no device constraint and no local axis.
    void ResetCompass();

    /// What moves the selection with the compass. It is not counted, and unlinks itself with null. Linking one also
    /// gives the constraint look its colour.
    NoxSelectMoveAgent* GetSelectMoveAgent() const { return _selectMoveAgent; }
    void SetSelectMoveAgent(NoxSelectMoveAgent* agent);

    /// Whether it goes onto the axis of each movable object that is selected.
    bool IsAutoSnap() const { return _autoSnap; }
    void SetAutoSnapState(bool on) { _autoSnap = on; }
    HRESULT GetAutoSnapState(int* on);
    HRESULT SetAutoSnapState(int* on);

    /// While it is not alive, drags and Move are to do nothing.
    bool IsAlive() const { return _alive; }
    void SetAliveMode(bool alive) { _alive = alive; }

    /// Whether Shift is held in a drag of a bounding box.
    void SetBoxShiftState(bool down) { _boxShift = down; }

    /// Carry the drawn compass along in a move that something else drives. Each is given the total since the begin.
    virtual void BeginMoveHandle(const NoxMathTransformation& total);
    virtual void MoveHandle(const NoxMathTransformation& total);
    virtual void EndMoveHandle(const NoxMathTransformation& total);

    HRESULT GetPreactivateEvent(const char** name) { return nox::GiveEventName<NoxGliderPreactivate>(name); }
    HRESULT GetEndPreactivateEvent(const char** name) { return nox::GiveEventName<NoxGliderEndPreactivate>(name); }

    // NoxI3DCompass, and NoxI3DCompassVisibility for Show, Hide and GetVisibility.
    HRESULT GetState(NoxCompassState* state) override;
    HRESULT SetState(const NoxCompassState* state) override;
    HRESULT GetPosition(NoxMathAxis* position) override;
    HRESULT SetPosition(const NoxMathAxis* position) override;
    HRESULT Show() override;
    HRESULT Hide() override;
    HRESULT GetVisibility(bool* visible) override;
    HRESULT SetLook(const NoxCompassLook* look) override;
    HRESULT GetLook(NoxCompassLook* look) override;
    HRESULT GetEventPublisher(NoxBaseUnknown** publisher) override;
    HRESULT GetCurrentTransformation(NoxMathTransformation** total) override;
    HRESULT GetShiftModifierState(bool* down) override;
    HRESULT GetControlModifierState(bool* down) override;
    HRESULT GetTransformationType(NoxCompassTransformationType* type) override;
    HRESULT GetDragPreviewPosition(NoxPathElement** path, NoxMathAxis** axis) override;
    HRESULT GetMainPlane(NoxMathPlane* plane) override;
    HRESULT SetMainPlane(int* plane) override;
    HRESULT ShowMainPlane() override;
    HRESULT HideMainPlane() override;
    HRESULT GetPrivilegedPlane(int* plane) override;
    HRESULT SetPrivilegedPlane(int* plane) override;
    HRESULT Edit() override;
    HRESULT SetMostViewPlaneState(bool* on) override;
    HRESULT GetMostViewPlaneState(bool* on) override;

    // NoxI3DCompassPilot.
    HRESULT Move(NoxMathTransformation* transformation) override;
    /// E_FAIL while no select-move agent is linked.
    HRESULT GetManipulatedElementCount(int* count) override;
    HRESULT SetCompassPanelClosed() override;
    HRESULT GetShiftStateForBoxOrCompass(bool* down) override;
    HRESULT AllowLateManipulation(bool* allowed) override;
    HRESULT GetLateManipulationState(bool* allowed) override;
    HRESULT GetDeviceType(int* type) override;
    HRESULT SetDeviceManipulationMode(int mode, NoxMathAxis* axis) override;
    /// A type that is none of the six is kept as the first, and published as it came.
    HRESULT SetStepValue(ParameterType type, double value) override;
    /// A type that is none of the six leaves the value, with S_OK.
    HRESULT GetStepValue(ParameterType type, double& value) override;
    HRESULT SetPanelUpdatedWithCompass(bool updated) override;
    /// Reads the six steps from the settings again, unless a record is captured or replayed.
    HRESULT GetPanelUpdatedWithCompass(bool& updated) override;
    HRESULT PreHighlightAxis(ParameterType type) override;

protected:
    /// The axis of a move agent; the identity axis without one.
    static NoxMathAxis GetAgentAxis(Nox3DMoveAgent* agent);
    /// Whether any in-place site along the path contributed.
    static bool GetModelTransformation(const NoxPathElement& path, NoxMathTransformation& transformation);

    bool IsLive() const { return !_destroyed && _handle; }

private:
    void CreateGlider();
    void FollowLayout();
    void ShowAtStart();
    /// The display header, marked or not, then the drawing.
    HRESULT ShowHandle(bool show);
    void DestroyHandle();
    bool ConcernsOwnEditor() const;

    void GliderModify();

    // Drags of the compass's handles: each moves the selection, or publishes the move events, and the compass.
    void GliderBeginManipulate(NoxCommand* sender, NoxNotification* notification);
    void GliderManipulate(NoxCommand* sender, NoxNotification* notification);
    void GliderEndManipulate(NoxCommand* sender, NoxNotification* notification);
    /// Lets the workbench's sniffer replace the step, and says whether it takes the drag over.
    void SniffStep(NoxCommand* sender, NoxNotification* notification);
    /// The first step of a move: the selection's and the compass's begin.
    void OpenMove();
    void StepMove();
    /// Ends the move of the selection, or publishes its end, before the compass ends its own move, or after it.
    void CloseMove(bool endsBeforeCompass);
    /// The sniffer of the current workbench, bound to its name followed by "_Move".
    void UpdateCompassSniffer();

    // The contextual menu and the edit panel.
    void GliderContextMenu(NoxCommand* sender, NoxNotification* notification);
    void GliderEdit();
    void CtxMenuLockOrientation();
    void CtxMenuScreenPlane();
    void CtxMenuUseLocalAxis();
    void CtxMenuSwapPlane(int plane);
    void CtxMenuMostViewPlane();
    void CtxMenuAutoSnap();
    void ViewerActivatedCB(const NoxEvent& event);
    void MainViewpointChangedCB(const NoxEvent& event);
    void ViewerShowCB();
    void ViewerNoShowCB();
    void WindowDeactivatedCB();
    void CurrentLocalAxisSystemChangedCB();

    NoxWeak<NoxGliderHandle> _handle;
    NoxMathTransformation _currentTransformation;
    bool _firstStepPending = true;
    bool _alive = true;
    NoxSelectMoveAgent* _selectMoveAgent = nullptr;
    NoxWeak<NoxFrmEditor> _editor;
    bool _editPanelOpen = false;
    bool _autoSnap = false;
    bool _snifferHandled = false;
    NoxHandle<NoxI3DCompassSniff> _sniffer;
    bool _rememberedVisibility = false;
    bool _boxShift = false;
    bool _lateManipulation = false;
    bool _destroyed = false;
    bool _panelUpdatedWithCompass = true;
    /// On the layout and the editor, and on the viewer whose main viewpoint it follows.
    NoxEventSubscriber _layoutSubscriptions;
    NoxCallback _editorSubscription = 0;
    NoxCallback _mainViewpointSubscription = 0;
    NoxWeak<NoxBaseUnknown> _followedViewer;
    std::vector<NoxRouteId> _routes;
};

/// Makes the compass of an editor. Only 3D windows ask for one.
class NOX_API NoxGliderFactory {
public:
    NoxGliderFactory() = delete;

    /// Nothing happens without an editor or when it has a compass already.
    static void Create(NoxFrmEditor* editor);
    /// For the current editor.
    static void Create();
};
