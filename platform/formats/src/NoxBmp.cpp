/*
 * Decodes uncompressed BMP bytes into a pixel image, given directly or found by name in a resource
 * folder. ReadLayout checks the headers, the palette and the extent of the pixels once, and the
 * decoder then asks ReadPixel for each pixel in turn. ReadPixel indexes the bytes without checks,
 * so it relies on a layout that ReadLayout gave for the same bytes. What ReadLayout refuses, a
 * resource that is not found and a file that cannot be read all give null.
 */
#include "NoxBmp.h"

#include "NoxFile.h"
#include "NoxResources.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kLeastInfoSize = 40;
constexpr std::uint16_t kSignature = 0x4D42; // "BM"
constexpr std::uint32_t kUncompressed = 0;
constexpr std::int64_t kLargestSide = 16384;
constexpr std::size_t kPaletteEntrySize = 4;

/// Little-endian fields, each checked against the bytes present.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    template <class T>
    std::optional<T> At(std::size_t offset) const {
        // The offset is compared first, so that the subtraction cannot wrap below zero.
        if (offset > _bytes.size() || _bytes.size() - offset < sizeof(T)) {
            return std::nullopt;
        }
        // Assembling the value byte by byte makes it independent of the host's byte order and of
        // alignment. A signed type gets its sign from the final cast: FF FF FF FF read as 32 bits
        // gives -1.
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            value |= static_cast<std::uint64_t>(_bytes[offset + i]) << (8 * i);
        }
        return static_cast<T>(value);
    }

    std::size_t GetSize() const { return _bytes.size(); }
    // Unchecked, unlike At: the caller must have proved that the offset lies inside the bytes.
    std::uint8_t operator[](std::size_t offset) const { return _bytes[offset]; }

private:
    std::span<const std::uint8_t> _bytes;
};

struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    std::size_t dataOffset = 0;
    std::size_t paletteOffset = 0;
    // Zero for 24 and 32 bits, which read no palette.
    std::size_t paletteCount = 0;
    std::size_t rowSize = 0;
};

bool IsPaletted(int bits) {
    return bits == 1 || bits == 4 || bits == 8;
}

std::optional<Layout> ReadLayout(const Reader& file) {
    const auto signature = file.At<std::uint16_t>(0);
    const auto dataOffset = file.At<std::uint32_t>(10);
    const auto infoSize = file.At<std::uint32_t>(kFileHeaderSize);
    const auto width = file.At<std::int32_t>(kFileHeaderSize + 4);
    const auto height = file.At<std::int32_t>(kFileHeaderSize + 8);
    const auto planes = file.At<std::uint16_t>(kFileHeaderSize + 12);
    const auto bits = file.At<std::uint16_t>(kFileHeaderSize + 14);
    const auto compression = file.At<std::uint32_t>(kFileHeaderSize + 16);
    const auto colorsUsed = file.At<std::uint32_t>(kFileHeaderSize + 32);
    if (!signature || *signature != kSignature || !dataOffset || !infoSize || *infoSize < kLeastInfoSize || !width ||
        !height || !planes || *planes != 1 || !bits || !compression || *compression != kUncompressed || !colorsUsed) {
        return std::nullopt;
    }
    Layout layout;
    layout.width = *width;
    layout.topDown = *height < 0;
    // Widened before it is negated, because the lowest 32-bit value has no positive counterpart in
    // 32 bits.
    layout.height = layout.topDown ? -static_cast<std::int64_t>(*height) : *height;
    layout.bitsPerPixel = *bits;
    if (layout.width <= 0 || layout.height <= 0 || layout.width > kLargestSide || layout.height > kLargestSide ||
        !(IsPaletted(layout.bitsPerPixel) || layout.bitsPerPixel == 24 || layout.bitsPerPixel == 32)) {
        return std::nullopt;
    }
    layout.dataOffset = *dataOffset;
    layout.paletteOffset = kFileHeaderSize + *infoSize;
    if (IsPaletted(layout.bitsPerPixel)) {
        const std::size_t most = std::size_t{1} << layout.bitsPerPixel;
        // A count of zero stands for the full palette, 256 entries at 8 bits; a larger count than
        // the depth can index is refused.
        layout.paletteCount = *colorsUsed == 0 ? most : *colorsUsed;
        if (layout.paletteCount > most) {
            return std::nullopt;
        }
    }
    // The pixels come after the headers and the palette, never over them.
    if (layout.dataOffset < layout.paletteOffset + layout.paletteCount * kPaletteEntrySize) {
        return std::nullopt;
    }
    // Rows are padded to a multiple of four bytes. A row of 5 pixels at 24 bits has 120 bits: (120
    // + 31) / 32 is 4, so it takes 16 bytes.
    layout.rowSize =
        (static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.bitsPerPixel) + 31) / 32 * 4;
    // The limit on the sides keeps this product small: 16384 pixels of 32 bits make 65536 bytes a
    // row, and 16384 such rows make 1 GiB.
    const std::size_t dataSize = layout.rowSize * static_cast<std::size_t>(layout.height);
    if (layout.dataOffset > file.GetSize() || file.GetSize() - layout.dataOffset < dataSize) {
        return std::nullopt;
    }
    return layout;
}

