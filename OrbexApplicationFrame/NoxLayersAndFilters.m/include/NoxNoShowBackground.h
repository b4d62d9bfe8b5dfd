#pragma once

#include "NoxApi.h"
#include "NoxViewer.h"

/// The background of a viewer while it shows the no-show space.
NOX_API NoxBackgroundColor NoxGetNoShowBackgroundColor();
