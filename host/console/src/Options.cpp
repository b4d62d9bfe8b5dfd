/*
 * Turns the command line into Options in one pass from left to right, starting from the defaults.
 * Options with a value are looked up in a table whose rows store it; --help and --version are
 * plain flags, and a word without a leading dash is a file. The first mistake throws HostError.
 * The usage text is written separately from the table, so a new option has to be added to both.
 */
#include "Options.h"

#include "HostError.h"
#include "NoxEnvironment.h"
#include "NoxFile.h"
#include "Words.h"

#include <algorithm>
#include <limits>

namespace orbex {
namespace {

constexpr int kLastUIClass = 3;

// Accepts 1 up to and including last. With a last of 3, "3" passes, while "0", "4" and "two"
// throw.
int ParseLevel(std::string_view option, std::string_view text, int last) {
    const std::optional<int> level = ParseInteger(text);
    if (!level || *level < 1 || *level > last) {
        throw HostError(Quote(text) + " is no value for " + std::string(option));
    }
    return *level;
}

struct ValueOption {
    std::string_view name;
    void (*take)(Options& options, std::string_view value);
};

constexpr ValueOption kValueOptions[] = {
    {"--script", [](Options& options, std::string_view value) { options.script = value; }},
    {"--settings", [](Options& options, std::string_view value) { options.session.settingsDirectory = value; }},
    {"--admin", [](Options& options, std::string_view value) { options.session.adminDirectory = value; }},
    {"--ui-class",
     [](Options& options, std::string_view value) {
         options.session.uiClass = ParseLevel("--ui-class", value, kLastUIClass);
     }},
    {"--look-level",
     [](Options& options, std::string_view value) {
         options.session.lookLevel = ParseLevel("--look-level", value, std::numeric_limits<int>::max());
     }},
};

/// Empty when the user has no home.
std::string GetDefaultSettingsDirectory() {
    // A variable that is set but empty counts as unset, so the search goes on to HOME.
    if (const std::string configuration = NoxGetEnv("XDG_CONFIG_HOME").value_or(""); !configuration.empty()) {
        return NoxMakePath(configuration, "orbex");
    }
    const std::string home = NoxGetEnv("HOME").value_or("");
    return home.empty() ? home : NoxMakePath(home, ".config/orbex");
}

} // namespace

Options ParseOptions(std::span<const std::string_view> arguments) {
    Options options;
    // Set before the loop, so that --settings can replace it.
    options.session.settingsDirectory = GetDefaultSettingsDirectory();
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const auto option = std::ranges::find(kValueOptions, *argument, &ValueOption::name);
        if (option != std::end(kValueOptions)) {
            // Steps onto the value, whatever it looks like: "--script --help" names a script
            // called --help. The end is tested first, since it must not be dereferenced. When an
            // option is repeated, the last value stays.
            if (++argument == arguments.end() || argument->empty()) {
                throw HostError(std::string(option->name) + " needs a value");
            }
            option->take(options, *argument);
        } else if (*argument == "--help") {
            // Parsing goes on, so a later bad option still throws, and of --help and --version the
            // last one counts.
            options.action = Options::Action::ShowHelp;
        } else if (*argument == "--version") {
            options.action = Options::Action::ShowVersion;
        } else if (argument->starts_with('-')) {
            // A lone "-" ends up here too; it does not stand for standard input.
            throw HostError("unknown option " + Quote(*argument));
        } else {
            options.files.emplace_back(*argument);
        }
    }
    return options;
}

std::string_view GetUsage() {
    return R"(usage: orbex-host [OPTION...] [FILE...]

Opens each FILE, then plays the user line by line. The line .help lists the lines.

  --script FILE     read lines from FILE, not from standard input
  --settings DIR    the user's settings (default: $XDG_CONFIG_HOME/orbex, else ~/.config/orbex)
  --admin DIR       the administrator's values and locks (default: the shipped ones)
  --ui-class N      the class of the user interface, from 1 to 3 (default: 2)
  --look-level N    its look level, from 1 up (default: 2)
  --help            print this text
  --version         print the version

The exit status is 0, or 1 after a line that failed or a FILE that cannot be opened, or 2 for bad options.
)";
}

} // namespace orbex
