#pragma once

#include "NoxBaseUnknown.h"

/// Keeps objects alive until the current user event ends.
class NOX_API NoxCleaner {
public:
    static void DeleteOnTransactionEnd(NoxBaseUnknown_var object);

    /// Releases what was handed over, and what their destructors hand over in turn. The command layer calls it when an
    /// interaction settles.
    static void EndTransaction();
};
