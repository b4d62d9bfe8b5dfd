/*
 * Replaces a node's short help with the user's note on its object; without an object, the note's
 * interface or any text, the help given stays.
 */
#include "NoxNodeExtensionWithShortHelp.h"

#include "NoxIAllowUserInfo.h"
#include "NoxINavigateObject.h"

HRESULT NoxNodeExtensionWithShortHelp::ModifyShortHelp(NoxUnicodeString& help) {
    const NoxNavigInstance* const instance = GetAssociatedInstance();
    const auto object = NoxQuery<NoxINavigateObject>(instance ? instance->GetReference() : nullptr);
    if (const auto annotated = NoxQuery<NoxIAllowUserInfo>(object)) {
        if (const NoxUnicodeString note = annotated->GetUserInfo(); !note.IsEmpty()) {
            help = note;
        }
    }
    return S_OK;
}
