#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(NoxIDynamicAttributes);

/// Marks an object to which the user can add attributes that its type lacks. Its own NoxIAttributesDescription lists
/// them.
class NOX_API NoxIDynamicAttributes : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIDynamicAttributes, NoxBaseUnknown);
};
