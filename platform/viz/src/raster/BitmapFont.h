#pragma once

namespace nox {

/// The glyphs of the built-in font: printable ASCII, and a hollow box for every other character.
struct BitmapFont {
    static constexpr int kGlyphWidth = 5;
    static constexpr int kAscent = 8;
    static constexpr int kDescent = 2;

    /// `x` counts from the left of the glyph and `y` upwards from its baseline, from -kDescent to kAscent - 1.
    static bool IsInked(char32_t character, int x, int y);
};

} // namespace nox
