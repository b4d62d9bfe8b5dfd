#pragma once

#include "NoxApi.h"
#include "NoxBaseUnknown.h"
#include "NoxGraphicAttributeSet.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// One byte a channel, in the order of the name.
enum class NoxPixelFormat { Rgb = 2, Rgba = 3 };

/// A picture in memory. Rows count from the BOTTOM and are not padded. Colours are not multiplied by their alpha.
class NOX_API NoxPixelImage : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxPixelImage, NoxBaseUnknown);

public:
    static constexpr int kMaxSide = 16384;

    /// Every byte starts as 0. Each side is brought within 0 to `kMaxSide`.
    NoxPixelImage(int width, int height, NoxPixelFormat format = NoxPixelFormat::Rgba);

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    NoxPixelFormat GetFormat() const { return _format; }
    int GetBytesPerPixel() const { return _format == NoxPixelFormat::Rgba ? 4 : 3; }

    /// Valid until the format changes.
    std::span<const std::uint8_t> GetPixelsToRead() const { return _bytes; }

    /// Outside the image a read gives transparent black and a write is dropped. Without an alpha channel every pixel
    /// is opaque.
    NoxRGBA GetPixel(int x, int y) const;
    void SetPixel(int x, int y, NoxRGBA pixel);

    void ChangeFormat(NoxPixelFormat format);

    /// Replaces pixels, alpha included, by those of `source` with its lower left corner at (x, y).
    void Paste(const NoxPixelImage& source, int x, int y);

    /// How many screen pixels one pixel of the image covers when it is drawn; 1 at first.
    float GetXPixelSize() const { return _xPixelSize; }
    float GetYPixelSize() const { return _yPixelSize; }
    void SetXPixelSize(float size) { _xPixelSize = size; }
    void SetYPixelSize(float size) { _yPixelSize = size; }

    /// Fades the whole image when it is drawn with blending: 0 keeps each pixel's alpha and 255 leaves nothing.
    std::uint8_t GetTransparency() const { return _transparency; }
    void SetTransparency(std::uint8_t transparency) { _transparency = transparency; }

private:
    bool Contains(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }
    std::size_t OffsetOf(int x, int y) const;

    int _width;
    int _height;
    NoxPixelFormat _format;
    std::vector<std::uint8_t> _bytes;
    float _xPixelSize = 1;
    float _yPixelSize = 1;
    std::uint8_t _transparency = 0;
};
