#pragma once

#include "NoxBaseUnknown.h"
#include "NoxUnicodeString.h"

class NoxIIniSearchContext;
class NoxIIniSearchCriterion;

NOX_DECLARE_INTERFACE(NoxIIniSearchServices);

/// The query language without a search: for libraries that build queries or show them.
class NOX_API NoxIIniSearchServices : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIIniSearchServices, NoxBaseUnknown);

    /// The tree of a query in either form; with `notify`, the user is told why a query does not read. `criterion`
    /// must be null, and receives a new reference.
    virtual HRESULT DecodeStringToCriterion(const NoxUnicodeString& text, bool notify,
                                            NoxIIniSearchCriterion*& criterion) = 0;
    /// Splits a text into its query and its scope, whose context it makes (the default one when there is no scope).
    /// `context` must be null, and receives a new reference.
    virtual HRESULT GetQueryAndContextFromString(const NoxUnicodeString& text, NoxUnicodeString& query,
                                                 NoxIIniSearchContext*& context, bool transFormat) = 0;
    /// The value as a text that a query reads back as that one literal, with its "*" quoted. A name query takes the
    /// quotes off its value, so there a "*" still stands for any text.
    virtual HRESULT CorrectString(const NoxUnicodeString& value, NoxUnicodeString& result) = 0;
    /// Cuts the number (real, or integer) that starts a text from what follows it: S_OK when something follows, S_FALSE
    /// when nothing does, E_FAIL for an empty text or a separator too many.
    virtual HRESULT TestNumValidity(const NoxUnicodeString& text, bool real, NoxUnicodeString& number,
                                    NoxUnicodeString& rest) = 0;
    /// S_OK when the text is such a number and nothing else.
    virtual HRESULT TestNumValidity(const NoxUnicodeString& text, bool real) = 0;
    virtual HRESULT ConvertFromTransFormatToNLS(const NoxUnicodeString& query, NoxUnicodeString& result) = 0;
    virtual HRESULT ConvertFromNLSToTransFormat(const NoxUnicodeString& query, NoxUnicodeString& result) = 0;
    virtual HRESULT GetWildCardCharacter(NoxUnicodeChar& character) = 0;
};
