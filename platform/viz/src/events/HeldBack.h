#pragma once

#include "NoxBaseUnknown.h"

#include <functional>

namespace nox {

/// What a viewer tells its subscribers at the end of an event must not reach them inside a transaction of graphic
/// properties, which would show them half of it, nor inside a walk of the scene, which they may rebuild.
///
/// Runs `work` now when neither is under way. Otherwise it waits, unless `owner` dies first: once the last of them
/// ends, it runs at the end of the event then open, or at once when none is.
void RunOutsideTransactionsAndWalks(NoxBaseUnknown& owner, std::function<void()> work);

/// Called as a transaction or a walk ends.
void ResumeHeldBack();

} // namespace nox
