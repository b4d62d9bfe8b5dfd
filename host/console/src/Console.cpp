/*
 * Feeds text lines to one session as a user would: a line that starts with a dot goes to the line
 * commands, another one that says something to the power input. Each line, like the opening of a
 * file, runs inside Attempt, which turns a NoxError or std::exception into an error line and a
 * failed mark, so that reading goes on. Boxes, reports and progress are printed after the work.
 * What must outlive a line sits in the LineContext, which the line commands share.
 */
#include "Console.h"

#include "LineCommands.h"
#include "NoxCheck.h"
#include "NoxDlgNotify.h"
#include "NoxIReporter.h"
#include "NoxInteraction.h"
#include "NoxScopeGuard.h"
#include "NoxSession.h"
#include "NoxTaskController.h"

#include <algorithm>
#include <chrono>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace orbex {
namespace {

constexpr std::string_view kPrompt = "orbex> ";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kTimeDecimals = 6;

bool SaysNothing(std::string_view line) {
    return line.starts_with('#') || line.find_first_not_of(kBlanks) == std::string_view::npos;
}

/// Without what some editors put around it.
std::string_view Unwrap(std::string_view line) {
    // With the mark left on, a first line such as ".open A" would not start with a dot and would
    // be typed into the power input.
    if (line.starts_with(kByteOrderMark)) {
        line.remove_prefix(kByteOrderMark.size());
    }
    // std::getline cuts at the line feed alone, so a file with CRLF endings leaves this character
    // on the line.
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

/// Nothing when the work succeeds.
std::optional<std::string> FindFailure(const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const NoxError& error) {
        return NoxGetErrorText(error).Str();
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// Runs the delayed destructions and the idle calls, also those that an exception has left behind.
void Settle() {
    const NoxInteraction interaction;
}

} // namespace

Console::Console(Session& session, std::ostream& output, std::ostream& errors)
    : _context(new LineContext{session, output}), _errors(errors) {}

Console::~Console() = default;

void Console::Open(std::string_view path) {
    Attempt([&] { _context->session.Open(path); }, std::nullopt);
}

void Console::Read(std::istream& input, Input kind) {
    std::ostream& output = _context->output;
    const bool prompts = kind == Input::Terminal;
    std::string line;
    // Blank lines and comments are counted too, so the number in a message is the line's place in
    // the script.
    for (std::size_t number = 1; !_context->quits; ++number) {
        output << (prompts ? kPrompt : "") << std::flush;
        if (!std::getline(input, line)) {
            output << (prompts ? "\n" : "");
            return;
        }
        Attempt([&] { Execute(Unwrap(line)); }, prompts ? std::nullopt : std::optional(number));
    }
}

void Console::Execute(std::string_view line) {
    if (SaysNothing(line)) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    // The guard prints even when Dispatch throws. The timer must be on both before and after the
    // line, so the lines that switch it on or off are not timed themselves.
    const NoxScopeGuard report([&, timed = _context->timesLines] {
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        PrintMessageBoxes();
        if (timed && _context->timesLines) {
            _context->output << "time: " << NoxUnicodeString::FromFixed(time.count(), kTimeDecimals) << '\n';
        }
    });
    Dispatch(line);
    Settle();
}

void Console::Dispatch(std::string_view line) {
    if (line.starts_with('.')) {
        RunLineCommand(*_context, SplitWords(line));
    } else {
        _context->user.EnterPowerInput(line);
    }
}

void Console::Attempt(const std::function<void()>& work, std::optional<std::size_t> lineNumber) {
    const std::optional<std::string> failure = FindFailure(work);
    if (failure) {
        // An exception skips the Settle at the end of Execute, so it is made up for here. A second
        // failure in it is dropped in favour of the first.
        FindFailure(Settle);
    }
    PrintMessageBoxes();
    // Flushed before anything goes to the errors, so that the two keep their order where both end
    // up on one terminal.
    _context->output.flush();

    const std::string place = lineNumber ? "line " + std::to_string(*lineNumber) + ": " : "";
    for (const NoxCheckFailure& check : NoxTakeCheckFailures()) {
        _errors << "warning: " << place << check.file << ':' << check.line << ": " << check.text << '\n';
    }
    if (failure) {
        _errors << "error: " << place << *failure << '\n';
        _failed = true;
    }
}

void Console::PrintNewReports() {
    const NoxSession* const session = NoxSession::GetPtrSession();
    if (!session) {
        return;
    }
    // Others may start the reports afresh, so the last one printed marks where the new ones begin.
    const std::vector<NoxIReporterInfo_var> reports = session->GetReports();
    // With B printed last and the reports A, B, C, only C is printed. If B is no longer among
    // them, the search ends at end() and all are printed.
    auto next = std::ranges::find_if(
        reports, [&](const NoxIReporterInfo_var& report) { return report.get() == _context->lastReport.get(); });
    for (next = next == reports.end() ? reports.begin() : std::next(next); next != reports.end(); ++next) {
        _context->output << "report: " << (*next)->GetText().View() << '\n';
        // What went wrong did not stop the work, but a script that met it did not run as written.
        _failed = true;
    }
    if (!reports.empty()) {
        _context->lastReport = reports.back();
    }
}

void Console::PrintMessageBoxes() {
    for (const NoxDlgNotify::Message& message : NoxDlgNotify::TakeMessages()) {
        _context->output << '[' << message.title << "] " << message.text << '\n';
    }
    PrintNewReports();
    for (const NoxString& task : NoxTaskController::TakeRunTasks()) {
        _context->output << "progress: " << task << '\n';
    }
}

} // namespace orbex
