// How the window shows and hides its tree and its geometry.

#include "Nox2DViewpoint.h"
#include "Nox3DViewpoint.h"
#include "NoxDlgContainers.h"
#include "NoxDlgSplitter.h"
#include "NoxFrmLayout.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxNavigViewer.h"
#include "NoxNavigation3DViewer.h"
#include "NoxViewConfig.h"
#include "WindowSupport.h"

#include <algorithm>

using namespace nox::windows;

// AnnounceTree dispatches this name and its counterpart on the callback manager of the layout,
// with the window as the data.
const char* NoxFrmNavigGraphicWindow::TREE_DISPLAY_ON() {
    return "NoxFrmNavigGraphicWindowTREE_DISPLAY_ONEvt";
}

const char* NoxFrmNavigGraphicWindow::TREE_DISPLAY_OFF() {
    return "NoxFrmNavigGraphicWindowTREE_DISPLAY_OFFEvt";
}

// One viewer object then serves the tree and the geometry. Two missing viewers are equal as well,
// so a window without any counts as combined.
bool NoxFrmNavigGraphicWindow::IsCombined() const {
    return GetNavigViewer() == GetGraphicViewer();
}

// Decides which way SetWindowState works. A combined viewer with UI class 1 and look level 1 still
// gives false, and the window switches frames; with look level 2 it gives true, and the viewpoints
// are switched inside the one viewer.
bool NoxFrmNavigGraphicWindow::IsSingleViewer() const {
    return IsCombined() && (GetUIClass() != kPlainUI || GetLookLevel() > kPlainLook);
}

// A single viewer keeps its frame and changes the viewpoints in it; otherwise the two frames are
// taken out of the splitter and put back as needed.
void NoxFrmNavigGraphicWindow::SetWindowState(ItemStateEnum state) {
    if (state == _state) {
        return;
    }
    if (!IsSingleViewer()) {
        SwitchFrames(state);
    } else if (NoxViewer* const viewer = GetGraphicViewer()) {
        SwitchViewpoints(state, *viewer);
    } else {
        // With no viewer there is nothing to switch, so _state keeps its value and a later call
        // with the same state is tried again.
        return;
    }
    GetViewerFrame()->SetVisibility(Visibility::Shown);
    // Written last, because SwitchViewpoints and AnnounceTree compare the new state with the one
    // still held here. Set earlier, it would make every change look like none.
    _state = state;
}

// Speaks only when the tree really comes or goes: a change that adds the tree to the geometry
// sends the ON event, while one from Both to TreeOnly sends nothing. It has to run before _state
// is updated.
void NoxFrmNavigGraphicWindow::AnnounceTree(ItemStateEnum state) {
    if (_frameLayout && ShowsTree(state) != ShowsTree(_state)) {
        _frameLayout->GetCallbackManager()->DispatchCallbacks(ShowsTree(state) ? TREE_DISPLAY_ON() : TREE_DISPLAY_OFF(),
                                                              this);
    }
}

// Both frames come out first and return in a fixed order, the tree before the geometry, whichever
// of them was showing.
void NoxFrmNavigGraphicWindow::SwitchFrames(ItemStateEnum state) {
    HideFrame(_graphicFrame.get());
    HideFrame(_treeFrame.get());
    NoxViewer* viewer = nullptr;
    if (ShowsTree(state)) {
        ShowFrame(_treeFrame.get());
        viewer = GetNavigViewer();
    }
    if (ShowsGeometry(state)) {
        ShowFrame(_graphicFrame.get());
        // Replaces the viewer chosen for the tree, so when both are shown the graphic viewer
        // becomes the window's viewer.
        viewer = GetGraphicViewer();
    }
    AnnounceTree(state);
    SetViewer(viewer);
}

// The frame is taken out of the splitter but not destroyed, which lets ShowFrame bring back the
// same one. A missing frame is passed over.
void NoxFrmNavigGraphicWindow::HideFrame(NoxDialog* frame) {
    if (frame) {
        _sashPosition = _splitter->GetSashPosition();
        frame->SetParent(nullptr);
        frame->SetVisibility(Visibility::Hidden);
    }
}

void NoxFrmNavigGraphicWindow::ShowFrame(NoxDialog* frame) {
    if (frame) {
        frame->SetParent(_splitter);
        frame->SetVisibility(Visibility::Shown);
        // The sash is set last, once the frame is a child of the splitter again.
        _splitter->SetSashPosition(_sashPosition);
    }
}

/// Whether the viewer is split into cells that show the geometry now.
bool NoxFrmNavigGraphicWindow::ShowsCells() const {
    const NoxI3DMultiViewpointViewer_var split = NoxQuery<NoxI3DMultiViewpointViewer>(GetGraphicViewer());
    return split && split->GetViewpointCount() > 0;
}

