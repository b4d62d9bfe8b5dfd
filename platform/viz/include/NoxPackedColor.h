#pragma once

#include <tuple>

/// Properties, settings, combos and the toolbar keep a colour packed as 0xRRGGBB.
inline constexpr unsigned kNoxColorChannelMask = 0xFF;

/// Keeps the low byte of each channel.
constexpr unsigned NoxPackColor(unsigned red, unsigned green, unsigned blue) {
    return (red & kNoxColorChannelMask) << 16 | (green & kNoxColorChannelMask) << 8 | (blue & kNoxColorChannelMask);
}

/// Red, green and blue: for a structured binding, or for std::tie into outputs.
constexpr std::tuple<unsigned, unsigned, unsigned> NoxUnpackColor(unsigned color) {
    return {color >> 16 & kNoxColorChannelMask, color >> 8 & kNoxColorChannelMask, color & kNoxColorChannelMask};
}
