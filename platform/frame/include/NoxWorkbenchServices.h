#pragma once

#include "NoxApi.h"

/// Why a workbench's selection filter is being called.
enum class NoxFilterMode { Outside = 0, Pick = 1, Edit = 2 };

class NOX_API NoxWorkbenchServices {
public:
    /// The caller of a filter sets the mode for the length of the call, and the filter reads it.
    static void NoxAfrSetSelectionModeForFilter(NoxFilterMode mode);
    static NoxFilterMode NoxAfrGetSelectionModeForFilter();
};
