/*
 * Turns the text of one term into a criterion, or into null when the term is refused. ReadTerm
 * compares the place of the first dot with that of the sign to choose a reader, and the readers
 * may build or cut out another term and hand it back to ReadTerm one level deeper. Names of
 * workbenches and types go through Lookup, whose two lists are then passed on to the Analyser's
 * criteria builders. The terms of a query share Analyser::_firstPrefix, which a term with a
 * keyword sets and a later bare value needs, so they must be read in the order of the query.
 */
#include "Lexis.h"
#include "NoxApfSearchTrace.h"
#include "NoxSearchColorCriteria.h"
#include "NoxSearchCombinationCriteria.h"
#include "NoxSearchLayerCriteria.h"
#include "NoxSearchNameCriteria.h"
#include "NoxSearchPattern.h"
#include "NoxSearchProductCriteria.h"
#include "NoxSearchSetCriteria.h"
#include "NoxSearchStyleCriteria.h"
#include "NoxSearchTypeCriteria.h"
#include "NoxSearchVisibilityCriteria.h"
#include "NoxSearchWeightCriteria.h"

#include <algorithm>
#include <optional>

// One term becomes one criterion. It is a prefix term (n:Pad*), a dotted term (Shapes.Box.Length>10mm), or a bare value
// that continues the query's first keyword.

using namespace nox::search;

namespace {

using TypeTable = Analyser::TypeTable;

constexpr int kNotFound = NoxUnicodeString::kNotFound;

/// Reading a term may mean reading another made from it. No sensible one goes more than three deep.
constexpr int kMaxRereadings = 16;

/// Where a term compares, and how.
struct Sign {
    int position;
    int length;
    Comparison comparison;

