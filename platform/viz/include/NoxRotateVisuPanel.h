#pragma once

#include "NoxDlgDialog.h"
#include "NoxWeak.h"

class Nox3DViewer;
class NoxDlgLabel;

/// Measures how long a viewer takes to draw: "Rotate" turns its camera once round the target, a picture at each step,
/// and the label "Time" shows the count and the seconds. It opens hidden, and destroys itself when it is closed or the
/// viewer goes.
class NOX_API NoxRotateVisuPanel : public NoxDlgDialog {
    NOX_CLASS(NoxRotateVisuPanel, NoxDlgDialog);

    static constexpr int kSteps = 36;

    NoxRotateVisuPanel(NoxDialog* parent, Nox3DViewer& viewer, const NoxString& name, NoxDlgStyle style);

protected:
    void OnWindowClose() override { RequestDelayedDestruction(); }

private:
    void Rotate();

    NoxWeak<Nox3DViewer> _viewer;
    NoxDlgLabel* _time; ///< A child.
};
