/*
 * Records bitmaps for later use, copying the pixel bytes so the caller may free its own.
 */
#include "NoxMetafile.h"

NoxScreenSize NoxGetScreenSize() {
    return {};
}

void NoxMetafile::SetDIBitsToDevice(int x, int y, const NoxBitmapInfoHeader& header,
                                    std::span<const std::uint8_t> bits) {
    _bitmaps.push_back({x, y, header, {bits.begin(), bits.end()}});
}
