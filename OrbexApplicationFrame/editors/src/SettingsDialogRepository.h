#pragma once

#include <string_view>

namespace nox::editors {

/// The repository in which the Options dialog keeps the page shown last, and the Properties dialog the rectangle of
/// its pages.
inline constexpr std::string_view kSettingsDialogRepository = "SettingsDialog";

} // namespace nox::editors
