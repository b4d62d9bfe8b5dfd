#pragma once

#include "NoxApi.h"
#include "Session.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbex {

/// What the command line asks for.
struct Options {
    enum class Action { Run, ShowHelp, ShowVersion };

    Action action = Action::Run;
    SessionOptions session;
    /// Nothing for standard input.
    std::optional<std::string> script;
    std::vector<std::string> files;
};

/// The arguments come without the program's name. Throws HostError for a bad one.
NOX_API Options ParseOptions(std::span<const std::string_view> arguments);

NOX_API std::string_view GetUsage();

} // namespace orbex
