#pragma once

#include "NoxApi.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Read at each call. A variable that is set may be empty.
NOX_API std::optional<std::string> NoxGetEnv(std::string_view name);

/// Replaces $NAME and ${NAME} by the variable's value, which is not expanded in turn. A reference to a variable that
/// is not set stays as it is written.
NOX_API std::string NoxExpandString(std::string_view text);

/// Runs `function` once, at the normal end of the process, while every static object built before this call is alive.
/// Lower priorities run first, and within one priority the latest registered.
NOX_API void NoxCallOnExit(std::function<void()> function, int priority);

/// Runs them now, for an application that wants them done before it takes itself apart.
NOX_API void NoxRunExitFunctions();
