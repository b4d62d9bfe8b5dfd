#include "NoxSearchNameCriteria.h"

#include "NoxCheck.h"
#include "NoxFrmCurrent.h"
#include "NoxGraphNode.h"
#include "NoxIAlias.h"
#include "NoxICkeParm.h"
#include "NoxIGraphNode.h"
#include "NoxINavigateObject.h"
#include "NoxITypeDictionary.h"
#include "NoxIWindowWithGraph.h"
#include "NoxNavigBox.h"
#include "NoxNavigController.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "parser/Lexis.h"

#include <algorithm>

namespace {

using Analyser = NoxSearchGrammaticalAnalyser;

template <class Criterion>
HRESULT Create(const NoxUnicodeString& text, bool caseSensitivity, bool codeSensitivity,
               NoxIniSearchEnumeration::Comparison comparison, NoxHandle<NoxSearchCriteria>& criterion) {
    if (!nox::search::IsEmptyOutput(criterion)) {
        return E_FAIL;
    }
    if (NoxSearchTracing()) {
        NoxSearchTraceLine(NoxUnicodeString(" ") + Criterion::ClassName() + "::CreateCriteria");
    }
    criterion = NoxNew<Criterion>(Analyser::RemoveQuotes(text), caseSensitivity, codeSensitivity, comparison);
    return S_OK;
}

NoxUnicodeString NameOfParameter(const NoxICkeParm_var& parameter) {
    if (!parameter) {
        return {};
    }
    return parameter->IsRenamed() ? parameter->Name() : parameter->RelativeName(nullptr);
}

/// The object's alias where it keeps it, or else in `room`; null when it has none.
const NoxUnicodeString* ReadAlias(NoxBaseUnknown* object, NoxUnicodeString& room) {
    const auto alias = NoxQuery<NoxIAlias>(object);
    if (!alias) {
        return nullptr;
    }
    if (const NoxUnicodeString* const kept = alias->FindAliasInPlace()) {
        return kept;
    }
    room = alias->GetAlias();
    return &room;
}

/// The first line of each of the object's nodes in the tree of the current window.
NoxListValNoxUnicodeString GetTreeLabels(const NoxINavigateObject& object) {
    auto* const window = NoxFrmGetCurrentWindow<NoxIWindowWithGraph>();
    const NoxNavigBox* const box = window ? window->GetNavigBox() : nullptr;
    const NoxNavigController* const controller = box ? box->GetController() : nullptr;
    if (!controller) {
        return {};
    }
    NoxListValNoxUnicodeString labels;
    for (const NoxBaseUnknown_var& element : controller->GetAssociatedElements(object.GetImpl())) {
        if (const auto node = NoxQuery<NoxImplNode>(element); node && node->GetGraphNode().nLine() > 0) {
            labels.Append(node->GetGraphNode().firstLine());
        }
    }
    return labels;
}

} // namespace

NoxSearchNameCriteriaBase::NoxSearchNameCriteriaBase() = default;

NoxSearchNameCriteriaBase::NoxSearchNameCriteriaBase(const NoxUnicodeString& pattern, bool caseSensitivity,
                                                     bool codeSensitivity, Comparison comparison)
    : _caseSensitivity(caseSensitivity), _codeSensitivity(codeSensitivity) {
    if (Failed(Init(pattern, comparison))) {
        Init(pattern, Comparison::Equal);
    }
    NoxSearchTraceValue("Name", pattern);
}

HRESULT NoxSearchNameCriteriaBase::SetParameters(const NoxUnicodeString& pattern, bool caseSensitivity,
                                                 Comparison comparison) {
    return SetParameters(pattern, caseSensitivity, _codeSensitivity, comparison);
}

HRESULT NoxSearchNameCriteriaBase::SetParameters(const NoxUnicodeString& pattern, bool caseSensitivity,
                                                 bool codeSensitivity, Comparison comparison) {
    _caseSensitivity = caseSensitivity;
    _codeSensitivity = codeSensitivity;
    return Init(pattern, comparison);
}

HRESULT NoxSearchNameCriteriaBase::Init(const NoxUnicodeString& pattern, Comparison comparison) {
    _Name = pattern;
    _pattern = NoxSearchPattern(pattern, _caseSensitivity);
    if (Failed(ReadEquality(comparison, _operatorDifferent))) {
        return E_FAIL;
    }
    _okForAnyObject = _Name == NoxUnicodeString(Analyser::_WILD_CARD_STRING);
    return S_OK;
}

HRESULT NoxSearchNameCriteriaBase::WriteQuery(Reading reading, NoxUnicodeString& query) {
    const NoxUnicodeString keyword =
        _graphCriteria ? Keyword(reading, "NameInGraph", "name in graph") : Keyword(reading, "Name", "name");
    query = (_caseSensitivity ? CaseSensitive(reading, keyword) : keyword) + Sign(_operatorDifferent) +
            Analyser::CorrectString(_Name);
    return S_OK;
}

void NoxSearchNameCriteriaBase::TraceFields() const {
    NoxSearchTraceValue("_okForAnyObject", _okForAnyObject);
    NoxSearchTraceValue("_operatorDifferent", _operatorDifferent);
    NoxSearchTraceValue("_graphCriteria", _graphCriteria);
    NoxSearchTraceValue("_caseSensitivity", _caseSensitivity);
    NoxSearchTraceValue("_codeSensitivity", _codeSensitivity);
    NoxSearchTraceValue("_Name", _Name);
}

