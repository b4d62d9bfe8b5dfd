#pragma once

#include "NoxApi.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Paths are bytes. An operation that can fail answers an error code: false for success, else with a message().

struct NoxPathParts {
    std::string directory;
    /// With its extension.
    std::string name;
};

NOX_API NoxPathParts NoxSplitPath(std::string_view path);
/// The name is put below the directory even if it begins with a slash.
NOX_API std::string NoxMakePath(std::string_view directory, std::string_view name);
/// Without the dot.
NOX_API std::string GetFileExtensionName(std::string_view path);
/// The absolute path, free of links, of something that exists.
NOX_API std::optional<std::string> NoxGetRealPath(std::string_view path);
/// The path of the file `name` in `directory`. A name that is empty, or leads out of the directory, finds nothing.
NOX_API std::optional<std::string> NoxFindFile(std::string_view directory, std::string_view name);
/// The same, in the first that has it of a list of directories separated by colons.
NOX_API std::optional<std::string> NoxFindPath(std::string_view name, std::string_view searchPath);

enum class NoxAccessMode { Exists = 0, Write = 2, Read = 4 };

NOX_API std::error_code NoxFileAccess(std::string_view path, NoxAccessMode mode = NoxAccessMode::Exists);
NOX_API std::error_code NoxDeleteFile(std::string_view path);

/// Reads a whole regular file. A device, a pipe or a file above `maxSize` bytes is refused.
[[nodiscard]] NOX_API std::error_code NoxReadFile(std::string_view path, std::string& contents,
                                                  std::size_t maxSize = std::size_t{1} << 30);

/// Writes a new file beside `path` and renames it, so that a failure or a crash leaves the old one whole. On Linux the
/// new file has no name until it is whole, so that a killed process leaves nothing behind. Success is answered once
/// the file and its directory are flushed to disk. A link is followed and the old permissions are kept. A read-only
/// file, or anything but a regular file, is refused.
[[nodiscard]] NOX_API std::error_code NoxReplaceFile(std::string_view path, std::string_view contents);

/// Shared with other users: a file whose name can be guessed belongs in a NoxTemporaryDirectory.
NOX_API std::string NoxGetTempDirectory();

/// A new directory that only this user can enter, removed with all that it holds.
class NOX_API NoxTemporaryDirectory {
public:
    /// Throws std::system_error when it cannot be made.
    NoxTemporaryDirectory();
    ~NoxTemporaryDirectory();
    NoxTemporaryDirectory(const NoxTemporaryDirectory&) = delete;
    NoxTemporaryDirectory& operator=(const NoxTemporaryDirectory&) = delete;

    const std::string& GetPath() const { return _path; }
    std::string PathOf(std::string_view name) const { return NoxMakePath(_path, name); }

private:
    std::string _path;
};
