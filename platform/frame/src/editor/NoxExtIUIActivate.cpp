#include "NoxExtIUIActivate.h"

#include "NoxCmdAccess.h"
#include "NoxEditTranslateHeader.h"

// An entry shows only in an application that has the header.
NoxHandle<NoxCmdContainer> NoxExtIUIActivate::GetInitialContextualMenu() {
    auto menu = NoxNew<NoxCmdContainer>("ContextualMenu");
    for (const char* const header : {"ReframeOnHSO", "NoxCmdShow", "OpenProperty", NoxEditTranslateHeader::kId}) {
        menu->AppendStarter(header);
    }
    return menu;
}
