#include "NoxSearchStyleCriteria.h"

#include "NoxCheck.h"
#include "NoxMsgCatalog.h"
#include "NoxPathElement.h"
#include "NoxSearchPattern.h"
#include "criteria/GraphicReading.h"
#include "parser/Lexis.h"

using namespace nox::search;

namespace {

constexpr NoxSearchStyle kLineTypes{"NoxComboDashed",       "TextComboDashed",         7,   63, "Dashed", "dashed",
                                    "ProblemInDashedQuery", "Problem in dashed query", true};
constexpr NoxSearchStyle kSymbols{"NoxComboSymbol",       "TextComboSymbol",         9,    9, "Symbol", "symbol",
                                  "ProblemInSymbolQuery", "Problem in symbol query", false};

/// Line type 0 is drawn as line type 8.
constexpr unsigned kLineTypeOfZero = 8;

unsigned LineTypeOf(unsigned stored) {
    return stored == 0 ? kLineTypeOfZero : stored;
}

NoxUnicodeString NameOf(const NoxSearchStyle& style, unsigned index) {
    return ComboText(style.catalog, style.key, static_cast<int>(index) - 1);
}

template <class Criterion>
HRESULT CreateStyle(const NoxSearchStyle& style, const NoxUnicodeString& text, NoxSearchCriteria::Comparison comparison,
                    NoxHandle<NoxSearchCriteria>& criterion) {
    if (NoxSearchTracing()) {
        NoxSearchTraceLine(NoxUnicodeString(" ") + Criterion::ClassName() + "::CreateCriteria");
    }
    if (!IsEquality(comparison)) {
        return E_FAIL;
    }
    NoxUnicodeString name;
    unsigned index = 0;
    if (Failed(Criterion::FindStyle(style, text, name, index))) {
        Refuse(Message(style.problemKey, style.problemText, {text}));
        return E_FAIL;
    }
    criterion = NoxNew<Criterion>(name, comparison, index);
    return S_OK;
}

} // namespace

template <class Interface>
NoxSearchStyleCriteria<Interface>::NoxSearchStyleCriteria(const NoxSearchStyle& style, const NoxUnicodeString& name,
                                                          Comparison comparison, unsigned index)
    : _style(style), _index(index), _name(name) {
    ReadEquality(comparison, _operatorDifferent);
    NoxSearchTraceValue("String", name);
    NoxSearchTraceValue("Index", static_cast<int>(index));
}

template <class Interface>
HRESULT NoxSearchStyleCriteria<Interface>::FindStyle(const NoxSearchStyle& style, const NoxUnicodeString& text,
                                                     NoxUnicodeString& name, unsigned& index) {
    return Answer(Succeeded(GetNLSNameAndIndexFromNameString(style, text, name, index)) ||
                  Succeeded(GetNLSNameAndIndexFromIndexString(style, text, name, index)));
}

template <class Interface>
HRESULT NoxSearchStyleCriteria<Interface>::GetNLSNameAndIndexFromNameString(const NoxSearchStyle& style,
                                                                            const NoxUnicodeString& text,
                                                                            NoxUnicodeString& name, unsigned& index) {
    const NoxSearchPattern pattern(Analyser::SurroundString(text.ToLower(), " "));
    for (unsigned number = 1; number <= style.namedCount; ++number) {
        const NoxUnicodeString named = NameOf(style, number);
        if (pattern.Matches(named.ToLower().Strip())) {
            name = named;
            index = number;
            return S_OK;
        }
    }
    return E_FAIL;
}

template <class Interface>
HRESULT NoxSearchStyleCriteria<Interface>::GetNLSNameAndIndexFromIndexString(const NoxSearchStyle& style,
                                                                             const NoxUnicodeString& text,
                                                                             NoxUnicodeString& name, unsigned& index) {
    const NoxUnicodeString number = Analyser::RemoveQuotes(text).Strip();
    int read = 0;
    if (Failed(Analyser::TestNumValidity(number, false)) || !number.ConvertToNum(read) || read <= 0) {
        return E_FAIL;
    }
    index = static_cast<unsigned>(read);
    if (index > style.lastIndex) {
        return E_FAIL;
    }
    name = index <= style.namedCount ? NameOf(style, index) : number;
    return S_OK;
}

