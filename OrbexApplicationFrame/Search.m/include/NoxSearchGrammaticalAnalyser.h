#pragma once

#include "NoxBaseUnknown.h"
#include "NoxIniSearchEnumeration.h"
#include "NoxList.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"

#include <vector>

class NoxAttributeInfos;
class NoxSearchContext;
class NoxSearchCriteria;
class NoxSearchType;

/// The kind of an attribute, which decides how a query's value for it is read.
enum class NoxSearchAttributeTypeEnum {
    String = 0,
    CaseSensitiveString = 1,
    Integer = 2,
    Real = 3,
    Boolean = 4,
    Magnitude = 5,
    Enumeration = 6,
};

/// The parser of the query language, which docs/search.md describes. It is never instantiated, and one decoding must
/// not start inside another.
///
/// A query is read in the user's language first, and failing that in the form that is the same in every language.
/// Whatever fails answers null and appends its reasons to `_ErrorsList`.
class NOX_API NoxSearchGrammaticalAnalyser final : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxSearchGrammaticalAnalyser, NoxBaseUnknown);

    using Comparison = NoxIniSearchEnumeration::Comparison;
    using Criteria = NoxHandle<NoxSearchCriteria>;

    // Queries.

    /// With `notify`, one message tells the user what is wrong; without, `_ErrorsList` keeps the last reading's errors.
    static Criteria DecodeStringToCriteria(const NoxUnicodeString& query, bool notify);

    /// The same for a query about types only, in which a bare value does not continue the first keyword.
    static Criteria DecodeTypeStringToCriteria(const NoxUnicodeString& query, bool notify);

    /// Takes the control characters and outer blanks off a query, and checks its parentheses and operators.
    static bool CheckAndPeelString(NoxUnicodeString& query);

    /// Both take either form. E_FAIL leaves `result` alone.
    static HRESULT ConvertFromNLSToTransFormat(const NoxUnicodeString& query, NoxUnicodeString& result);
    static HRESULT ConvertFromTransFormatToNLS(const NoxUnicodeString& query, NoxUnicodeString& result);

    /// Cuts a text at its last separator, and makes the context of the scope that follows, if any. E_FAIL for an
    /// unknown scope. `context` must be null.
    static HRESULT GetQueryAndContextFromString(const NoxUnicodeString& text, NoxUnicodeString& query,
                                                NoxHandle<NoxSearchContext>& context, bool transFormat);

    // Texts. A quoted segment runs from one quote to the next, and two quotes side by side stand for one.

    /// The position of the first or last occurrence outside quoted segments, or -1.
    static int SearchSubString(const NoxUnicodeString& text, const NoxUnicodeString& wanted,
                               NoxUnicodeString::NoxSearchMode mode = NoxUnicodeString::NoxSearchMode::Forward);

    /// A text in which a quote has no partner comes back as it is.
    static NoxUnicodeString RemoveQuotes(const NoxUnicodeString& text);

    /// Whether the number of quotes is even.
    static bool CheckQuote(const NoxUnicodeString& text);

    /// Puts each unquoted occurrence of `special` between quotes.
    static NoxUnicodeString SurroundString(const NoxUnicodeString& text, const NoxUnicodeString& special);

    /// Doubles the first quote only.
    static NoxUnicodeString DoubleQuote(const NoxUnicodeString& text);

    /// Writes a value so that it reads back as one value. Its wildcards stay active.
    static NoxUnicodeString CorrectString(const NoxUnicodeString& value);

    /// For one text; NoxSearchPattern serves many. The platform collates by code point, so `exact` changes nothing.
    static bool WildMatch(const NoxUnicodeString& pattern, const NoxUnicodeString& text);
    static bool Match(const NoxUnicodeString& text, const NoxUnicodeString& pattern, bool caseSensitive,
                      bool exact = false);

    /// S_OK for digits after an optional "-", with `real` also one decimal separator; else E_FAIL.
    static HRESULT TestNumValidity(const NoxUnicodeString& text, bool real);

    /// Cuts such a number, which may be empty, from what follows it: S_OK when something does, S_FALSE when nothing
    /// does, E_FAIL for an empty text or a separator too many.
    static HRESULT TestNumValidity(const NoxUnicodeString& text, bool real, NoxUnicodeString& number,
                                   NoxUnicodeString& rest);

    static NoxUnicodeString EnumOperatorToString(Comparison comparison);

    /// The position in `_OPERATING_SIGNS`, which is the value of the comparison; -1 for another text.
    static int FindOperatingSignIndex(const NoxUnicodeString& sign);

    /// Both are localized at their first call, for good: the separator only if the status bar exists by then.
    static NoxUnicodeChar GetQuote();
    static NoxUnicodeChar GetSeparator();

    /// A text of the catalog "NoxSearch".
    static NoxUnicodeString use_catalog(const NoxString& key, const NoxString& defaultText);

    // Keywords. Both tables are walked by starting at 1 and going on until the index comes back as 0.

    struct prefix {
        NoxUnicodeString transFormatLong;
        NoxUnicodeString transFormatShort;
        NoxUnicodeString nlsLong;
        NoxUnicodeString nlsShort;
        NoxUnicodeString help;
    };

    struct scope {
        int value = 0; ///< A NoxSearchContext::Scope.
        NoxUnicodeString nlsLong;
        NoxUnicodeString nlsShort;
        NoxUnicodeString help;
        NoxUnicodeString transFormatShort = {}; ///< The word of a stored or journaled query.
    };

    /// The indices of the prefix table. A capital keyword asks for a match with case.
    enum PrefixIndex {
        kNone = 1,
        kLast,
        kCommand,
        kFavorite,
        kType,
        kName,
        kCapitalName,
        kNameInGraph,
        kCapitalNameInGraph,
        kSet,
        kCapitalSet,
        kColor,
        kVisibility,
        kLayer,
        kDashed,
        kWeight,
        kSymbol,
    };

    /// An index outside the table gives its first entry.
    static prefix GetPrefix(int& index);
    static scope GetScope(int& index);

    // Workbenches, types and attributes, by their positions in the catalogue `_TYPE`.

    /// The two lists of a workbench's type names do not run in step, so a position is useless without its list.
    struct TypeNumber {
        int position;
        bool internal;
    };

    /// For each of a list of workbenches, in order, the types found there.
    using TypeTable = std::vector<std::vector<TypeNumber>>;

    /// Appends the workbenches of that name, which may be a pattern.
    static void FindWorkshop(const NoxUnicodeString& name, NoxRawCollint& workbenches);

    /// Searches the workbenches listed; with none, all of them, and lists those that have such a type.
    static TypeTable FindType(const NoxUnicodeString& name, NoxRawCollint& workbenches);

    /// Lists the workbenches of that name in which some type has the attribute.
    static TypeTable FindTypeThroughAttribute(const NoxUnicodeString& workbench, NoxRawCollint& workbenches,
                                              const NoxUnicodeString& attribute);

    /// Only "=" and "!=" give a criterion. `text` is the term as typed.
    static Criteria CreateWTCriteria(const NoxRawCollint& workbenches, const TypeTable& types,
                                     const NoxUnicodeString& text, Comparison comparison);

    /// The union, over the types, of each with the condition on its attribute. An attribute that a type does not
    /// declare is taken for one that the user has added, with a warning.
    static Criteria CreateWTACriteria(const NoxRawCollint& workbenches, const TypeTable& types,
                                      const NoxUnicodeString& attribute, Comparison comparison,
                                      const NoxUnicodeString& value, const NoxUnicodeString& text);

    static Criteria CreateAttributeCriteria(const NoxAttributeInfos* attribute, const NoxUnicodeString& name,
                                            Comparison comparison, const NoxUnicodeString& value);

    /// `name` is the attribute's as typed: in its capital form it asks for a match with case.
    static HRESULT DetermineAttributeType(const NoxAttributeInfos* attribute, const NoxUnicodeString& name,
                                          NoxSearchAttributeTypeEnum& kind);

    /// In the form of the reading in progress.
    static HRESULT GetListOfValuesForEnum(const NoxAttributeInfos* attribute, NoxListValNoxUnicodeString& values);

    /// Each does its work once: the catalogue, the lists of signs, the quote and the separator; the product properties.
    static void InitTypeList();
    static void InitProductPropertiesList();

    // The lexis.

    static const NoxUnicodeString _OPERATORS;
    static const NoxUnicodeString _CAP;
    static constexpr NoxUnicodeChar _WILD_CARD_STRING{'*'};
    static constexpr NoxUnicodeChar _BLANK_STRING{' '};
    static constexpr NoxUnicodeChar _TRANS_FORMAT_SEPARATOR{','};
    static constexpr NoxUnicodeChar _RANGE_SEPARATOR{';'};
    static NoxUnicodeChar _QUOTE;
    static NoxUnicodeChar _SEPARATOR;
    static NoxListValNoxUnicodeString _OPERATING_SIGNS;
    static NoxListValNoxUnicodeString _NUMERICAL_OPERATORS;
    static NoxListValNoxUnicodeString _ALPHABETICAL_OPERATORS;
    static NoxListValNoxUnicodeString _PRODUCT_PROPERTIES;
    static NoxSearchType _TYPE;

    // Favourites.

    /// Before a typed query is decoded: no favourite met yet, and no selection expected.
    static void InitializeDecode();

    /// The criterion of a stored or built-in favourite, read with the keywords of the reading in progress. Only "=" and
    /// "!=" give one. A favourite that takes something from the selected object and finds no single one expects a
    /// selection.
    static Criteria DecodeFavoriteToCriteria(NoxUnicodeString name, Comparison comparison);

    /// The scope of the first favourite decoded, and whether every later one had the same.
    static int GetScopeInFavorites() { return _favoritesScope; }
    static bool GetUniqueContextInFavorites() { return _uniqueContextInFavorites; }
    static bool IsSelectionExpected() { return _selectionExpected; }

    /// A query that has passed the check, read with the keywords of the reading in progress.
    static Criteria AnalyseString(const NoxUnicodeString& text);

    /// A query without parentheses, and the same about types only.
    static Criteria CreateComplexCriteria(const NoxUnicodeString& text);
    static Criteria CreateTypeComplexCriteria(const NoxUnicodeString& text);

    // The decoding in progress.

    static NoxListValNoxUnicodeString _ErrorsList;
    static bool _transFormatQuery; ///< Whether this is the second reading.
    static bool _typeQuery;
    static NoxUnicodeString _firstPrefix; ///< The keyword that a bare value continues.

private:
    NoxSearchGrammaticalAnalyser() = default;

    static bool _firstFavorite;
    static bool _uniqueContextInFavorites;
    static int _favoritesScope; ///< A NoxSearchContext::Scope.
    static bool _selectionExpected;
    /// A reference favourite found no container: a second reading would only expect a selection.
    static bool _referenceRefused;

    static Criteria DispatchCriteriaGeneration(const NoxUnicodeString& term);

    class Splitter;
};
