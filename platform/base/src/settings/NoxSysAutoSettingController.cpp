/*
 * Offers scripts the operations that setting controllers share: commit, rollback, reset and save.
 * A derived twin passes the number of its own methods, and the shared ones are numbered after
 * them. Each operation goes through Call, with its method number and its inputs for the log, to
 * the NoxISysSettingController that does the work.
 */
#include "NoxSysAutoSettingController.h"

#include "NoxSysSettingController.h"

#include <vector>

/// The numbers of the inherited methods, counted from the last of the twin's own.
enum class NoxSysAutoSettingController::Inherited {
    // Starts at 1 because these are added to the number of the twin's last method. Save must stay
    // last, as the constructor takes it for their count.
    Commit = 1,
    Rollback,
    Reset,
    ResetByName,
    Save,
};

namespace {

HRESULT ResetByName(NoxISysSettingController& controller, const NoxSafeArrayVariant& names) {
    // To the controller, an empty list would mean every setting.
    if (names.empty()) {
        return S_OK;
    }
    std::vector<NoxUnicodeString> texts;
    for (const BSTR& name : names) {
        const std::optional<NoxUnicodeString> text = NoxFromBSTR(name);
        // One unreadable name ends the call before anything is reset.
        if (!text) {
            return E_FAIL;
        }
        texts.push_back(*text);
    }
    // The views are made only once the list is complete, since a growing vector may move its
    // strings and leave earlier views dangling.
    return controller.ResetToAdminValues(std::vector<std::string_view>(texts.begin(), texts.end()));
}

} // namespace

// A twin with 8 methods of its own reports 8 + 5 = 13, with Commit as number 9 and SaveRepository
// as 13.
NoxSysAutoSettingController::NoxSysAutoSettingController(std::string_view interfaceName, int methodCount)
    : NoxAutomationObject(interfaceName, methodCount + static_cast<int>(Inherited::Save)), _methodCount(methodCount) {}

HRESULT NoxSysAutoSettingController::Commit() {
    return Call<NoxISysSettingController>(MethodOf(Inherited::Commit, __func__), {}, &NoxISysSettingController::Commit);
}

HRESULT NoxSysAutoSettingController::Rollback() {
    return Call<NoxISysSettingController>(MethodOf(Inherited::Rollback, __func__), {},
                                          &NoxISysSettingController::Rollback);
}

HRESULT NoxSysAutoSettingController::ResetToAdminValues() {
    // The empty list stands for every setting here, which is why ResetByName has to catch it.
    const auto reset = [](NoxISysSettingController& controller) { return controller.ResetToAdminValues({}); };
    return Call<NoxISysSettingController>(MethodOf(Inherited::Reset, __func__), {}, reset);
}

HRESULT NoxSysAutoSettingController::ResetToAdminValuesByName(const NoxSafeArrayVariant& names) {
    std::vector<NoxLogArgument> inputs;
    for (const BSTR& name : names) {
        inputs.push_back(ToLog(name));
    }
    const auto reset = [&](NoxISysSettingController& controller) { return ResetByName(controller, names); };
    return Call<NoxISysSettingController>(MethodOf(Inherited::ResetByName, __func__), inputs, reset);
}

HRESULT NoxSysAutoSettingController::SaveRepository() {
    return Call<NoxISysSettingController>(MethodOf(Inherited::Save, __func__), {},
                                          &NoxISysSettingController::SaveRepository);
}

HRESULT NoxSysAutoSettingController::ToScript(const NoxSettingInfo& info, BSTR& level, BSTR& lock,
                                              VARIANT_BOOL& changed) {
    level = NoxToBSTR(NoxSysSettingController::MapLevel(info));
    lock = NoxToBSTR(NoxSysSettingController::MapLock(info));
    changed = NoxToVariantBool(info.IsChanged());
    return S_OK;
}

NoxMethod NoxSysAutoSettingController::MethodOf(Inherited operation, std::string_view name) const {
    return {_methodCount + static_cast<int>(operation), name};
}
