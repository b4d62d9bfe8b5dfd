#pragma once

#include "NoxDlgDialog.h"

class Nox3DViewer;

/// Switches a viewer's stereoscopic mode with the check button "Stereo". It opens at once, and destroys itself when it
/// is closed or the viewer goes.
class NOX_API NoxStereoEditPanel : public NoxDlgDialog {
    NOX_CLASS(NoxStereoEditPanel, NoxDlgDialog);

    NoxStereoEditPanel(NoxDialog* parent, Nox3DViewer& viewer, const NoxString& name, NoxDlgStyle style);

protected:
    void OnWindowClose() override { RequestDelayedDestruction(); }
};
