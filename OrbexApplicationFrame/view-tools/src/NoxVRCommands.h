#pragma once

#include "NoxCommand.h"
#include "NoxWeak.h"

class NoxDlgNotify;
class NoxVRMonitorPanel;

/// Restarts the virtual-reality launcher around the current 3D viewer: tracking and 3D picking that ran are suspended
/// for the restart and resumed after it. It does all of this when it is made, and then goes.
class NoxVRRestart final : public NoxCommand {
    NOX_CLASS(NoxVRRestart, NoxCommand);

public:
    NoxVRRestart();
};

/// Opens a new device monitor panel at each activation; the panel outlives the command.
class NoxVRMonitor final : public NoxCommand {
    NOX_CLASS(NoxVRMonitor, NoxCommand);

public:
    NoxVRMonitor();
    ~NoxVRMonitor() override;

    HRESULT Activate(NoxCommand* sender, NoxNotification* notification) override;

private:
    NoxWeak<NoxVRMonitorPanel> _panel; ///< Not owned.
};

/// Switches the current 3D viewer's tracking over and says so in a message box; it ends when the box is acknowledged,
/// or at once when nothing changed.
class NoxVRViewTracking final : public NoxCommand {
    NOX_CLASS(NoxVRViewTracking, NoxCommand);

public:
    NoxVRViewTracking();
    ~NoxVRViewTracking() override;

    HRESULT Activate(NoxCommand* sender, NoxNotification* notification) override;
    HRESULT Desactivate(NoxCommand* sender, NoxNotification* notification) override;
    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;

private:
    void Tell(const char* text);

    NoxDlgNotify* _messageBox = nullptr; ///< Owned.
};
