#include "NoxVRMonitorPanel.h"

#include "NoxDlgButtons.h"
#include "NoxDlgContainers.h"
#include "NoxVRLauncher.h"

// Shows the launcher's state as texts in a dialog; they are a snapshot, taken on construction and
// again whenever the refresh button is activated.
NoxVRMonitorPanel::NoxVRMonitorPanel(NoxDialog* parent, const NoxString& name)
    : NoxDlgDialog(parent, name, 0), _launcher(new NoxDlgLabel(this, "Launcher")),
      _tracker(new NoxDlgLabel(this, "Tracker")), _pointer(new NoxDlgLabel(this, "Pointer")) {
    SetTitle("VR Monitor");
    OfferButtons({Button::Close});
    SetDefaultButton(Button::Close);
    auto* const refresh = new NoxDlgPushButton(this, "Refresh");
    AddAnalyseNotificationCB(refresh, refresh->GetActivateNotification(), &NoxVRMonitorPanel::Refresh);
    AddAnalyseNotificationCB(this, GetCloseNotification(), &NoxCommand::RequestDelayedDestruction);
    // Fills the labels at once; until then they carry only the names given to them above.
    Refresh();
}

/// The simulated devices stand still at the origin.
void NoxVRMonitorPanel::Refresh() {
    const bool running = NoxVRLauncher::IsInstantiated();
    _launcher->SetTitle(running ? "running" : "stopped");
    _tracker->SetTitle(running ? "head at 0, 0, 0" : "no signal");
    _pointer->SetTitle(running ? "pointer at 0, 0, 0" : "no signal");
}
