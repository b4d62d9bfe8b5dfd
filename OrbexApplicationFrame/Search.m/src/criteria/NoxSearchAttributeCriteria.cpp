/*
 * Decides whether an attribute of an object meets a comparison, and writes that comparison back as
 * query text. The shared Selects fetches the value by internal name and hands it to the
 * SelectsValue of the boolean, enumeration, text, number or dimensioned criterion; WriteQuery
 * joins name, sign and WriteValue in the same way. Dimensioned criteria compare in MKS units
 * within an accuracy, but keep the text as it was typed. The user attribute criterion stands
 * apart: it waits for an object that has the attribute, has a fitting criterion made, and passes
 * tests and queries on to it.
 */
#include "NoxSearchAttributeCriteria.h"

#include "NoxCheck.h"
#include "NoxIAttributesDescription.h"
#include "NoxICkeParm.h"
#include "NoxIDynamicAttributes.h"
#include "NoxIInstance.h"
#include "NoxISearchMagnitude.h"
#include "NoxRecord.h"
#include "parser/Lexis.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

using nox::search::Analyser;
using nox::search::Comparison;
using nox::search::IsEquality;

namespace {

// Types are asked in the order the instance gives them, and the first that describes the attribute
// wins. The result is empty when none does, which Selects takes as a name still to be found.
NoxUnicodeString FindLocalizedName(NoxIInstance& instance, const NoxUnicodeString& internalName) {
    for (const NoxIType_var& type : instance.GetTypes()) {
        const auto description = NoxQuery<NoxIAttributesDescription>(type);
        if (const auto attribute = description ? description->FindAttribute(internalName) : std::nullopt) {
            return attribute->NLSName();
        }
    }
    return {};
}

// The Read and Write overloads are what lets one number template serve both int and double: the
// type of the argument picks the conversion.
HRESULT Read(NoxIValue& value, int& number) {
    return value.AsInteger(number);
}

HRESULT Read(NoxIValue& value, double& number) {
    return value.AsReal(number);
}

NoxUnicodeString Write(int number) {
    return NoxUnicodeString::FromNumber(number);
}

/// Six digits where they are the number, since "=" is exact, and never an exponent, which a query cannot hold.
NoxUnicodeString Write(double number) {
    // The brief text is kept only if it reads back as the same number. 2.5 passes; 0.1234567 needs
    // more than six digits, comes back different, and is written in full below.
    NoxUnicodeString brief = NoxUnicodeString::FromNumber(number);
    if (double read = 0; !brief.Contains("e") && brief.ConvertToNum(read) && read == number) {
        return brief;
    }
    // In fixed notation the largest double has 309 digits before the point, and the smallest ones
    // stay under 340 characters, so the buffer holds any of them and the error code of to_chars
    // needs no test.
    constexpr std::size_t kLongestDouble = 400;
    std::array<char, kLongestDouble> digits{};
    const auto written = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed);
    return std::string(digits.begin(), written.ptr);
}

NoxUnicodeString WriteRange(const NoxUnicodeString& lower, const NoxUnicodeString& upper) {
    return NoxUnicodeString(Analyser::_QUOTE) + lower + Analyser::_RANGE_SEPARATOR + upper + Analyser::_QUOTE;
}

/// Records made before "<" took the accuracy into account are replayed without.
bool RoundsToAccuracy() {
    constexpr std::string_view kLevelName = "SearchIncludingDimension";
    NoxRecord& record = *NoxRecord::GetMain();
    // A live session and a capture work at level 1, and the capture stores it so that its replay
    // compares in the same way. A replay starts from 0 and takes the level found in its record.
    int level = record.IsReplay() ? 0 : 1;
    if (record.IsCapture()) {
        record.SetSoftwareRecordLevel(kLevelName, level);
    } else if (record.IsReplay()) {
        record.GetSoftwareRecordLevel(kLevelName, level);
    }
    return level != 0;
}

} // namespace

NoxSearchAttributeCriteria::NoxSearchAttributeCriteria(NoxUnicodeString nlsName, NoxUnicodeString internalName,
                                                       Comparison comparison)
    : _AttributeNLSName(std::move(nlsName)), _AttributeInternalName(std::move(internalName)),
      _operatingSign(comparison) {}

