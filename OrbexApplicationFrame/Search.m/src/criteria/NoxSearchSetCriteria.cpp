#include "NoxSearchSetCriteria.h"

#include "NoxCheck.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxIAlias.h"
#include "NoxIBuildPath.h"
#include "NoxILinkableObject.h"
#include "NoxIPathAccess.h"
#include "NoxISelectionSetsFactory.h"
#include "NoxPathElement.h"
#include "parser/Lexis.h"

using nox::search::Analyser;

namespace {

/// Built from the path that the user works in, where the object can say; else its own.
NoxHandle<NoxPathElement> PathOf(NoxBaseUnknown& object, const NoxFrmEditor& editor) {
    NoxHandle<NoxPathElement> path;
    if (const auto builder = NoxQuery<NoxIBuildPath>(&object)) {
        path = builder->BuildPath(editor.GetUIActiveObject());
    }
    if (!path) {
        if (const auto access = NoxQuery<NoxIPathAccess>(&object)) {
            path = access->GetPath();
        }
    }
    return path;
}

/// The deepest element of the object's path that is stored in a document, with that interface of it.
struct StoredElement {
    NoxBaseUnknown* element = nullptr;
    NoxILinkableObject_var linkable;
};

/// A path ends at its object, so an object that is stored in a document is that element itself: a search asks this of
/// every object, and most are, so the path is built only for the others.
StoredElement FindStoredElement(NoxBaseUnknown& object, const NoxFrmEditor& editor) {
    if (NoxILinkableObject_var linkable = NoxQuery<NoxILinkableObject>(&object)) {
        return {&object, std::move(linkable)};
    }
    const NoxHandle<NoxPathElement> path = PathOf(object, editor);
    NoxBaseUnknown* const element =
        path && path->FindElement(IID_NoxILinkableObject) ? (*path)[path->GetPosition()] : nullptr;
    return {element, NoxQuery<NoxILinkableObject>(element)};
}

} // namespace

NoxSearchSetCriteria::NoxSearchSetCriteria(const NoxUnicodeString& setName, bool caseSensitivity,
                                           Comparison comparison) {
    SetName(setName, caseSensitivity);
    ReadEquality(comparison, _operatorDifferent);
}

void NoxSearchSetCriteria::SetName(const NoxUnicodeString& setName, bool caseSensitivity) {
    _SetName = setName;
    _CaseSensitivity = caseSensitivity;
    _pattern = NoxSearchPattern(_SetName, _CaseSensitivity);
}

HRESULT NoxSearchSetCriteria::CreateCriteria(const NoxUnicodeString& setName, bool caseSensitivity,
                                             Comparison comparison, NoxHandle<NoxSearchCriteria>& criterion) {
    if (!nox::search::IsEmptyOutput(criterion)) {
        return E_FAIL;
    }
    if (NoxSearchTracing()) {
        NoxSearchTraceLine(" CreateCriteria::CreateCriteria");
    }
    criterion = NoxNew<NoxSearchSetCriteria>(setName, caseSensitivity, comparison);
    return S_OK;
}

HRESULT NoxSearchSetCriteria::SetParameters(const NoxUnicodeString& setName, unsigned char caseSensitivity,
                                            Comparison comparison) {
    if (setName.IsEmpty()) {
        return E_FAIL;
    }
    SetName(setName, caseSensitivity != 0);
    _operatorDifferent = comparison == Comparison::Different;
    return Answer(nox::search::IsEquality(comparison));
}

bool NoxSearchSetCriteria::Selects(NoxBaseUnknown& object) {
    if (_SetName.IsEmpty()) {
        return _operatorDifferent;
    }
    const std::optional<bool> found = IsInMatchingSet(object);
    return found && *found != _operatorDifferent;
}

std::optional<bool> NoxSearchSetCriteria::IsInMatchingSet(NoxBaseUnknown& object) const {
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    if (!editor) {
        NoxSysCheckFailure("ExpressionCheck:Editor", __FILE__, __LINE__);
        return std::nullopt;
    }
    const auto [leaf, linkable] = FindStoredElement(object, *editor);
    NoxDocument* const document = linkable ? linkable->GetDocument() : nullptr;
    const auto factory = document ? NoxQuery<NoxISelectionSetsFactory>(document) : nullptr;
    if (!factory) {
        return std::nullopt;
    }
    std::vector<NoxBaseUnknown_var> sets;
    if (Failed(factory->ListSetsContaining(NoxPathElement(leaf), sets))) {
        return false;
    }
    return std::ranges::any_of(sets, [&](const NoxBaseUnknown_var& set) {
        const auto alias = NoxQuery<NoxIAlias>(set);
        return alias && _pattern.Matches(alias->GetAlias());
    });
}

HRESULT NoxSearchSetCriteria::WriteQuery(Reading reading, NoxUnicodeString& query) {
    const NoxUnicodeString keyword = Keyword(reading, "Set", "set");
    query = (_CaseSensitivity ? CaseSensitive(reading, keyword) : keyword) + Sign(_operatorDifferent) +
            (reading == Reading::Localized ? _SetName : Analyser::CorrectString(_SetName));
    return S_OK;
}

void NoxSearchSetCriteria::TraceFields() const {
    NoxSearchTraceValue("_SetName", _SetName);
    NoxSearchTraceValue("_CaseSensitivity", static_cast<int>(_CaseSensitivity));
    NoxSearchTraceValue("_operatorDifferent", static_cast<int>(_operatorDifferent));
}
