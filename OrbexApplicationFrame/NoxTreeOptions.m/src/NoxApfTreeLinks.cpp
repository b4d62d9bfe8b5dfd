#include "NoxApfTreeLinks.h"

#include "NoxApfOptionsPage.h"
#include "NoxCheck.h"
#include "NoxMsgCatalog.h"
#include "NoxObject.h"

NoxApfTreeLinks NoxApfTreeLinks::Obtain() {
    NoxApfTreeLinks links;
    links.twin = NoxInstantiateComponent<OrbexTreeVizManipSettingAtt>(NoxIApfTreeVizManipSettingAtt::kComponent);
    links.attributes = links.twin ? NoxQuery<NoxIApfTreeVizManipSettingAtt>(links.twin) : nullptr;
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
    frame.ShowNotice("Notify", NoxMsgCatalog::BuildMessage(catalog, key));
}
