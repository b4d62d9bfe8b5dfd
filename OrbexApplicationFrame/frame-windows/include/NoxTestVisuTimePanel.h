#pragma once

#include "NoxRotateVisuPanel.h"

/// The draw-time test of a document window's 3D viewer.
class NOX_API NoxTestVisuTimePanel : public NoxRotateVisuPanel {
    NOX_CLASS(NoxTestVisuTimePanel, NoxRotateVisuPanel);

    /// Hidden until the caller shows it.
    NoxTestVisuTimePanel(NoxDialog* parent, Nox3DViewer& viewer, const NoxString& name, NoxDlgStyle style);

    NoxString GetResourceFilename(int level) const override;
};
