/*
 * Maps a library name to a shared object beside this library, loads it and looks up a symbol in
 * it. A refused name, a failed load and a missing symbol all give null.
 */
#include "NoxEntryPoint.h"

#include "NoxFile.h"

#include <dlfcn.h>

#include <string>

namespace {

constexpr std::string_view kWindowsSuffix = ".dll";
const int kInThisLibrary = 0;

/// The file of a library beside this one; empty for a name that would lead elsewhere.
std::string FileOf(std::string_view library) {
    if (library.empty() || library.find_first_of("/\\") != std::string_view::npos || library.starts_with('.')) {
        return {};
    }
    // "Geom.dll" and "Geom" both lead to libGeom.so.
    if (library.ends_with(kWindowsSuffix)) {
        library.remove_suffix(kWindowsSuffix.size());
    }
    Dl_info here{};
    const std::string directory =
        dladdr(&kInThisLibrary, &here) != 0 ? NoxSplitPath(here.dli_fname).directory : std::string();
    return NoxMakePath(directory, "lib" + std::string(library) + ".so");
}

} // namespace

void* NoxGetEntryPoint(std::string_view library, std::string_view entry) {
    const std::string file = FileOf(library);
    if (file.empty()) {
        return nullptr;
    }
    void* const handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    // The handle is not closed, since closing it could unload the library and leave the returned
    // address dangling.
    return handle ? dlsym(handle, std::string(entry).c_str()) : nullptr;
}
