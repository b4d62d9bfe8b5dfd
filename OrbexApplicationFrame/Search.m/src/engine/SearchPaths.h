#pragma once

#include "NoxPathElement.h"

#include <cstddef>
#include <string_view>

/// The path under which an object is reported; null when nothing is left of it. With a father's modified path, that
/// stands for everything from `fatherObject` up.
NoxHandle<NoxPathElement> LocalCreateModifiedPath(const NoxPathElement* path,
                                                  const NoxPathElement* fatherModifiedPath = nullptr,
                                                  NoxBaseUnknown* fatherObject = nullptr);

/// Whether a path is reported as it stands: it was not picked, and none of its elements modifies the paths below it.
bool IsReportedAsItIs(const NoxPathElement& path);

/// Whether an element modifies the paths that go through it.
bool ModifiesPaths(NoxBaseUnknown& element);

void LocalDumpPath(std::string_view label, const NoxPathElement* path);

namespace nox::search {

inline NoxPathElement WithoutLeaf(const NoxPathElement& path) {
    return path.GetPrefix(path.GetSize() - 1);
}

/// Starts bringing a path of a walk into the cache, ahead of its use. The walk makes a path and its last node one after
/// the other, so the lines from the path's start hold both.
inline void PrefetchPath(const NoxBaseUnknown* path) {
    constexpr std::size_t kCacheLine = 64;
    constexpr std::size_t kPathAndNodeBytes = 3 * kCacheLine;
    const auto* const start = reinterpret_cast<const char*>(path);
    for (std::size_t offset = 0; path && offset < kPathAndNodeBytes; offset += kCacheLine) {
        __builtin_prefetch(start + offset);
    }
}

} // namespace nox::search
