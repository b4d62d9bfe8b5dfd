// Any bytes are refused or read as a picture of a size that the file can hold, every pixel of it set.

#include "NoxBmp.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

/// A header, and at least one bit a pixel.
constexpr std::size_t kLeastFileSize = 54;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const NoxHandle<NoxPixelImage> image = DecodeBMPPixelImage(std::span(data, size));
    if (!image) {
        return 0;
    }
    const auto pixels = static_cast<std::size_t>(image->GetWidth()) * static_cast<std::size_t>(image->GetHeight());
    if (image->GetWidth() <= 0 || image->GetHeight() <= 0 || size < kLeastFileSize + pixels / 8 ||
        image->GetPixelsToRead().size() != pixels * static_cast<std::size_t>(image->GetBytesPerPixel())) {
        std::abort();
    }
    return 0;
}
