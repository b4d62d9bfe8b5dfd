#pragma once

#include "Nox3DViewer.h"

/// The 3D viewer of a document window, as opposed to a preview in a dialog.
class NOX_API NoxNavigation3DViewer : public Nox3DViewer {
    NOX_CLASS(NoxNavigation3DViewer, Nox3DViewer);
    using Nox3DViewer::Nox3DViewer;

    /// The state of the small axis system in a corner. It is kept, and not drawn.
    bool IsReferenceAxisShown() const { return _axisShown; }
    void ShowReferenceAxis(bool shown) { _axisShown = shown; }
    bool IsAxisPickable() const { return _axisPickable; }
    void SetAxisPickable(bool pickable) { _axisPickable = pickable; }

private:
    bool _axisShown = true;
    bool _axisPickable = false;
};
