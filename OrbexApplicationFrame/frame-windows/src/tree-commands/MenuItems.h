#pragma once

#include <string_view>

class NoxDialog;
class NoxNotification;

/// What the menus of the tree and of the viewers share.
namespace nox::tree {

inline constexpr std::string_view kCenterGraphHeader = "NoxApfCenterGraphOnPSOHdr";
inline constexpr std::string_view kPropertiesHeader = "OpenProperty";

/// Select has just selected the object under the menu. Under any other command it is only preselected.
constexpr std::string_view GetReframeHeader(bool selectIsActive) {
    return selectIsActive ? "ReframeOnHSO" : "NoxAfrReframeOnPSOHdr";
}
constexpr std::string_view GetHideShowHeader(bool selectIsActive) {
    return selectIsActive ? "SwapHideShow" : "ImmediatSwapHideShow";
}

/// The menu of a NoxContext that was opened on an object; else null.
NoxDialog* FindObjectMenu(NoxNotification* context);

/// Adds nothing when there is no such header.
void AddHeaderItem(NoxDialog& menu, std::string_view headerId, bool evenIfUnavailable = false);

/// 0 for a record that is older than the levels.
int GetViewerRecordLevel();

} // namespace nox::tree
