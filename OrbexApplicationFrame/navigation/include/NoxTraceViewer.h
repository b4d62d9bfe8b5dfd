#pragma once

#include "NoxApi.h"

class NoxTrace;

/// A channel for other libraries to follow the tree's highlight on. It is made when this library is loaded.
extern NOX_API NoxTrace* TraceViewer;

/// Makes the channel unless it exists. Always 0.
NOX_API int InitTraceViewer();
