#pragma once

#include "NoxBaseUnknown.h"

/// The installation's cache of what files give, so that a file opened again reads faster. The host says whether it is
/// in use; it is off unless set.
class NOX_API NoxCacheSetting : public NoxBaseUnknown {
    NOX_CLASS(NoxCacheSetting, NoxBaseUnknown);

    /// A new object with one reference for the caller. The name chooses a cache; null is the installation's.
    static NoxCacheSetting* CreateCacheSetting(const char* name);

    /// Non-zero while the cache is in use.
    int GetActivationMode() const;
    static void SetActivationMode(int mode);
};
