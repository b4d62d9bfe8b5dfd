#pragma once

#include "NoxSO.h"

class NoxDocument;
class NoxSearchContext;
class NoxSearchCriteria;

namespace nox::search {

/// What the criterion selects in the context's scope; null for nothing. `list` holds the paths of the scope InList.
NoxHandle<NoxSO> SearchScope(const NoxDocument* document, NoxSearchContext& context, NoxSearchCriteria& criterion,
                             NoxSO* list);

} // namespace nox::search
