#pragma once

#include "NoxApi.h"
#include "Session.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string_view>

namespace orbex {

struct LineContext;

/// Lines in, text out. What cannot be carried out is reported on the error stream, and the next line is read.
class NOX_API Console {
public:
    enum class Input {
        Terminal, ///< Is prompted for.
        Script,   ///< Has its lines numbered in errors.
    };

    Console(Session& session, std::ostream& output, std::ostream& errors);
    ~Console();

    /// Opens a file that the command line names.
    void Open(std::string_view path);

    /// Up to ".quit" or the end of the input.
    void Read(std::istream& input, Input kind);

    /// Carries out one line, and throws where Read would report.
    void Execute(std::string_view line);

    bool HasFailed() const { return _failed; }

private:
    void Attempt(const std::function<void()>& work, std::optional<std::size_t> lineNumber);
    void Dispatch(std::string_view line);
    void PrintMessageBoxes();
    /// Those that the session gathered since the last line: what went wrong without stopping the work.
    void PrintNewReports();

    std::unique_ptr<LineContext> _context;
    std::ostream& _errors;
    bool _failed = false;
};

} // namespace orbex