void NoxSearchAttributeCriteria::SetNames(const NoxUnicodeString& internalName, NoxUnicodeString nlsName) {
    _AttributeInternalName = internalName;
    _AttributeNLSName = std::move(nlsName);
}

// Reduces any sign to Equal or Different, so that the boolean and enumeration constructors cannot
// store an order such as Less. Equal is the result unless ReadEquality sets the flag.
Comparison NoxSearchAttributeCriteria::OnlyEquality(Comparison comparison) {
    bool different = false;
    ReadEquality(comparison, different);
    return different ? Comparison::Different : Comparison::Equal;
}

bool NoxSearchAttributeCriteria::Selects(NoxBaseUnknown& object) {
    const NoxIInstance_var instance = NoxQuery<NoxIInstance>(&object);
    // The localized name may be unknown when the criterion is made. It is then taken from the
    // first tested instance that describes the attribute and kept, so a selection can change what
    // WriteQuery is able to write afterwards.
    if (instance && _AttributeNLSName.IsEmpty()) {
        _AttributeNLSName = FindLocalizedName(*instance, _AttributeInternalName);
    }
    // An object that is no instance and an instance without this attribute end up alike in
    // SelectsWithoutValue.
    const NoxIValue_var value = instance ? instance->GetValue(_AttributeInternalName) : nullptr;
    return value ? SelectsValue(*value) : SelectsWithoutValue();
}

HRESULT NoxSearchAttributeCriteria::WriteQuery(Reading reading, NoxUnicodeString& query) {
    const std::optional<NoxUnicodeString> value = WriteValue(reading);
    // A localized query cannot be written until the localized name has been given or found by
    // Selects. On failure the caller's query is left untouched.
    if (!value || (reading == Reading::Localized && _AttributeNLSName.IsEmpty())) {
        return E_FAIL;
    }
    query = WriteName(reading) + Sign(_operatingSign) + *value;
    return S_OK;
}

NoxUnicodeString NoxSearchAttributeCriteria::WriteName(Reading reading) const {
    return reading == Reading::Localized ? Analyser::CorrectString(_AttributeNLSName) : _AttributeInternalName;
}

void NoxSearchAttributeCriteria::TraceFields() const {
    NoxSearchTraceValue("_AttributeNLSName", _AttributeNLSName);
    NoxSearchTraceValue("_AttributeInternalName", _AttributeInternalName);
    NoxSearchTraceValue("_operatingSign", static_cast<int>(_operatingSign));
    // The value comes from the derived class in its TransFormat writing; a criterion with nothing
    // to write is traced as empty.
    NoxSearchTraceValue("_AttributeValue", WriteValue(Reading::TransFormat).value_or(""));
}

// Booleans.

NoxSearchBooleanAttributeCriteria::NoxSearchBooleanAttributeCriteria(const NoxUnicodeString& nlsName,
                                                                     const NoxUnicodeString& internalName,
                                                                     Comparison comparison, bool value)
    : NoxSearchAttributeCriteria(nlsName, internalName, OnlyEquality(comparison)), _attributeValue(value) {}

HRESULT NoxSearchBooleanAttributeCriteria::SetParameters(const NoxUnicodeString& internalName, unsigned char value,
                                                         Comparison comparison, NoxUnicodeString nlsName) {
    _attributeValue = value != 0;
    SetNames(internalName, std::move(nlsName));
    // Value and names are already replaced when the sign is checked, so a refused order sign
    // returns E_FAIL with the new contents in place and Equal as the sign.
    _operatingSign = Comparison::Equal;
    if (!IsEquality(comparison)) {
        return E_FAIL;
    }
    _operatingSign = comparison;
    return S_OK;
}

bool NoxSearchBooleanAttributeCriteria::SelectsValue(NoxIValue& value) const {
    bool held = false;
    // The second != inverts the result for Different: held true against a wanted true gives true
    // for Equal and false for Different. A value that cannot be read as a boolean is not selected
    // under either sign.
    return Succeeded(value.AsBoolean(held)) && (held == _attributeValue) != IsDifferent();
}