void NoxFrmNavigGraphicWindow::SwitchViewpoints(ItemStateEnum state, NoxViewer& viewer) {
    // The cells stay as they are while only the tree comes or goes over them.
    if (ShowsGeometry(state) == ShowsGeometry(_state) && ShowsCells()) {
        // SetWindowState has already turned away an unchanged state. With the geometry unchanged
        // it must be the tree that differs, and one call is enough.
        ShowsTree(state) ? AddGraphViewPoint() : RemoveGraphViewPoint();
        AnnounceTree(state);
        viewer.Draw();
        return;
    }
    // Both viewpoints come out before either goes in. From Both to TreeOnly, for example, the
    // tree's viewpoint is already in the viewer and would otherwise be added a second time.
    RemoveGraphViewPoint();
    RemoveGeomViewPoint();
    if (ShowsTree(state) && _graphViewpoint) {
        AddGraphViewPoint();
        // The tree is printed only when it is alone; beside the geometry, only the geometry's
        // viewpoint is set to print.
        _graphViewpoint->SetPrinted(state == State::TreeOnly);
        if (state == State::TreeOnly) {
            // With the geometry gone its viewpoint can't stay the main one, so the tree's takes
            // over. When the geometry is shown, AddGeomViewPoint sets the main viewpoint instead.
            viewer.SetMainViewpoint(*_graphViewpoint.get());
        }
    }
    if (ShowsGeometry(state) && _mainViewpoint) {
        AddGeomViewPoint();
        _mainViewpoint->SetPrinted(true);
    }
    AnnounceTree(state);
    if (auto* const viewer3D = NoxCast<NoxNavigation3DViewer>(&viewer)) {
        // The axis comes and goes with the geometry, but it can be picked only while the tree is
        // shown too.
        viewer3D->ShowReferenceAxis(ShowsGeometry(state));
        viewer3D->SetAxisPickable(state == State::Both);
    }
    viewer.Draw();
}

void NoxFrmNavigGraphicWindow::AddGeomViewPoint() {
    NoxViewer* const viewer = GetGraphicViewer();
    if (!viewer || !_mainViewpoint) {
        return;
    }
    const NoxI3DMultiViewpointViewer_var split = NoxQuery<NoxI3DMultiViewpointViewer>(viewer);
    // This list can hold cells only if split is set, because GetCells asks the viewer for the same
    // interface. The loop below relies on that when it uses split without a test.
    const std::vector<NoxDefinedViewpoint*> cells = GetCells(viewer);
    // A split gets its cells back, each into the cell that shows it.
    for (NoxDefinedViewpoint* const cell : cells) {
        if (Nox3DViewpoint* const viewpoint = cell->GetViewpoint()) {
            split->RegisterViewpoint(*viewpoint, 0, 0, "");
        }
    }
    // The window's own viewpoint is added only to a whole viewer; in a split it comes back as one
    // of the cells.
    if (cells.empty()) {
        viewer->AddViewpoint(*_mainViewpoint.get());
    }
    if (split) {
        // The mode keeps its value, but it is handed to the split again now that the viewpoints
        // are registered.
        split->SetMode(split->GetMode());
    }
    Nox3DViewpoint* const main = FindMainCell(cells);
    // The analyzer forgets across the calls above that the main viewpoint was checked on entry.
    viewer->SetMainViewpoint(main ? *main : *_mainViewpoint.get()); // NOLINT(clang-analyzer-core.NonNullParamChecker)
}

/// The viewpoint of the cell that holds the viewer's main view, if any.
Nox3DViewpoint* NoxFrmNavigGraphicWindow::FindMainCell(const std::vector<NoxDefinedViewpoint*>& cells) {
    // A flagged cell that has no viewpoint does not count. The result can be null even for a
    // split, so callers need a fallback or a test.
    const auto main = std::ranges::find_if(
        cells, [](const NoxDefinedViewpoint* cell) { return cell->GetMainFlag() != 0 && cell->GetViewpoint(); });
    return main == cells.end() ? nullptr : (*main)->GetViewpoint();
}

/// A split takes all its cells out, so that nothing of the geometry is left to see.
void NoxFrmNavigGraphicWindow::RemoveGeomViewPoint() {
    NoxViewer* const viewer = GetGraphicViewer();
    if (!viewer || !_mainViewpoint) {
        return;
    }
    const std::vector<NoxDefinedViewpoint*> cells = GetCells(viewer);
    if (Nox3DViewpoint* const main = FindMainCell(cells)) {
        // Done while the cell's viewpoint is still in the viewer, ahead of the loop that removes
        // them all.
        viewer->SetMainViewpoint(*main);
    }
    // Only the viewpoints leave the viewer here. The cells are not cleared, and AddGeomViewPoint
    // reads them again to restore the split.
    for (NoxDefinedViewpoint* const cell : cells) {
        if (Nox3DViewpoint* const viewpoint = cell->GetViewpoint()) {
            viewer->RemoveViewpoint(*viewpoint);
        }
    }
    if (cells.empty()) {
        viewer->RemoveViewpoint(*_mainViewpoint.get());
    }
}

// Does nothing without a viewer or a tree viewpoint. It does not check whether the viewpoint is
// already in the viewer, so the caller has to see to that.
void NoxFrmNavigGraphicWindow::AddGraphViewPoint() {
    if (NoxViewer* const viewer = GetGraphicViewer(); viewer && _graphViewpoint) {
        viewer->AddViewpoint(*_graphViewpoint.get(), true);
    }
}

void NoxFrmNavigGraphicWindow::RemoveGraphViewPoint() {
    if (NoxViewer* const viewer = GetGraphicViewer(); viewer && _graphViewpoint) {
        viewer->RemoveViewpoint(*_graphViewpoint.get());
    }
}
