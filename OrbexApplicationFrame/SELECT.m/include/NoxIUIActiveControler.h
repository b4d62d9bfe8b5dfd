#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(NoxIUIActiveControler);

/// A UI-active object that stands for another one. The search for what to move, from a selected leaf upwards, stops at
/// that other object.
class NOX_API NoxIUIActiveControler : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIUIActiveControler, NoxBaseUnknown);

    virtual void SetActiveObject(NoxBaseUnknown* object) = 0;

    /// Borrowed; may be null.
    virtual NoxBaseUnknown* GetActiveObject() = 0;
};