std::optional<NoxUnicodeString> NoxSearchBooleanAttributeCriteria::WriteValue(Reading reading) const {
    // Outside the localized reading the word is fixed, so such a query does not depend on the
    // session's language.
    const NoxUnicodeString word = _attributeValue ? "TRUE" : "FALSE";
    return reading == Reading::Localized ? nox::search::Message(_attributeValue ? "True" : "False", word) : word;
}

// Enumerations.

NoxSearchEnumereAttributeCriteria::NoxSearchEnumereAttributeCriteria(const NoxUnicodeString& nlsName,
                                                                     const NoxUnicodeString& internalName,
                                                                     Comparison comparison, NoxUnicodeString nlsValue,
                                                                     NoxUnicodeString internalValue)
    : NoxSearchAttributeCriteria(nlsName, internalName, OnlyEquality(comparison)), _ValueNLSName(std::move(nlsValue)),
      _ValueInternalName(std::move(internalValue)) {}

HRESULT NoxSearchEnumereAttributeCriteria::SetParameters(const NoxUnicodeString& internalName,
                                                         const NoxUnicodeString& internalValue, Comparison comparison,
                                                         NoxUnicodeString nlsName, NoxUnicodeString nlsValue) {
    // An order sign is stored as Equal before it is refused. Unlike the boolean criterion, this
    // one keeps its former names and values on a refusal, because they are set only after the
    // check.
    _operatingSign = comparison == Comparison::Different ? comparison : Comparison::Equal;
    if (!IsEquality(comparison) || internalName.IsEmpty() || internalValue.IsEmpty()) {
        return E_FAIL;
    }
    SetNames(internalName, std::move(nlsName));
    _ValueInternalName = internalValue;
    _ValueNLSName = std::move(nlsValue);
    return S_OK;
}

bool NoxSearchEnumereAttributeCriteria::SelectsValue(NoxIValue& value) const {
    NoxUnicodeString held;
    // The comparison is made on internal names, so the selection is the same in every language;
    // the localized value serves only to write queries.
    return Succeeded(value.AsString(held)) && (held == _ValueInternalName) != IsDifferent();
}

std::optional<NoxUnicodeString> NoxSearchEnumereAttributeCriteria::WriteValue(Reading reading) const {
    if (reading == Reading::Localized) {
        // There is no fallback to the internal name: without a localized value the localized query
        // fails as a whole.
        return _ValueNLSName.IsEmpty() ? std::nullopt : std::optional(Analyser::CorrectString(_ValueNLSName));
    }
    // Stored macros hold values with blanks and dots unquoted.
    return nox::search::QuotedWhereNeeded(_ValueInternalName);
}

// Texts.

NoxSearchStringAttributeCriteria::NoxSearchStringAttributeCriteria(const NoxUnicodeString& nlsName,
                                                                   const NoxUnicodeString& internalName,
                                                                   Comparison comparison, const NoxUnicodeString& value,
                                                                   bool caseSensitivity)
    : NoxSearchAttributeCriteria(nlsName, internalName, Comparison::Equal) {
    // Init can return before it reaches this flag, so it needs a value beforehand.
    _okForAnyObject = false;
    Init(internalName, value, caseSensitivity, comparison);
}

HRESULT NoxSearchStringAttributeCriteria::Init(const NoxUnicodeString& internalName, const NoxUnicodeString& value,
                                               bool caseSensitivity, Comparison comparison) {
    if (internalName.IsEmpty()) {
        return E_FAIL;
    }
    _AttributeInternalName = internalName;
    _AttributeValue = value;
    _operatingSign = Comparison::Equal;
    if (!IsEquality(comparison)) {
        return E_FAIL;
    }
    _operatingSign = comparison;
    _caseSensitivity = caseSensitivity;
    // SelectsValue looks only at the pattern, so the pattern has to be rebuilt from the working
    // form whenever the text or the case sensitivity changes.
    _AttributeValue = nox::search::ToWorkingForm(value);
    _pattern = NoxSearchPattern(_AttributeValue, caseSensitivity);
    _okForAnyObject = _AttributeValue == "*";
    return S_OK;
}