    // The first position after the sign: in "Length>=10" the sign is at 6 with length 2, so the
    // value starts at 8.
    int End() const { return position + length; }
};

/// ":" wins over every sign, and the others go by the order of their list, wherever they stand.
std::optional<Sign> FindSign(const NoxUnicodeString& term) {
    if (const int colon = Analyser::SearchSubString(term, ":"); colon != kNotFound) {
        return Sign{colon, 1, Comparison::Equal};
    }
    // The place in the list, counted from 1, is cast straight to Comparison, so the list and the
    // enumeration must keep the same order. InitTypeList must have filled the list, or no sign but
    // ":" is found. In "Length>=10" the third entry, ">=", is met before "=", which would
    // otherwise match at 7 and leave ">" in the name.
    for (int index = 1; index <= Analyser::_OPERATING_SIGNS.Size(); ++index) {
        const NoxUnicodeString& sign = Analyser::_OPERATING_SIGNS[index];
        if (const int position = Analyser::SearchSubString(term, sign); position != kNotFound) {
            return Sign{position, sign.GetLengthInChar(), static_cast<Comparison>(index)};
        }
    }
    return std::nullopt;
}

int FindDot(const NoxUnicodeString& text) {
    return Analyser::SearchSubString(text, ".");
}

// Keywords.

template <class Criterion, bool kCaseSensitive>
Criteria CreateByName(const NoxUnicodeString& value, Comparison comparison) {
    // The case rule is a template argument, not a parameter, so that each variant has the plain
    // signature that KeywordRow::create points to. The criteria stay null unless the call sets
    // them, and ReadPrefixTerm takes null for a failure.
    Criteria criteria;
    Criterion::CreateCriteria(value, kCaseSensitive, false, comparison, criteria);
    return criteria;
}

template <bool kCaseSensitive>
Criteria CreateSet(const NoxUnicodeString& value, Comparison comparison) {
    Criteria criteria;
    NoxSearchSetCriteria::CreateCriteria(value, kCaseSensitive, comparison, criteria);
    return criteria;
}

template <class Criterion>
Criteria CreateByValue(const NoxUnicodeString& value, Comparison comparison) {
    Criteria criteria;
    Criterion::CreateCriteria(value, comparison, criteria);
    return criteria;
}

Criteria CreateFavorite(const NoxUnicodeString& value, Comparison comparison) {
    return Analyser::DecodeFavoriteToCriteria(value, comparison);
}

/// Which signs a keyword takes. A value that has no order is only equal to another or not.
enum class Signs { All, EqualityOnly };

/// Each criterion reads its own value, and notes what is wrong with it. The first row that fits decides.
struct KeywordRow {
    Analyser::PrefixIndex keyword;
    Criteria (*create)(const NoxUnicodeString& value, Comparison comparison);
    // A row that leaves this out takes no sign but those that IsEquality accepts.
    Signs signs = Signs::EqualityOnly;
};

// The capital rows must stay ahead of their plain counterparts: a plain row compares the typed
// word in lower case, so it would also accept a capitalised spelling of its own words.
constexpr KeywordRow kKeywordRows[] = {
    {Analyser::kCapitalName, CreateByName<NoxSearchNameCriteria, true>},
    {Analyser::kName, CreateByName<NoxSearchNameCriteria, false>},
    {Analyser::kCapitalNameInGraph, CreateByName<NoxSearchGraphNameCriteria, true>},
    {Analyser::kNameInGraph, CreateByName<NoxSearchGraphNameCriteria, false>},
    {Analyser::kCapitalSet, CreateSet<true>},
    {Analyser::kSet, CreateSet<false>},
    {Analyser::kColor, CreateByValue<NoxSearchColorCriteria>},
    {Analyser::kVisibility, CreateByValue<NoxSearchSVisibilityCriteria>},
    {Analyser::kLayer, CreateByValue<NoxSearchLayerCriteria>, Signs::All},
    {Analyser::kDashed, CreateByValue<NoxSearchDashedCriteria>},
    {Analyser::kWeight, CreateByValue<NoxSearchWeightCriteria>, Signs::All},
    {Analyser::kSymbol, CreateByValue<NoxSearchSymbolCriteria>},
    {Analyser::kFavorite, CreateFavorite},
};

bool IsCapital(Analyser::PrefixIndex index) {
    return index == Analyser::kCapitalName || index == Analyser::kCapitalNameInGraph || index == Analyser::kCapitalSet;
}

/// Both forms of a keyword serve in both readings.
bool IsKeyword(const NoxUnicodeString& typed, Analyser::PrefixIndex index) {
    // Outside the capital keywords the typed word is put in lower case but the listed words are
    // not, so these must be listed in lower case to be found at all.
    const Analyser::prefix& words = PrefixAt(index);
    const NoxUnicodeString word = IsCapital(index) ? typed : typed.ToLower();
    return word == words.transFormatLong || word == words.transFormatShort || word == words.nlsLong ||
           word == words.nlsShort;
}

/// Whether the attribute of a dotted term, which may be a pattern, is something that every object has.
bool NamesKeyword(const NoxUnicodeString& attribute) {
    const NoxSearchPattern asTyped(attribute);
    const NoxSearchPattern inLowerCase(attribute.ToLower());
    // The loop walks the enumeration itself, so a keyword counts here only if its index lies from
    // kName to kSymbol. Moving an entry out of that range turns its dotted terms into attribute
    // terms.
    for (int entry = Analyser::kName; entry <= Analyser::kSymbol; ++entry) {
        const auto index = static_cast<Analyser::PrefixIndex>(entry);
        const Analyser::prefix& words = PrefixAt(index);
        const NoxSearchPattern& pattern = IsCapital(index) ? asTyped : inLowerCase;
        // For these three keywords the short word may be matched by a pattern. For the others the
        // attribute must be that short word in full, apart from case, though a pattern may still
        // match their other words.
        const bool shortWordIsPatterned =
            index == Analyser::kNameInGraph || index == Analyser::kColor || index == Analyser::kVisibility;
        if (pattern.Matches(words.transFormatLong) || pattern.Matches(words.nlsLong) ||
            pattern.Matches(words.nlsShort) ||
            (shortWordIsPatterned ? pattern.Matches(words.transFormatShort)
                                  : attribute.ToLower() == words.transFormatShort)) {
            return true;
        }
    }
    return false;
}

/// A product-property keyword names the property of its place in the list, whatever its case. "!=" selects the products
/// whose property does not match; the other signs act as "=".
Criteria CreateProductProperty(const NoxUnicodeString& keyword, const NoxUnicodeString& value, Comparison comparison) {
    Analyser::InitProductPropertiesList();
    const NoxUnicodeString sought = keyword.ToLower();
    // The position counts from 1 and is handed to the criterion, so the order of the list matters.
    // If its second entry reads "Revision", then "REVISION!=B" gives position 2 with Different,
    // and "REVISION<B" gives position 2 with Equal. A keyword that is not in the list gives null.
    for (int position = 1; position <= Analyser::_PRODUCT_PROPERTIES.Size(); ++position) {
        if (Analyser::_PRODUCT_PROPERTIES[position].ToLower() == sought) {
            return NoxSearchProductCriteria::CreateCriteria(value, sought, position,
                                                            comparison == Comparison::Different ? Comparison::Different
                                                                                                : Comparison::Equal);
        }
    }
    return nullptr;
}

// Types.

bool IsAny(const NoxUnicodeString& name) {
    return name.IsEmpty() || name == "*";
}

Criteria AnyType() {
    auto criteria = NoxNew<NoxSearchTypeCriteria>();
    criteria->SetWildCard();
    return criteria;
}

/// The workbenches and types that a term names. A lookup that fails has noted why.
struct Lookup {
    bool FindWorkbench(const NoxUnicodeString& name) {
        Analyser::FindWorkshop(name, workbenches);
        // In a _transFormatQuery the failure is returned without a call to Refuse.
        if (workbenches.IsEmpty() && !Analyser::_transFormatQuery) {
            Refuse(Message("UnknownWorkbench", "Unknown workbench: ") + AsTyped(name));
        }
        return !workbenches.IsEmpty();
    }

