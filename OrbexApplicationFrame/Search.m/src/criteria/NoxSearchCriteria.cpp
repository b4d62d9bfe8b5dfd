/*
 * Gives search criteria their common behaviour and their default answers. IsSelected checks the
 * object and leaves the decision to Selects, which a simple criterion overrides; the combinations
 * override IsSelected itself. GetSelectedList runs that test over the leaves of a set of paths,
 * with the shared father path set for the duration of each test. The rest stores or assembles
 * pieces of query text.
 */
#include "NoxSearchCriteria.h"

#include "NoxCheck.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxSO.h"
#include "NoxScopeGuard.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSearchState.h"
#include "NoxSearchVisibilityCriteria.h"
#include "engine/SearchPaths.h"

namespace {

/// Asks about the leaf of a path, as a walk that had come down that path would.
bool IsLeafSelected(NoxSearchCriteria& criterion, const NoxPathElement& path, NoxSearchHiddenFathers& hiddenFathers) {
    // The father path is shared state that lasts for one test: a copy is shortened by its leaf, so
    // the caller's path stays intact.
    __ApfSearchCurrentFatherPath = path.Clone();
    __ApfSearchCurrentFatherPath->RemoveChildElement();
    hiddenFathers.EnterFathers(*__ApfSearchCurrentFatherPath);
    // Clears the father path on each way out, after IsSelected has been evaluated. It resets to
    // null, not to an earlier value, so these tests cannot be nested.
    const NoxScopeGuard outsideAgain([] { __ApfSearchCurrentFatherPath = nullptr; });
    return Succeeded(criterion.IsSelected(path.GetLeaf()));
}

} // namespace

NoxSearchCriteria::NoxSearchCriteria() {
    NoxSearchGrammaticalAnalyser::InitTypeList();
}

HRESULT NoxSearchCriteria::CreateCriteria(const NoxUnicodeString&, NoxHandle<NoxSearchCriteria>&) {
    return E_FAIL;
}

HRESULT NoxSearchCriteria::IsObjectMatching(const NoxBaseUnknown_var& object) {
    // Same answer as IsSelected, with a trace line added on success.
    const HRESULT answer = IsSelected(object);
    if (Succeeded(answer)) {
        NoxSearchTraceLine("  object matches the criteria.");
    }
    return answer;
}

HRESULT NoxSearchCriteria::IsSelected(const NoxBaseUnknown_var& object) {
    // Selects takes a reference, so a null object has to be turned away here.
    if (!object) {
        return E_FAIL;
    }
    if (NoxSearchTracing()) {
        NoxSearchTraceCall(IsA(), this, "IsSelected ?");
        TraceFields();
    }
    return Answer(Selects(*object));
}

bool NoxSearchCriteria::Selects(NoxBaseUnknown&) {
    // A criterion that overrides neither Selects nor IsSelected matches nothing.
    return false;
}

HRESULT NoxSearchCriteria::IsLayerNumberMatching(int) {
    return E_FAIL;
}

HRESULT NoxSearchCriteria::IsLayerNumberMatching(const NoxBaseUnknown_var&) {
    return E_FAIL;
}

HRESULT NoxSearchCriteria::GetSelectedList(NoxSO* input, NoxHandle<NoxSO>& output) {
    NoxSearchTraceCall(IsA(), this, "GetSelectedList");
    // The output must be empty on entry, and it is set only when something was selected. An empty
    // result is reported as a failure with the output still null.
    if (!input || output) {
        return E_FAIL;
    }
    const auto selected = NoxNew<NoxSO>();
    // One instance serves the whole loop, so it is handed from path to path.
    NoxSearchHiddenFathers hiddenFathers;
    for (NoxBaseUnknown* const element : *input) {
        auto* const Path = NoxCast<NoxPathElement>(element);
        // An element that is not a path is skipped, and the remaining ones are still tested.
        if (!NOX_CHECK(Path)) {
            continue;
        }
        LocalDumpPath("", Path);
        if (IsLeafSelected(*this, *Path, hiddenFathers)) {
            NoxSearchTraceLine("  >>> criteria is Selected.");
            // A selected path can still be left out of the result when GetReportedPath returns
            // nothing for it.
            if (const NoxHandle<NoxPathElement> reported = GetReportedPath(*Path)) {
                selected->AddElement(reported.get());
            }
        }
    }
    if (!selected->IsEmpty()) {
        output = selected;
    }
    return Answer(!selected->IsEmpty());
}

NoxHandle<NoxPathElement> NoxSearchCriteria::GetReportedPath(NoxPathElement& path) {
    return LocalCreateModifiedPath(&path);
}

HRESULT NoxSearchCriteria::IsTopologyCriterion() {
    // By default a criterion rules cells out; in a union, S_OK or E_FAIL results only if both
    // operands give it.
    return E_FAIL;
}

HRESULT NoxSearchCriteria::GetTopologyType(NoxString& type) {
    // Success with an empty type means that this criterion makes no demand, and a combination then
    // takes the type of its other operand.
    type = NoxString();
    return S_OK;
}

HRESULT NoxSearchCriteria::SetQuery(const NoxUnicodeString& query) {
    _query = query;
    return S_OK;
}

HRESULT NoxSearchCriteria::SetTransFormatQuery(const NoxUnicodeString& query) {
    _transFormatQuery = query;
    return S_OK;
}

HRESULT NoxSearchCriteria::WriteQuery(Reading reading, NoxUnicodeString& query) {
    const bool localized = reading == Reading::Localized;
    const std::optional<NoxUnicodeString>& stored = localized ? _query : _transFormatQuery;
    // A query that was never set differs from one set to empty text, which is returned as such.
    // The failure code depends on the reading.
    if (!stored) {
        return localized ? E_NOTIMPL : E_FAIL;
    }
    query = *stored;
    return S_OK;
}

HRESULT NoxSearchCriteria::ReadEquality(Comparison comparison, bool& different) {
    // The flag is written even when the comparison is refused, and is then false. The check
    // failure is reached only for a comparison that is neither Different nor Equal, because the
    // tests before it end the expression.
    different = comparison == Comparison::Different;
    return Answer(different || comparison == Comparison::Equal ||
                  NoxSysCheckFailure("ExpressionCheck:NULL", __FILE__, __LINE__));
}

NoxUnicodeString NoxSearchCriteria::Keyword(Reading reading, const char* key, const char* localizedDefault) {
    // The localized reading looks the word up in the catalog; the other one uses the key itself
    // and so does not vary with the language.
    return reading == Reading::Localized ? NoxKeyboardAnalyser::use_catalog(key, localizedDefault) : key;
}

NoxUnicodeString NoxSearchCriteria::CaseSensitive(Reading reading, const NoxUnicodeString& keyword) {
    const NoxUnicodeString capitals = keyword.ToUpper();
    // In the localized reading capitals alone mark case sensitivity: "name" becomes "NAME". A
    // keyword that capitals do not change could not show the difference, so it gets the _CAP
    // suffix, as does the other reading.
    return reading == Reading::Localized && capitals != keyword ? capitals
                                                                : keyword + NoxSearchGrammaticalAnalyser::_CAP;
}

NoxUnicodeString NoxSearchCriteria::Sign(Comparison comparison) {
    return NoxSearchGrammaticalAnalyser::EnumOperatorToString(comparison);
}