HRESULT NoxSearchStringAttributeCriteria::SetParameters(const NoxUnicodeString& internalName,
                                                        const NoxUnicodeString& value, unsigned char caseSensitivity,
                                                        Comparison comparison, NoxUnicodeString nlsName) {
    _AttributeNLSName = std::move(nlsName);
    return Init(internalName, value, caseSensitivity != 0, comparison);
}

void NoxSearchStringAttributeCriteria::TraceFields() const {
    NoxSearchAttributeCriteria::TraceFields();
    NoxSearchTraceValue("_okForAnyObject", static_cast<int>(_okForAnyObject));
    NoxSearchTraceValue("_caseSensitivity", static_cast<int>(_caseSensitivity));
}

bool NoxSearchStringAttributeCriteria::Selects(NoxBaseUnknown& object) {
    // The text "*" selects even objects that lack the attribute, which is why the flag is tested
    // before the base class looks for a value.
    return _okForAnyObject || NoxSearchAttributeCriteria::Selects(object);
}

bool NoxSearchStringAttributeCriteria::SelectsValue(NoxIValue& value) const {
    NoxUnicodeString held;
    return Succeeded(value.AsString(held)) && _pattern.Matches(held) != IsDifferent();
}

NoxUnicodeString NoxSearchStringAttributeCriteria::WriteName(Reading reading) const {
    const NoxUnicodeString name = NoxSearchAttributeCriteria::WriteName(reading);
    // Case sensitivity is expressed on the name side of the query; the value is written the same
    // with or without it.
    return _caseSensitivity ? CaseSensitive(reading, name) : name;
}

std::optional<NoxUnicodeString> NoxSearchStringAttributeCriteria::WriteValue(Reading reading) const {
    return reading == Reading::Localized ? Analyser::CorrectString(_AttributeValue) : _AttributeValue;
}

// Integers and reals.

template <class Number, class Interface>
HRESULT NoxSearchNumberAttributeCriteria<Number, Interface>::SetParameters(const NoxUnicodeString& internalName,
                                                                           Number lower, Number upper,
                                                                           Comparison comparison,
                                                                           NoxUnicodeString nlsName) {
    // For a number type that needs a name, an empty one is refused before any field changes.
    if (kNeedsName && internalName.IsEmpty()) {
        return E_FAIL;
    }
    _attributeValue1 = lower;
    _attributeValue2 = upper;
    // Two bounds go only with Equal and Different, as SelectsValue reads the upper bound for no
    // other sign.
    if (!IsEquality(comparison)) {
        return E_FAIL;
    }
    _operatingSign = comparison;
    SetNames(internalName, std::move(nlsName));
    return S_OK;
}

template <class Number, class Interface>
HRESULT NoxSearchNumberAttributeCriteria<Number, Interface>::SetParameters(const NoxUnicodeString& internalName,
                                                                           Number value, Comparison comparison,
                                                                           NoxUnicodeString nlsName) {
    if (kNeedsName && internalName.IsEmpty()) {
        return E_FAIL;
    }
    _attributeValue1 = value;
    // Without the reset, the upper bound of a former range would stay in force: after a range of 2
    // to 8, "= 5" would still accept 7.
    _attributeValue2.reset();
    _operatingSign = comparison;
    SetNames(internalName, std::move(nlsName));
    return S_OK;
}

template <class Number, class Interface>
bool NoxSearchNumberAttributeCriteria<Number, Interface>::SelectsValue(NoxIValue& value) const {
    Number held = 0;
    // A value that cannot be read as this number type is not selected, not even under Different.
    if (Failed(Read(value, held))) {
        return false;
    }
    switch (_operatingSign) {
    case Comparison::LessOrEqual:
        return held <= _attributeValue1;
    case Comparison::Less:
        return held < _attributeValue1;
    case Comparison::GreaterOrEqual:
        return held >= _attributeValue1;
    case Comparison::Greater:
        return held > _attributeValue1;
    case Comparison::Different:
        // The bounds belong to the range: for 2 to 5, Different selects 1 and 6 but neither 2 nor
        // 5. Without an upper bound this is a plain inequality.
        return _attributeValue2 ? held < _attributeValue1 || held > *_attributeValue2 : held != _attributeValue1;
    case Comparison::Equal:
        // A single value is treated as a range whose two ends are equal, so "= 5" tests from 5 to
        // 5.
        return held >= _attributeValue1 && held <= _attributeValue2.value_or(_attributeValue1);
    default:
        return false;
    }
}

