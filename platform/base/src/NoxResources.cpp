/*
 * Finds resource files in an ordered list of directories, which begins with the installed one. A
 * search collects the hits from the whole list, and NoxFindResource answers the last, so a
 * directory added later overrides those before it. Each call that adds or removes a directory
 * raises the revision.
 */
#include "NoxResources.h"

#include "NoxFile.h"
#include "NoxImmortal.h"
#include "ResourcePath.h"

#include <filesystem>
#include <utility>
#include <vector>

#include <dlfcn.h>

namespace {

std::string FindInstalledResources() {
    static const char kInThisLibrary = 0;
    Dl_info library{};
    const std::string file = dladdr(&kInThisLibrary, &library) != 0 ? library.dli_fname : "";
    // Links are resolved first, so a link to the library still leads to its real installation:
    // /opt/x/lib/liba.so gives /opt/x/share/orbex.
    const std::filesystem::path real = NoxGetRealPath(file).value_or(file);
    return real.parent_path().parent_path() / "share" / "orbex";
}

struct ResourcePath {
    // Must stay declared before the list, whose first entry is copied from it.
    const std::string installed = FindInstalledResources();
    std::vector<std::string> directories = {installed};
    int revision = 0;
};

ResourcePath& ThePath() {
    return NoxImmortal<ResourcePath>();
}

} // namespace

const std::string& NoxGetResourceDirectory() {
    return ThePath().installed;
}

void NoxAddResourceDirectory(std::string_view directory) {
    ThePath().directories.emplace_back(directory);
    ++ThePath().revision;
}

void NoxRemoveResourceDirectory(std::string_view directory) {
    std::erase(ThePath().directories, directory);
    ++ThePath().revision;
}

std::optional<std::string> NoxFindResource(std::string_view folder, std::string_view name) {
    std::vector<std::string> found = nox::FindAllResources(folder, name);
    return found.empty() ? std::nullopt : std::optional(std::move(found.back()));
}

std::vector<std::string> nox::FindAllResources(std::string_view folder, std::string_view name) {
    std::vector<std::string> found;
    for (const std::string& directory : ThePath().directories) {
        if (std::optional<std::string> path = NoxFindFile(NoxMakePath(directory, folder), name)) {
            found.push_back(std::move(*path));
        }
    }
    return found;
}

int nox::ResourcePathRevision() {
    return ThePath().revision;
}
