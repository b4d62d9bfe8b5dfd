#pragma once

#include "NoxPathElement.h"

namespace nox::search {

/// Begins a last scope. Its paths wait for the walk that follows, which takes up again those that it meets.
void BeginLastScope();

/// The path of `object` below `father`. Where a walk goes the way of the one before, this is the very path that the
/// last scope held at that place, so that repeating a search neither makes nor frees a path for every object.
NoxHandle<NoxPathElement> MakeScopePath(const NoxPathElement& father, NoxBaseUnknown& object);

/// Enters a path in the last scope, after those entered since it began. A path that MakeScopePath took up where it
/// stood costs nothing more.
void EnterLastScope(NoxPathElement& path);

/// MakeScopePath and then EnterLastScope, for a walk that enters the path of every object that it meets. Where the walk
/// goes the way of the one before, this only moves on past the path that the last scope held at that place.
NoxHandle<NoxPathElement> MakeEnteredScopePath(const NoxPathElement& father, NoxBaseUnknown& object);

/// Lets go of the paths that the walk did not take up: the last scope then holds what was entered, in order.
void EndLastScope();

} // namespace nox::search