NoxIType_var NoxSearchNameCriteria::_LiteralType;

NoxSearchNameCriteria::NoxSearchNameCriteria() {
    FindLiteralType();
}

NoxSearchNameCriteria::NoxSearchNameCriteria(const NoxUnicodeString& pattern, bool caseSensitivity,
                                             bool codeSensitivity, Comparison comparison)
    : NoxSearchNameCriteriaBase(pattern, caseSensitivity, codeSensitivity, comparison) {
    FindLiteralType();
}

void NoxSearchNameCriteria::FindLiteralType() {
    if (!_LiteralType) {
        _LiteralType = NoxGlobalFunctions::FindType(NoxBuiltInType::kLiteral);
    }
}

HRESULT NoxSearchNameCriteria::CreateCriteria(const NoxUnicodeString& text, bool caseSensitivity, bool codeSensitivity,
                                              Comparison comparison, NoxHandle<NoxSearchCriteria>& criterion) {
    return Create<NoxSearchNameCriteria>(text, caseSensitivity, codeSensitivity, comparison, criterion);
}

HRESULT NoxSearchNameCriteria::GetObjectName(const NoxBaseUnknown_var& object, NoxUnicodeString& name) {
    const auto fromGraph = [&] { return Succeeded(NoxSearchGraphNameCriteria::GetObjectName(object, name)); };
    const auto fromAlias = [&] { return Succeeded(GetAliasObjectName(object, name)); };

    const auto type = NoxQuery<NoxIType>(object);
    if (!type || !type->IsASortOf(_LiteralType)) {
        return Answer(fromAlias() || fromGraph());
    }
    name = NameOfParameter(NoxQuery<NoxICkeParm>(object));
    return Answer(!name.IsEmpty() || fromGraph() || fromAlias());
}

HRESULT NoxSearchNameCriteria::GetAliasObjectName(const NoxBaseUnknown_var& object, NoxUnicodeString& name) {
    const NoxUnicodeString* const alias = ReadAlias(object.get(), name);
    if (!alias) {
        return E_FAIL;
    }
    if (alias != &name) {
        name = *alias;
    }
    return S_OK;
}

bool NoxSearchNameCriteria::Selects(NoxBaseUnknown& object) {
    if (_okForAnyObject) {
        return true;
    }
    // Any object but a parameter goes by its alias first, which is read where it is kept.
    NoxUnicodeString name;
    const auto type = NoxQuery<NoxIType>(&object);
    const NoxUnicodeString* const alias = type && type->IsASortOf(_LiteralType) ? nullptr : ReadAlias(&object, name);
    if (alias) {
        return Matches(*alias) != _operatorDifferent;
    }
    return Succeeded(GetObjectName(&object, name)) && Matches(name) != _operatorDifferent;
}

NoxSearchGraphNameCriteria::NoxSearchGraphNameCriteria() {
    _graphCriteria = true;
}

NoxSearchGraphNameCriteria::NoxSearchGraphNameCriteria(const NoxUnicodeString& pattern, bool caseSensitivity,
                                                       bool codeSensitivity, Comparison comparison)
    : NoxSearchNameCriteriaBase(pattern, caseSensitivity, codeSensitivity, comparison) {
    _graphCriteria = true;
}

HRESULT NoxSearchGraphNameCriteria::CreateCriteria(const NoxUnicodeString& text, bool caseSensitivity,
                                                   bool codeSensitivity, Comparison comparison,
                                                   NoxHandle<NoxSearchCriteria>& criterion) {
    return Create<NoxSearchGraphNameCriteria>(text, caseSensitivity, codeSensitivity, comparison, criterion);
}

HRESULT NoxSearchGraphNameCriteria::GetObjectGraphNames(const NoxBaseUnknown_var& object,
                                                        NoxListValNoxUnicodeString& names) {
    const auto navigation = NoxQuery<NoxINavigateObject>(object);
    if (!navigation) {
        return E_FAIL;
    }
    NoxListValNoxUnicodeString labels = GetTreeLabels(*navigation);
    if (NoxUnicodeString name; labels.IsEmpty() && Succeeded(GetObjectName(object, name))) {
        labels.Append(name);
    }
    names.Append(labels);
    return Answer(!labels.IsEmpty());
}

HRESULT NoxSearchGraphNameCriteria::GetObjectName(const NoxBaseUnknown_var& object, NoxUnicodeString& name) {
    const auto navigation = NoxQuery<NoxINavigateObject>(object);
    const auto identifiers = navigation ? navigation->GetIdentifiers() : std::vector<NoxUnicodeString>();
    if (identifiers.empty()) {
        return E_FAIL;
    }
    name = identifiers.front();
    return S_OK;
}

bool NoxSearchGraphNameCriteria::Selects(NoxBaseUnknown& object) {
    NoxListValNoxUnicodeString names;
    return _okForAnyObject ||
           (Succeeded(GetObjectGraphNames(&object, names)) &&
            std::ranges::any_of(names, [this](const auto& name) { return Matches(name); }) != _operatorDifferent);
}
