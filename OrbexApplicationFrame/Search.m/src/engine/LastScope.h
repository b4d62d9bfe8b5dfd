#pragma once

#include "NoxPathElement.h"

namespace nox::search {

/// Empties the last scope. Its paths wait for the walk that follows, which takes up again those that it meets.
void BeginLastScope();

/// The path of `object` below `father`. Where a walk goes the way of the one before, this is the very path that the
/// last scope held at that place, so that repeating a search neither makes nor frees a path for every object.
NoxHandle<NoxPathElement> MakeScopePath(const NoxPathElement& father, NoxBaseUnknown& object);

/// Lets go of the paths that the walk did not take up.
void EndLastScope();

} // namespace nox::search
