#pragma once

#include "NoxNotification.h"

// Every event of a compass comes from its one event publisher, and is named by one of these classes. Only the step
// event carries a notification.

/// The compass is dragged, or told to move, while no Select command moves the selection with it.
NOX_NOTIFICATION(NoxGliderAgentBEGIN_MOVEEvt, NoxNotification);
NOX_NOTIFICATION(NoxGliderAgentMOVEEvt, NoxNotification);
NOX_NOTIFICATION(NoxGliderAgentEND_MOVEEvt, NoxNotification);

/// Its position, planes or state have changed. The second always follows the first.
NOX_NOTIFICATION(NoxGliderAgentCOMPASS_MODIFIEDEvt, NoxNotification);
NOX_NOTIFICATION(NoxGliderAgentMAINPLANE_MODIFIEDEvt, NoxNotification);

/// Its last event.
NOX_NOTIFICATION(NoxGliderAgentCOMPASS_DESTROYEDEvt, NoxNotification);

/// Carries a NoxCompassStepModificationNotification.
NOX_NOTIFICATION(NoxGliderAgentCOMPASS_STEP_MODIFIEDEvt, NoxNotification);

/// Its edit panel is asked for, and has closed.
NOX_NOTIFICATION(NoxGliderAgentEDIT_OPENEvt, NoxNotification);
NOX_NOTIFICATION(NoxGliderAgentEDIT_CLOSEEvt, NoxNotification);

/// The most-visible-plane mode was switched.
NOX_NOTIFICATION(NoxGliderAgentMVPM_MODIFIEDEvt, NoxNotification);

/// The pointer came over a part of it, and left.
NOX_NOTIFICATION(NoxGliderPreactivate, NoxNotification);
NOX_NOTIFICATION(NoxGliderEndPreactivate, NoxNotification);

/// It is carried over the model, and previews where it would land.
NOX_NOTIFICATION(NoxGliderBeginDrag, NoxNotification);
NOX_NOTIFICATION(NoxGliderDrag, NoxNotification);
NOX_NOTIFICATION(NoxGliderEndDrag, NoxNotification);

/// Clients may subscribe to it, but nothing publishes it.
NOX_NOTIFICATION(NoxGliderSwapAxis, NoxNotification);

NOX_NOTIFICATION(NoxGliderPrivilegedPlaneChanged, NoxNotification);
NOX_NOTIFICATION(NoxGliderStateChanged, NoxNotification);

/// No event: the drawn compass sends it to its father after a change.
NOX_NOTIFICATION(NoxGliderModify, NoxNotification);

/// The six steps of a compass. Lengths are in millimetres and angles in radians; 0 is no step.
enum class NoxCompassParameterType { TranslationX = 0, TranslationY, TranslationZ, RotationX, RotationY, RotationZ };

/// Make it with `new`: it is freed when the interaction ends.
class NOX_API NoxCompassStepModificationNotification : public NoxNotification {
    NOX_CLASS(NoxCompassStepModificationNotification, NoxNotification);

    NoxCompassStepModificationNotification(NoxCompassParameterType type, double value)
        : NoxNotification(Deletion::OnTransactionEnd), _type(type), _value(value) {}

    /// The type is the one that was set, and may be none of the six.
    HRESULT GetStep(NoxCompassParameterType& type, double& value) const {
        type = _type;
        value = _value;
        return S_OK;
    }

private:
    NoxCompassParameterType _type;
    double _value;
};
