/*
 * Runs a test's session on settings and models kept in its scratch directory. Open writes model
 * text there and opens the file, Execute passes a console line on and returns the output, and
 * ListDialogs filters such output. TearDown ends the session and turns failed checks into test
 * failures.
 */
#include "FrameTest.h"

#include "NoxCheck.h"
#include "NoxViewer.h"

#include <algorithm>
#include <sstream>
#include <system_error>
#include <utility>

namespace {

orbex::SessionOptions WithSettingsIn(std::string directory, orbex::SessionOptions options) {
    options.settingsDirectory = std::move(directory);
    return options;
}

/// Takes the indentation of the first line that has a text off every line.
std::string Unindent(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string result;
    // Fixed by the first line with text; blank lines are dropped. With a margin of 12, a line
    // indented by 14 keeps 2 spaces, and one indented by 4 loses just those 4.
    std::size_t margin = std::string::npos;
    for (std::string line; std::getline(lines, line);) {
        if (const std::size_t indentation = line.find_first_not_of(' '); indentation != std::string::npos) {
            margin = margin == std::string::npos ? indentation : margin;
            result += line.substr(std::min(margin, indentation)) + '\n';
        }
    }
    return result;
}

} // namespace

// _scratch must be constructed before _session, which takes its settings path from it.
FrameTest::FrameTest(orbex::SessionOptions options)
    : _session(WithSettingsIn(_scratch.PathOf("settings"), std::move(options))) {}

void FrameTest::TearDown() {
    // Ended before the checks are collected, so that those failing during the end are reported
    // too.
    EXPECT_TRUE(_session.End()) << "The settings were not saved.";
    for (const NoxCheckFailure& check : NoxTakeCheckFailures()) {
        ADD_FAILURE_AT(check.file.c_str(), check.line) << "Failed check: " << check.text;
    }
}

NoxFrmEditor& FrameTest::Open(std::string_view model) {
    // The count gives each call its own file, from model1.prt on, so a later model doesn't
    // overwrite an earlier one.
    const std::string path = GetScratchPath("model" + std::to_string(++_documentCount) + ".prt");
    if (const std::error_code error = NoxReplaceFile(path, Unindent(model))) {
        throw std::system_error(error, path);
    }
    return _session.Open(path);
}

Nox3DViewpoint& FrameTest::GetViewpoint() const {
    return *GetViewer().GetMain3DViewpoint();
}

void FrameTest::SetCamera(const NoxMathPoint& eye, const NoxMathPoint& target, const NoxMathVector& up) const {
    GetViewpoint().Set(eye, target - eye, up);
    GetViewpoint().SetFocus(eye.DistanceTo(target));
}

std::string FrameTest::Execute(std::string_view line) {
    // Drops the output of earlier commands.
    _output.str({});
    _console.Execute(line);
    return _output.str();
}

std::string FrameTest::ListDialogs() {
    std::istringstream listing(Execute(".dialog"));
    std::string dialogs;
    bool inToolbar = false;
    for (std::string line; std::getline(listing, line);) {
        // An unindented line starts a new entry; the indented lines below a toolbar are skipped
        // with it.
        if (!line.starts_with(' ')) {
            inToolbar = line.starts_with("toolbar ");
        }
        if (!inToolbar) {
            dialogs += line + '\n';
        }
    }
    return dialogs;
}

std::vector<std::string> FrameTest::TakeFailedChecks() {
    std::vector<std::string> texts;
    for (NoxCheckFailure& check : NoxTakeCheckFailures()) {
        texts.push_back(std::move(check.text));
    }
    return texts;
}
