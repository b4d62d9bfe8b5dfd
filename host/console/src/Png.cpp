/*
 * Encodes an image as PNG in memory, then puts the bytes in a file, so that an image that cannot
 * be encoded leaves the file as it was.
 */
#include "Png.h"

#include "HostError.h"
#include "NoxFile.h"
#include "NoxPixelImage.h"

#include <png.h>

#include <string>

namespace orbex {
namespace {

std::string EncodePng(const NoxPixelImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.GetWidth());
    png.height = static_cast<png_uint_32>(image.GetHeight());
    png.format = image.GetFormat() == NoxPixelFormat::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // A negative stride tells libpng that the first row in memory is the bottom one. For 100
    // pixels of 3 bytes it is -300.
    const png_int_32 bottomUpStride = -image.GetWidth() * image.GetBytesPerPixel();

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    // Sized for the worst case, so one call is enough; libpng then sets size to the bytes written.
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, /*convert_to_8_bit=*/0, image.GetPixelsToRead().data(),
                                   bottomUpStride, /*colormap=*/nullptr)) {
        throw HostError(std::string("the picture cannot be encoded: ") + png.message);
    }
    bytes.resize(size);
    return bytes;
}

} // namespace

void WritePng(const NoxPixelImage& image, std::string_view path) {
    if (const std::error_code error = NoxReplaceFile(path, EncodePng(image))) {
        throw HostError(std::string(path) + ": " + error.message());
    }
}

} // namespace orbex
