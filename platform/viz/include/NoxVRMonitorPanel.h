#pragma once

#include "NoxDlgDialog.h"

class NoxDlgLabel;

/// Shows the state of the virtual-reality devices: the label "Launcher" says whether the launcher runs, "Tracker" and
/// "Pointer" what the devices report, and "Refresh" reads them again. It opens hidden and destroys itself when it is
/// closed.
class NOX_API NoxVRMonitorPanel : public NoxDlgDialog {
    NOX_CLASS(NoxVRMonitorPanel, NoxDlgDialog);

public:
    NoxVRMonitorPanel(NoxDialog* parent, const NoxString& name);

private:
    void Refresh();

    NoxDlgLabel* _launcher; ///< Children.
    NoxDlgLabel* _tracker;
    NoxDlgLabel* _pointer;
};
