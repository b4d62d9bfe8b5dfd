/*
 * Creates the tree settings objects, builds the page title from a message catalog and shows
 * warnings in a box owned by the options frame.
 */
#include "NoxApfTreeLinks.h"

#include "NoxApfOptionsPage.h"
#include "NoxCheck.h"
#include "NoxDlgNotify.h"
#include "NoxMsgCatalog.h"
#include "NoxObject.h"

namespace {

constexpr NoxDlgStyle kWarningStyle = 0x8100200;

} // namespace

NoxApfTreeLinks NoxApfTreeLinks::Obtain() {
    NoxApfTreeLinks links;
    links.twin = NoxInstantiateComponent<OrbexTreeVizManipSettingAtt>(NoxIApfTreeVizManipSettingAtt::kComponent);
    links.attributes = links.twin ? NoxQuery<NoxIApfTreeVizManipSettingAtt>(links.twin) : nullptr;
    // Either both members are set or both are null: a component that lacks the interface is let
    // go, so a caller can test just one of them.
    if (!links.attributes) {
        links.twin = nullptr;
    }
    return links;
}

NoxHandle<OrbexSettingController> NoxApfTreeController() {
    return NoxInstantiateComponent<OrbexSettingController>(NoxIApfTreeVizManipSettingAtt::kComponent);
}

NoxUnicodeString NoxApfTreePageTitle(std::string_view catalog) {
    return NoxMsgCatalog::BuildMessage(catalog, "Tree.Title", {}, NoxUnicodeString("Tree"));
}

void NoxApfShowTreeWarning(NoxApfOptionsFrame& frame, std::string_view catalog, std::string_view key) {
    auto* const box = new NoxDlgNotify(&frame, "Notify", kWarningStyle);
    box->SetText(NoxMsgCatalog::BuildMessage(catalog, key));
    // OK destroys the box, with a delay because its own notification is still being handled. The
    // weak pointer covers a box that went earlier.
    frame.AddAnalyseNotificationCB(box, box->GetNfyOKNotification(), [weak = NoxWeak<NoxDlgNotify>(box)] {
        if (NoxDlgNotify* const shown = weak.get()) {
            shown->RequestDelayedDestruction();
        }
    });
    box->SetVisibility(NoxDialog::Visibility::Shown);
}
