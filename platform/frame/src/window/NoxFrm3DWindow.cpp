/*
 * Builds a window around a 3D viewer and shows an editor's objects in its viewpoint. The
 * constructor attaches them before it reframes and draws, so that the first fit has a scene to go
 * by. DeleteWindow detaches them before the base class requests destruction.
 */
#include "NoxFrm3DWindow.h"

#include "Nox3DViewpoint.h"
#include "NoxDlgContainers.h"
#include "NoxFrmEditor.h"
#include "NoxISO.h"
#include "NoxNavigation3DViewer.h"
#include "NoxSupport.h"
#include "NoxVisManager.h"

namespace {

constexpr int kViewerWidth = 800;
constexpr int kViewerHeight = 600;

} // namespace

NoxFrm3DWindow::NoxFrm3DWindow(const NoxString& name, NoxFrmEditor& editor) : NoxFrmWindow(name, &editor) {
    auto* const viewer = new NoxNavigation3DViewer(GetViewerFrame(), "Viewer", 0, kViewerWidth, kViewerHeight);
    viewer->GetSupport().SetGraduatedBackground(true);
    // Every attachment below goes through this viewpoint, so it must be set first.
    _viewpoint = viewer->GetMain3DViewpoint();
    SetViewer(viewer);

    Attach(editor.GetBackgrdISO(), false);
    Attach(editor.GetActivePath()[0], true);
    Attach(editor.GetISO(), true);
    Attach(editor.GetFurtiveISO(), false);
    NoxVisManager::GetVisManager()->AttachHSOTo(*editor.GetHSO(), *_viewpoint);
    NoxVisManager::GetVisManager()->AttachPSOTo(*editor.GetPSO(), *_viewpoint);

    viewer->Reframe();
    InitViewCommand();
    InitViewer();
}

NoxFrmWindow* NoxFrm3DWindow::DuplicateWindow() {
    if (!GetEditor()) {
        return nullptr;
    }
    auto* const copy = new NoxFrm3DWindow(GetName(), *GetEditor());
    // The constructor has already reframed the copy; assigning the viewpoint after that gives it
    // this window's view instead.
    InitDuplicatedWindow(copy);
    *copy->_viewpoint = *_viewpoint;
    return copy;
}

void NoxFrm3DWindow::DeleteWindow() {
    NoxVisManager& manager = *NoxVisManager::GetVisManager();
    manager.DetachHSOFrom(*_viewpoint);
    manager.DetachPSOFrom(*_viewpoint);
    manager.DetachFrom(*_viewpoint, true);
    NoxFrmWindow::DeleteWindow();
}

void NoxFrm3DWindow::Attach(NoxBaseUnknown* root, bool pickable) {
    // AttachTo takes the opposite flag: pickable false is passed as true.
    NoxVisManager::GetVisManager()->AttachTo(NoxPathElement(root), *_viewpoint, !pickable);
}
