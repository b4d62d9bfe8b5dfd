#pragma once

#include "NoxApi.h"
#include "NoxHandle.h"
#include "NoxPixelImage.h"

#include <span>
#include <string_view>

/// The picture of a BMP file found on the resource path, in the sub-directory `folder`: bottom row first, in the format
/// `Rgba` when the file has 32 bits a pixel, else `Rgb`. Null when the file is missing, or is not an uncompressed BMP
/// with a palette of 1, 4 or 8 bits a pixel, or with 24 or 32 bits.
NOX_API NoxHandle<NoxPixelImage> ReadBMPPixelImage(std::string_view folder, std::string_view name);

/// The same, from the bytes of a file.
NOX_API NoxHandle<NoxPixelImage> DecodeBMPPixelImage(std::span<const std::uint8_t> bytes);
