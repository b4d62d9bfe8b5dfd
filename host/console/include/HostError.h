#pragma once

#include "NoxApi.h"

#include <stdexcept>

namespace orbex {

/// Something that the host was asked to do and cannot. The text is the reason, for the user to read.
class NOX_API HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace orbex
