#include "NoxGPToolbarUndoRequest.h"

#include "NoxIModelEvents.h"
#include "NoxModelNotifications.h"
#include "NoxPathElement.h"

NoxGPToolbarUndoRequest::NoxGPToolbarUndoRequest(NoxGraphicPathList paths, const NoxUnicodeString& undoTitle,
                                                 const NoxUnicodeString& redoTitle)
    : NoxUndoRequest(undoTitle, redoTitle), _paths(std::move(paths)) {}

void NoxGPToolbarUndoRequest::AfterUndoCommand() {
    SendNotifReload();
    NoxUndoRequest::AfterUndoCommand();
}

void NoxGPToolbarUndoRequest::AfterRedoCommand() {
    SendNotifReload();
    NoxUndoRequest::AfterRedoCommand();
}

void NoxGPToolbarUndoRequest::SendNotifReload() {
    for (const NoxHandle<NoxPathElement>& path : _paths) {
        if (!path) {
            break;
        }
        NoxBaseUnknown* const leaf = path->GetLeaf();
        const auto events = leaf ? path->FindElement<NoxIModelEvents>() : nullptr;
        if (events) {
            NoxModifyReloadVisProperties reload(leaf);
            events->Dispatch(reload);
        }
    }
}
