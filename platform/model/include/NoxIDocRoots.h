#pragma once

#include "NoxBaseUnknown.h"

NOX_DECLARE_INTERFACE(NoxIDocRoots);

/// A document that wants to know which objects its windows show as roots of their trees.
class NOX_API NoxIDocRoots : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIDocRoots, NoxBaseUnknown);

    virtual void AddDocRoot(const NoxBaseUnknown_var& root) = 0;
};
