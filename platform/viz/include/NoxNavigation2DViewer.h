#pragma once

#include "Nox2DViewer.h"

/// The 2D viewer of a document window, as opposed to a preview in a dialog.
class NOX_API NoxNavigation2DViewer : public Nox2DViewer {
    NOX_CLASS(NoxNavigation2DViewer, Nox2DViewer);
    using Nox2DViewer::Nox2DViewer;
};
