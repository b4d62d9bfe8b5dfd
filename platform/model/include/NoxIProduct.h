#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(NoxIProduct);

/// Marks a component of an assembly, so that a pick can prefer it to the geometry inside.
class NOX_API NoxIProduct : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIProduct, NoxBaseUnknown);
};