template <class Interface>
HRESULT NoxSearchStyleCriteria<Interface>::SetParameters(const NoxUnicodeString& text, Comparison comparison) {
    if (Failed(FindStyle(_style, text, _name, _index))) {
        return E_FAIL;
    }
    return ReadEquality(comparison, _operatorDifferent);
}

template <class Interface>
HRESULT NoxSearchStyleCriteria<Interface>::SetParameters(unsigned int index, Comparison comparison) {
    if (Failed(ReadEquality(comparison, _operatorDifferent))) {
        _operatorDifferent = false;
        return E_FAIL;
    }
    if (_style.checksIndex && (index < 1 || index > _style.lastIndex)) {
        NoxSysCheckFailure("ExpressionCheck:NULL", __FILE__, __LINE__);
        return E_FAIL;
    }
    return GetNLSNameAndIndexFromIndexString(_style, NoxUnicodeString::FromNumber(index), _name, _index);
}

template <class Interface>
void NoxSearchStyleCriteria<Interface>::TakeStyle(unsigned index) {
    _index = index;
    _name = NoxUnicodeString();
    if (index > 0 &&
        Failed(GetNLSNameAndIndexFromIndexString(_style, NoxUnicodeString::FromNumber(index), _name, _index))) {
        _name = NoxUnicodeString();
    }
}

template <class Interface>
HRESULT NoxSearchStyleCriteria<Interface>::WriteQuery(NoxSearchCriteria::Reading reading, NoxUnicodeString& query) {
    query = Keyword(reading, _style.keyword, _style.localizedKeyword) + Sign(_operatorDifferent);
    const bool byName = reading == NoxSearchCriteria::Reading::Localized && !_name.IsEmpty();
    query += byName ? QuotedWhereNeeded(_name) : NoxUnicodeString::FromNumber(_index);
    return S_OK;
}

template <class Interface>
void NoxSearchStyleCriteria<Interface>::TraceFields() const {
    NoxSearchTraceValue("_name", _name);
    NoxSearchTraceValue("_operatorDifferent", _operatorDifferent);
    NoxSearchTraceValue("_index", static_cast<int>(_index));
}

template class NoxSearchStyleCriteria<NoxIIniSearchDashedCriterion>;
template class NoxSearchStyleCriteria<NoxIIniSearchSymbolCriterion>;

// Line types.

NoxSearchDashedCriteria::NoxSearchDashedCriteria() : NoxSearchStyleCriteria(kLineTypes) {}

NoxSearchDashedCriteria::NoxSearchDashedCriteria(const NoxUnicodeString& name, Comparison comparison, unsigned index)
    : NoxSearchStyleCriteria(kLineTypes, name, comparison, index) {}

NoxSearchDashedCriteria::NoxSearchDashedCriteria(NoxPathElement* path) : NoxSearchStyleCriteria(kLineTypes) {
    const NoxBaseUnknown_var carrier = FindCarrier(path, NoxVPLineType);
    const NoxIVisProperties_var properties = carrier ? GetSearchedProperties(*carrier) : nullptr;
    unsigned lineType = 0;
    if (const auto older = carrier && !properties ? NoxQuery<NoxILineicGraphicProperties>(carrier) : nullptr) {
        lineType = older->GetLineType();
    } else if (properties && HasOwnValue(*properties, NoxVPLineType, *path)) {
        for (const NoxVisGeomType geometry : {NoxVPLine, NoxVPEdge}) {
            NoxVisPropertiesValues values;
            if (Succeeded(properties->GetPropertiesAtt(values, NoxVPLineType, geometry))) {
                if (Succeeded(values.GetLineType(lineType))) {
                    lineType = LineTypeOf(lineType);
                }
                break;
            }
        }
    }
    TakeStyle(lineType);
}

