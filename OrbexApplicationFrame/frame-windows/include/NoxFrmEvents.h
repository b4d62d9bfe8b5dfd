#pragma once

#include "NoxCallbackManager.h"

/// Names the events of the layout that belong to no window.
class NOX_API NoxFrmEvents : public NoxEventSubscriber {
public:
    /// The user has picked a plane. A NoxNotificationWithData carries the address of a NoxMathPlane, which lives only
    /// during the dispatch.
    static const char* PLANE_SELECTED() { return "NoxFrmEventsPLANE_SELECTEDEvt"; }
};
