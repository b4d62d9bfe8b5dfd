#pragma once

#include "NoxBaseUnknown.h"

#include <vector>

class NoxPathElement;

NOX_DECLARE_INTERFACE(NoxISelectionSetsFactory);

/// The named selection sets of a document, groups of objects that the user stored in it. A set answers NoxIAlias with
/// its name.
class NOX_API NoxISelectionSetsFactory : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxISelectionSetsFactory, NoxBaseUnknown);

    /// The sets that hold the leaf of `path`, in the document's order. E_FAIL when the document cannot tell.
    virtual HRESULT ListSetsContaining(const NoxPathElement& path, std::vector<NoxBaseUnknown_var>& sets) = 0;
};