template <class Number, class Interface>
std::optional<NoxUnicodeString> NoxSearchNumberAttributeCriteria<Number, Interface>::WriteValue(Reading) const {
    return _attributeValue2 ? WriteRange(Write(_attributeValue1), Write(*_attributeValue2)) : Write(_attributeValue1);
}

// The member templates are defined in this source file, so other files can link only to the types
// instantiated here. A further number type needs its own line, and its own Read and Write
// overloads.
template class NoxSearchNumberAttributeCriteria<int, NoxIIniSearchIntegerCriterion>;
template class NoxSearchNumberAttributeCriteria<double, NoxIIniSearchRealCriterion>;

// Magnitudes.

NoxSearchDimensionedAttributeCriteria::NoxSearchDimensionedAttributeCriteria(const NoxUnicodeString& nlsName,
                                                                             NoxUnicodeString valueAndUnit,
                                                                             const NoxUnicodeString& internalName,
                                                                             Comparison comparison, Bound bound,
                                                                             std::optional<Bound> upperBound)
    : NoxSearchAttributeCriteria(nlsName, internalName, comparison), _bound(bound), _upperBound(upperBound) {
    // The bounds arrive already converted; the text supplies the unit for CheckMagnitude and the
    // value for queries.
    TakeValueText(std::move(valueAndUnit));
}

void NoxSearchDimensionedAttributeCriteria::TakeValueText(NoxUnicodeString text) {
    _ValueAndUnit = std::move(text);
    // Forgetting the dictionary makes CheckMagnitude look up the magnitude again, as the one it
    // has cached belongs to the former unit.
    _unitDictionary = nullptr;
    NoxUnicodeString number;
    NoxUnicodeString unit;
    // The two kinds of missing unit are kept apart: nullopt means that the text was not
    // understood, an empty string that it has no unit.
    _unit =
        Succeeded(Analyser::TestNumValidity(_ValueAndUnit, true, number, unit)) ? std::optional(unit) : std::nullopt;
}

HRESULT NoxSearchDimensionedAttributeCriteria::ConvertText(const NoxUnicodeString& text, Bound& bound) {
    NoxUnicodeString number;
    NoxUnicodeString unit;
    if (Failed(Analyser::TestNumValidity(text, true, number, unit))) {
        return E_FAIL;
    }
    return RetrieveMKSValueAndAccuracy(number, unit, bound.value, bound.accuracy);
}

HRESULT NoxSearchDimensionedAttributeCriteria::SetParameters(const NoxUnicodeString& internalName,
                                                             const NoxUnicodeString& value, Comparison comparison,
                                                             NoxUnicodeString nlsName) {
    if (internalName.IsEmpty()) {
        return E_FAIL;
    }
    SetNames(internalName, std::move(nlsName));
    _operatingSign = comparison;
    TakeValueText(value);
    // With no upper bound, SelectsValue uses the single bound for both ends; a leftover one would
    // turn the value into a range.
    _upperBound.reset();
    return ConvertText(value, _bound);
}

HRESULT NoxSearchDimensionedAttributeCriteria::SetParameters(const NoxUnicodeString& internalName,
                                                             const NoxUnicodeString& lower,
                                                             const NoxUnicodeString& upper, Comparison comparison,
                                                             NoxUnicodeString nlsName) {
    if (internalName.IsEmpty() || !IsEquality(comparison)) {
        return E_FAIL;
    }
    SetNames(internalName, std::move(nlsName));
    _operatingSign = comparison;
    TakeValueText(WriteRange(lower, upper));
    // The upper text is converted only if the lower one succeeded. emplace creates the second
    // bound first and returns a reference to it, which ConvertText then fills.
    return Answer(Succeeded(ConvertText(lower, _bound)) && Succeeded(ConvertText(upper, _upperBound.emplace(Bound{}))));
}

