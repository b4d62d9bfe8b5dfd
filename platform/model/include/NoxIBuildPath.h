#pragma once

#include "NoxBaseUnknown.h"

class NoxPathElement;

NOX_DECLARE_INTERFACE(NoxIBuildPath);

/// Gives the path of an object that may be shown in several places.
class NOX_API NoxIBuildPath : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIBuildPath, NoxBaseUnknown);

    /// A new path down to this object, through the instances that `context` goes through; null when there is none.
    virtual NoxHandle<NoxPathElement> BuildPath(const NoxPathElement& context) = 0;
};
