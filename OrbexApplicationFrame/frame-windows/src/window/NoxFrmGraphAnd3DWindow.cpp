/*
 * A window that shows a tree beside a 3D geometry viewer. As the viewer is built, the base class
 * adopts it and later connects it to the editor; DeleteWindow disconnects it again first.
 * DuplicateWindow constructs a second window from the stored arguments, and InitDuplicatedWindow
 * then carries over what the constructor cannot know: the displayed space, the clipping planes and
 * the camera.
 */
#include "NoxFrmGraphAnd3DWindow.h"

#include "Nox3DViewpoint.h"
#include "NoxDlgSplitter.h"
#include "NoxGliderAgent.h"
#include "NoxNavigation3DViewer.h"
#include "NoxNoShowBackground.h"
#include "NoxScopeGuard.h"
#include "NoxVisManager.h"
#include "WindowSupport.h"

#include <utility>

using namespace nox::windows;

namespace {

bool duplicating = false;

/// The copy of a window shows what the window shows.
void PutInNoShowSpace(NoxViewer& viewer) {
    // Space and background change together, so that the colour tells the user which space is
    // shown.
    viewer.GetMainViewpoint()->SetShowSpace(false);
    viewer.SetBackgroundColor(NoxGetNoShowBackgroundColor(), false);
}

} // namespace

NoxFrmGraphAnd3DWindow::NoxFrmGraphAnd3DWindow(const NoxString& name, NoxBaseUnknown_var root, NoxFrmEditor* editor,
                                               bool duplicate, int second, int depth)
    : NoxFrmNavigGraphicWindow(name, editor, std::move(root), kDefaultClassId, depth, duplicate), _duplicate(duplicate),
      _second(second), _depth(depth),
      _graphicViewer(new NoxNavigation3DViewer(GetGraphicViewerBox(), name + "Nav3DViewer", kViewerStyle,
                                               kGeometryWidth, kViewerHeight)) {
    NoxViewer& viewer = *_graphicViewer.get();
    viewer.SetPickEditor();
    // Class identifier and extension mode are fixed for this window, which is why DuplicateWindow
    // has neither to pass on.
    AdoptGraphicViewer(viewer, kDefaultClassId, duplicate, depth, false);
    InitWindowCmd();
    NoxGliderFactory::Create(editor);
    ConnectGraphicViewer(viewer);
    SetLookSpecificParameters(true);
    ActivateL3Graph();
    InitViewer();
    ActivateSubTreeOnContext(true);
}

bool NoxFrmGraphAnd3DWindow::IsDuplicating() {
    return duplicating;
}

NoxViewer* NoxFrmGraphAnd3DWindow::GetGraphicViewer() const {
    return _graphicViewer.get();
}

void NoxFrmGraphAnd3DWindow::DeleteWindow() {
    DisconnectGraphicViewer(_graphicViewer.get());
    NoxFrmNavigGraphicWindow::DeleteWindow();
}

NoxFrmWindow* NoxFrmGraphAnd3DWindow::DuplicateWindow() {
    duplicating = true;
    // Lowers the flag after InitDuplicatedWindow as well, so IsDuplicating() holds for the
    // construction and the transfer, and also falls back when either throws.
    const NoxScopeGuard done([] { duplicating = false; });
    auto* const copy = new NoxFrmGraphAnd3DWindow(GetBaseName(), GetRoot(), GetEditor(), _duplicate, _second, _depth);
    InitDuplicatedWindow(copy);
    return copy;
}

void NoxFrmGraphAnd3DWindow::InitDuplicatedWindow(NoxFrmWindow* copy) {
    // A window of another kind has no graphic viewer to fill, so nothing at all is done for it,
    // the base step included.
    const auto* const window = NoxCast<NoxFrmNavigGraphicWindow>(copy);
    if (!window) {
        return;
    }
    NoxFrmWindow::InitDuplicatedWindow(copy);
    // Not GetViewer: in split mode that is the tree's while the geometry is hidden.
    auto* const target = NoxCast<Nox3DViewer>(window->GetGraphicViewer());
    if (target && _graphicViewer && ShowsNoShowSpace(GetEditor())) {
        PutInNoShowSpace(*target);
    }
    if (target && _graphicViewer) {
        const Nox3DViewpoint& camera = *_graphicViewer->GetMain3DViewpoint();
        // This transfer must follow the construction of the copy, whose ConnectGraphicViewer
        // reframes the view and would otherwise replace the camera. The viewpoint takes its values
        // by assignment, and the visualization manager is then told of the pair.
        target->AddClippingPlanes(_graphicViewer->GetSupport().GetClippingPlanes());
        *target->GetMain3DViewpoint() = camera;
        NoxVisManager::GetVisManager()->DuplicateViewpoint(camera, *target->GetMain3DViewpoint());
    }
}
