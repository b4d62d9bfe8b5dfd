#pragma once

#include "NoxBaseUnknown.h"

// Two interfaces of the hide/show module that other libraries name by their published identifiers. They have no
// operation of their own, and nothing here implements them.

NOX_DECLARE_INTERFACE(NoxINiShowNiNoshow, "8A0FA904-2B64-0000-0280-030AE4000000");

class NOX_API NoxINiShowNiNoshow : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxINiShowNiNoshow, NoxBaseUnknown);
};

NOX_DECLARE_INTERFACE(NoxIVue, "828E0C41-8110-0000-0280-030B5A000000");

class NOX_API NoxIVue : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIVue, NoxBaseUnknown);
};
