#pragma once

#include "NoxBaseUnknown.h"

enum class NoxRemoveMode { IfRemovable = 0, Forced = 1 };

NOX_DECLARE_INTERFACE(LifeCycleObject);

/// An object that is taken out of the session on request, whoever still holds it.
class NOX_API LifeCycleObject : public virtual NoxBaseUnknown {
    NOX_INTERFACE(LifeCycleObject, NoxBaseUnknown);

    /// After S_OK the object answers IsNull. The caller holds a reference for the length of the call.
    virtual HRESULT Remove(NoxRemoveMode mode) = 0;
};
