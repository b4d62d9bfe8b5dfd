#include "NoxSearchLayerCriteria.h"

#include "NoxCheck.h"
#include "NoxIVisProperties.h"
#include "NoxLayerNumber.h"
#include "NoxMsgCatalog.h"
#include "criteria/GraphicReading.h"
#include "parser/Lexis.h"

using namespace nox::search;

namespace {

constexpr int kNoneLayer = static_cast<int>(NoxLayerNumber::GetNoneLayerNumber());
constexpr int kLastLayer = static_cast<int>(NoxLayerNumber::GetMaxLayerNumber());
constexpr char kNoneLayerKeyword[] = "nonelayer";

const NoxUnicodeString& AnyLayer() {
    static const NoxUnicodeString any(Analyser::_WILD_CARD_STRING);
    return any;
}

/// The title under which the layers dialog shows the none layer, in lower case.
NoxUnicodeString NoneLayerTitle() {
    return NoxMsgCatalog::BuildMessage("NoxLayersCmd", "NoneLayer.Title").ToLower();
}

bool NamesNoneLayer(const NoxUnicodeString& lowerCase) {
    const NoxUnicodeString title = NoneLayerTitle();
    return !title.IsEmpty() && Analyser::WildMatch(title, lowerCase);
}

bool IsLayer(int number) {
    return (number >= 0 && number <= kLastLayer) || number == kNoneLayer;
}

} // namespace

NoxSearchLayerCriteria::NoxSearchLayerCriteria(const NoxUnicodeString& text, Comparison comparison) {
    Init(text, comparison);
}

NoxSearchLayerCriteria::NoxSearchLayerCriteria(NoxPathElement* path) {
    if (const NoxBaseUnknown_var carrier = FindCarrier(path, NoxVPLayer)) {
        Init(NoxUnicodeString::FromNumber(GetLayerNumber(*carrier)), Comparison::Equal);
    }
}

HRESULT NoxSearchLayerCriteria::Init(const NoxUnicodeString& text, Comparison comparison) {
    _LayerString = text.ToLower();
    _Operator = comparison;
    _WildSearch = false;
    _LayerNumber = kNoneLayer;
    if (_LayerString == AnyLayer()) {
        _WildSearch = true;
        return Answer(comparison != Comparison::Different ||
                      NoxSysCheckFailure("ExpressionCheck:NULL", __FILE__, __LINE__));
    }
    if (NamesNoneLayer(_LayerString) || Analyser::WildMatch(kNoneLayerKeyword, _LayerString)) {
        return S_OK;
    }
    if (_LayerString.ConvertToNum(_LayerNumber)) {
        return S_OK;
    }
    // Refused texts never get here from the parser; a caller's takes everything, as it always has.
    _WildSearch = true;
    NoxSysCheckFailure("ExpressionCheck:NULL", __FILE__, __LINE__);
    return E_FAIL;
}

HRESULT NoxSearchLayerCriteria::CreateCriteria(const NoxUnicodeString& text, Comparison comparison,
                                               NoxHandle<NoxSearchCriteria>& criterion) {
    if (!IsEmptyOutput(criterion)) {
        return E_FAIL;
    }
    const NoxUnicodeString value = Analyser::RemoveQuotes(text);
    const NoxUnicodeString lowerCase = value.ToLower();
    int number = 0;
    if (value == AnyLayer() || NamesNoneLayer(lowerCase)) {
        if (comparison == Comparison::Equal) {
            criterion = NoxNew<NoxSearchLayerCriteria>(value == AnyLayer() ? value : NoneLayerTitle(), comparison);
            return S_OK;
        }
    } else if (lowerCase.ConvertToNum(number) && IsLayer(number)) {
        criterion = NoxNew<NoxSearchLayerCriteria>(value, comparison);
        return S_OK;
    }
    Refuse(Message("WrongLayerNumber", "Wrong layer number: ") + lowerCase);
    return E_FAIL;
}

HRESULT NoxSearchLayerCriteria::IsLayerNumberMatching(int layer) {
    if (TakesEveryLayer()) {
        return S_OK;
    }
    const bool numbered = layer != kNoneLayer;
    switch (_Operator) {
    case Comparison::LessOrEqual:
        return Answer(numbered && layer <= _LayerNumber);
    case Comparison::Less:
        return Answer(numbered && layer < _LayerNumber);
    case Comparison::GreaterOrEqual:
        return Answer(numbered && layer >= _LayerNumber);
    case Comparison::Greater:
        return Answer(numbered && layer > _LayerNumber);
    case Comparison::Different:
        return Answer(layer != _LayerNumber);
    case Comparison::Equal:
        return Answer(layer == _LayerNumber);
    case Comparison::None:
        break;
    }
    return E_FAIL;
}

HRESULT NoxSearchLayerCriteria::IsLayerNumberMatching(const NoxBaseUnknown_var& object) {
    if (!object) {
        return E_FAIL;
    }
    const int layer = GetLayerNumber(*object);
    return layer == kNoneLayer ? S_OK : IsLayerNumberMatching(layer);
}

int NoxSearchLayerCriteria::GetLayerNumber(NoxBaseUnknown& object) {
    if (const auto own = NoxQuery<NoxILayer>(&object)) {
        return static_cast<int>(own->GetLayer());
    }
    NoxVisPropertiesValues values;
    unsigned layer = 0;
    const auto properties = NoxQuery<NoxIVisProperties>(&object);
    if (properties && properties->GetPropertiesAtt(values, NoxVPLayer, NoxVPGlobal) == S_OK &&
        Succeeded(values.GetLayer(layer))) {
        return static_cast<int>(layer);
    }
    return kNoneLayer;
}

bool NoxSearchLayerCriteria::Selects(NoxBaseUnknown& object) {
    return _WildSearch || Succeeded(IsLayerNumberMatching(GetLayerNumber(object)));
}

HRESULT NoxSearchLayerCriteria::WriteQuery(Reading reading, NoxUnicodeString& query) {
    if (reading == Reading::Localized) {
        query = Keyword(reading, "Layer", "layer") + Sign(_Operator) + _LayerString;
        return S_OK;
    }
    query = Keyword(reading, "Layer", "layer") + Sign(_Operator) +
            (TakesEveryLayer() ? AnyLayer() : NoxUnicodeString::FromNumber(_LayerNumber));
    return S_OK;
}

void NoxSearchLayerCriteria::TraceFields() const {
    NoxSearchTraceValue("_Operator", static_cast<int>(_Operator));
    NoxSearchTraceValue("_LayerNumber", _LayerNumber);
    NoxSearchTraceValue("_LayerString", _LayerString);
    NoxSearchTraceValue("_WildSearch", _WildSearch);
}