    bool FindType(const NoxUnicodeString& name, const NoxUnicodeString& shownName) {
        // With no workbench named yet, this searches all of them and also fills `workbenches` with
        // those that have such a type.
        types = Analyser::FindType(name, workbenches);
        return Require(Message("UnknownType", "Unknown type: ") + AsTyped(shownName));
    }

    bool FindTypesWith(const NoxUnicodeString& attribute, const NoxUnicodeString& workbench) {
        // This replaces the workbenches found so far by those which have a type with the
        // attribute.
        types = Analyser::FindTypeThroughAttribute(workbench, workbenches, attribute);
        return Require(Message("UnknownAttribute", "Unknown attribute: ") + AsTyped(attribute));
    }

    /// Every workbench that was named must have a type.
    bool Require(const NoxUnicodeString& reason) const {
        // For workbenches 3 and 7, a table whose second entry is empty is refused. After a search
        // of all workbenches the fruitless ones have been dropped already, so there only an empty
        // table fails.
        const bool found = !types.empty() && std::ranges::none_of(types, &TypeTable::value_type::empty);
        if (!found) {
            Refuse(reason);
        }
        return found;
    }

    Criteria CreateTypes(const NoxUnicodeString& text, Comparison comparison = Comparison::Equal) const {
        return Analyser::CreateWTCriteria(workbenches, types, text, comparison);
    }

