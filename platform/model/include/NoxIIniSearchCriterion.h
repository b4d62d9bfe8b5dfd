#pragma once

#include "NoxBaseUnknown.h"
#include "NoxIniSearchEnumeration.h"
#include "NoxList.h"
#include "NoxString.h"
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
NOX_DECLARE_INTERFACE(NoxIIniSearchColorCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchDashedCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchLayerCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchSymbolCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchWeightCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchSVisibilityCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchVisibilityCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchBooleanCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchIntegerCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchRealCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchListingCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchDimensionCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchStringCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchUserCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchSelectionSetCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchTopologyCriterion);
NOX_DECLARE_INTERFACE(NoxIIniSearchQ7ModelCriterion);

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

/// Colours are given as R, G and B, 0 to 255; a criterion on 256 takes any colour. "=" and "!=" only.
class NOX_API NoxIIniSearchColorCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchColorCriterion, NoxIIniSearchCriterion);

    virtual HRESULT SetParameters(unsigned red, unsigned green, unsigned blue, Comparison comparison,
                                  NoxUnicodeString name) = 0;
    /// On success `rgb` is a new array of R, G and B, which the caller frees with free(); on failure it is null.
    virtual HRESULT FindRGBColorCodeFromObject(const NoxBaseUnknown_var& object, unsigned int*& rgb) = 0;
    /// The name of the first colour of the colour list that has these three components.
    virtual HRESULT FindColorNameFromRGBColorCode(const unsigned int* rgb, NoxUnicodeString& name) = 0;
};

/// Line types 1 to 63, by number or by the name of one of the first seven. "=" and "!=" only.
class NOX_API NoxIIniSearchDashedCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchDashedCriterion, NoxIIniSearchCriterion);

    virtual HRESULT SetParameters(unsigned int index, Comparison comparison) = 0;
    virtual HRESULT SetParameters(const NoxUnicodeString& text, Comparison comparison) = 0;
};

/// A layer number, the none layer by its title, or "*" for every layer; all six comparisons.
class NOX_API NoxIIniSearchLayerCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchLayerCriterion, NoxIIniSearchCriterion);

    virtual HRESULT SetParameters(const NoxUnicodeString& text, Comparison comparison) = 0;
};

/// Point symbols 1 to 9, by number or by name. "=" and "!=" only.
class NOX_API NoxIIniSearchSymbolCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchSymbolCriterion, NoxIIniSearchCriterion);

    virtual HRESULT SetParameters(unsigned int index, Comparison comparison) = 0;
    virtual HRESULT SetParameters(const NoxUnicodeString& text, Comparison comparison) = 0;
};

/// A line width as a width index or in millimetres; all six comparisons.
class NOX_API NoxIIniSearchWeightCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchWeightCriterion, NoxIIniSearchCriterion);

    virtual HRESULT SetParameters(int index, Comparison comparison) = 0;
    virtual HRESULT SetParameters(float millimetres, Comparison comparison) = 0;
    virtual HRESULT SetParameters(const NoxUnicodeString& text, Comparison comparison) = 0;
};

/// Shown and Invisible also look at the fathers that the walk met: what lies below a hidden object is not shown.
class NOX_API NoxIIniSearchSVisibilityCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchSVisibilityCriterion, NoxIIniSearchCriterion);

    enum NoxApfSearchSVisibilityAttribut { Visible = 0, Hidden = 1, Shown = 2, Invisible = 3 };

    virtual HRESULT SetParameters(NoxApfSearchSVisibilityAttribut state, Comparison comparison) = 0;
    virtual HRESULT SetParameters(const NoxUnicodeString& text, Comparison comparison) = 0;
};

/// The object's own show state alone.
class NOX_API NoxIIniSearchVisibilityCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchVisibilityCriterion, NoxIIniSearchCriterion);

    enum ShowAttribut { Visible = 0, Hidden = 1 };

    virtual HRESULT SetParameters(ShowAttribut state, Comparison comparison) = 0;
    virtual HRESULT SetParameters(const NoxUnicodeString& text, Comparison comparison) = 0;
};

// The criteria on one attribute of a knowledge object. The attribute goes by its internal name; an empty localized
// name is taken from the first object that has the attribute, and until then there is no localized text.

/// "=" and "!=" only.
class NOX_API NoxIIniSearchBooleanCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchBooleanCriterion, NoxIIniSearchCriterion);

    virtual HRESULT SetParameters(const NoxUnicodeString& internalName, unsigned char value, Comparison comparison,
                                  NoxUnicodeString nlsName) = 0;
};

