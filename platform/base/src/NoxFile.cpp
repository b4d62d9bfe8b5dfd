#include "NoxFile.h"
#include "NoxFileReader.h"

#include "NoxEnvironment.h"
#include "NoxScopeGuard.h"
#include "TextScan.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr mode_t kPermissionBits = 0777;
/// Before the user's mask.
constexpr mode_t kNewFilePermissions = 0666;
constexpr int kMaxLinksFollowed = 40;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// The system would cut a path at a null byte and reach another file. It finds nothing by the empty path.
std::string SystemPath(std::string_view path) {
    return std::string(path.find('\0') == std::string_view::npos ? path : std::string_view());
}

std::error_code RequireRegularFile(const struct stat& status) {
    if (S_ISREG(status.st_mode)) {
        return {};
    }
    return std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::not_supported);
}

class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) {
            close(_number);
        }
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }
    int Release() { return std::exchange(_number, -1); }

private:
    int _number;
};

std::error_code WriteDurably(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return LastError();
        }
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return fsync(file.Number()) == 0 ? std::error_code() : LastError();
}

/// Where the path leads, whether or not anything is there yet.
fs::path FollowLinks(fs::path path) {
    for (int followed = 0; followed < kMaxLinksFollowed; ++followed) {
        std::error_code notALink;
        const fs::path target = fs::read_symlink(path, notALink);
        if (notALink) {
            break;
        }
        path = path.parent_path() / target;
    }
    return path;
}

/// The directory that holds `target`, even when the path names none.
fs::path DirectoryOf(const fs::path& target) {
    const fs::path directory = target.parent_path();
    return directory.empty() ? fs::path(".") : directory;
}

/// Creates a file that did not exist, in the directory of `target`.
Descriptor CreateBeside(const fs::path& target, mode_t permissions, fs::path& created) {
    for (int attempt = 0;; ++attempt) {
        created = target.parent_path() / (".orbex-" + std::to_string(getpid()) + '-' + std::to_string(attempt));
        const int number = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
        if (number >= 0 || errno != EEXIST) {
            return Descriptor(number);
        }
    }
}

/// Fills a new file and flushes it. `permissions` undoes the user's mask on a file that replaces another.
std::error_code Fill(const Descriptor& file, std::string_view contents, std::optional<mode_t> permissions) {
    if (permissions) {
        // A file system without permissions refuses, which is no reason to lose the save.
        fchmod(file.Number(), *permissions);
    }
    return WriteDurably(file, contents);
}

/// Makes what is written to disk under the directory's names last, the latest rename included. A file system that
/// cannot flush a directory keeps its names without being asked.
std::error_code FlushDirectory(const fs::path& directory) {
    const Descriptor handle(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle.IsOpen()) {
        return LastError();
    }
    return fsync(handle.Number()) == 0 || errno == EINVAL ? std::error_code() : LastError();
}

/// The present way: a hidden draft beside the target, renamed over it. A process killed while it writes leaves the
/// draft behind.
std::error_code ReplaceThroughDraft(const fs::path& target, std::string_view contents,
                                    std::optional<mode_t> permissions) {
    fs::path draft;
    const Descriptor file = CreateBeside(target, permissions.value_or(kNewFilePermissions), draft);
    if (!file.IsOpen()) {
        return LastError();
    }
    NoxScopeGuard removeDraft([&draft] { unlink(draft.c_str()); });
    if (const std::error_code failure = Fill(file, contents, permissions)) {
        return failure;
    }
    if (rename(draft.c_str(), target.c_str()) != 0) {
        return LastError();
    }
    removeDraft.Dismiss();
    return {};
}

#ifdef O_TMPFILE

/// Gives a file that has no name a hidden one beside the target: through /proc, or else through the descriptor
/// itself, which needs a privilege.
std::error_code Name(const Descriptor& file, const fs::path& target, fs::path& named) {
    const std::string byProc = "/proc/self/fd/" + std::to_string(file.Number());
    for (int attempt = 0;; ++attempt) {
        named = target.parent_path() / (".orbex-" + std::to_string(getpid()) + '-' + std::to_string(attempt));
        if (linkat(AT_FDCWD, byProc.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
            (errno == ENOENT && linkat(file.Number(), "", AT_FDCWD, named.c_str(), AT_EMPTY_PATH) == 0)) {
            return {};
        }
        if (errno != EEXIST) {
            return LastError();
        }
    }
}

/// A file that has no name until it is whole, so that a process killed while it writes leaves nothing behind; it is
/// then named beside the target and renamed over it at once. Answers `refused` when the file system or the system
/// cannot make or name such a file, and nothing has been written.
std::error_code ReplaceThroughUnnamedFile(const fs::path& target, std::string_view contents,
                                          std::optional<mode_t> permissions, bool& refused) {
    const Descriptor file(
        open(DirectoryOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, permissions.value_or(kNewFilePermissions)));
    refused = !file.IsOpen() && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL);
    if (!file.IsOpen()) {
        return refused ? std::error_code() : LastError();
    }
    if (const std::error_code failure = Fill(file, contents, permissions)) {
        return failure;
    }
    fs::path named;
    if (const std::error_code failure = Name(file, target, named)) {
        refused = true;
        return failure;
    }
    if (rename(named.c_str(), target.c_str()) != 0) {
        const std::error_code failure = LastError();
        unlink(named.c_str());
        return failure;
    }
    return {};
}

#endif

