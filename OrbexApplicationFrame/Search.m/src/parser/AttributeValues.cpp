/*
 * Turns an attribute term, made of an attribute, an operator and a typed value, into a search
 * criterion. CreateAttributeCriteria finds the attribute's kind and hands an AttributeTerm to the
 * reader for that kind, which checks the operator, reads the value and builds the criterion. A
 * reader that cannot do so reports the fault through Refuse and gives null. The shared flag
 * _transFormatQuery decides whether language-neutral or localized words are expected for booleans,
 * enumerations and case-sensitive names, so it must be set before a term is read.
 */
#include "Lexis.h"
#include "NoxIAttributesDescription.h"
#include "NoxITypeDictionary.h"
#include "NoxSearchAttributeCriteria.h"

#include <algorithm>
#include <optional>
#include <utility>

// The value of an attribute term is read according to the attribute's kind.

using namespace nox::search;

namespace {

using Kind = NoxSearchAttributeTypeEnum;

// Holds references to the caller's attribute and value, so it must not outlive the call that
// builds it.
struct AttributeTerm {
    const NoxAttributeInfos& attribute;
    Comparison comparison;
    const NoxUnicodeString& value;

    // The criteria built here share their first three arguments; what a kind adds, such as a bound
    // or a flag, follows them.
    template <class Criterion, class... Value>
    Criteria Make(Value... value) const {
        return NoxNew<Criterion>(attribute.NLSName(), attribute.Name(), comparison, value...);
    }
};

/// Whether the term uses "=" or "!=", as one on a value without order must.
bool RequireEquality(const AttributeTerm& term, const char* kindKey, const char* kindDefault) {
    if (!IsEquality(term.comparison)) {
        const NoxUnicodeString& name = term.attribute.NLSName();
        Refuse(Message("WrongOperatorForAttribute", "Wrong operator for attribute " + name,
                       {name, Message(kindKey, kindDefault)}));
    }
    return IsEquality(term.comparison);
}

/// One number, or two around a ";", with or without quotes and parentheses.
struct Bounds {
    explicit Bounds(const NoxUnicodeString& value) {
        using Side = NoxUnicodeString::NoxStripMode;
        lower = Analyser::RemoveQuotes(value).Strip(Side::Leading, '(').Strip(Side::Trailing, ')');
        // With "(2;5)" the parentheses are gone by now and the separator is at 1, which gives "2"
        // and "5". A separator in first place does not split: ";5" stays whole in lower.
        if (const int separator = lower.SearchSubString(Analyser::_RANGE_SEPARATOR); separator > 0) {
            // The upper bound is cut out first, because the next line overwrites the text that
            // holds both.
            upper = lower.SubString(separator + 1).Strip();
            lower = lower.SubString(0, separator).Strip();
        }
    }

    /// A range takes "=" and "!=" only.
    bool Suit(Comparison comparison) const {
        if (upper && !IsEquality(comparison)) {
            Refuse(Message("WrongToleranceOperator", "Wrong operator"));
            return false;
        }
        return true;
    }

