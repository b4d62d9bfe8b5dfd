#pragma once

#include "NoxApi.h"

#include <string_view>

/// The address of a function that another library exports, loading the library at first need and keeping it; null
/// when the library or the function is missing. A library named as a window system names it, "NoxReadHSF.dll", is
/// the shared object libNoxReadHSF.so beside the platform's own libraries. Names are never paths.
NOX_API void* NoxGetEntryPoint(std::string_view library, std::string_view entry);
