#pragma once

#include "NoxApi.h"
#include "NoxError.h"

/// Thrown by a geometric construction that has no result, such as a line without a direction.
class NOX_API NoxMathInputError : public NoxError {
public:
    explicit NoxMathInputError(const char* key) : NoxError(key, "NoxMathematics") {}
};