    // The whole value when there is no range.
    NoxUnicodeString lower;
    // Empty for a single number, which is how the readers tell a value from a range.
    std::optional<NoxUnicodeString> upper;
};

template <class Number>
std::optional<Number> ReadNumber(const NoxUnicodeString& text) {
    constexpr bool kReal = std::is_floating_point_v<Number>;
    NoxUnicodeString withFullStop = text;
    withFullStop.ReplaceAll(",", ".");
    // The text is checked as it was typed, but converted from the copy, where "2,5" has become
    // "2.5".
    if (Number number = 0; Succeeded(Analyser::TestNumValidity(text, kReal)) && withFullStop.ConvertToNum(number)) {
        return number;
    }
    Refuse(kReal ? Message("RealAttribute", "Real attribute", {text})
                 : Message("IntegerAttribute", "Integer attribute", {text}));
    return std::nullopt;
}

template <class Criterion, class Number>
Criteria ReadNumbers(const AttributeTerm& term) {
    const Bounds bounds(term.value);
    // Each step depends on the one before: a wrong operator leaves lower empty, and then upper is
    // not read either, so a term reports one fault at most.
    const std::optional<Number> lower = bounds.Suit(term.comparison) ? ReadNumber<Number>(bounds.lower) : std::nullopt;
    const std::optional<Number> upper = lower && bounds.upper ? ReadNumber<Number>(*bounds.upper) : std::nullopt;
    // An upper bound that was typed but could not be read fails the term; one that was not typed
    // does not.
    if (!lower || (bounds.upper && !upper)) {
        return nullptr;
    }
    // Equal bounds count as an empty range: "5;5" is refused, while "2;5" passes.
    return upper && *lower >= *upper ? Refuse(EmptyRange()) : term.Make<Criterion>(*lower, upper);
}

std::optional<NoxSearchDimensionedAttributeCriteria::Quantity> ReadQuantity(const NoxUnicodeString& text) {
    NoxSearchDimensionedAttributeCriteria::Quantity quantity;
    const HRESULT cut = Analyser::TestNumValidity(text, true, quantity.number, quantity.unit);
    // Compared with S_OK rather than tested for success, since another success code is refused
    // too, with a message of its own. Only a real failure quotes the text.
    if (cut == S_OK) {
        return quantity;
    }
    Refuse(Failed(cut) ? Message("ErrorIn", "Error in input string", {text})
                       : Message("DimensionedAttribute", "Dimensioned attribute"));
    return std::nullopt;
}

/// Every fault of a range is reported, not only the first.
Criteria ReadMagnitudes(const AttributeTerm& term) {
    const Bounds bounds(term.value);
    // Kept in a variable instead of returning at once, so that both bounds are still read after a
    // wrong operator.
    const bool suitable = bounds.Suit(term.comparison);
    const std::optional lower = ReadQuantity(bounds.lower);
    const std::optional upper = bounds.upper ? ReadQuantity(*bounds.upper) : std::nullopt;
    Criteria criteria;
    // Each bound carries its own unit, so the bare numbers are not compared here as ReadNumbers
    // does. The criteria stay null unless CreateDimensionedCriteria fills them.
    if (suitable && lower && (upper || !bounds.upper)) {
        NoxSearchDimensionedAttributeCriteria::CreateDimensionedCriteria(
            term.attribute.NLSName(), term.attribute.Name(), term.comparison, *lower, upper, criteria);
    }
    return criteria;
}

// The value is passed on as typed, with any quotes still around it, unlike in Bounds and
// FindListed.
Criteria ReadText(const AttributeTerm& term, bool caseSensitive) {
    if (!RequireEquality(term, "CharacterString", "character string")) {
        return nullptr;
    }
    return term.Make<NoxSearchStringAttributeCriteria>(term.value, caseSensitive);
}

Criteria ReadBoolean(const AttributeTerm& term) {
    if (!RequireEquality(term, "BooleanType", "boolean")) {
        return nullptr;
    }
    // Both words are in lower case, as is the typed one below, so case does not matter. "1" and
    // "0" are accepted in either reading.
    const NoxUnicodeString yes = Analyser::_transFormatQuery ? "true" : Message("True", "True").ToLower();
    const NoxUnicodeString no = Analyser::_transFormatQuery ? "false" : Message("False", "False").ToLower();
    const NoxUnicodeString word = term.value.ToLower();
    if (word != yes && word != "1" && word != no && word != "0") {
        return Refuse(Message("BooleanAttribute", "Boolean attribute", {yes, "1", no, "0"}));
    }
    // The check above leaves only the four accepted words, so what is not a yes here is a no.
    return term.Make<NoxSearchBooleanAttributeCriteria>(word == yes || word == "1");
}

/// The value as it is listed, else the first that it matches; 0 for none.
int FindListed(const NoxListValNoxUnicodeString& values, const NoxUnicodeString& typed) {
    // The exact search comes before the pattern, so that a value listed literally wins over an
    // earlier one that the pattern would also match. The pattern itself gets the text with its
    // quotes.
    const NoxUnicodeString bare = Analyser::RemoveQuotes(typed);
    if (const int position = values.Locate(bare); position > 0) {
        return position;
    }
    const NoxSearchPattern pattern(typed, false);
    const auto match =
        std::find_if(values.begin(), values.end(), [&](const auto& value) { return pattern.Matches(value); });
    // Positions count from 1, as in the lists: a match on the first value gives 0 + 1 = 1, which
    // leaves 0 free to mean none.
    return match == values.end() ? 0 : static_cast<int>(match - values.begin()) + 1;
}

Criteria ReadEnumerated(const AttributeTerm& term) {
    const NoxUnicodeString& name = term.attribute.NLSName();
    NoxListValNoxUnicodeString values;
    if (!RequireEquality(term, "EnumerationType", "enumeration")) {
        return nullptr;
    }
    if (Failed(Analyser::GetListOfValuesForEnum(&term.attribute, values))) {
        return Refuse(Message(
            "NoListOfPossibleValuesForEnumeration",
            "Impossible to retrieve the list of \npossible values for the following attribute: " + name, {name}));
    }
    const int position = FindListed(values, term.value);
    if (position == 0) {
        return Refuse(
            Message("InvalidValueForEnumeration", "Invalid value entered for attribute: " + name, {term.value, name}));
    }
    // Needs no null test: GetListOfValuesForEnum has just succeeded, and it fails when this same
    // query gives null.
    const auto type = NoxQuery<NoxIEnumereType>(term.attribute.Type());
    NoxListValNoxUnicodeString localized;
    NoxListValNoxUnicodeString internal;
    // The value was found in the list of one form, but the criterion takes both, picked by the
    // same position. That holds only while the lists are equally long; otherwise the list that was
    // searched serves for both, which keeps the position in range.
    if (Failed(type->GetNLSValues(localized)) || Failed(type->GetValues(internal)) ||
        localized.Size() != internal.Size()) {
        localized = internal = values;
    }
    return term.Make<NoxSearchEnumereAttributeCriteria>(localized[position], internal[position]);
}

// The way the attribute's name is written asks for case, not the value: by a suffix in a
// trans-format query, by the capital form of the localized name otherwise.
bool AsksForCase(const NoxAttributeInfos& attribute, const NoxUnicodeString& name) {
    return Analyser::_transFormatQuery ? WithoutSuffix(name, Analyser::_CAP) != name
                                       : name == CapitalForm(attribute.NLSName());
}

} // namespace

