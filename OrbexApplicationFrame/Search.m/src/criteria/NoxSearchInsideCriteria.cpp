#include "NoxSearchInsideCriteria.h"

#include "NoxCheck.h"
#include "NoxSearchState.h"

#include <algorithm>
#include <utility>

namespace {

void TraceClasses(NoxUnicodeString line, const NoxPathElement& path) {
    for (const NoxBaseUnknown* const object : path) {
        line.Append(" /").Append(object->IsA());
    }
    NoxSearchTraceLine(line);
}

} // namespace

NoxSearchInsideCriteria::NoxSearchInsideCriteria(NoxPathElement* referencePath, NoxUnicodeString text)
    : _referencePath(referencePath), _text(std::move(text)) {
    if (!referencePath) {
        NoxSysCheckFailure("ExpressionCheck:RefPath", __FILE__, __LINE__);
    } else if (NoxSearchTracing()) {
        TraceClasses("  RefPath :", *referencePath);
    }
}

bool NoxSearchInsideCriteria::Selects(NoxBaseUnknown&) {
    NoxBaseUnknown* const reference = _referencePath ? _referencePath->GetLeaf() : nullptr;
    if (!reference) {
        return false;
    }
    if (!__ApfSearchCurrentFatherPath) {
        NoxSearchTraceLine("  !!! __ApfSearchCurrentFatherPath = NULL");
        return false;
    }
    const NoxPathElement& fathers = *__ApfSearchCurrentFatherPath;
    if (NoxSearchTracing()) {
        TraceClasses("  FatherPath :", fathers);
    }
    return std::any_of(fathers.rbegin(), fathers.rend(),
                       [&](NoxBaseUnknown* father) { return father->GetImpl() == reference->GetImpl(); });
}

HRESULT NoxSearchInsideCriteria::WriteQuery(Reading, NoxUnicodeString& query) {
    query = _text;
    return S_OK;
}
