#pragma once

#include "NoxApi.h"

/// The session's automatic backup and the warm start from it.
class NOX_API NoxOmbAutoSaveManager {
public:
    NoxOmbAutoSaveManager() = delete;

    /// Whether the session backs itself up, and offers incremental backups: off until the host turns it on.
    static bool NoxAutoSaveAndWarmStartEnv();
    static void SetAutoSaveAndWarmStartEnv(bool on);
};
