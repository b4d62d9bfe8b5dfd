// Any text is read as a message catalog, or is left out whole with one warning. A message built from what is read
// takes its parameters as data.

#include "NoxFile.h"
#include "NoxMsgCatalog.h"
#include "NoxResources.h"
#include "NoxWarning.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kCatalog = "Fuzzed";

/// The keys of the seeds, and some that no file has.
constexpr std::string_view kKeys[] = {"Title", "Help", "Dialog.Title", "Missing", "", "{1}"};

/// A resource directory that holds one catalog.
class World {
public:
    World() {
        std::filesystem::create_directory(_directory.PathOf("msgcatalog"));
        NoxSetWarningSink([this](const NoxUnicodeString&) { ++_warnings; });
    }

    /// Answers the count of warnings that reading `text` gave.
    int Load(std::string_view text, NoxMsgCatalog& catalog) {
        if (NoxReplaceFile(_path, text)) {
            std::abort();
        }
        _warnings = 0;
        // Catalogs are read again once the resource directories change.
        NoxAddResourceDirectory(_directory.GetPath());
        catalog.LoadMsgCatalog(kCatalog);
        NoxRemoveResourceDirectory(_directory.GetPath());
        return _warnings;
    }

private:
    NoxTemporaryDirectory _directory;
    std::string _path = _directory.PathOf("msgcatalog/" + std::string(kCatalog) + ".msg");
    int _warnings = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    NoxMsgCatalog catalog;
    const int warnings = world.Load(std::string_view(reinterpret_cast<const char*>(data), size), catalog);
    const bool read = catalog.GetError().GetLengthInChar() == 0;
    if (warnings != (read ? 0 : 1)) {
        std::abort();
    }
    const NoxMsgParameters parameters{NoxUnicodeString("{2}"), NoxUnicodeString("{1}{1}")};
    for (const std::string_view key : kKeys) {
        if (catalog.GetCatalogMsg(key, parameters) && !read) {
            std::abort();
        }
    }
    return 0;
}
