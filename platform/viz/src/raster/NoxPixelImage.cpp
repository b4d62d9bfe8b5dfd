/*
 * Stores pixels as packed rows of bytes and bounds-checks single reads and writes. Pasting and
 * format changes go through those accessors, which drop or supply alpha as the formats require.
 */
#include "NoxPixelImage.h"

#include <algorithm>
#include <utility>

// OffsetOf(0, _height) is the size of the whole buffer and reads the width and format, so those
// must be initialised before `_bytes`. Negative sides become 0.
NoxPixelImage::NoxPixelImage(int width, int height, NoxPixelFormat format)
    : _width(std::clamp(width, 0, kMaxSide)), _height(std::clamp(height, 0, kMaxSide)), _format(format),
      _bytes(OffsetOf(0, _height)) {}

NoxRGBA NoxPixelImage::GetPixel(int x, int y) const {
    if (!Contains(x, y)) {
        return {.alpha = 0};
    }
    constexpr std::uint8_t kOpaque = 255;
    const std::uint8_t* bytes = &_bytes[OffsetOf(x, y)];
    return {bytes[0], bytes[1], bytes[2], _format == NoxPixelFormat::Rgba ? bytes[3] : kOpaque};
}

void NoxPixelImage::SetPixel(int x, int y, NoxRGBA pixel) {
    if (!Contains(x, y)) {
        return;
    }
    std::uint8_t* bytes = &_bytes[OffsetOf(x, y)];
    bytes[0] = pixel.red;
    bytes[1] = pixel.green;
    bytes[2] = pixel.blue;
    if (_format == NoxPixelFormat::Rgba) {
        bytes[3] = pixel.alpha;
    }
}

void NoxPixelImage::ChangeFormat(NoxPixelFormat format) {
    if (format == _format) {
        return;
    }
    NoxPixelImage converted(_width, _height, format);
    // Going to Rgb loses alpha for good: converting back gives 255 everywhere.
    converted.Paste(*this, 0, 0);
    _format = format;
    _bytes = std::move(converted._bytes);
}

void NoxPixelImage::Paste(const NoxPixelImage& source, int x, int y) {
    if (&source == this) {
        // Works from a copy, since an overlapping paste would otherwise read pixels it had already
        // overwritten.
        Paste(NoxPixelImage(source), x, y);
        return;
    }
    if (x >= _width || y >= _height) {
        return;
    }
    for (int row = 0; row < source._height; ++row) {
        for (int column = 0; column < source._width; ++column) {
            // Negative positions are allowed, as SetPixel ignores what falls outside.
            SetPixel(x + column, y + row, source.GetPixel(column, row));
        }
    }
}

std::size_t NoxPixelImage::OffsetOf(int x, int y) const {
    return static_cast<std::size_t>(y * _width + x) * static_cast<std::size_t>(GetBytesPerPixel());
}
