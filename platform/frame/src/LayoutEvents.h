#pragma once

#include "NoxCallbackManager.h"
#include "NoxFrmCurrent.h"

namespace nox {

/// Where the events of windows and editors go. Without a frame nobody hears them.
inline void PublishOnLayout(NoxCallbackEvent event, NoxBaseUnknown* publisher) {
    if (NoxCallbackManager* const events = NoxFrmGetLayoutCallbackManager()) {
        events->DispatchCallbacks(event, publisher);
    }
}

} // namespace nox
