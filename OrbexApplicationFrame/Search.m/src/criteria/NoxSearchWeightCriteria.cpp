/*
 * Selects objects by line width, given as an index or as a thickness in millimetres, and reads and
 * writes that value as query text. One criterion holds both forms: an _indexValue of
 * kInMillimetres means that _mmValue counts. RetrieveMMValueIndexAndCorrectString turns text into
 * these values, for creation and for SetParameters alike. Selects gets the object's width index
 * from ReadWidth and compares either that index or the thickness that belongs to it.
 */
#include "NoxSearchWeightCriteria.h"

#include "NoxCheck.h"
#include "NoxGraphicChoices.h"
#include "NoxPathElement.h"
#include "criteria/GraphicReading.h"
#include "parser/Lexis.h"

#include <cmath>
#include <optional>

using namespace nox::search;

namespace {

constexpr char kMillimetres[] = "mm";
constexpr int kThicknessInMillimetres = 1;
/// What an object whose width is imposed from above counts as.
constexpr unsigned kNoWidthOfItsOwn = 0;

/// The width index of a line, or nothing when search cannot read one. Without a path, the object is asked alone.
std::optional<unsigned> ReadWidth(NoxBaseUnknown& object, const NoxPathElement* path) {
    const NoxIVisProperties_var properties = GetSearchedProperties(object);
    if (!properties) {
        NoxSearchTraceLine("  using old interface...");
        const auto older = NoxQuery<NoxILineicGraphicProperties>(&object);
        return older ? std::optional(older->GetWidth()) : std::nullopt;
    }
    if (Failed(properties->IsEditable(NoxVisPropertiesClient::Search))) {
        NoxSearchTraceLine("  not editable by search");
        return std::nullopt;
    }
    // Asked before the value is read, since an inherited width must not pass for the object's own.
    // With a path, inheritance is judged along it.
    if (!(path ? HasOwnValue(*properties, NoxVPWidth, *path) : HasOwnValue(*properties, NoxVPWidth, object))) {
        NoxSearchTraceLine("  inheritance = 0  =>  weight = no_weight");
        return kNoWidthOfItsOwn;
    }
    NoxVisPropertiesValues values;
    unsigned width = 0;
    if (Failed(properties->GetPropertiesAtt(values, NoxVPWidth, NoxVPLine))) {
        NoxSearchTraceLine("  NoxIVisProperties->GetPropertiesAtt(...,NoxVPWidth,NoxVPLine) KO");
        return std::nullopt;
    }
    if (Failed(values.GetWidth(width))) {
        NoxSearchTraceLine("  NoxVisPropertiesValues->GetWidth(...) KO");
        return std::nullopt;
    }
    return width;
}

// The object's value stands on the left, so Less means that the object is thinner than the given
// value. None selects nothing.
template <class Value>
bool Compare(Value object, NoxSearchCriteria::Comparison comparison, Value given) {
    using enum NoxIniSearchEnumeration::Comparison;
    switch (comparison) {
    case LessOrEqual:
        return object <= given;
    case Less:
        return object < given;
    case GreaterOrEqual:
        return object >= given;
    case Greater:
        return object > given;
    case Different:
        return object != given;
    case Equal:
        return object == given;
    case None:
        break;
    }
    return false;
}

NoxUnicodeString MillimetresText(float millimetres) {
    return NoxUnicodeString::FromNumber(static_cast<double>(millimetres)) + kMillimetres;
}

/// A decimal comma would start the scope of the query that the text is read back in.
NoxUnicodeString WrittenValue(const NoxUnicodeString& value) {
    const NoxUnicodeString quote(Analyser::GetQuote());
    return value.Contains(",") ? quote + value + quote : value;
}

} // namespace

NoxSearchWeightCriteria::NoxSearchWeightCriteria(const NoxUnicodeString& text, Comparison comparison, float millimetres,
                                                 int index)
    : _Operator(comparison), _indexValue(index), _weightName(text), _mmValue(millimetres) {}

NoxSearchWeightCriteria::NoxSearchWeightCriteria(NoxPathElement* path) : _Operator(Comparison::Equal) {
    if (const NoxBaseUnknown_var carrier = FindCarrier(path, NoxVPWidth)) {
        // The path goes along so that the carrier's width is judged where it was picked, not for
        // the carrier alone.
        const std::optional<unsigned> width = ReadWidth(*carrier, path);
        _indexValue = width ? static_cast<int>(*width) : kInMillimetres;
        _weightName = NoxUnicodeString::FromNumber(_indexValue);
    }
}