/// `permissions` are those of the file that is there, if any.
std::error_code CheckReplaceable(const fs::path& target, std::optional<mode_t>& permissions) {
    struct stat status {};
    if (stat(target.c_str(), &status) != 0) {
        return errno == ENOENT && !target.empty() ? std::error_code() : LastError();
    }
    permissions = status.st_mode & kPermissionBits;
    const std::error_code irregular = RequireRegularFile(status);
    return irregular ? irregular : NoxFileAccess(target.native(), NoxAccessMode::Write);
}

bool StaysBelowItsDirectory(const fs::path& name) {
    return name.is_relative() && std::ranges::none_of(name, [](const fs::path& part) { return part == ".."; });
}

} // namespace

NoxPathParts NoxSplitPath(std::string_view path) {
    const fs::path whole(path);
    return {whole.parent_path(), whole.filename()};
}

std::string NoxMakePath(std::string_view directory, std::string_view name) {
    return directory.empty() ? fs::path(name) : fs::path(directory) / fs::path(name).relative_path();
}

std::string GetFileExtensionName(std::string_view path) {
    const std::string extension = fs::path(path).extension();
    return extension.empty() ? extension : extension.substr(1);
}

std::optional<std::string> NoxGetRealPath(std::string_view path) {
    std::error_code failure;
    const fs::path real = fs::canonical(SystemPath(path), failure);
    return failure ? std::nullopt : std::optional(real.native());
}

std::optional<std::string> NoxFindPath(std::string_view name, std::string_view searchPath) {
    while (!searchPath.empty()) {
        const std::string_view directory = nox::TakeField(searchPath, ':');
        if (std::optional<std::string> found = NoxFindFile(directory, name)) {
            return found;
        }
    }
    return std::nullopt;
}

std::optional<std::string> NoxFindFile(std::string_view directory, std::string_view name) {
    std::string path = NoxMakePath(directory, name);
    std::error_code ignored;
    if (directory.empty() || !StaysBelowItsDirectory(name) || !fs::is_regular_file(SystemPath(path), ignored)) {
        return std::nullopt;
    }
    return path;
}

std::error_code NoxFileAccess(std::string_view path, NoxAccessMode mode) {
    static_assert(static_cast<int>(NoxAccessMode::Exists) == F_OK && static_cast<int>(NoxAccessMode::Write) == W_OK &&
                  static_cast<int>(NoxAccessMode::Read) == R_OK);
    return access(SystemPath(path).c_str(), static_cast<int>(mode)) == 0 ? std::error_code() : LastError();
}

std::error_code NoxDeleteFile(std::string_view path) {
    return unlink(SystemPath(path).c_str()) == 0 ? std::error_code() : LastError();
}

namespace {

/// Opens a regular file of at most `maxSize` bytes to read.
std::error_code OpenToRead(std::string_view path, std::size_t maxSize, int& descriptor, std::size_t& size) {
    // Without O_NONBLOCK, merely opening a pipe would wait for a writer.
    Descriptor file(open(SystemPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0) {
        return LastError();
    }
    if (const std::error_code irregular = RequireRegularFile(status)) {
        return irregular;
    }
    if (static_cast<std::size_t>(status.st_size) > maxSize) {
        return std::make_error_code(std::errc::file_too_large);
    }
    descriptor = file.Release();
    size = static_cast<std::size_t>(status.st_size);
    return {};
}

} // namespace

std::error_code NoxReadFile(std::string_view path, std::string& contents, std::size_t maxSize) {
    int number = -1;
    std::size_t size = 0;
    if (const std::error_code error = OpenToRead(path, maxSize, number, size)) {
        return error;
    }
    const Descriptor file(number);
    std::string bytes(size, '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t got = read(file.Number(), &bytes[done], bytes.size() - done);
        if (got > 0) {
            done += got;
        } else if (got == 0) {
            bytes.resize(done);
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    contents = std::move(bytes);
    return {};
}

NoxFileReader::~NoxFileReader() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

std::error_code NoxFileReader::Open(std::string_view path, std::size_t maxSize) {
    if (_descriptor >= 0) {
        close(std::exchange(_descriptor, -1));
    }
    return OpenToRead(path, maxSize, _descriptor, _size);
}

std::error_code NoxFileReader::ReadAt(std::size_t offset, char* data, std::size_t size) const {
    for (std::size_t done = 0; done < size;) {
        const ssize_t got = pread(_descriptor, data + done, size - done, static_cast<off_t>(offset + done));
        if (got > 0) {
            done += static_cast<std::size_t>(got);
        } else if (got == 0) {
            return std::make_error_code(std::errc::io_error);
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return {};
}

std::error_code NoxReplaceFile(std::string_view path, std::string_view contents) {
    const fs::path target = FollowLinks(SystemPath(path));
    std::optional<mode_t> permissions;
    if (const std::error_code refusal = CheckReplaceable(target, permissions)) {
        return refusal;
    }
    bool refused = true;
    std::error_code failure;
#ifdef O_TMPFILE
    failure = ReplaceThroughUnnamedFile(target, contents, permissions, refused);
#endif
    if (refused) {
        failure = ReplaceThroughDraft(target, contents, permissions);
    }
    return failure ? failure : FlushDirectory(DirectoryOf(target));
}

std::string NoxGetTempDirectory() {
    const std::string chosen = NoxGetEnv("TMPDIR").value_or("");
    std::error_code ignored;
    return fs::is_directory(chosen, ignored) ? chosen : "/tmp";
}

NoxTemporaryDirectory::NoxTemporaryDirectory() : _path(NoxMakePath(NoxGetTempDirectory(), "orbex-XXXXXX")) {
    if (!mkdtemp(_path.data())) {
        throw std::system_error(LastError(), _path);
    }
}

NoxTemporaryDirectory::~NoxTemporaryDirectory() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}
