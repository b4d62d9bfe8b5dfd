#include "NoxVisuFilters.h"

#include "NoxCheck.h"
#include "NoxLayersFilter.h"
#include "NoxLayersTraces.h"
#include "NoxSearchGrammaticalAnalyser.h"

#include <string>

namespace {

/// A change of the current filter comes here once from the class and once from the document's definition: the
/// line is written when the filter or its contents differ from the last one written.
void TraceCurrentFilter(const NoxLayersFilter& filter, const NoxUnicodeString& contents) {
    if (!NoxVisuFiltersTrace.IsOn()) {
        return;
    }
    static std::string& lastLine = *new std::string; // outlives the static objects that may still trace
    std::string line = "current filter \"" + filter.GetName().Str() + "\": \"" + contents.Str() + "\"\n";
    if (line != lastLine) {
        NoxVisuFiltersTrace.Print("%s", line.c_str());
        lastLine = std::move(line);
    }
}

} // namespace

NoxHandle<NoxSearchCriteria> NoxVisuFilters::_Criteria;

void NoxVisuFilters::BuildCriteria() {
    const NoxLayersFilter* const current = NoxLayersFilter::GetCurrentFilter(1);
    NOX_CHECK(current);
    NoxUnicodeString contents = current ? current->GetContents(0) : NoxUnicodeString();
    if (current) {
        TraceCurrentFilter(*current, contents);
    }
    if (!NoxSearchGrammaticalAnalyser::CheckAndPeelString(contents)) {
        return;
    }
    NoxSearchGrammaticalAnalyser::_ErrorsList.RemoveAll();
    if (contents.IsEmpty()) {
        return;
    }
    _Criteria = NoxSearchGrammaticalAnalyser::DecodeStringToCriteria(contents, false);
}

NoxSearchCriteria* NoxVisuFilters::GetCriteria() {
    return _Criteria.get();
}