Criteria Analyser::CreateAttributeCriteria(const NoxAttributeInfos* attribute, const NoxUnicodeString& name,
                                           Comparison comparison, const NoxUnicodeString& value) {
    Kind kind{};
    if (Failed(DetermineAttributeType(attribute, name, kind))) {
        return nullptr;
    }
    // A null attribute never gets here, because DetermineAttributeType fails for it; the
    // dereference relies on that.
    const AttributeTerm term{*attribute, comparison, value};
    switch (kind) {
    case Kind::String:
    case Kind::CaseSensitiveString:
        return ReadText(term, kind == Kind::CaseSensitiveString);
    case Kind::Integer:
        return ReadNumbers<NoxSearchIntAttributeCriteria, int>(term);
    case Kind::Real:
        return ReadNumbers<NoxSearchRealAttributeCriteria, double>(term);
    case Kind::Boolean:
        return ReadBoolean(term);
    case Kind::Magnitude:
        return ReadMagnitudes(term);
    case Kind::Enumeration:
        return ReadEnumerated(term);
    }
    // Each kind that DetermineAttributeType can give has its case above; a new one needs a reader
    // there, or its terms end here without a message.
    return nullptr;
}

HRESULT Analyser::DetermineAttributeType(const NoxAttributeInfos* attribute, const NoxUnicodeString& name, Kind& kind) {
    // A magnitude may be a sort of real, so it is tried first.
    constexpr std::pair<const char*, Kind> kKinds[] = {
        {NoxBuiltInType::kString, Kind::String},       {NoxBuiltInType::kInteger, Kind::Integer},
        {NoxBuiltInType::kMagnitude, Kind::Magnitude}, {NoxBuiltInType::kReal, Kind::Real},
        {NoxBuiltInType::kBoolean, Kind::Boolean},     {NoxBuiltInType::kEnumere, Kind::Enumeration},
    };
    for (const auto& [typeName, candidate] : kKinds) {
        if (attribute && attribute->Type() && attribute->Type()->IsASortOf(NoxGlobalFunctions::FindType(typeName))) {
            // CaseSensitiveString is not in the table: it is a string whose name asks for case.
            // The kind is written only on success.
            kind = candidate == Kind::String && AsksForCase(*attribute, name) ? Kind::CaseSensitiveString : candidate;
            return S_OK;
        }
    }
    return E_FAIL;
}

// Fails for a null attribute and for one whose type is not enumerated. The values are in the form
// that the reading in progress expects, so typed text can be compared with them directly.
HRESULT Analyser::GetListOfValuesForEnum(const NoxAttributeInfos* attribute, NoxListValNoxUnicodeString& values) {
    const auto type = attribute ? NoxQuery<NoxIEnumereType>(attribute->Type()) : nullptr;
    if (!type) {
        return E_FAIL;
    }
    return _transFormatQuery ? type->GetValues(values) : type->GetNLSValues(values);
}
