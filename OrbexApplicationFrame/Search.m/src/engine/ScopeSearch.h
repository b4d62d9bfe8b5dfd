#pragma once

#include "NoxSO.h"

#include <cstdint>

class NoxDocument;
class NoxSearchContext;
class NoxSearchCriteria;

namespace nox::search {

/// What the criterion selects in the context's scope; null for nothing. `list` holds the paths of the scope InList.
NoxHandle<NoxSO> SearchScope(const NoxDocument* document, NoxSearchContext& context, NoxSearchCriteria& criterion,
                             NoxSO* list);

/// Grows by one at each SearchScope, so that what a search learns of classes lasts for that search only.
std::uint64_t GetScopeSearchCount();

} // namespace nox::search
