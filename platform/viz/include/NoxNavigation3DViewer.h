#pragma once

#include "Nox3DViewer.h"

/// The 3D viewer of a document window, as opposed to a preview in a dialog.
class NOX_API NoxNavigation3DViewer : public Nox3DViewer {
    NOX_CLASS(NoxNavigation3DViewer, Nox3DViewer);
    using Nox3DViewer::Nox3DViewer;
};
