#pragma once

#include "NoxISelectionSetsFactory.h"

namespace orbex {

/// The selection sets of a "prt" document: each object keeps the names of the sets that hold it.
class SelectionSets final : public NoxISelectionSetsFactory {
    NOX_CLASS(SelectionSets, NoxBaseUnknown, NoxISelectionSetsFactory);

    HRESULT ListSetsContaining(const NoxPathElement& path, std::vector<NoxBaseUnknown_var>& sets) override;
};

} // namespace orbex
