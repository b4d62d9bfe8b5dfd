#pragma once

#include "NoxApi.h"

#include <string>
#include <string_view>
#include <vector>

/// A broken contract. A check reports it and lets the caller go on: it never aborts.
struct NoxCheckFailure {
    std::string text;
    std::string file;
    int line = 0;
};

/// Records the failure and answers false.
NOX_API bool NoxSysCheckFailure(std::string_view text, std::string_view file, int line);

/// The failures since the last call, oldest first. Only the most recent ones are kept.
NOX_API std::vector<NoxCheckFailure> NoxTakeCheckFailures();

/// The truth of the expression, reported when false: `if (!NOX_CHECK(path)) { return E_FAIL; }`.
#define NOX_CHECK(expression)                                                                                          \
    (static_cast<bool>(expression) ? true : NoxSysCheckFailure("ExpressionCheck:" #expression, __FILE__, __LINE__))
