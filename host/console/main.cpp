/*
 * Turns the command line into one console session and an exit status. Options are parsed first;
 * help and version are answered without starting a session, while a run opens the named files and
 * then reads lines from a script or standard input. Errors that escape are printed once, in main.
 */
#include "Console.h"
#include "HostError.h"
#include "Options.h"
#include "Session.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using namespace orbex;

enum ExitStatus { kSuccess = 0, kFailure = 1, kBadOptions = 2 };

std::ifstream OpenScript(const std::string& path) {
    // An empty script is accepted: peek then meets the end of the input, which does not set bad().
    std::ifstream script(path);
    // A directory opens, and fails only when it is read.
    if (!script || (script.peek(), script.bad())) {
        throw HostError(path + ": " + std::generic_category().message(errno));
    }
    return script;
}

bool Run(const Options& options, std::istream& input, Console::Input kind) {
    Session session(options.session);
    // The console works on the session, so it is declared second and destroyed first.
    Console console(session, std::cout, std::cerr);
    for (const std::string& file : options.files) {
        console.Open(file);
    }
    console.Read(input, kind);
    // Called before the result is combined, so the session ends and saves its settings even when a
    // line has failed.
    const bool settingsSaved = session.End();
    return settingsSaved && !console.HasFailed();
}

bool Perform(const Options& options) {
    switch (options.action) {
    case Options::Action::ShowHelp:
        std::cout << GetUsage();
        return true;
    case Options::Action::ShowVersion:
        std::cout << "orbex-host " ORBEX_VERSION "\n";
        return true;
    case Options::Action::Run:
        break;
    }
    if (options.script) {
        std::ifstream script = OpenScript(*options.script);
        return Run(options, script, Console::Input::Script);
    }
    // Piped or redirected input counts as a script, so it gets no prompts and its errors carry
    // line numbers.
    return Run(options, std::cin, isatty(STDIN_FILENO) ? Console::Input::Terminal : Console::Input::Script);
}

} // namespace

int main(int argumentCount, char** arguments) {
    Options options;
    try {
        options = ParseOptions(std::vector<std::string_view>(arguments + 1, arguments + argumentCount));
    } catch (const HostError& error) {
        std::cerr << "error: " << error.what() << "; try --help\n";
        return kBadOptions;
    }
    try {
        const bool succeeded = Perform(options);
        // Buffered output may fail only when flushed, on a full disk for example; such a run must
        // not report success.
        if (!std::cout.flush()) {
            throw HostError("standard output cannot be written");
        }
        return succeeded ? kSuccess : kFailure;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return kFailure;
    }
}
