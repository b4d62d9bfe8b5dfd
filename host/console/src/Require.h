/*
 * Turns a null pointer or a failed gesture into a HostError, so that callers can go straight on
 * with the result.
 */
#pragma once

#include "HostError.h"
#include "NoxGestureResult.h"

#include <string>

namespace orbex {

template <class T>
T& Require(T* thing, const std::string& reason) {
    if (!thing) {
        throw HostError(reason);
    }
    return *thing;
}

inline void Require(const NoxGestureResult& result) {
    if (!result) {
        throw HostError(result.GetReason());
    }
}

} // namespace orbex