// Reads "0,35 mm" as a thickness and "3" as an index. The first loses its space, splits into
// "0,35" and "mm", and gives 0.35 with the index left at kInMillimetres; the second gives index 3
// and 0 millimetres. The corrected text keeps a decimal comma but no quotes or spaces. The text is
// taken by value because it is edited here.
HRESULT NoxSearchWeightCriteria::RetrieveMMValueIndexAndCorrectString(NoxUnicodeString text, double& millimetres,
                                                                      int& index, NoxUnicodeString& corrected) {
    millimetres = 0;
    index = kInMillimetres;
    text.ReplaceAll(NoxUnicodeString(Analyser::GetQuote()), "");
    text.ReplaceAll(" ", "");
    corrected = text;
    NoxUnicodeString number;
    NoxUnicodeString unit;
    const HRESULT split = Analyser::TestNumValidity(text.ToLower(), true, number, unit);
    if (split == S_OK) {
        number.ReplaceAll(",", ".");
        double read = 0;
        // Millimetres are the one unit accepted, and a number that is not finite is refused.
        if (unit.ToLower() != kMillimetres || !number.ConvertToNum(read) || !std::isfinite(read)) {
            return E_FAIL;
        }
        millimetres = read;
        return S_OK;
    }
    return Answer(split == S_FALSE && Succeeded(Analyser::TestNumValidity(text, false)) && text.ConvertToNum(index));
}

HRESULT NoxSearchWeightCriteria::CreateCriteria(const NoxUnicodeString& text, Comparison comparison,
                                                NoxHandle<NoxSearchCriteria>& criterion) {
    if (!IsEmptyOutput(criterion)) {
        return E_FAIL;
    }
    NoxSearchTraceLine(" NoxSearchWeightCriteria::CreateCriteria");
    double millimetres = 0;
    int index = 0;
    NoxUnicodeString corrected;
    if (Failed(RetrieveMMValueIndexAndCorrectString(text, millimetres, index, corrected))) {
        Refuse(Message("ProblemInWeightQuery", "Problem in weight query", {text}));
        return E_FAIL;
    }
    // Narrowed to float, the type in which Selects compares thicknesses. As a double, 0.35 would
    // not equal the float nearest to it.
    criterion = NoxNew<NoxSearchWeightCriteria>(corrected, comparison, static_cast<float>(millimetres), index);
    return S_OK;
}

// Resets the thickness too, so that no value from an earlier call in millimetres remains beside
// the index.
HRESULT NoxSearchWeightCriteria::SetParameters(int index, Comparison comparison) {
    _mmValue = 0;
    _indexValue = index;
    _weightName = NoxUnicodeString::FromNumber(index);
    _Operator = comparison;
    return S_OK;
}

HRESULT NoxSearchWeightCriteria::SetParameters(float millimetres, Comparison comparison) {
    _mmValue = millimetres;
    _indexValue = kInMillimetres;
    _weightName = MillimetresText(millimetres);
    _Operator = comparison;
    return S_OK;
}

HRESULT NoxSearchWeightCriteria::SetParameters(const NoxUnicodeString& text, Comparison comparison) {
    double millimetres = 0;
    int index = 0;
    if (Failed(RetrieveMMValueIndexAndCorrectString(text, millimetres, index, _weightName))) {
        return E_FAIL;
    }
    _mmValue = static_cast<float>(millimetres);
    _indexValue = index;
    _Operator = comparison;
    return S_OK;
}

bool NoxSearchWeightCriteria::Selects(NoxBaseUnknown& object) {
    const std::optional<unsigned> width = ReadWidth(object, nullptr);
    if (!width) {
        return false;
    }
    // From 1 upwards the index decides. The test also keeps a negative number away from the
    // conversion to unsigned, which would make it huge.
    if (_indexValue >= 1) {
        return Compare(*width, _Operator, static_cast<unsigned>(_indexValue));
    }
    // Here 0 means that no thickness was given, so nothing is selected, even with Different.
    if (_mmValue == 0) {
        return false;
    }
    const float thickness = NoxGetMMThickness(static_cast<int>(*width), kThicknessInMillimetres);
    return Compare(thickness, _Operator, _mmValue);
}

HRESULT NoxSearchWeightCriteria::WriteQuery(Reading reading, NoxUnicodeString& query) {
    query = Keyword(reading, "Weight", "Weight") + Sign(_Operator);
    // The user's form repeats the stored text, quoted if it holds a comma. The neutral form is
    // built from the values, with "mm" after a thickness, so that reading it back can tell it from
    // an index.
    if (reading == Reading::Localized) {
        query += WrittenValue(_weightName);
    } else {
        query += _indexValue == kInMillimetres ? MillimetresText(_mmValue) : NoxUnicodeString::FromNumber(_indexValue);
    }
    return S_OK;
}

void NoxSearchWeightCriteria::TraceFields() const {
    NoxSearchTraceValue("_weightName", _weightName);
    NoxSearchTraceValue("_Operator", static_cast<int>(_Operator));
    NoxSearchTraceValue("_mmValue", NoxUnicodeString::FromFixed(_mmValue, 6).Str());
    NoxSearchTraceValue("_indexValue", _indexValue);
}
