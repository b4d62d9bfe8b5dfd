/*
 * Holds three short-lived commands around virtual reality and viewpoint tracking. One restarts the
 * launcher in its constructor while a scoped guard keeps the viewer's tracking and picking
 * switched off. Another opens a monitor panel and leaves it behind. The last toggles tracking on
 * the current viewer, reports the result in a message box made beforehand, and ends through
 * Cancel, which the OK button, deactivation and its own early exits share.
 */
#include "NoxVRCommands.h"

#include "Nox3DViewer.h"
#include "NoxApplicationFrame.h"
#include "NoxDlgDocument.h"
#include "NoxDlgNotify.h"
#include "NoxFrmCurrent.h"
#include "NoxNavigation3DViewer.h"
#include "NoxVRLauncher.h"
#include "NoxVRMonitorPanel.h"

#include <utility>

namespace {

constexpr const char* kTrackingName = "VRViewTracking";
constexpr NoxDlgStyle kMessageStyle = 0x100000;
constexpr const char* kStarted = "VR viewpoint tracking started";
constexpr const char* kStopped = "VR viewpoint tracking stopped";

NoxDlgDocument* GetMainWindow() {
    const NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    return frame ? frame->GetMainWindow() : nullptr;
}

/// Switches off what runs on the viewer for as long as it lives, and on again after.
class DevicePause {
public:
    explicit DevicePause(Nox3DViewer* viewer) : _viewer(viewer) {
        if (!viewer) {
            return;
        }
        // What was running is recorded before anything is stopped, so that the destructor resumes
        // only that.
        _tracking = viewer->IsViewpointTracking() != nullptr;
        // Picking exists only on navigation viewers; on others _picked stays false and _picking is
        // not used.
        if (auto* const navigation = NoxCast<NoxNavigation3DViewer>(viewer)) {
            _picking = &navigation->Get3DPicking();
            _picked = _picking->IsRunning();
        }
        if (_tracking) {
            viewer->ViewpointTracking(false);
        }
        if (_picked) {
            _picking->Stop3DPicking();
        }
    }
    DevicePause(const DevicePause&) = delete;
    DevicePause& operator=(const DevicePause&) = delete;
    ~DevicePause() {
        // The viewer is held weakly and tested again, as it may have gone while the guard was
        // alive.
        if (_tracking && _viewer) {
            _viewer->ViewpointTracking(true);
        }
        if (_picked) {
            _picking->Start3DPicking();
        }
    }

private:
    NoxWeak<Nox3DViewer> _viewer;
    NoxHandle<Nox3DPicking> _picking;
    bool _tracking = false;
    bool _picked = false;
};

} // namespace

NoxVRRestart::NoxVRRestart() : NoxCommand("NoxVRRestart", NoxCommandMode::Exclusive) {
    {
        // The inner block ends the guard's life right after the launcher is back, so tracking and
        // picking resume before the command asks to be destroyed. Without a current 3D viewer the
        // guard does nothing and the restart still takes place.
        const DevicePause pause(NoxFrmGetCurrentViewer<Nox3DViewer>());
        NoxVRLauncher::Uninstantiate();
        NoxVRLauncher::Instantiate();
    }
    RequestDelayedDestruction();
}

NoxVRMonitor::NoxVRMonitor() : NoxCommand(kTrackingName, NoxCommandMode::Exclusive) {}

NoxVRMonitor::~NoxVRMonitor() = default;

HRESULT NoxVRMonitor::Activate(NoxCommand*, NoxNotification*) {
    if (NoxDlgDocument* const mainWindow = GetMainWindow()) {
        _panel = new NoxVRMonitorPanel(mainWindow, "VRMonitor");
    }
    if (NoxVRMonitorPanel* const panel = _panel.get()) {
        panel->SetVisibility(NoxDialog::Visibility::Shown);
    }
    // The command can go at once because it holds the panel only weakly.
    RequestDelayedDestruction();
    return S_OK;
}

NoxVRViewTracking::NoxVRViewTracking() : NoxCommand(kTrackingName, NoxCommandMode::Exclusive) {
    if (NoxDlgDocument* const mainWindow = GetMainWindow()) {
        _messageBox = new NoxDlgNotify(mainWindow, kTrackingName, kMessageStyle);
        // Connected before any activation, so acknowledging the box ends the command through
        // Cancel.
        AddAnalyseNotificationCB(
            _messageBox, _messageBox->GetNfyOKNotification(),
            [this](NoxCommand* sender, NoxNotification* notification) { Cancel(sender, notification); });
    }
}

NoxVRViewTracking::~NoxVRViewTracking() {
    // Cancel takes the pointer in the same way. Whichever runs first leaves null behind, so the
    // box is not deleted twice.
    NoxCommandDeletion(std::exchange(_messageBox, nullptr));
}

HRESULT NoxVRViewTracking::Activate(NoxCommand* sender, NoxNotification* notification) {
    Nox3DViewer* const viewer = NoxFrmGetCurrentViewer<Nox3DViewer>();
    if (!viewer) {
        Cancel(sender, notification);
        return S_OK;
    }
    const bool was = viewer->IsViewpointTracking() != nullptr;
    viewer->ViewpointTracking(!was);
    // The state is read back instead of assumed, because the viewer may not have followed the
    // request. If it was off and is still off, nothing is announced and the command ends.
    const bool now = viewer->IsViewpointTracking() != nullptr;
    if (now == was) {
        return Cancel(sender, notification);
    }
    // The command stays alive after this, since it owns the box the user has yet to acknowledge.
    Tell(now ? kStarted : kStopped);
    return S_OK;
}

HRESULT NoxVRViewTracking::Desactivate(NoxCommand* sender, NoxNotification* notification) {
    return Cancel(sender, notification);
}

HRESULT NoxVRViewTracking::Cancel(NoxCommand*, NoxNotification*) {
    NoxCommandDeletion(std::exchange(_messageBox, nullptr));
    RequestDelayedDestruction();
    return S_OK;
}

/// Without a frame the change is silent.
void NoxVRViewTracking::Tell(const char* text) {
    if (_messageBox) {
        _messageBox->SetText(text);
        _messageBox->SetVisibility(NoxDialog::Visibility::Shown);
    }
}
