#pragma once

#include "NoxPathElement.h"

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

} // namespace nox::search
