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

/// Runs `function` at the end of each session of the application (as its frame is destroyed) from now on: state
/// that a session builds up beside its objects, such as a latch or what was read of its settings, is dropped there,
/// so that a session that follows in the same process starts as the first one did. The latest registered runs first.
NOX_API void NoxCallAtSessionEnd(std::function<void()> function);

/// Runs them now: the application frame does so as it ends.
NOX_API void NoxRunSessionEndFunctions();

/// Registers a function at its construction, as a static object beside the state that it drops:
///
///     const NoxAtSessionEnd forgetLatch([] { latched = false; });
struct NoxAtSessionEnd {
    explicit NoxAtSessionEnd(std::function<void()> function) { NoxCallAtSessionEnd(std::move(function)); }
};
