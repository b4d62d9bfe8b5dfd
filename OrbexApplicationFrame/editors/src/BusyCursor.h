#pragma once

#include "NoxApplicationFrame.h"

namespace nox::editors {

/// Shows the busy cursor until the interaction settles, when there is an application frame.
inline void ShowBusyCursor() {
    if (NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame()) {
        frame->SetBusyCursor();
    }
}

} // namespace nox::editors
