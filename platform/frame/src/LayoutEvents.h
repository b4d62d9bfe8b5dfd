#pragma once

#include "NoxCallbackManager.h"
#include "NoxFrmLayout.h"

namespace nox {

/// Where the events of windows and editors go. Without a frame nobody hears them.
inline void PublishOnLayout(NoxCallbackEvent event, NoxBaseUnknown* publisher) {
    if (NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout()) {
        layout->GetCallbackManager()->DispatchCallbacks(event, publisher);
    }
}

} // namespace nox
