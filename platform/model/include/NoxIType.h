#pragma once

#include "NoxBaseUnknown.h"
#include "NoxList.h"
#include "NoxUnicodeString.h"

NOX_DECLARE_INTERFACE(NoxIType);
NOX_DECLARE_INTERFACE(NoxIEnumereType);

using NoxListValNoxIType_var = NoxList<NoxIType_var>;

/// A knowledge type: what an object or a value is to the user, whichever class implements it.
class NOX_API NoxIType : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIType, NoxBaseUnknown);

    /// The same in every language.
    virtual const NoxUnicodeString& Name() const = 0;
    virtual const NoxUnicodeString& NLSName() const = 0;

    /// True for `type` itself and for its descendants; false for null.
    virtual bool IsASortOf(const NoxIType_var& type) const = 0;
};

/// A type with a fixed list of values. Both operations replace the list's contents, with the values at equal positions.
class NOX_API NoxIEnumereType : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIEnumereType, NoxBaseUnknown);

    virtual HRESULT GetValues(NoxListValNoxUnicodeString& values) const = 0;
    virtual HRESULT GetNLSValues(NoxListValNoxUnicodeString& values) const = 0;
};
