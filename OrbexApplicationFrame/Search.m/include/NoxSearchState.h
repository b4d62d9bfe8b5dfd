#pragma once

#include "NoxPathElement.h"

/// The path down to the father of the object that a criterion is being asked about; null outside a search.
extern NOX_API NoxHandle<NoxPathElement> __ApfSearchCurrentFatherPath;
