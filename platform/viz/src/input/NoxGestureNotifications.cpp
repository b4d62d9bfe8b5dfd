/*
 * Unwraps the basic notification from a viewer event, or answers the data notification itself, and
 * stores a context's menu.
 */
#include "NoxGestureNotifications.h"

#include "NoxDlgMenu.h"
#include "NoxViewerEvent.h"

NoxNotification* NoxManipulatorNotification::GetBasicNotification() const {
    const NoxViewerEvent* const event = NoxCast<NoxViewerEvent>(GetDataNotification());
    return event ? event->GetBasicNotification() : GetDataNotification();
}

void NoxContext::SetContextualMenu(NoxDlgContextualMenu* menu) {
    _menu = menu;
}
