#pragma once

#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxViewer.h"

#include <type_traits>

/// The current window of the current layout, while it is a `Window`; null without a layout, a current window, or
/// when that window is of another class.
template <class Window = NoxFrmWindow>
Window* NoxFrmGetCurrentWindow() {
    const NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    NoxFrmWindow* const window = layout ? layout->GetCurrentWindow() : nullptr;
    if constexpr (std::is_same_v<Window, NoxFrmWindow>) {
        return window;
    } else {
        return NoxCast<Window>(window);
    }
}

/// The viewer of the current window, while it is a `Viewer`; null otherwise.
template <class Viewer = NoxViewer>
Viewer* NoxFrmGetCurrentViewer() {
    const NoxFrmWindow* const window = NoxFrmGetCurrentWindow();
    NoxViewer* const viewer = window ? window->GetViewer() : nullptr;
    if constexpr (std::is_same_v<Viewer, NoxViewer>) {
        return viewer;
    } else {
        return NoxCast<Viewer>(viewer);
    }
}
