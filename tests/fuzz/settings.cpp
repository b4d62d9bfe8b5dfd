// Any text is read as a user's settings file, or is kept aside with one warning and the defaults used. What is read is
// saved as a file that reads back the same.

#include "NoxFile.h"
#include "NoxSettingRepository.h"
#include "NoxSettingSession.h"
#include "NoxWarning.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kRepository = "Fuzzed";
/// A value that each save changes, so that there is something to save.
constexpr std::string_view kMark = "FuzzMark";

/// A user's directory that holds one repository's file.
class World {
public:
    World() {
        NoxSetWarningSink([this](const NoxUnicodeString&) { ++_warnings; });
    }

    /// Answers the count of warnings that reading the file gave, and what the save with `mark` wrote.
    int ReadAndSave(int mark, std::string& saved) {
        _warnings = 0;
        {
            const NoxSettingSession session({.userDirectory = _user});
            NoxSettingRepository& repository = *NoxSettingRepository::GetRepository(kRepository);
            repository.ReadSettingAsText(kMark);
            if (repository.WriteSetting(kMark, mark) != 1 || Failed(repository.SaveRepository())) {
                std::abort();
            }
        }
        if (NoxReadFile(_path, saved)) {
            std::abort();
        }
        return _warnings;
    }

    void Put(std::string_view text) {
        std::filesystem::remove_all(_user);
        std::filesystem::create_directory(_user);
        if (NoxReplaceFile(_path, text)) {
            std::abort();
        }
    }

private:
    NoxTemporaryDirectory _directory;
    std::string _user = _directory.PathOf("user");
    std::string _path = NoxMakePath(_user, std::string(kRepository) + ".settings");
    int _warnings = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    world.Put(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string first;
    if (world.ReadAndSave(1, first) > 1) {
        std::abort();
    }
    // Saved twice more, a round trip must come back to the same file, without a warning.
    std::string second;
    std::string third;
    if (world.ReadAndSave(2, second) != 0 || world.ReadAndSave(1, third) != 0 || third != first) {
        std::abort();
    }
    return 0;
}