/// Blue, green, red and, with 32 bits, alpha.
NoxRGBA ReadPixel(const Reader& file, const Layout& layout, std::size_t row, std::size_t x) {
    const std::size_t start = layout.dataOffset + row * layout.rowSize;
    if (IsPaletted(layout.bitsPerPixel)) {
        const auto bits = static_cast<std::size_t>(layout.bitsPerPixel);
        const std::size_t bit = x * bits;
        const std::uint8_t byte = file[start + bit / 8];
        // The leftmost pixel sits in the highest bits of its byte. At 4 bits, x = 3 starts at bit
        // 12, so it is in byte 1 with a shift of 8 - 4 - 4 = 0, the low half.
        const auto shift = static_cast<int>(8 - bits - bit % 8);
        const std::size_t index = (byte >> shift) & ((1U << bits) - 1);
        // A palette may be shorter than the depth allows. An index past its end gives opaque black
        // instead of taking the bytes after the palette for a colour.
        if (index >= layout.paletteCount) {
            return {0, 0, 0, 255};
        }
        const std::size_t entry = layout.paletteOffset + index * kPaletteEntrySize;
        return {file[entry + 2], file[entry + 1], file[entry], 255};
    }
    const std::size_t size = static_cast<std::size_t>(layout.bitsPerPixel) / 8;
    const std::size_t at = start + x * size;
    return {file[at + 2], file[at + 1], file[at], size == 4 ? file[at + 3] : std::uint8_t{255}};
}

} // namespace

NoxHandle<NoxPixelImage> DecodeBMPPixelImage(std::span<const std::uint8_t> bytes) {
    const Reader file(bytes);
    const std::optional<Layout> layout = ReadLayout(file);
    if (!layout) {
        return nullptr;
    }
    const NoxPixelFormat format = layout->bitsPerPixel == 32 ? NoxPixelFormat::Rgba : NoxPixelFormat::Rgb;
    auto image = NoxNew<NoxPixelImage>(static_cast<int>(layout->width), static_cast<int>(layout->height), format);
    for (std::int64_t y = 0; y < layout->height; ++y) {
        // Row 0 of the image is the bottom one, as in a file stored bottom up. A top-down file is
        // read in reverse: with a height of 3, y = 0 takes stored row 2.
        const auto row = static_cast<std::size_t>(layout->topDown ? layout->height - 1 - y : y);
        for (std::int64_t x = 0; x < layout->width; ++x) {
            image->SetPixel(static_cast<int>(x), static_cast<int>(y),
                            ReadPixel(file, *layout, row, static_cast<std::size_t>(x)));
        }
    }
    return image;
}

NoxHandle<NoxPixelImage> ReadBMPPixelImage(std::string_view folder, std::string_view name) {
    const std::optional<std::string> path = NoxFindResource(folder, name);
    if (!path) {
        return nullptr;
    }
    std::string contents;
    // A result other than zero is a failure.
    if (NoxReadFile(*path, contents)) {
        return nullptr;
    }
    const auto* const data = reinterpret_cast<const std::uint8_t*>(contents.data());
    return DecodeBMPPixelImage({data, contents.size()});
}
