/*
 * Takes a string argument at construction, from the caller or else from the current command
 * header, and acts on it once, at activation. Without a current window nothing is run or opened,
 * but the command still ends.
 */
#include "NoxFrmStWinCmd.h"

#include "NoxCommandHeader.h"
#include "NoxFrmBackgroundColorCmd.h"
#include "NoxFrmCurrent.h"

NoxFrmStWinCmd::NoxFrmStWinCmd(const NoxString* argument) : NoxCommand("NoxFrmStWinCmd", NoxCommandMode::Shared) {
    if (!argument || argument->IsEmpty()) {
        argument = NoxCommandHeader::GetCurrentArgument().As<NoxString>();
    }
    if (argument) {
        _argument = *argument;
    }
}

HRESULT NoxFrmStWinCmd::Activate(NoxCommand*, NoxNotification*) {
    if (NoxFrmWindow* const window = NoxFrmGetCurrentWindow()) {
        if (_argument != "BKGColor") {
            window->ExecuteCommand(_argument);
        } else if (!NoxFrmBackgroundColorCmd::CurrentColorChooser) {
            new NoxFrmBackgroundColorCmd;
        }
    }
    RequestDelayedDestruction();
    return S_OK;
}
