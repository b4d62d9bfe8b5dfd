/*
 * A window that shows a tree beside a 2D geometry viewer. The constructor creates the viewer, then
 * lets the base class adopt and connect it; DeleteWindow undoes the connection before the base
 * takes the window down. The constructor arguments are kept as members so that DuplicateWindow can
 * build an equal window.
 */
#include "NoxFrmGraphAnd2DWindow.h"

#include "Nox2DViewpoint.h"
#include "NoxDlgSplitter.h"
#include "NoxNavigation2DViewer.h"
#include "NoxScopeGuard.h"
#include "WindowSupport.h"

#include <utility>

using namespace nox::windows;

namespace {

bool duplicating = false;

} // namespace

NoxFrmGraphAnd2DWindow::NoxFrmGraphAnd2DWindow(const NoxString& name, NoxBaseUnknown_var root, NoxFrmEditor* editor,
                                               const char* classId, bool duplicate, int depth, bool extensionMode)
    : NoxFrmNavigGraphicWindow(name, editor, std::move(root), classId, depth, duplicate),
      _classId(classId ? classId : kDefaultClassId), _duplicate(duplicate), _depth(depth),
      _extensionMode(extensionMode),
      _graphicViewer(new NoxNavigation2DViewer(GetGraphicViewerBox(), name + "Nav2DViewer", kViewerStyle,
                                               kGeometryWidth, kViewerHeight)) {
    NoxViewer& viewer = *_graphicViewer.get();
    // Adopting comes before connecting: it makes sure that the tree exists, and connecting reads
    // settings that are applied to that tree.
    AdoptGraphicViewer(viewer, classId, duplicate, depth, extensionMode);
    ConnectGraphicViewer(viewer);
    InitWindowCmd();
    SetLookSpecificParameters(true);
    SetImmersiveUIGranted(false);
    ActivateL3Graph();
    ActivateSubTreeOnContext(true);
}

bool NoxFrmGraphAnd2DWindow::IsDuplicating() {
    return duplicating;
}

NoxViewer* NoxFrmGraphAnd2DWindow::GetGraphicViewer() const {
    return _graphicViewer.get();
}

void NoxFrmGraphAnd2DWindow::DeleteWindow() {
    DisconnectGraphicViewer(_graphicViewer.get());
    NoxFrmNavigGraphicWindow::DeleteWindow();
}

NoxFrmWindow* NoxFrmGraphAnd2DWindow::DuplicateWindow() {
    // The flag is raised before the copy is constructed, so code that runs inside that constructor
    // can see it. The guard lowers it on every way out, an exception included.
    duplicating = true;
    const NoxScopeGuard done([] { duplicating = false; });
    auto* const copy = new NoxFrmGraphAnd2DWindow(GetBaseName(), GetRoot(), GetEditor(), _classId.CStr(), _duplicate,
                                                  _depth, _extensionMode);
    InitDuplicatedWindow(copy);
    // Constructing the copy reframes its viewer, so the viewpoint can only be assigned afterwards,
    // or the reframing would overwrite it.
    const auto* const camera = NoxCast<Nox2DViewpoint>(GetGeometryViewpoint());
    if (auto* const target = NoxCast<Nox2DViewpoint>(copy->GetGeometryViewpoint()); target && camera) {
        *target = *camera;
    }
    return copy;
}
