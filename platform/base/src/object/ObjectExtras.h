#pragma once

#include "NoxCallbackManager.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace nox {

/// What only some objects need, kept aside so that the others stay small.
struct ObjectExtras {
    struct Extension {
        const NoxMetaClass* type;
        NoxBaseUnknown* instance; ///< Owned.
    };

    static ObjectExtras* Find(const NoxBaseUnknown& object) { return object._extras.get(); }
    static ObjectExtras& Of(NoxBaseUnknown& object);

    /// Cuts a dying object off from those who could still reach it: weak references, callbacks and extensions.
    static void Retire(NoxBaseUnknown& object);

    std::vector<Extension> extensions;
    NoxHandle<NoxCallbackManager> callbackManager;
    std::unordered_map<NoxCallback, Channel*> subscriptions;
    std::shared_ptr<void> life;
};

} // namespace nox
