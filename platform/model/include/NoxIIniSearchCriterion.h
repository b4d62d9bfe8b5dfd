#pragma once

#include "NoxBaseUnknown.h"
#include "NoxIniSearchEnumeration.h"
#include "NoxUnicodeString.h"

class NoxIType;

NOX_DECLARE_INTERFACE(NoxIIniSearchCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchCombinationCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchAndCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchOrCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchExceptCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchNameCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchGraphNameCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchTypeCriterion);

/// What a search asks of each object. The interfaces derived from this one set a criterion of their kind.
class NOX_API NoxIIniSearchCriterion : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIIniSearchCriterion, NoxBaseUnknown);

    using Comparison = NoxIniSearchEnumeration::Comparison;

    /// The criterion as a query in the user's language, and in the form that is the same in every language.
    virtual HRESULT GetNLSQuery(NoxUnicodeString& query) = 0;
    virtual HRESULT GetTransFormatQuery(NoxUnicodeString& query) = 0;

    /// S_OK or E_FAIL.
    virtual HRESULT IsObjectMatching(const NoxBaseUnknown_var& object) = 0;
};

class NOX_API NoxIIniSearchCombinationCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchCombinationCriterion, NoxIIniSearchCriterion);

    /// A failure leaves the combination without operands.
    virtual HRESULT SetParameters(NoxIIniSearchCriterion* left, NoxIIniSearchCriterion* right) = 0;
};

class NOX_API NoxIIniSearchAndCriterion : public virtual NoxIIniSearchCombinationCriterion {
    NOX_INTERFACE(NoxIIniSearchAndCriterion, NoxIIniSearchCombinationCriterion);
};

class NOX_API NoxIIniSearchOrCriterion : public virtual NoxIIniSearchCombinationCriterion {
    NOX_INTERFACE(NoxIIniSearchOrCriterion, NoxIIniSearchCombinationCriterion);
};

class NOX_API NoxIIniSearchExceptCriterion : public virtual NoxIIniSearchCombinationCriterion {
    NOX_INTERFACE(NoxIIniSearchExceptCriterion, NoxIIniSearchCombinationCriterion);
};

/// What the two criteria on names share. They take "=" and "!=" only.
class NOX_API NoxSearchPatternParameters {
public:
    virtual HRESULT SetParameters(const NoxUnicodeString& pattern, bool caseSensitivity,
                                  NoxIniSearchEnumeration::Comparison comparison) = 0;
    virtual HRESULT SetParameters(const NoxUnicodeString& pattern, bool caseSensitivity, bool codeSensitivity,
                                  NoxIniSearchEnumeration::Comparison comparison) = 0;

protected:
    ~NoxSearchPatternParameters() = default;
};

class NOX_API NoxIIniSearchNameCriterion : public virtual NoxIIniSearchCriterion,
                                           public virtual NoxSearchPatternParameters {
    NOX_INTERFACE(NoxIIniSearchNameCriterion, NoxIIniSearchCriterion);
};

class NOX_API NoxIIniSearchGraphNameCriterion : public virtual NoxIIniSearchCriterion,
                                                public virtual NoxSearchPatternParameters {
    NOX_INTERFACE(NoxIIniSearchGraphNameCriterion, NoxIIniSearchCriterion);
};

/// Each call adds a type to those searched ("=") or to those excluded ("!="). `workbench` is an internal name, or
/// empty.
class NOX_API NoxIIniSearchTypeCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchTypeCriterion, NoxIIniSearchCriterion);

    virtual HRESULT SetParameters(const NoxUnicodeString& typeInternalName, Comparison comparison,
                                  const NoxUnicodeString& workbench) = 0;
    virtual HRESULT SetParameters(const NoxIType* type, Comparison comparison, const NoxUnicodeString& workbench) = 0;
};
