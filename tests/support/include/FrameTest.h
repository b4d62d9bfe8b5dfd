#pragma once

#include "Console.h"
#include "Nox3DViewpoint.h"
#include "NoxFile.h"
#include "NoxMathPoint.h"
#include "NoxMathVector.h"
#include "Session.h"
#include "User.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

/// The fixture of every test that needs the application: a running session with settings of its own, and a user whose
/// operations the test calls directly. What that user cannot do throws, and so fails the test with the reason.
///
///     TEST_F(FrameTest, AClickSelects) {
///         Open(R"(
///             Part "Frame"
///               Box "Plate" size=100,60,5)");
///         Click("Frame/Plate");
///         EXPECT_THAT(GetSelection(), testing::ElementsAre("Frame/Plate"));
///     }
///
/// A failed check that the test has not taken fails it too, also one made while the session ends.
class FrameTest : public testing::Test, protected orbex::User {
protected:
    /// The settings directory of the options is replaced by a private one.
    explicit FrameTest(orbex::SessionOptions options = {});

    /// Ends the session while the members of a derived fixture still live. An override calls the base.
    void TearDown() override;

    /// Opens a new document from the text of a .prt file. The root's line may be indented, and all others with it.
    NoxFrmEditor& Open(std::string_view model);

    /// Carries out one line of the host, such as ".dialog", and gives what it prints.
    std::string Execute(std::string_view line);

    /// What ".dialog" prints, without the toolbars of the workshop, which are always there: "" when no dialog or menu
    /// is open.
    std::string ListDialogs();

    /// The texts of the checks that have failed since the last call.
    std::vector<std::string> TakeFailedChecks();

    orbex::Session& GetSession() { return _session; }

    /// The main 3D viewpoint of the current window's viewer.
    Nox3DViewpoint& GetViewpoint() const;

    /// Puts that viewpoint's eye at `eye`, looking at `target` in focus, with `up` as its up direction.
    void SetCamera(const NoxMathPoint& eye, const NoxMathPoint& target, const NoxMathVector& up) const;

    /// A file name in a directory that goes with the test.
    std::string GetScratchPath(std::string_view name) const { return _scratch.PathOf(name); }

private:
    NoxTemporaryDirectory _scratch;
    orbex::Session _session;
    std::ostringstream _output;
    orbex::Console _console{_session, _output, _output};
    int _documentCount = 0;
};
