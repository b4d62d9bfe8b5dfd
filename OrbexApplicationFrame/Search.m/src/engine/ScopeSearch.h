#pragma once

#include "NoxPathElement.h"
#include "NoxSO.h"

#include <cstdint>
#include <span>

class NoxDocument;
class NoxSearchContext;
class NoxSearchCriteria;

namespace nox::search {

/// What the criterion selects in the context's scope; null for nothing. `list` holds the paths of the scope InList.
NoxHandle<NoxSO> SearchScope(const NoxDocument* document, NoxSearchContext& context, NoxSearchCriteria& criterion,
                             NoxSO* list);

/// Grows by one at each SearchScope, so that what a search learns of classes lasts for that search only.
std::uint64_t GetScopeSearchCount();

/// Selected paths that follow one another and have the same object to search from are searched by one call of its
/// search, which the context gives the first of them. The default search takes them all, while `selected` is that
/// first one, and searches below each in turn as if it were the context's selection; any other search takes none, and
/// is called again for each of the others. Empty once taken, and for any other path.
std::span<const NoxHandle<NoxPathElement>> TakeSelectedRun(const NoxPathElement& selected);

} // namespace nox::search
