#pragma once

#include "NoxApi.h"

#include <cstddef>
#include <string_view>
#include <system_error>

/// A regular file read in pieces, for a reader that need not hold a large file whole. It opens as NoxReadFile does:
/// a device, a pipe or a file above `maxSize` bytes is refused.
class NOX_API NoxFileReader {
public:
    NoxFileReader() = default;
    NoxFileReader(const NoxFileReader&) = delete;
    NoxFileReader& operator=(const NoxFileReader&) = delete;
    ~NoxFileReader();

    [[nodiscard]] std::error_code Open(std::string_view path, std::size_t maxSize = std::size_t{1} << 30);

    /// The size that the file had when it was opened.
    std::size_t GetSize() const { return _size; }

    /// Reads `size` bytes at `offset` into `data`; a file that has since become shorter is an error.
    [[nodiscard]] std::error_code ReadAt(std::size_t offset, char* data, std::size_t size) const;

private:
    int _descriptor = -1;
    std::size_t _size = 0;
};
