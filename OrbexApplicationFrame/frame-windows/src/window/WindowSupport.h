#pragma once

#include "NoxApplication.h"
#include "NoxFrmEditor.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxIHideShow.h"
#include "NoxSettingRepository.h"

/// What the files of the document windows share.
namespace nox::windows {

inline constexpr int kPlainUI = 1;
inline constexpr int kStandardUI = 2;
inline constexpr int kImmersiveUI = 3;
inline constexpr int kPlainLook = 1;

/// Without an application, everything is plain.
inline int GetUIClass() {
    const NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication();
    return application ? application->GetUIClass() : kPlainUI;
}

inline int GetLookLevel() {
    const NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication();
    return application ? application->L1LookLevel() : kPlainLook;
}

/// Whether the editor shows the hidden objects, in the current window.
inline bool ShowsNoShowSpace(NoxFrmEditor* editor) {
    const NoxIHideShow_var space = NoxQuery<NoxIHideShow>(editor);
    return space && !space->IsShowSpace();
}

/// The cells of a split viewer, depth first; none when it is not split.
inline std::vector<NoxDefinedViewpoint*> GetCells(NoxViewer* viewer) {
    const NoxI3DMultiViewpointViewer_var split = NoxQuery<NoxI3DMultiViewpointViewer>(viewer);
    return split ? split->GetViewpointCells() : std::vector<NoxDefinedViewpoint*>{};
}

inline NoxSettingRepository& NoxFrmGenSettings() {
    return *NoxSettingRepository::GetRepository("FrameGeneral");
}

inline constexpr const char* kDefaultClassId = "Default";

/// The sizes with which the viewers are made, until the window gets one.
inline constexpr int kTreeWidth = 150;
inline constexpr int kGeometryWidth = 300;
inline constexpr int kViewerHeight = 400;

inline constexpr NoxDlgStyle kViewerStyle = 0xC0000;

} // namespace nox::windows
