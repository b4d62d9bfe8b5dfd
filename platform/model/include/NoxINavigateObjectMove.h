#pragma once

#include "NoxBaseUnknown.h"
#include "NoxList.h"
#include "NoxUnicodeString.h"

NOX_DECLARE_INTERFACE(NoxINavigateObjectMove);

/// A father whose children the user may put in another order. `children` is their present order, and positions count
/// from 1. A change reorders that list in place, refreshes the trees that show the father and records its own undo.
class NOX_API NoxINavigateObjectMove : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxINavigateObjectMove, NoxBaseUnknown);

    /// E_FAIL refuses the move, and `reason` then tells the user why.
    virtual HRESULT CheckMove(int from, int to, const NoxListValNoxBaseUnknown_var& children,
                              NoxUnicodeString& reason) = 0;

    /// S_FALSE when the move broke off, and left changes that have to be undone.
    virtual HRESULT Move(int from, int to, NoxListValNoxBaseUnknown_var& children) = 0;

    /// The names that Sort accepts, such as "ascending sort" and "descending sort".
    virtual NoxListValNoxUnicodeString GetSortNames() = 0;
    virtual HRESULT Sort(const NoxUnicodeString& name, NoxListValNoxBaseUnknown_var& children) = 0;
};
