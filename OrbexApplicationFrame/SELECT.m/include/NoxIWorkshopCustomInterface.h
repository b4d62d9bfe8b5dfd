#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(NoxIWorkshopCustomInterface);

/// Bound to a workshop's name + "_Custom", it names the interface that chooses what a selection moves.
class NOX_API NoxIWorkshopCustomInterface : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIWorkshopCustomInterface, NoxBaseUnknown);

    /// Receives the standard identifier and may replace it.
    virtual void CustomizeInterface(IID* id) = 0;
};
