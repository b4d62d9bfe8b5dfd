#include "NoxVisuFilters.h"

#include "NoxCheck.h"
#include "NoxLayersFilter.h"
#include "NoxSearchGrammaticalAnalyser.h"

NoxHandle<NoxSearchCriteria> NoxVisuFilters::_Criteria;

void NoxVisuFilters::BuildCriteria() {
    const NoxLayersFilter* const current = NoxLayersFilter::GetCurrentFilter(1);
    NOX_CHECK(current);
    NoxUnicodeString contents = current ? current->GetContents(0) : NoxUnicodeString();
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
