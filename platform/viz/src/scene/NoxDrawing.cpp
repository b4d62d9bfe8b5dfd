/*
 * Estimates the pixel box of a text from its character count and a fixed advance, placed about the
 * anchor.
 */
#include "NoxDrawing.h"

#include <algorithm>

NoxMathBox2D NoxTextRun::GetPixelBox() const {
    constexpr int kAnchorsPerRow = 3;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // once.
    const auto startsCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    const auto length = static_cast<double>(std::count_if(text.begin(), text.end(), startsCharacter));
    if (length == 0) {
        return {};
    }
    const double scale = height > 0 ? height / kDefaultHeight : 1;
    const NoxMathVector2D size(length * kDefaultAdvance * scale, kDefaultHeight * scale);
    // Anchors run row by row in threes: value 4 gives column 1 and row 1, which centres the box on
    // the anchor.
    const int column = static_cast<int>(anchor) % kAnchorsPerRow;
    const int row = static_cast<int>(anchor) / kAnchorsPerRow;
    // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult): see NoxMathCoordinates.h
    const NoxMathPoint2D topLeft(-size.x * column / 2, -size.y * row / 2);
    return {topLeft, topLeft + size};
}