// Tells whether the value is of the same magnitude as the typed unit. The answer is nullopt when
// the criterion's text was not understood, and true when nothing can be compared: no dictionary,
// no unit, a unit without known magnitude, or a value that is not a parameter.
std::optional<bool> NoxSearchDimensionedAttributeCriteria::CheckMagnitude(NoxIValue& value) const {
    const NoxIParmDictionary_var dictionary = NoxCkeGlobalFunctions::GetParmDictionary();
    if (!dictionary) {
        return true;
    }
    if (!_unit) {
        return std::nullopt;
    }
    // The magnitude is looked up once for each dictionary rather than for each object tested, and
    // again if the dictionary has been replaced.
    if (dictionary != _unitDictionary) {
        _unitDictionary = dictionary;
        _unitMagnitude = _unit->IsEmpty() ? nullptr : dictionary->FindMagnitudeOfUnit(*_unit);
    }
    const auto parameter = _unitMagnitude ? NoxQuery<NoxICkeParm>(&value) : nullptr;
    return !parameter || parameter->Type() == _unitMagnitude;
}

HRESULT NoxSearchDimensionedAttributeCriteria::CreateDimensionedCriteria(
    const NoxUnicodeString& nlsName, const NoxUnicodeString& internalName, Comparison comparison,
    const Quantity& quantity, const std::optional<Quantity>& upperBound, NoxHandle<NoxSearchCriteria>& criterion) {
    const auto convert = [](const Quantity& typed, Bound& bound) {
        return Succeeded(RetrieveMKSValueAndAccuracy(typed.number, typed.unit, bound.value, bound.accuracy));
    };
    Bound first;
    std::optional<Bound> second;
    // The caller's handle must come in empty, and it is assigned only after all checks have
    // passed.
    if (!nox::search::IsEmptyOutput(criterion) || !convert(quantity, first) ||
        (upperBound && !convert(*upperBound, second.emplace(Bound{})))) {
        return E_FAIL;
    }
    // The ends are compared after conversion, not as typed: 1 m to 500 mm is refused because 1 >=
    // 0.5, although 1 is less than 500. Equal ends are refused too.
    if (second && first.value >= second->value) {
        nox::search::Refuse(nox::search::EmptyRange());
        return E_FAIL;
    }
    // The text keeps the numbers and units as typed, so a query shows them and not the MKS values
    // used for comparing.
    const NoxUnicodeString text = quantity.number + quantity.unit;
    criterion = NoxNew<NoxSearchDimensionedAttributeCriteria>(
        nlsName, upperBound ? WriteRange(text, upperBound->number + upperBound->unit) : text, internalName, comparison,
        first, second);
    return S_OK;
}

HRESULT NoxSearchDimensionedAttributeCriteria::RetrieveMKSValueAndAccuracy(const NoxUnicodeString& number,
                                                                           const NoxUnicodeString& unit, double& value,
                                                                           double& accuracy) {
    // The conversion is an extension of this class, so it takes an object to reach it.
    const auto units = NoxQuery<NoxISearchMagnitude>(
        NoxNew<NoxSearchDimensionedAttributeCriteria>("Toto", "Toto", "Toto", Comparison::Equal, Bound()));
    // Without the extension each conversion fails, and with it both SetParameters and
    // CreateDimensionedCriteria.
    return units ? units->ConvertToMKS(unit, number, value, accuracy) : E_NOINTERFACE;
}

bool NoxSearchDimensionedAttributeCriteria::SelectsValue(NoxIValue& value) const {
    if (_ValueAndUnit.IsEmpty()) {
        return false;
    }
    const bool rounds = RoundsToAccuracy();
    double held = 0;
    // When old records are replayed, the magnitude is not checked either. Otherwise an undecided
    // check counts as a mismatch, so a criterion whose unit is unknown selects nothing.
    if ((rounds && !CheckMagnitude(value).value_or(false)) || Failed(value.AsReal(held))) {
        return false;
    }
    // The accuracy widens the outer ends only. A single 10 with accuracy 0.5 is equal to anything
    // from 9.5 to 10.5; a range of 10 to 20 reaches from 9.5 to 20.5. Different is the exact
    // opposite.
    const Bound upper = _upperBound.value_or(_bound);
    switch (_operatingSign) {
    case Comparison::LessOrEqual:
        return held <= _bound.value + _bound.accuracy;
    case Comparison::Less:
        // Both sides are counted in whole steps of the accuracy, and values within the same step
        // are not less than each other. With a bound of 10.3 and an accuracy of 0.5, 10.1 falls in
        // step 20 like the bound and is left out, while 9.9 falls in step 19 and is selected.
        return rounds ? std::floor(held / _bound.accuracy) < std::floor(_bound.value / _bound.accuracy)
                      : held < _bound.value;
    case Comparison::GreaterOrEqual:
        return held >= _bound.value - _bound.accuracy;
    case Comparison::Greater:
        return held > _bound.value;
    case Comparison::Different:
        return held < _bound.value - _bound.accuracy || held > upper.value + upper.accuracy;
    case Comparison::Equal:
        return held >= _bound.value - _bound.accuracy && held <= upper.value + upper.accuracy;
    default:
        return false;
    }
}