    // The two lists run in parallel, though one counts from 1 and the other from 0: types[0]
    // belongs to workbenches[1].
    NoxRawCollint workbenches;
    TypeTable types;
};

/// The value of the type keyword: a type, or a workbench and a type.
std::optional<Lookup> LookUpTypeValue(const NoxUnicodeString& value) {
    Lookup lookup;
    const int dot = FindDot(value);
    // "Shapes.Box" has its dot at 6: "Shapes" is looked up first, because FindType takes an empty
    // list of workbenches to mean all of them.
    if (dot != kNotFound && !lookup.FindWorkbench(Analyser::RemoveQuotes(value.SubString(0, dot)).Strip())) {
        return std::nullopt;
    }
    // Without a dot this must pass the whole value, which relies on kNotFound + 1 being 0.
    return lookup.FindType(value.SubString(dot + 1), value) ? std::optional(lookup) : std::nullopt;
}

// Terms.

Criteria ReadTerm(const NoxUnicodeString& term, int depth);

Criteria ReadBareValue(const NoxUnicodeString& term, int depth) {
    if (Analyser::_typeQuery || Analyser::_firstPrefix.IsEmpty()) {
        return Refuse(SyntaxError());
    }
    // After "n:Pad*", a bare "Box" is read as "n:Box". The keyword is carried over but not its
    // sign: after "Weight>2", a bare "3" becomes "Weight:3", an equality.
    const NoxUnicodeString completed = Analyser::_firstPrefix + ":" + Analyser::RemoveQuotes(term).Strip();
    NoxSearchTraceValue("add first prefix => ", completed);
    return ReadTerm(completed, depth + 1);
}

Criteria ReadPrefixTerm(const NoxUnicodeString& term, const Sign& sign, int depth) {
    const NoxUnicodeString keyword = Analyser::RemoveQuotes(term.SubString(0, sign.position)).Strip();
    const NoxUnicodeString value = ToWorkingForm(term.SubString(sign.End()));
    // The keyword is kept before it is known to be valid. One inside a dotted term sets it too,
    // when ReadKeywordOfType has that part read on its own.
    if (Analyser::_firstPrefix.IsEmpty()) {
        Analyser::_firstPrefix = keyword;
    }
    const auto fits = [&](const KeywordRow& row) { return IsKeyword(keyword, row.keyword); };
    const auto row = std::ranges::find_if(kKeywordRows, fits);
    const bool isRow = row != std::end(kKeywordRows);
    const bool isType = !isRow && IsKeyword(keyword, Analyser::kType);
    // A keyword that is neither in the table nor the type keyword is tried as a product property.
    // It may have any sign, since CreateProductProperty reduces the sign to Equal or Different.
    const Signs signs = isRow ? row->signs : isType ? Signs::EqualityOnly : Signs::All;
    // The criteria take an order sign for a mistake of the program, which the user's text is not.
    if (signs == Signs::EqualityOnly && !IsEquality(sign.comparison)) {
        return Refuse(VagueSyntaxError());
    }
    Criteria criteria;
    if (isRow) {
        criteria = row->create(value, sign.comparison);
    } else if (!isType) {
        criteria = CreateProductProperty(keyword, value, sign.comparison);
    } else {
        if (value == "*") {
            return AnyType();
        }
        const std::optional<Lookup> lookup = LookUpTypeValue(value);
        // Leaving here keeps a failed lookup from being read again as a dotted term below.
        if (!lookup) {
            return nullptr;
        }
        // The whole term goes along, keyword and sign included, as the text to keep if it holds a
        // wildcard.
        criteria = lookup->CreateTypes(term, sign.comparison);
    }
    // The power input may have put its default prefix in front of a dotted term.
    if (!criteria && FindDot(value) != kNotFound) {
        criteria = ReadTerm(value, depth + 1);
    }
    return criteria ? criteria : Refuse(VagueSyntaxError());
}

/// workbench.type, or workbench.type.attribute with a sign and a value.
struct DottedTerm {
    // The whole term as it was read, passed on with the criteria as the typed text.
    NoxUnicodeString text;
    NoxUnicodeString workbench;
    NoxUnicodeString type;
    NoxUnicodeString attribute = {};
    NoxUnicodeString attributeTerm = {}; ///< From the attribute on; empty in a term about types only.
    NoxUnicodeString value = {};
    Comparison comparison = Comparison::Equal;
};

std::optional<DottedTerm> CutDottedTerm(const NoxUnicodeString& term, int dot, const std::optional<Sign>& sign) {
    const NoxUnicodeString workbench = ToWorkingForm(term.SubString(0, dot));
    const NoxUnicodeString rest = term.SubString(dot + 1);
    const int typeLength = FindDot(rest);
    if (typeLength == kNotFound) {
        return DottedTerm{term, workbench, ToWorkingForm(rest)};
    }
    // In "Shapes.Box.Length>10mm" the first dot is at 6 and the type has 3 characters, so the
    // attribute starts at 6 + 1 + 3 + 1 = 11. The sign at 17 leaves "Length" before it and "10mm"
    // after it.
    const int attributeStart = dot + 1 + typeLength + 1;
    // A sign before the attribute means that the second dot belongs to the value: in
    // "Shapes.Box>10.5" the sign is at 10 but the attribute would start at 14.
    if (!sign || sign->position < attributeStart) {
        Refuse(sign ? SyntaxError() : Message("MissingOperator", "This kind of query must contain an operator."));
        return std::nullopt;
    }
    return DottedTerm{term,
                      workbench,
                      ToWorkingForm(rest.SubString(0, typeLength)),
                      ToWorkingForm(term.SubString(attributeStart, sign->position - attributeStart)),
                      term.SubString(attributeStart),
                      term.SubString(sign->End()).Strip(),
                      sign->comparison};
}

Criteria OrSyntaxError(Criteria criteria) {
    return criteria ? criteria : Refuse(SyntaxError());
}

Criteria ReadKeywordOfType(const DottedTerm& term, Lookup& lookup, int depth) {
    // "Shapes.Box.Name=A*" has "Name=A*" read as a term of its own, then intersected with the
    // criterion for "Shapes.Box". With no particular type, the keyword's criterion is returned
    // alone.
    Criteria byKeyword = ReadTerm(term.attributeTerm, depth + 1);
    if (IsAny(term.type)) {
        return byKeyword;
    }
    // FindType runs first, so an unknown type is reported even when the keyword part has failed
    // too.
    if (!lookup.FindType(term.type, term.type) || !byKeyword) {
        return nullptr;
    }
    Criteria types = OrSyntaxError(lookup.CreateTypes(term.workbench + "." + term.type));
    return types ? NoxNew<NoxSearchINTERCriteria>(std::move(types), std::move(byKeyword)) : nullptr;
}

Criteria ReadAttributeOfType(const DottedTerm& term, Lookup& lookup) {
    if (IsAny(term.type) && term.attribute.IsEmpty()) {
        return Refuse(SyntaxError());
    }
    // Without a type, the attribute itself has to find the types. The empty workbench name passed
    // for "any" is turned into "*" by FindWorkshop.
    const bool found = IsAny(term.type)
                           ? lookup.FindTypesWith(term.attribute, IsAny(term.workbench) ? "" : term.workbench)
                           : lookup.FindType(term.type, term.type);
    if (!found) {
        return nullptr;
    }
    return OrSyntaxError(Analyser::CreateWTACriteria(lookup.workbenches, lookup.types, term.attribute, term.comparison,
                                                     term.value, term.text));
}

Criteria ReadDottedTerm(const DottedTerm& term, int depth) {
    Lookup lookup;
    if (!IsAny(term.workbench) && !lookup.FindWorkbench(term.workbench)) {
        return nullptr;
    }
    // CutDottedTerm accepts an attribute only with a sign, so this text is never empty when there
    // is one, even if the name before the sign is.
    if (!term.attributeTerm.IsEmpty()) {
        return NamesKeyword(term.attribute) ? ReadKeywordOfType(term, lookup, depth)
                                            : ReadAttributeOfType(term, lookup);
    }
    if (IsAny(term.type)) {
        return AnyType();
    }
    return lookup.FindType(term.type, term.type) ? OrSyntaxError(lookup.CreateTypes(term.text)) : nullptr;
}

Criteria ReadTerm(const NoxUnicodeString& term, int depth) {
    NoxSearchTraceLine(" NoxSearchGrammaticalAnalyser::DispatchCriteriaGeneration");
    NoxSearchTraceValue("String", term);
    const std::optional<Sign> sign = FindSign(term);
    // A term that starts with its sign, such as "=5", has nothing to compare. The depth test ends
    // a chain of rereadings that would otherwise go on.
    if (depth > kMaxRereadings || (sign && sign->position == 0)) {
        return Refuse(VagueSyntaxError());
    }
    const int dot = FindDot(term);
    // Only a dot before the sign makes a dotted term. In "n:Pad.1" the sign is at 1 and the dot at
    // 5, so the dot is part of the value.
    if (dot == kNotFound || (sign && dot > sign->position)) {
        return sign ? ReadPrefixTerm(term, *sign, depth) : ReadBareValue(term, depth);
    }
    const std::optional<DottedTerm> dotted = CutDottedTerm(term, dot, sign);
    return dotted ? ReadDottedTerm(*dotted, depth) : nullptr;
}

} // namespace

Criteria Analyser::DispatchCriteriaGeneration(const NoxUnicodeString& term) {
    return ReadTerm(term, 0);
}
