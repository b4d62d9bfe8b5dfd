#include "NoxExtIUIActivate.h"

#include "NoxCmdAccess.h"
#include "NoxEditTranslateHeader.h"

// An entry shows only in an application that has the header. Reframing and the properties are the window's to add.
NoxHandle<NoxCmdContainer> NoxExtIUIActivate::GetInitialContextualMenu() {
    auto menu = NoxNew<NoxCmdContainer>("ContextualMenu");
    for (const char* const header : {"NoxCmdShow", NoxEditTranslateHeader::kId}) {
        menu->AppendStarter(header);
    }
    return menu;
}
