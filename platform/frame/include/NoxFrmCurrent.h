#pragma once

#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxViewer.h"

#include <type_traits>
#include <vector>

class NoxCallbackManager;
class NoxDocument;
class NoxFrmEditor;

/// Where the events of windows, editors and workshops are published; null without a frame.
NOX_API NoxCallbackManager* NoxFrmGetLayoutCallbackManager();

/// The windows of the current layout that belong to `editor`, oldest first; none without a layout.
NOX_API std::vector<NoxFrmWindow*> NoxFrmGetWindowsOf(const NoxFrmEditor& editor);

/// The window of the current layout that shows `viewer`; null without a layout or such a window.
NOX_API NoxFrmWindow* NoxFrmFindWindowOf(const NoxViewer& viewer);

/// The oldest window of the current layout whose editor works on `document`; null without a layout or such a window.
NOX_API NoxFrmWindow* NoxFrmFindWindowOf(const NoxDocument& document);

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
