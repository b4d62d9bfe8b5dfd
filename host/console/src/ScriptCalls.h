#pragma once

#include "Words.h"

#include <iosfwd>
#include <string_view>

namespace orbex {

/// Calls a method of the automation twin of a setting controller ("Search", "Tree" or "General"), as a script would.
/// Prints its result code and then its outputs, on one line. Throws HostError when the call cannot be made.
void CallController(std::ostream& output, std::string_view controller, std::string_view method, Words arguments);

} // namespace orbex