/// What the integer and the real criteria share. A range, bounds included, takes "=" and "!=" only; a single value
/// takes every comparison.
template <class Number>
class NoxSearchNumberParameters {
public:
    virtual HRESULT SetParameters(const NoxUnicodeString& internalName, Number lower, Number upper,
                                  NoxIniSearchEnumeration::Comparison comparison, NoxUnicodeString nlsName) = 0;
    virtual HRESULT SetParameters(const NoxUnicodeString& internalName, Number value,
                                  NoxIniSearchEnumeration::Comparison comparison, NoxUnicodeString nlsName) = 0;

protected:
    ~NoxSearchNumberParameters() = default;
};

/// Needs an internal name.
class NOX_API NoxIIniSearchIntegerCriterion : public virtual NoxIIniSearchCriterion,
                                              public virtual NoxSearchNumberParameters<int> {
    NOX_INTERFACE(NoxIIniSearchIntegerCriterion, NoxIIniSearchCriterion);
};

/// Compares exactly.
class NOX_API NoxIIniSearchRealCriterion : public virtual NoxIIniSearchCriterion,
                                           public virtual NoxSearchNumberParameters<double> {
    NOX_INTERFACE(NoxIIniSearchRealCriterion, NoxIIniSearchCriterion);
};

/// An enumerated value, compared by its internal text. "=" and "!=" only.
class NOX_API NoxIIniSearchListingCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchListingCriterion, NoxIIniSearchCriterion);

    virtual HRESULT SetParameters(const NoxUnicodeString& internalName, const NoxUnicodeString& internalValue,
                                  Comparison comparison, NoxUnicodeString nlsName, NoxUnicodeString nlsValue) = 0;
};

/// A magnitude, given as a number and its unit written together ("10mm"). A range takes "=" and "!=" only.
class NOX_API NoxIIniSearchDimensionCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchDimensionCriterion, NoxIIniSearchCriterion);

    virtual HRESULT SetParameters(const NoxUnicodeString& internalName, const NoxUnicodeString& lower,
                                  const NoxUnicodeString& upper, Comparison comparison, NoxUnicodeString nlsName) = 0;
    virtual HRESULT SetParameters(const NoxUnicodeString& internalName, const NoxUnicodeString& value,
                                  Comparison comparison, NoxUnicodeString nlsName) = 0;
};

/// A text matched with a pattern, with or without case. "=" and "!=" only; "*" alone selects every object.
class NOX_API NoxIIniSearchStringCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchStringCriterion, NoxIIniSearchCriterion);

    virtual HRESULT SetParameters(const NoxUnicodeString& internalName, const NoxUnicodeString& value,
                                  unsigned char caseSensitivity, Comparison comparison, NoxUnicodeString nlsName) = 0;
};

/// An attribute that no type declares, by its name. The value is read as the first object that has it requires.
class NOX_API NoxIIniSearchUserCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchUserCriterion, NoxIIniSearchCriterion);

    virtual HRESULT SetParameters(const NoxUnicodeString& name, const NoxUnicodeString& value,
                                  Comparison comparison) = 0;
};

/// The objects of the selection sets whose names match a pattern. "=" and "!=" only.
class NOX_API NoxIIniSearchSelectionSetCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchSelectionSetCriterion, NoxIIniSearchCriterion);

    /// Refuses an empty name.
    virtual HRESULT SetParameters(const NoxUnicodeString& setName, unsigned char caseSensitivity,
                                  Comparison comparison) = 0;
};

/// The topological cells of one kind, by the alias of that kind ("VmxFace", "VmxEdge", "VmxPoint", or "VmxTopology" for
/// every cell). "=" and "!=" only; the localized name is the one that the localized text shows.
class NOX_API NoxIIniSearchTopologyCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchTopologyCriterion, NoxIIniSearchCriterion);

    virtual HRESULT SetParameters(const NoxString& alias, Comparison comparison, NoxUnicodeString nlsName) = 0;
};

/// The objects of previous-generation models, by the names of their implementation classes. "=" and "!=" only; the
/// name is the one that both texts show.
class NOX_API NoxIIniSearchQ7ModelCriterion : public virtual NoxIIniSearchCriterion {
    NOX_INTERFACE(NoxIIniSearchQ7ModelCriterion, NoxIIniSearchCriterion);

    virtual HRESULT SetParameters(const NoxListValNoxUnicodeString& names, Comparison comparison,
                                  NoxUnicodeString nlsName) = 0;
};