HRESULT NoxSearchDashedCriteria::CreateCriteria(const NoxUnicodeString& text, Comparison comparison,
                                                NoxHandle<NoxSearchCriteria>& criterion) {
    return CreateStyle<NoxSearchDashedCriteria>(kLineTypes, text, comparison, criterion);
}

bool NoxSearchDashedCriteria::Selects(NoxBaseUnknown& object) {
    const NoxIVisProperties_var properties = GetSearchedProperties(object);
    if (!properties) {
        const auto older = NoxQuery<NoxILineicGraphicProperties>(&object);
        return older && Decide(older->GetLineType());
    }
    const NoxPathElement path(&object);
    if (!HasOwnValue(*properties, NoxVPLineType, path)) {
        return false;
    }
    unsigned lineType = 0;
    if (NoxVisPropertiesValues values;
        Succeeded(properties->GetProperties(values, NoxVPLineType, path)) && Succeeded(values.GetLineType(lineType))) {
        return Decide(LineTypeOf(lineType));
    }
    // Lines and edges that have no line type to give are at least not of the one asked.
    bool found = false;
    for (const NoxVisGeomType geometry : {NoxVPLine, NoxVPEdge}) {
        NoxVisPropertiesValues values;
        if (Succeeded(properties->GetPropertiesAtt(values, NoxVPLineType, geometry))) {
            found = true;
            if (Succeeded(values.GetLineType(lineType))) {
                return Decide(LineTypeOf(lineType));
            }
        }
    }
    return found && IsDifferent();
}

// Point symbols.

NoxSearchSymbolCriteria::NoxSearchSymbolCriteria() : NoxSearchStyleCriteria(kSymbols) {}

NoxSearchSymbolCriteria::NoxSearchSymbolCriteria(const NoxUnicodeString& name, Comparison comparison, unsigned index)
    : NoxSearchStyleCriteria(kSymbols, name, comparison, index) {}

NoxSearchSymbolCriteria::NoxSearchSymbolCriteria(NoxPathElement* path) : NoxSearchStyleCriteria(kSymbols) {
    const NoxBaseUnknown_var carrier = FindCarrier(path, NoxVPSymbol);
    const NoxIVisProperties_var properties = carrier ? GetSearchedProperties(*carrier) : nullptr;
    unsigned symbol = 0;
    NoxVisPropertiesValues values;
    if (const auto older = carrier && !properties ? NoxQuery<NoxIPointGraphicProperties>(carrier) : nullptr) {
        symbol = older->GetSymbol();
    } else if (properties && Succeeded(properties->IsEditable(NoxVisPropertiesClient::Search)) &&
               Succeeded(properties->GetPropertiesAtt(values, NoxVPSymbol, NoxVPPoint))) {
        values.GetSymbol(symbol);
    }
    TakeStyle(symbol);
}

HRESULT NoxSearchSymbolCriteria::CreateCriteria(const NoxUnicodeString& text, Comparison comparison,
                                                NoxHandle<NoxSearchCriteria>& criterion) {
    return CreateStyle<NoxSearchSymbolCriteria>(kSymbols, text, comparison, criterion);
}

bool NoxSearchSymbolCriteria::Selects(NoxBaseUnknown& object) {
    const NoxIVisProperties_var properties = GetSearchedProperties(object);
    if (!properties) {
        const auto older = NoxQuery<NoxIPointGraphicProperties>(&object);
        return older && Decide(older->GetSymbol());
    }
    NoxVisPropertiesValues values;
    unsigned symbol = 0;
    return Succeeded(properties->IsEditable(NoxVisPropertiesClient::Search)) &&
           Succeeded(properties->GetPropertiesAtt(values, NoxVPSymbol, NoxVPPoint)) &&
           Succeeded(values.GetSymbol(symbol)) && Decide(symbol);
}
