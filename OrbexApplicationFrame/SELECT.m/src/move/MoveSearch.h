#pragma once

#include "NoxBaseUnknown.h"

class NoxPathElement;

namespace nox::select {

/// The implementation of `interface` by what a selected path moves: its deepest element that has one, except that an
/// object that can be activated goes as a whole unless it is `stop`. Never that of `stop` itself. Borrowed; may be
/// null.
NoxBaseUnknown* FindMoveImplementation(const NoxPathElement& path, const IID& interface, const NoxBaseUnknown* stop);

} // namespace nox::select
