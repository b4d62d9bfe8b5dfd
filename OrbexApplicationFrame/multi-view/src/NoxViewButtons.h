#pragma once

#include <array>

namespace nox::multiview {

/// A button of the wizard's column of views, and the view that it selects (0 to 5 the standard views, 6 the isometric
/// one). The Manual page shows them as push buttons, the Std page as radio buttons.
struct ViewButton {
    const char* name;
    int view;
};

/// In the order of creation.
inline constexpr std::array<ViewButton, 7> kViewButtons = {{
    {"MVWViewIso", 6},
    {"MVWViewFront", 0},
    {"MVWViewBack", 1},
    {"MVWViewLeft", 3},
    {"MVWViewRight", 2},
    {"MVWViewTop", 4},
    {"MVWViewBottom", 5},
}};

} // namespace nox::multiview
