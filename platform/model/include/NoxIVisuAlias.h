#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

NOX_DECLARE_INTERFACE(NoxIVisuAlias);

/// The caption of one candidate among several that lie under the pointer.
class NOX_API NoxIVisuAlias : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIVisuAlias, NoxBaseUnknown);

    virtual void SetAlias(const NoxUnicodeString& alias) = 0;

    /// Gives the object back the name that it had before SetAlias.
    virtual void SetOriginalName() = 0;

    virtual NoxUnicodeString GetAlias(int rank, int count) = 0;
};
