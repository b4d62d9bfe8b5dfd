#pragma once

#include "NoxNotification.h"

/// A search is about to deliver its results. The Select command empties the selection.
NOX_NOTIFICATION(NoxSearchNotificationBeforeResults, NoxNotification);

/// Ends the Select command that receives it.
NOX_NOTIFICATION(NoxExitSelectNotif, NoxNotification);

/// Published on the Select command, with it as publisher, once it is ready: after each activation, and after a
/// contextual menu while it moves objects.
NOX_NOTIFICATION(NoxSelectEndActivate, NoxNotification);

/// Published by whoever has moved selected objects with the mouse, when the move is over.
class NOX_API NoxEndDirectManipulation : public NoxNotification {
    NOX_CLASS(NoxEndDirectManipulation, NoxNotification);

    NoxEndDirectManipulation() = default;
    NoxEndDirectManipulation(const NoxEndDirectManipulation&) = delete;
    NoxEndDirectManipulation& operator=(const NoxEndDirectManipulation&) = delete;
};
