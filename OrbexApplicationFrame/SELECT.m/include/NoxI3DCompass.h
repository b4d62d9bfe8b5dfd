#pragma once

#include "NoxBaseUnknown.h"
#include "NoxCompassNotifications.h"
#include "NoxMathFwd.h"

class NoxPathElement;

enum class NoxCompassState {
    Placed = 0, ///< In the model: its moves are those of the selection.
    Docked = 1, ///< In the corner of the viewer: its moves are those of the view.
};

enum class NoxCompassLook {
    Idle = 0,   ///< It has nothing to move.
    Active = 1, ///< It would move the selection.
    Docked = 2,
    Constrained = 3,
};

/// What the grabbed part of the compass does, in the axes of the model.
enum class NoxCompassTransformationType {
    None = 0,
    AlongX = 2,
    AlongY = 3,
    AlongZ = 4,
    InXY = 5,
    InYZ = 6,
    InZX = 7,
    AboutX = 9,
    AboutY = 10,
    AboutZ = 11,
};

namespace nox {

/// The names of the events are the same for every compass.
template <class Event>
HRESULT GiveEventName(const char** name) {
    if (!name) {
        return E_INVALIDARG;
    }
    *name = Event::ClassName();
    return S_OK;
}

} // namespace nox

NOX_DECLARE_INTERFACE(NoxI3DCompass);

/// The compass of an editor (NoxFrmEditor::GetCompass). Once it is destroyed, all but the getters of events and of the
/// current transformation answer E_FAIL.
class NOX_API NoxI3DCompass : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxI3DCompass, NoxBaseUnknown);

    virtual HRESULT GetState(NoxCompassState* state) = 0;
    virtual HRESULT SetState(const NoxCompassState* state) = 0;
    virtual HRESULT GetPosition(NoxMathAxis* position) = 0;
    virtual HRESULT SetPosition(const NoxMathAxis* position) = 0;

    /// S_FALSE when it is so already.
    virtual HRESULT Show() = 0;
    virtual HRESULT Hide() = 0;
    virtual HRESULT GetVisibility(bool* visible) = 0;

    /// A look that does not suit the state is ignored, with S_OK.
    virtual HRESULT SetLook(const NoxCompassLook* look) = 0;
    virtual HRESULT GetLook(NoxCompassLook* look) = 0;

    /// What to subscribe on, for every event. Borrowed.
    virtual HRESULT GetEventPublisher(NoxBaseUnknown** publisher) = 0;

    HRESULT GetBeginMoveEvent(const char** name) { return nox::GiveEventName<NoxGliderAgentBEGIN_MOVEEvt>(name); }
    HRESULT GetMoveEvent(const char** name) { return nox::GiveEventName<NoxGliderAgentMOVEEvt>(name); }
    HRESULT GetEndMoveEvent(const char** name) { return nox::GiveEventName<NoxGliderAgentEND_MOVEEvt>(name); }

    /// The total of the move under way. Borrowed.
    virtual HRESULT GetCurrentTransformation(NoxMathTransformation** total) = 0;
    virtual HRESULT GetShiftModifierState(bool* down) = 0;
    virtual HRESULT GetControlModifierState(bool* down) = 0;
    virtual HRESULT GetTransformationType(NoxCompassTransformationType* type) = 0;

    HRESULT GetBeginDragPreviewEvent(const char** name) { return nox::GiveEventName<NoxGliderBeginDrag>(name); }
    HRESULT GetDragPreviewEvent(const char** name) { return nox::GiveEventName<NoxGliderDrag>(name); }
    HRESULT GetEndDragPreviewEvent(const char** name) { return nox::GiveEventName<NoxGliderEndDrag>(name); }

    /// Where the compass would land. Both are borrowed.
    virtual HRESULT GetDragPreviewPosition(NoxPathElement** path, NoxMathAxis** axis) = 0;

    HRESULT GetMainPlaneModifiedEvent(const char** name) {
        return nox::GiveEventName<NoxGliderAgentMAINPLANE_MODIFIEDEvt>(name);
    }
    virtual HRESULT GetMainPlane(NoxMathPlane* plane) = 0;
    /// 0 is XY, 1 YZ and 2 ZX.
    virtual HRESULT SetMainPlane(int* plane) = 0;
    virtual HRESULT ShowMainPlane() = 0;
    virtual HRESULT HideMainPlane() = 0;

    HRESULT GetPrivilegedPlaneModifiedEvent(const char** name) {
        return nox::GiveEventName<NoxGliderPrivilegedPlaneChanged>(name);
    }
    /// The same plane, but 1 is XY, 2 YZ and 3 ZX.
    virtual HRESULT GetPrivilegedPlane(int* plane) = 0;
    virtual HRESULT SetPrivilegedPlane(int* plane) = 0;

    /// Opens the edit panel.
    virtual HRESULT Edit() = 0;
    HRESULT GetEditOpenEvent(const char** name) { return nox::GiveEventName<NoxGliderAgentEDIT_OPENEvt>(name); }
    HRESULT GetEditCloseEvent(const char** name) { return nox::GiveEventName<NoxGliderAgentEDIT_CLOSEEvt>(name); }

    /// Whether the privileged plane is always the one that faces the user most.
    virtual HRESULT SetMostViewPlaneState(bool* on) = 0;
    virtual HRESULT GetMostViewPlaneState(bool* on) = 0;
    HRESULT GetMostViewPlaneStateModifiedEvent(const char** name) {
        return nox::GiveEventName<NoxGliderAgentMVPM_MODIFIEDEvt>(name);
    }
};

