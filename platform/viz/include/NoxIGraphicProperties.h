#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(NoxIGraphicProperties);

/// The older access to the global graphic properties of an object, from before NoxIVisProperties.
class NOX_API NoxIGraphicProperties : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIGraphicProperties, NoxBaseUnknown);

    static constexpr int kHidden = 0;
    static constexpr int kShown = 1;

    /// kShown or kHidden; 2 and more mean that the object gives no answer.
    virtual int GetShow() = 0;

    /// 0 when the object cannot be picked.
    virtual int GetPick() { return 1; }
};
