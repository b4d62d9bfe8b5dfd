/*
 * Spreads the session settings over four repositories: the controller itself, named FrameGeneral,
 * and three member controllers for warm start, symbolic links and conferencing. Commit, rollback,
 * save and reset each run one base-class operation on all four through ForEachRepository, which
 * merges the results. Access to a single setting goes to the member whose repository holds it.
 * StyleCodec translates between the stored style texts and the integers callers use.
 */
#include "NoxApfGeneralSessionSettingCtrl.h"

#include "NoxBindParameters.h"

#include <algorithm>
#include <array>

namespace {

/// By style.
constexpr std::array<std::string_view, 3> kStoredStyles{"P", "L2", "L3"};

constexpr std::string_view kUIStyleName = "UIStyle";
constexpr std::string_view kDragDropName = "DragDrop";
constexpr std::string_view kAutoSaveName = "AutoSave";
constexpr std::string_view kRefDocName = "RefDoc";
constexpr std::string_view kConferencingName = "Conferencing";
constexpr std::array kAutomationNames{kUIStyleName, kDragDropName, kAutoSaveName, kRefDocName, kConferencingName};

} // namespace

// Each entry ties an automation name to its attributes; AutoSave is the one tied to two. A name
// added here must also go into kAutomationNames, the list that a reset hands to the controllers.
NoxApfGeneralSessionSettingCtrl::NoxApfGeneralSessionSettingCtrl()
    : NoxSysSettingController("FrameGeneral", {{kDragDropName, {kDragAndDrop.name}}, {kUIStyleName, {kDemoMode.name}}}),
      _warmStart("WarmStart", {{kAutoSaveName, {kTimeRoll.name, kAutoSave.name}}}),
      _symbolicLinks("SymbolicLinks", {{kRefDocName, {kLoadLinkStatus.name}}}),
      _conferencing("Conferencing", {{kConferencingName, {kDriver.name}}}) {}

/// The first controller is this one, so the operation must name the base's function rather than call it virtually.
template <class Operation>
HRESULT NoxApfGeneralSessionSettingCtrl::ForEachRepository(Operation operation) {
    // All four operations have run before a result is looked at, so a failure in one repository
    // does not keep the others from being treated.
    const std::array results{operation(*this), operation(_warmStart), operation(_symbolicLinks),
                             operation(_conferencing)};
    // One failure is enough for E_FAIL; which controller failed, and with what code, is not passed
    // on.
    return std::ranges::any_of(results, Failed) ? E_FAIL : S_OK;
}

HRESULT NoxApfGeneralSessionSettingCtrl::Commit() {
    return ForEachRepository([](NoxSysSettingController& each) { return each.NoxSysSettingController::Commit(); });
}

HRESULT NoxApfGeneralSessionSettingCtrl::ResetToAdminValues(std::span<const std::string_view>) {
    // Each skips the names of the others.
    return ForEachRepository([](NoxSysSettingController& each) {
        // The names given by the caller are not used: a reset covers all five.
        return each.NoxSysSettingController::ResetToAdminValues(kAutomationNames);
    });
}

HRESULT NoxApfGeneralSessionSettingCtrl::Rollback() {
    return ForEachRepository([](NoxSysSettingController& each) { return each.NoxSysSettingController::Rollback(); });
}

HRESULT NoxApfGeneralSessionSettingCtrl::SaveRepository() {
    return ForEachRepository(
        [](NoxSysSettingController& each) { return each.NoxSysSettingController::SaveRepository(); });
}

HRESULT NoxApfGeneralSessionSettingCtrl::GetLoadLinkStatus(unsigned char* on) {
    if (!on) {
        return E_INVALIDARG;
    }
    int stored = 0;
    if (_symbolicLinks.ReadAttr(kLoadLinkStatus.name, stored) != 1) {
        return E_FAIL;
    }
    // A stored value other than 0 or 1 leaves the output as the caller set it and still returns
    // S_OK, so callers initialise it first.
    if (stored == 0 || stored == 1) {
        *on = static_cast<unsigned char>(stored);
    }
    return S_OK;
}

HRESULT NoxApfGeneralSessionSettingCtrl::SetLoadLinkStatus(const unsigned char& on) {
    const HRESULT result = kLoadLinkStatus.Set(_symbolicLinks, on);
    NoxBindParameters::ResetSetting();
    // Both resets come after the write and run whatever it returned.
    NoxBindParameters::ResetDefault();
    return result;
}

HRESULT NoxApfGeneralSessionSettingCtrl::GetActivWIBWarnModeInfo(NoxSettingInfo* info) {
    return kWarnMode.GetInfo(_warmStart, info, this, &DeclaredType::GetActivWIBWarnModeInfo,
                             &DeclaredType::SetActivWIBWarnModeLock);
}

std::optional<int> NoxApfGeneralSessionSettingCtrl::StyleCodec::Decode(const NoxString& stored) {
    // The position in the table is the style: "P" gives 0, "L2" gives 1, "L3" gives 2, and another
    // text gives no value.
    const auto found = std::ranges::find(kStoredStyles, stored.View());
    return found == kStoredStyles.end() ? std::nullopt : std::optional(static_cast<int>(found - kStoredStyles.begin()));
}

std::optional<NoxString> NoxApfGeneralSessionSettingCtrl::StyleCodec::Encode(int style) {
    // Guards the index below, so the style constants must match the positions in kStoredStyles.
    if (style < kClassicStyle || style > kThirdStyle) {
        return std::nullopt;
    }
    return kStoredStyles[style];
}
