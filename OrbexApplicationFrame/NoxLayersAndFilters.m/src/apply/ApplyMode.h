#pragma once

#include <optional>

namespace nox::layers {

/// The apply mode through the filter settings' controller: 0 the current editor's document, 1 that of its UI-active
/// object. 0 when the controller cannot read it, and nothing when there is no controller.
std::optional<int> ReadApplyFilterMode();

} // namespace nox::layers
