#pragma once

#include "NoxViewer.h"

/// A viewer whose main viewpoint is a 3D one. Its main 2D viewpoint lies over that.
class NOX_API Nox3DViewer : public NoxViewer {
    NOX_CLASS(Nox3DViewer, NoxViewer);

    Nox3DViewer(NoxDialog* parent, const NoxString& name, NoxDlgStyle style, int width, int height);
};
