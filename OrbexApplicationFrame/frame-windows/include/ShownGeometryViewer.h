#pragma once

#include "NoxFrmNavigGraphicWindow.h"
#include "NoxFrmWindow.h"
#include "NoxViewer.h"

namespace nox::view {

/// The viewer of `window` while it shows the geometry. A window that shows only its tree, or nothing, keeps its
/// geometry's viewer out of sight, and what is done to that viewer would only show later.
inline NoxViewer* GetShownGeometryViewer(const NoxFrmWindow& window) {
    const auto* const withTree = NoxCast<NoxFrmNavigGraphicWindow>(&window);
    return !withTree || nox::windows::ShowsGeometry(withTree->GetWindowState()) ? window.GetViewer() : nullptr;
}

} // namespace nox::view
