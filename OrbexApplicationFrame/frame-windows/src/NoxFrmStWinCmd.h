#pragma once

#include "NoxCommand.h"

/// Runs its argument as a command of the current window, and ends. "BKGColor" opens the background colour panel.
class NoxFrmStWinCmd final : public NoxCommand {
    NOX_CLASS(NoxFrmStWinCmd, NoxCommand);

    /// Without an argument, or with an empty one, it takes that of the header that starts it.
    explicit NoxFrmStWinCmd(const NoxString* argument);

    HRESULT Activate(NoxCommand* sender, NoxNotification* notification) override;

private:
    NoxString _argument;
};
