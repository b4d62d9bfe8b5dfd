/*
 * Prints messages for the trace channels that NOX_TRACE lists, separated by commas, where * stands
 * for all, and keeps a process-wide development switch. A channel reads the variable once, when it
 * is constructed.
 */
#include "NoxTrace.h"

#include "NoxEnvironment.h"
#include "TextScan.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

bool& DevelopmentStage() {
    // The variable turns this on by being set, whatever its value.
    static bool on = NoxGetEnv("NOX_DEVELOPMENT_STAGE").has_value();
    return on;
}

bool IsRequested(std::string_view channel) {
    const std::string names = NoxGetEnv("NOX_TRACE").value_or("");
    for (std::string_view rest = names; !rest.empty();) {
        const std::string_view name = nox::Trim(nox::TakeField(rest, ','));
        if (name == channel || name == "*") {
            return true;
        }
    }
    return false;
}

} // namespace

bool NoxDevelopmentStage() {
    return DevelopmentStage();
}

void NoxSetDevelopmentStage(bool on) {
    DevelopmentStage() = on;
}

// The strings are kept as pointers, so they must outlive their use here.
NoxTrace::NoxTrace(const char* name, const char* description, Output output)
    : _name(name), _pendingDescription(description), _output(output), _on(IsRequested(name)) {}

void NoxTrace::Print(const char* format, ...) {
    if (!_on) {
        return;
    }
    std::FILE* const stream = _output == Output::StandardOutput ? stdout : stderr;
    // The description heads the first message only; emptying it marks it as printed.
    if (*_pendingDescription) {
        std::fprintf(stream, "%s: %s\n", _name, _pendingDescription);
        _pendingDescription = "";
    }
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stream, format, arguments);
    va_end(arguments);
    // Keeps earlier messages from being lost in a crash.
    std::fflush(stream);
}
