#pragma once

#include "NoxFrmWindow.h"

class Nox3DViewpoint;

/// A window with nothing but a 3D viewer, framed on the top of its editor's active path. It shows the selection, the
/// preselection and the editor's interactive sets.
class NOX_API NoxFrm3DWindow : public NoxFrmWindow {
    NOX_CLASS(NoxFrm3DWindow, NoxFrmWindow);

    NoxFrm3DWindow(const NoxString& name, NoxFrmEditor& editor);

    /// The copy starts with the same view.
    NoxFrmWindow* DuplicateWindow() override;
    void DeleteWindow() override;

private:
    void Attach(NoxBaseUnknown* root, bool pickable);

    Nox3DViewpoint* _viewpoint = nullptr; ///< That of the window's own viewer, which dies after the window.
};