std::optional<NoxUnicodeString> NoxSearchDimensionedAttributeCriteria::WriteValue(Reading) const {
    // An empty text makes the query fail, in keeping with SelectsValue, which then selects
    // nothing.
    return _ValueAndUnit.IsEmpty() ? std::nullopt : std::optional(_ValueAndUnit);
}

// Attributes that the user has added.

NoxSearchUserAttributeCriteria::NoxSearchUserAttributeCriteria(NoxUnicodeString name, Comparison comparison,
                                                               NoxUnicodeString value)
    : _AttributeName(std::move(name)), _operatingSign(comparison), _AttributeValue(std::move(value)) {}

bool NoxSearchUserAttributeCriteria::Selects(NoxBaseUnknown& object) {
    // An object has to offer dynamic attributes; one that merely describes an attribute of the
    // same name is not selected.
    const auto description =
        NoxQuery<NoxIDynamicAttributes>(&object) ? NoxQuery<NoxIAttributesDescription>(&object) : nullptr;
    const std::optional attribute = description ? description->FindAttribute(_AttributeName) : std::nullopt;
    if (!attribute) {
        return false;
    }
    // The criterion is made from the first object whose attribute type allows it, and then serves
    // all later objects. Types for which none could be made are remembered, so that a search over
    // many objects does not try them again.
    if (const NoxBaseUnknown_var type = attribute->Type();
        !_ActualCriteria && std::ranges::count(_unfitTypes, type) == 0) {
        _ActualCriteria =
            Analyser::CreateAttributeCriteria(&*attribute, _AttributeName, _operatingSign, _AttributeValue);
        if (!_ActualCriteria) {
            _unfitTypes.push_back(type);
        }
    }
    return _ActualCriteria && Succeeded(_ActualCriteria->IsSelected(&object));
}

void NoxSearchUserAttributeCriteria::TraceFields() const {
    NoxSearchTraceValue("_AttributeName", _AttributeName);
    NoxSearchTraceValue("_operatingSign", static_cast<int>(_operatingSign));
    NoxSearchTraceValue("_AttributeValue", _AttributeValue);
    NoxSearchTraceValue("_ActualCriteria", _ActualCriteria ? 1 : 0);
}

HRESULT NoxSearchUserAttributeCriteria::SetParameters(const NoxUnicodeString& name, const NoxUnicodeString& value,
                                                      Comparison comparison) {
    if (name.IsEmpty()) {
        return E_FAIL;
    }
    _AttributeName = name;
    _AttributeValue = value;
    _operatingSign = comparison;
    // Both were derived from the former name, sign and value. If they stayed, Selects would go on
    // using the old criterion, or skip a type that the new value fits.
    _ActualCriteria = nullptr;
    _unfitTypes.clear();
    return S_OK;
}

HRESULT NoxSearchUserAttributeCriteria::WriteQuery(Reading reading, NoxUnicodeString& query) {
    if (_ActualCriteria) {
        return reading == Reading::Localized ? _ActualCriteria->GetNLSQuery(query)
                                             : _ActualCriteria->GetTransFormatQuery(query);
    }
    // Until a fitting object has been met the type is unknown, so both readings get the name and
    // value as they were given.
    query = Analyser::CorrectString(_AttributeName) + Sign(_operatingSign) + Analyser::CorrectString(_AttributeValue);
    return S_OK;
}
