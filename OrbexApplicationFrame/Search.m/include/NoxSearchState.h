#pragma once

#include "NoxPathElement.h"
#include "NoxSO.h"

// What a search shares with its criteria and with other libraries. One search runs at a time.

/// The path down to the father of the object that a criterion is being asked about; null outside a search.
extern NOX_API NoxHandle<NoxPathElement> __ApfSearchCurrentFatherPath;

/// Set by other libraries: to search topological cells below part containers whatever the criterion, to test
/// publications only, and to load products fully while they are walked and take the cells of every depth.
extern NOX_API bool __ApfIncludeTopology;
extern NOX_API bool __ApfPublishedElementsOnly;
extern NOX_API bool __ApfDeepSearch;

/// Whether the latest search went down from a root or from the active object.
extern NOX_API bool __ApfSearchNavigationContext;

/// The path of every object that the latest scope held. Null after a program's search and once no document is open.
extern NOX_API NoxHandle<NoxSO> __ApfSearchLastScopeSO;
/// The paths of the topological cells that the latest scope met; null as the set above is.
extern NOX_API NoxHandle<NoxSO> __ApfSearchLastScopeTopoSO;
