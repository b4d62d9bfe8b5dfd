/*
 * Packs and unpacks graphic attributes as bit fields, in a 32-bit form with 5-6-5 colour and a
 * 64-bit form with 8-bit components and opacity. The Pack functions and their Unpack counterparts
 * must agree on every position and width. The mesh and assembly classes take the 64-bit form
 * through the bits of a double and differ only in how they read zeros.
 */
#include "NoxGraphicAttribut.h"

#include <bit>

namespace {

constexpr unsigned Bits(std::uint64_t value, int first, int count) {
    // Bits(0xF800, 11, 5) shifts to 31 and masks with 31, giving 31.
    return static_cast<unsigned>(value >> first & ((std::uint64_t{1} << count) - 1));
}

/// A component of `bits` bits stretched to 0..255, so that the ends stay the ends.
constexpr unsigned Widen(unsigned component, int bits) {
    // Repeats the top bits in the freed low ones: 5-bit 31 becomes 248 | 7 = 255, and 16 becomes
    // 128 | 4 = 132. The second shift needs at least 4 bits.
    return (component << (8 - bits)) | (component >> (2 * bits - 8));
}

} // namespace

NoxShowAttribut ConvertFromShowMode(int mode) {
    switch (mode) {
    case 0:
        return NoxShowAttribut::Hidden;
    case 2:
        return NoxShowAttribut::AlwaysShown;
    // Any other number, negative ones included, counts as shown.
    default:
        return NoxShowAttribut::Shown;
    }
}

int NoxGraphicAttribut::GetColor(unsigned& red, unsigned& green, unsigned& blue) const {
    if (!_hasColor) {
        // The three outputs keep their old values when there is no colour.
        return kNotAnswered;
    }
    red = _red;
    green = _green;
    blue = _blue;
    return 0;
}

void NoxGraphicAttribut::UnpackShort(std::uint32_t value) {
    _red = Widen(Bits(value, 11, 5), 5);
    _green = Widen(Bits(value, 5, 6), 6);
    _blue = Widen(Bits(value, 0, 5), 5);
    _hasColor = Bits(value, 16, 1) != 0;
    _lineType = static_cast<int>(Bits(value, 17, 6));
    _thickness = static_cast<int>(Bits(value, 23, 5));
    _pickMode = static_cast<int>(Bits(value, 28, 1));
    _showMode = static_cast<int>(Bits(value, 29, 2));
}

void NoxGraphicAttribut::UnpackLong(std::uint64_t value, bool zeroIsUnanswered) {
    _red = Bits(value, 16, 8);
    _green = Bits(value, 8, 8);
    _blue = Bits(value, 0, 8);
    _hasColor = Bits(value, 24, 1) != 0;
    _pickMode = static_cast<int>(Bits(value, 25, 1));
    _showMode = static_cast<int>(Bits(value, 26, 2));
    _lineType = static_cast<int>(Bits(value, 28, 6));
    _thickness = static_cast<int>(Bits(value, 34, 6));
    // Opacity is meaningful only together with a colour, as PackMesh writes both or neither.
    _opacity = _hasColor ? static_cast<int>(Bits(value, 40, 8)) : kNotAnswered;
    if (zeroIsUnanswered) {
        _lineType = _lineType ? _lineType : kNotAnswered;
        _thickness = _thickness ? _thickness : kNotAnswered;
    }
}

std::uint32_t NoxGraphicAttribut::PackLineic(const unsigned* rgb, unsigned lineType, unsigned thickness, bool pick,
                                             unsigned showMode) {
    std::uint32_t value = 0;
    if (rgb) {
        // Red and blue lose three bits and green two: red 200 is stored as 25 and unpacks to 206.
        value |= (rgb[0] >> 3 & 0x1F) << 11 | (rgb[1] >> 2 & 0x3F) << 5 | (rgb[2] >> 3 & 0x1F) | 1U << 16;
    }
    return value | (lineType & 0x3F) << 17 | (thickness & 0x1F) << 23 | std::uint32_t{pick} << 28 |
           (showMode & 3) << 29;
}

std::uint64_t NoxGraphicAttribut::PackMesh(const unsigned* rgb, unsigned opacity, unsigned lineType, unsigned thickness,
                                           bool pick, unsigned showMode) {
    std::uint64_t value = 0;
    if (rgb) {
        value |= std::uint64_t{rgb[0] & 0xFF} << 16 | (rgb[1] & 0xFF) << 8 | (rgb[2] & 0xFF) | std::uint64_t{1} << 24 |
                 std::uint64_t{opacity & 0xFF} << 40;
    }
    // The masks keep a value that is too large out of its neighbours' bits, so line type 64 wraps
    // to 0.
    return value | std::uint64_t{pick} << 25 | std::uint64_t{showMode & 3} << 26 |
           std::uint64_t{lineType & 0x3F} << 28 | std::uint64_t{thickness & 0x3F} << 34;
}

NoxMeshGraphicAttribut::NoxMeshGraphicAttribut(double value) {
    // bit_cast keeps the pattern as it is, where a numeric conversion would destroy the fields.
    UnpackLong(std::bit_cast<std::uint64_t>(value), false);
}

NoxAsmGraphicAttribut::NoxAsmGraphicAttribut(double value) {
    // Here a line type or thickness of 0 means not answered, while a mesh keeps it as 0.
    UnpackLong(std::bit_cast<std::uint64_t>(value), true);
}
