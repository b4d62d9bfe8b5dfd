#pragma once

#include "NoxIFilteredSelection.h"

/// The base of a workshop's type filter. It keeps no filter: a derived class stores the value, then calls these setters
/// to restart the Select command, which only looks for its filters as it starts.
class NOX_API NoxApfFilteredSelectionAdaptor : public NoxIFilteredSelection {
    NOX_CLASS(NoxApfFilteredSelectionAdaptor, NoxBaseUnknown, NoxIFilteredSelection);

    HRESULT SetTypeFilter(const IID* type) override;
    HRESULT SetQueryFilter(const NoxUnicodeString& query) override;

    /// Both leave their output as it is.
    HRESULT GetTypeFilter(IID*) override { return S_OK; }
    HRESULT GetQueryFilter(NoxUnicodeString&) override { return S_OK; }
};
