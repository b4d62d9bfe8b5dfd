#pragma once

#include "NoxIReporter.h"
#include "Session.h"
#include "User.h"
#include "Words.h"

#include <iosfwd>
#include <memory>

class NoxJournal;

namespace orbex {

/// What the lines of one console act on, and what they leave for the next.
struct LineContext {
    Session& session;
    std::ostream& output;
    User user = {};
    /// The one last recorded, kept to be shown.
    std::shared_ptr<NoxJournal> journal = {};
    /// The last of the session's reports that was printed.
    NoxIReporterInfo_var lastReport = {};
    bool timesLines = false;
    bool quits = false;
};

/// The first word names the command, dot included. Throws HostError.
void RunLineCommand(LineContext& context, Words words);

} // namespace orbex
