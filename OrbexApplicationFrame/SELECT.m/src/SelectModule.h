#pragma once

#include "NoxTrace.h"

/// What the module sets up as it loads.
namespace nox::select {

extern NoxTrace compassTrace;
extern NoxTrace manipulatorTrace;
extern NoxTrace moveAgentTrace;

/// Whether the plain lasso, too, leaves out the objects that others cover.
extern const bool kLassoSkipsCovered;

/// False while a record is replayed that is older than the recording of right clicks.
extern const bool kRecordIsCurrent;

} // namespace nox::select
