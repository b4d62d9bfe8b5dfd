/*
 * Checks the BMP decoder on files built in memory, whose every field is known. MakeFile lays out
 * the two headers and the rows; one test reads such files back, and the other spoils a good one in
 * one place at a time and expects no image.
 */
#include "NoxBmp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace {

/// A file of `width` by `height` pixels of 24 or 32 bits, bottom row first, each pixel's colour made of its place.
std::vector<std::uint8_t> MakeFile(int width, int height, int bits) {
    // Least significant byte first, as BMP stores its numbers: 54 in four bytes is 36 00 00 00 in
    // hexadecimal.
    const auto put = [](std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    // Rows are padded to a multiple of four bytes: three pixels of 24 bits are 72 bits, hence (72
    // + 31) / 32 * 4 = 12 bytes, three of them padding.
    const int rowSize = (width * bits + 31) / 32 * 4;
    std::vector<std::uint8_t> bytes{'B', 'M'};
    // 54 is the 14 bytes of the file header and the 40 of the picture's header.
    put(bytes, static_cast<std::uint32_t>(54 + rowSize * height), 4);
    put(bytes, 0, 4);
    put(bytes, 54, 4);
    put(bytes, 40, 4);
    put(bytes, static_cast<std::uint32_t>(width), 4);
    put(bytes, static_cast<std::uint32_t>(height), 4);
    put(bytes, 1, 2);
    put(bytes, static_cast<std::uint32_t>(bits), 2);
    // The rest of the header, beginning with the compression at byte 30, where 0 means none.
    for (int i = 0; i < 6; ++i) {
        put(bytes, 0, 4);
    }
    for (int y = 0; y < height; ++y) {
        const std::size_t rowStart = bytes.size();
        for (int x = 0; x < width; ++x) {
            // Blue comes first in a BMP pixel, so blue is the row and red the column.
            bytes.insert(bytes.end(), {static_cast<std::uint8_t>(y), 0, static_cast<std::uint8_t>(x)});
            if (bits == 32) {
                // The first column is clear and the others opaque.
                bytes.push_back(static_cast<std::uint8_t>(x == 0 ? 0 : 255));
            }
        }
        bytes.resize(rowStart + static_cast<std::size_t>(rowSize));
    }
    return bytes;
}

TEST(BmpTest, APictureOf24Or32BitsIsReadBottomRowFirstWithItsAlpha) {
    const std::vector<std::uint8_t> rgb = MakeFile(3, 2, 24);
    const NoxHandle<NoxPixelImage> image = DecodeBMPPixelImage(rgb);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetFormat(), NoxPixelFormat::Rgb);
    EXPECT_EQ(image->GetWidth(), 3);
    EXPECT_EQ(image->GetHeight(), 2);
    // Red 2 is the column and blue 1 the row as written, so GetPixel counts rows from the bottom.
    EXPECT_EQ(image->GetPixel(2, 1).red, 2);
    EXPECT_EQ(image->GetPixel(2, 1).blue, 1);

    const std::vector<std::uint8_t> rgba = MakeFile(2, 2, 32);
    const NoxHandle<NoxPixelImage> clear = DecodeBMPPixelImage(rgba);
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->GetFormat(), NoxPixelFormat::Rgba);
    EXPECT_EQ(clear->GetPixel(0, 0).alpha, 0);
    EXPECT_EQ(clear->GetPixel(1, 0).alpha, 255);
}

TEST(BmpTest, ABadOrCutFileGivesNothing) {
    std::vector<std::uint8_t> file = MakeFile(4, 4, 24);
    EXPECT_TRUE(DecodeBMPPixelImage(file));
    // Four pixels of 24 bits fill 12 bytes without padding, so the byte cut off belongs to a
    // pixel.
    std::vector<std::uint8_t> cut(file.begin(), file.end() - 1);
    EXPECT_FALSE(DecodeBMPPixelImage(cut));
    std::vector<std::uint8_t> huge = file;
    // Bytes 18 to 21 are the width, which becomes 0x7FFFFFFF, the largest 32-bit signed number: a
    // row size computed from it in 32 bits would overflow.
    huge[18] = 0xFF;
    huge[19] = 0xFF;
    huge[20] = 0xFF;
    huge[21] = 0x7F;
    EXPECT_FALSE(DecodeBMPPixelImage(huge)) << "a width beyond the bytes present";
    std::vector<std::uint8_t> compressed = file;
    compressed[30] = 1;
    EXPECT_FALSE(DecodeBMPPixelImage(compressed));
    std::vector<std::uint8_t> overlapping = file;
    // Byte 10 begins the offset of the pixels; 40 lies before the end of the headers at 54.
    overlapping[10] = 40;
    EXPECT_FALSE(DecodeBMPPixelImage(overlapping)) << "pixels that begin inside the headers";
    // Pixels at the start of the file, which is shorter than its headers.
    constexpr std::string_view kPixelsOverHeaders =
        "\x42\x4D\x46\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00"
        "\x00\x01\x00\x18\x00\x00\x00\x00\x00\x00\x02\x4D\x00\x00\x00\x00\x00\x2F\x00\x00\x0B\x00\x00\x00\x00";
    EXPECT_FALSE(DecodeBMPPixelImage(
        std::span(reinterpret_cast<const std::uint8_t*>(kPixelsOverHeaders.data()), kPixelsOverHeaders.size())));
    EXPECT_FALSE(DecodeBMPPixelImage({}));
    EXPECT_FALSE(ReadBMPPixelImage("glyphs", "../NoSuchFile.bmp"));
}

} // namespace
