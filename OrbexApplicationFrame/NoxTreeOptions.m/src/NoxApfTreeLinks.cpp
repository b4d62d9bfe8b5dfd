/*
 * Links the tree option pages to the tree settings controller. A page gets its two interfaces from
 * Obtain, while the editor asks for the controller once, when it is made, and passes reset, OK and
 * Cancel on to it. Without a controller those three do nothing.
 */
#include "NoxApfTreeLinks.h"

#include "NoxAutomation.h"
#include "NoxCheck.h"
#include "NoxMsgCatalog.h"
#include "NoxObject.h"

NoxApfTreeLinks NoxApfTreeLinks::Obtain() {
    NoxApfTreeLinks links;
    links.twin = NoxInstantiateComponent<OrbexTreeVizManipSettingAtt>(NoxIApfTreeVizManipSettingAtt::kComponent);
    // Queried from the twin, not instantiated again, so that both links lead to the same
    // component.
    links.attributes = links.twin ? NoxQuery<NoxIApfTreeVizManipSettingAtt>(links.twin) : nullptr;
    if (!links.attributes) {
        // Drops a twin that came alone, so a caller need test only one of the links.
        links.twin = nullptr;
    }
    return links;
}

NoxApfTreeOptionsEditor::NoxApfTreeOptionsEditor(std::string_view catalog, std::span<const std::string_view> resetNames)
    : _controller(NoxInstantiateComponent<OrbexSettingController>(NoxIApfTreeVizManipSettingAtt::kComponent)),
      _catalog(catalog), _resetNames(resetNames) {}

NoxUnicodeString NoxApfTreeOptionsEditor::GetEditorTitle() {
    return NoxMsgCatalog::BuildMessage(_catalog, "Tree.Title", {}, NoxUnicodeString("Tree"));
}

void NoxApfTreeOptionsEditor::ResetUserSettingsValue() {
    if (!_controller) {
        return;
    }
    NoxSafeArrayVariant names;
    // Only the names given to the constructor are reset; the other tree settings keep their
    // values.
    for (const std::string_view name : _resetNames) {
        names.push_back(NoxToBSTR(NoxUnicodeString(name)));
    }
    _controller->ResetToAdminValuesByName(names);
}

void NoxApfTreeOptionsEditor::CommitModification(NoxSettingRepository* /*repository*/) {
    if (_controller) {
        _controller->SaveRepository();
    }
}

void NoxApfTreeOptionsEditor::CancelModification(NoxSettingRepository* /*repository*/) {
    if (_controller) {
        // Takes no names, so unlike the reset it is not limited to this page's settings.
        _controller->Rollback();
    }
}

void NoxApfShowTreeWarning(NoxApfOptionsFrame& frame, std::string_view catalog, std::string_view key) {
    frame.ShowNotice("Notify", NoxMsgCatalog::BuildMessage(catalog, key));
}
