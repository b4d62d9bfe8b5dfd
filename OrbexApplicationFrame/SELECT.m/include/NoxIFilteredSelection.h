#pragma once

#include "NoxBaseUnknown.h"

class NoxUnicodeString;

NOX_DECLARE_INTERFACE(NoxIFilteredSelection);

/// The type filter of a workshop, bound to its name + "_selection". A NoxTypeFilterCheckHeader switches it; while that
/// is checked, picks prefer products and go through the same object's NoxICustomFilteredSelection, if it has one.
class NOX_API NoxIFilteredSelection : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIFilteredSelection, NoxBaseUnknown);

    /// The interface that objects must answer to be picked. IID_IUnknown lets all of them through.
    virtual HRESULT SetTypeFilter(const IID* type) = 0;
    virtual HRESULT GetTypeFilter(IID* type) = 0;

    virtual HRESULT SetQueryFilter(const NoxUnicodeString& query) = 0;
    virtual HRESULT GetQueryFilter(NoxUnicodeString& query) = 0;
};
