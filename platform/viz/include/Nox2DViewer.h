#pragma once

#include "NoxViewer.h"

/// A viewer whose main viewpoint is a 2D one.
class NOX_API Nox2DViewer : public NoxViewer {
    NOX_CLASS(Nox2DViewer, NoxViewer);

    Nox2DViewer(NoxDialog* parent, const NoxString& name, NoxDlgStyle style, int width, int height);
};
