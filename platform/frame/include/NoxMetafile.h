#pragma once

#include "NoxApi.h"
#include "NoxBaseUnknown.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

/// The screen, as a window system tells its size: in millimetres and in pixels. A support's pixels are square, at
/// NoxSupport::kPixelsPerMM.
struct NoxScreenSize {
    int widthMillimetres = 320;
    int heightMillimetres = 240;
    int widthPixels = 1280;
    int heightPixels = 960;
};
NOX_API NoxScreenSize NoxGetScreenSize();

/// The header of a device-independent bitmap: 40 bytes, bottom row first when the height is positive.
struct NoxBitmapInfoHeader {
    std::uint32_t size = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t colorsImportant = 0;
};

/// A recorded picture in place of a window system's metafile: it keeps the bitmaps drawn into it, as they were.
class NOX_API NoxMetafile : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxMetafile, NoxBaseUnknown);

    static constexpr int kAnisotropic = 8;

    struct Bitmap {
        int x = 0;
        int y = 0;
        NoxBitmapInfoHeader header;
        /// Rows of 3 bytes a pixel, blue first, each padded to a multiple of 4 bytes.
        std::vector<std::uint8_t> bits;
    };

    int GetMapMode() const { return _mapMode; }
    void SetMapMode(int mode) { _mapMode = mode; }

    /// Copies the bits; they must hold `header.height` rows.
    void SetDIBitsToDevice(int x, int y, const NoxBitmapInfoHeader& header, std::span<const std::uint8_t> bits);
    const std::vector<Bitmap>& GetBitmaps() const { return _bitmaps; }

private:
    int _mapMode = 1;
    std::vector<Bitmap> _bitmaps;
};

/// What a window system's global block of a metafile picture holds: the mapping mode, the size in hundredths of a
/// millimetre, and the metafile. The caller owns it.
struct NoxMetafilePicture {
    int mapMode = 0;
    int xExtent = 0;
    int yExtent = 0;
    NoxHandle<NoxMetafile> metafile;
};
using NoxGlobalPicture = std::unique_ptr<NoxMetafilePicture>;
