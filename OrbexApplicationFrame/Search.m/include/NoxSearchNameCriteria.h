#pragma once

#include "NoxIType.h"
#include "NoxList.h"
#include "NoxSearchCriteria.h"
#include "NoxSearchPattern.h"

/// Matches names with a pattern. "*" alone selects every object, named or not, with "!=" too. Any other pattern selects
/// no object that lacks a name.
class NOX_API NoxSearchNameCriteriaBase : public NoxSearchCriteria, public virtual NoxSearchPatternParameters {
    NOX_CLASS(NoxSearchNameCriteriaBase, NoxSearchCriteria);

    HRESULT SetParameters(const NoxUnicodeString& pattern, bool caseSensitivity, Comparison comparison) override;
    HRESULT SetParameters(const NoxUnicodeString& pattern, bool caseSensitivity, bool codeSensitivity,
                          Comparison comparison) override;

protected:
    /// Selects every object.
    NoxSearchNameCriteriaBase();
    NoxSearchNameCriteriaBase(const NoxUnicodeString& pattern, bool caseSensitivity, bool codeSensitivity,
                              Comparison comparison);

    HRESULT Init(const NoxUnicodeString& pattern, Comparison comparison);
    bool Matches(const NoxUnicodeString& name) const { return _pattern.Matches(name); }

    HRESULT WriteQuery(Reading reading, NoxUnicodeString& query) override;
    void TraceFields() const override;

    bool _okForAnyObject = true;
    bool _operatorDifferent = false;
    bool _graphCriteria = false;
    bool _caseSensitivity = false;
    bool _codeSensitivity = false;
    NoxUnicodeString _Name;

private:
    NoxSearchPattern _pattern{_Name};
    NoxSearchLifeTrace _trace{this};
};

/// Goes by the name under which search knows an object.
class NOX_API NoxSearchNameCriteria : public NoxSearchNameCriteriaBase, public NoxIIniSearchNameCriterion {
    NOX_CLASS(NoxSearchNameCriteria, NoxSearchNameCriteriaBase, NoxIIniSearchNameCriterion);

    NoxSearchNameCriteria();
    NoxSearchNameCriteria(const NoxUnicodeString& pattern, bool caseSensitivity, bool codeSensitivity,
                          Comparison comparison);

    /// The text loses its quotes first, so a quoted "*" is still a wildcard. `criterion` must be null.
    static HRESULT CreateCriteria(const NoxUnicodeString& text, bool caseSensitivity, bool codeSensitivity,
                                  Comparison comparison, NoxHandle<NoxSearchCriteria>& criterion);

    /// A parameter's own name, else the alias, else the name in graph. A parameter prefers the last to its alias.
    static HRESULT GetObjectName(const NoxBaseUnknown_var& object, NoxUnicodeString& name);
    static HRESULT GetAliasObjectName(const NoxBaseUnknown_var& object, NoxUnicodeString& name);

    virtual NoxUnicodeString GetParameterName() const { return _Name; }

protected:
    bool Selects(NoxBaseUnknown& object) override;

private:
    static void FindLiteralType();

    /// Null until the first name criterion is made.
    static NoxIType_var _LiteralType;

    NoxSearchLifeTrace _trace{this};
};

/// Goes by the name that the tree gives an object.
class NOX_API NoxSearchGraphNameCriteria : public NoxSearchNameCriteriaBase, public NoxIIniSearchGraphNameCriterion {
    NOX_CLASS(NoxSearchGraphNameCriteria, NoxSearchNameCriteriaBase, NoxIIniSearchGraphNameCriterion);

    NoxSearchGraphNameCriteria();
    NoxSearchGraphNameCriteria(const NoxUnicodeString& pattern, bool caseSensitivity, bool codeSensitivity,
                               Comparison comparison);

    static HRESULT CreateCriteria(const NoxUnicodeString& text, bool caseSensitivity, bool codeSensitivity,
                                  Comparison comparison, NoxHandle<NoxSearchCriteria>& criterion);

    /// Appends what GetObjectName gives.
    static HRESULT GetObjectGraphNames(const NoxBaseUnknown_var& object, NoxListValNoxUnicodeString& names);
    /// The first of the object's identifiers.
    static HRESULT GetObjectName(const NoxBaseUnknown_var& object, NoxUnicodeString& name);

protected:
    bool Selects(NoxBaseUnknown& object) override;

private:
    NoxSearchLifeTrace _trace{this};
};
