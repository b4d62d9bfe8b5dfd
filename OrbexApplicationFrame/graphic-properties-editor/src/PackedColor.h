#pragma once

#include <array>

namespace nox::graphic_tab {

/// The tab keeps a colour as NoxVisPropertiesValues does, 0xRRGGBB.
inline constexpr unsigned kChannel = 0xFF;

constexpr unsigned PackColor(unsigned red, unsigned green, unsigned blue) {
    return (red & kChannel) << 16 | (green & kChannel) << 8 | (blue & kChannel);
}

constexpr std::array<unsigned, 3> Rgb(unsigned color) {
    return {color >> 16 & kChannel, color >> 8 & kChannel, color & kChannel};
}

} // namespace nox::graphic_tab
