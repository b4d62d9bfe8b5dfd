/*
 * Opens a window on an editor's drawing and ties its viewpoint to the first element of the active
 * path and to the editor's ISO, HSO and PSO. The viewer has to be made first, since the viewpoint
 * that all of them are attached to comes from it. DeleteWindow takes the attachments off again.
 */
#include "drawing/DrawingWindow.h"

#include "Nox2DViewpoint.h"
#include "NoxDlgContainers.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxISO.h"
#include "NoxNavigation2DViewer.h"
#include "NoxVisManager.h"

namespace orbex {
namespace {

constexpr int kViewerWidth = 800;
constexpr int kViewerHeight = 600;

class DrawingWindow final : public NoxFrmWindow {
    NOX_CLASS(DrawingWindow, NoxFrmWindow);

    explicit DrawingWindow(NoxFrmEditor& editor)
        : NoxFrmWindow(NoxString(editor.GetDocument()->displayName()), &editor) {
        auto* const viewer = new NoxNavigation2DViewer(GetViewerFrame(), "Viewer", 0, kViewerWidth, kViewerHeight);
        _viewpoint = viewer->GetMain2DViewpoint();
        _viewpoint->Set(NoxMathO2D, Nox2DViewpoint::kPixelZoom);
        SetViewer(viewer);

        NoxVisManager& manager = *NoxVisManager::GetVisManager();
        manager.AttachTo(NoxPathElement(editor.GetActivePath()[0]), *_viewpoint);
        manager.AttachTo(NoxPathElement(editor.GetISO()), *_viewpoint);
        manager.AttachHSOTo(*editor.GetHSO(), *_viewpoint);
        manager.AttachPSOTo(*editor.GetPSO(), *_viewpoint);
        InitViewCommand();
        InitViewer();
    }

    // The attachments go before the base class takes the window down, because detaching needs the
    // viewpoint of its viewer.
    void DeleteWindow() override {
        NoxVisManager& manager = *NoxVisManager::GetVisManager();
        manager.DetachHSOFrom(*_viewpoint);
        manager.DetachPSOFrom(*_viewpoint);
        manager.DetachFrom(*_viewpoint, true);
        NoxFrmWindow::DeleteWindow();
    }

private:
    // Borrowed from the viewer, so it is not deleted here.
    Nox2DViewpoint* _viewpoint = nullptr;
};

} // namespace

NoxFrmWindow* MakeDrawingWindow(NoxFrmEditor& editor) {
    auto* const window = new DrawingWindow(editor);
    NoxFrmLayout::GetCurrentLayout()->AddWindow(window);
    return window;
}

} // namespace orbex
