/*
 * Keeps the last non-null path, stored before the father is notified so that it can be fetched at
 * once through SendCommandSpecificObject under the path element's class name.
 */
#include "NoxGliderSelectCmd.h"

#include "NoxGestureNotifications.h"
#include "SelectModule.h"

void NoxGliderSelectCmd::SelectPath(NoxPathElement* path) {
    if (path) {
        _path = path;
        SendNotification(GetFather(), new NoxActivate(NoxNotification::Deletion::OnTransactionEnd));
    }
}

NoxHandle<NoxBaseUnknown> NoxGliderSelectCmd::SendCommandSpecificObject(const char* className, NoxNotification*) {
    nox::select::compassTrace.Print("NoxGliderSelectCmd::SendCommandSpecificObject\n");
    return className == NoxPathElement::ClassName() ? _path : nullptr;
}
