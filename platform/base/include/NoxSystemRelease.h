#pragma once

#include "NoxApi.h"

/// The release test of the installation: non-zero when a load of the global layers and filters is to empty them first.
/// 0 unless set.
NOX_API int NoxIsSystemRelease();
NOX_API void NoxSetSystemRelease(int release);
