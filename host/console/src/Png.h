#pragma once

#include <string_view>

class NoxPixelImage;

namespace orbex {

/// Replaces the file whole or not at all. Throws HostError.
void WritePng(const NoxPixelImage& image, std::string_view path);

} // namespace orbex