NOX_DECLARE_INTERFACE(NoxI3DCompassPilot);

/// The same compass, for those who drive it.
class NOX_API NoxI3DCompassPilot : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxI3DCompassPilot, NoxBaseUnknown);

    using ParameterType = NoxCompassParameterType;

    HRESULT GetCompassModifiedEvent(const char** name) {
        return nox::GiveEventName<NoxGliderAgentCOMPASS_MODIFIEDEvt>(name);
    }
    HRESULT GetCompassDestroyedEvent(const char** name) {
        return nox::GiveEventName<NoxGliderAgentCOMPASS_DESTROYEDEvt>(name);
    }

    /// A whole move, as if the user had dragged it.
    virtual HRESULT Move(NoxMathTransformation* transformation) = 0;
    virtual HRESULT GetManipulatedElementCount(int* count) = 0;
    virtual HRESULT SetCompassPanelClosed() = 0;
    virtual HRESULT GetShiftStateForBoxOrCompass(bool* down) = 0;
    HRESULT GetCompassSwapAxisEvent(const char** name) { return nox::GiveEventName<NoxGliderSwapAxis>(name); }

    /// With late manipulation, selected objects get their move agents only once the compass has left its dock.
    virtual HRESULT AllowLateManipulation(bool* allowed) = 0;
    virtual HRESULT GetLateManipulationState(bool* allowed) = 0;

    /// For a 3D input device. Mode 0, without an axis, leaves it unconstrained.
    virtual HRESULT GetDeviceType(int* type) = 0;
    virtual HRESULT SetDeviceManipulationMode(int mode, NoxMathAxis* axis) = 0;

    HRESULT GetCompassStepModificationEvent(const char** name) {
        return nox::GiveEventName<NoxGliderAgentCOMPASS_STEP_MODIFIEDEvt>(name);
    }
    virtual HRESULT SetStepValue(ParameterType type, double value) = 0;
    virtual HRESULT GetStepValue(ParameterType type, double& value) = 0;

    virtual HRESULT SetPanelUpdatedWithCompass(bool updated) = 0;
    virtual HRESULT GetPanelUpdatedWithCompass(bool& updated) = 0;
    virtual HRESULT PreHighlightAxis(ParameterType type) = 0;
};

NOX_DECLARE_INTERFACE(NoxI3DCompassSnap);

/// An object that has its say in where a compass lands on it.
class NOX_API NoxI3DCompassSnap : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxI3DCompassSnap, NoxBaseUnknown);

    /// `axis` and `snapKind` come as the compass has worked them out, and are used as they are left.
    virtual HRESULT SnapCompass(const NoxPathElement& path, const NoxMathDirection& pickDirection, NoxMathAxis& axis,
                                int& snapKind) = 0;
};

NOX_DECLARE_INTERFACE(NoxI3DCompassSniff);

/// Bound to a workbench's name + "_Move", it follows every drag of the compass and may alter it.
class NOX_API NoxI3DCompassSniff : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxI3DCompassSniff, NoxBaseUnknown);

    /// The compass is carried over the model. The path is null over empty space; the rest is as in SnapCompass.
    virtual HRESULT BeginDragPreview() = 0;
    virtual HRESULT DragPreview(const NoxPathElement* path, const NoxMathDirection& pickDirection, NoxMathAxis& axis,
                                int& snapKind) = 0;
    virtual HRESULT EndDragPreview() = 0;

    /// One of its handles is dragged. With `replace` set the compass jumps to `compassAxis`; with `handled` set it
    /// leaves the steps of this drag to the workbench.
    virtual HRESULT BeginManipulate(bool* handled) = 0;
    virtual HRESULT Manipulate(const NoxPathElement& path, const NoxMathVector& reference, const NoxMathAxis& snapAxis,
                               NoxCompassTransformationType type, NoxMathAxis& compassAxis, bool* replace,
                               bool* handled) = 0;
    virtual HRESULT EndManipulate() = 0;
};
