#pragma once

#include "NoxApi.h"
#include "NoxTrace.h"

/// The channel "VisuFilters", to standard error: a line each time the current filter changes, with its name and its
/// stored contents.
extern NOX_API NoxTrace NoxVisuFiltersTrace;
/// The channel "Layers", to standard error: a line each time the current layer changes, with its number and name or
/// the none state, and whether it was set, taken from the current document, removed, or the general layer taken for
/// want of another.
extern NOX_API NoxTrace NoxLayersTrace;
