#pragma once

#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxViewer.h"

namespace nox::view {

/// The current window of the current layout; null without one.
inline NoxFrmWindow* GetCurrentWindow() {
    const NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    return layout ? layout->GetCurrentWindow() : nullptr;
}

/// The viewer of the current window, while it is a `Viewer`.
template <class Viewer = NoxViewer>
Viewer* GetCurrentViewer() {
    const NoxFrmWindow* const window = GetCurrentWindow();
    return window ? NoxCast<Viewer>(window->GetViewer()) : nullptr;
}

} // namespace nox::view
