#pragma once

#include "NoxUnicodeString.h"

class NoxCSO;

namespace nox::select {

inline constexpr const char* kCatalog = "NoxSelect";

/// What the status line says of a selection: an invitation, the last three names of one object, or a count.
NoxUnicodeString DescribeSelection(const NoxCSO& selection);

} // namespace nox::select
