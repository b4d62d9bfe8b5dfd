#pragma once

#include "NoxApi.h"
#include "NoxHandle.h"

class NoxSearchCriteria;

/// The criterion of the class-wide current filter, kept for other libraries.
class NOX_API NoxVisuFilters {
public:
    /// Decodes the current filter's contents again. Contents that are wrong, or empty, leave the previous criterion.
    static void BuildCriteria();
    /// No reference is added; null when the contents decode to none.
    static NoxSearchCriteria* GetCriteria();

private:
    static NoxHandle<NoxSearchCriteria> _Criteria;
};
