/*
 * Drives the VR commands for viewpoint tracking, restart and monitoring over a small box model,
 * then checks the viewer, the messages and the open dialogs. The tests share one launcher through
 * its static functions, and two of them uninstantiate it, so the fixture makes it again when a
 * test ends. Commands are started by name, and ".print idle" is executed before the checks that a
 * finished command or its dialog is gone.
 */
#include "FrameTest.h"
#include "NoxCommandFactory.h"
#include "NoxDialog.h"
#include "NoxDlgNotify.h"
#include "NoxNavigation3DViewer.h"
#include "NoxVRLauncher.h"
#include "NoxViewer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kModel = R"(
    Part "Root"
      Box "Block" at=0,0,0 size=40,40,40)";

class VirtualRealityTest : public FrameTest {
protected:
    void SetUp() override { Open(kModel); }
    // Two tests leave the launcher uninstantiated, so it is made again here, before the base class
    // tears the frame down, or the next test would start without one.
    void TearDown() override {
        NoxVRLauncher::Instantiate();
        FrameTest::TearDown();
    }

    // A cast to a reference throws std::bad_cast when the viewer is of another type, so no caller
    // has to test for null.
    NoxNavigation3DViewer& GetNavigationViewer() const { return dynamic_cast<NoxNavigation3DViewer&>(GetViewer()); }

    // Taking the messages also empties their list, so each check sees what was sent since the last
    // one: the second expects "stopped" without the earlier "started".
    std::vector<NoxUnicodeString> TakeMessageTexts() {
        std::vector<NoxUnicodeString> texts;
        for (const NoxDlgNotify::Message& message : NoxDlgNotify::TakeMessages()) {
            texts.push_back(message.text);
        }
        return texts;
    }
};

TEST_F(VirtualRealityTest, TrackingIsToggledWithAMessageAndARefusedSwitchEndsSilently) {
    Start("NoxVRViewTracking");
    EXPECT_TRUE(GetNavigationViewer().IsViewpointTracking());
    EXPECT_THAT(TakeMessageTexts(), ElementsAre("VR viewpoint tracking started"));
    PressWidget("VRViewTracking/OK");
    Execute(".print idle");
    EXPECT_FALSE(NoxDialog::FindWidget("VRViewTracking"));

    Start("NoxVRViewTracking");
    EXPECT_FALSE(GetNavigationViewer().IsViewpointTracking());
    EXPECT_THAT(TakeMessageTexts(), ElementsAre("VR viewpoint tracking stopped"));
    PressWidget("VRViewTracking/OK");

    // Tracking is already off here, so a refused switch must leave it off, send no message and
    // leave no dialog.
    NoxVRLauncher::Uninstantiate();
    Start("NoxVRViewTracking");
    Execute(".print idle");
    EXPECT_FALSE(GetNavigationViewer().IsViewpointTracking());
    EXPECT_THAT(TakeMessageTexts(), IsEmpty());
    EXPECT_FALSE(NoxDialog::FindWidget("VRViewTracking"));
}

TEST_F(VirtualRealityTest, ARestartResumesTrackingAndPickingAndAlsoStartsAStoppedLauncher) {
    ASSERT_TRUE(GetNavigationViewer().ViewpointTracking(true));
    ASSERT_TRUE(GetNavigationViewer().Get3DPicking().Start3DPicking());
    // A greater generation after the restart proves that the launcher was made anew; tracking and
    // picking would also be on if the command had done nothing.
    const std::uint64_t generation = NoxVRLauncher::GetGeneration();
    Start("NoxVRRestart");
    Execute(".print idle");
    EXPECT_GT(NoxVRLauncher::GetGeneration(), generation);
    EXPECT_TRUE(GetNavigationViewer().IsViewpointTracking());
    EXPECT_TRUE(GetNavigationViewer().Get3DPicking().IsRunning());

    NoxVRLauncher::Uninstantiate();
    Execute(".close");
    // It does its work as it is made, and goes by itself.
    const NoxWeak<NoxCommand> restart(NoxCreateCommand("NoxVRRestart"));
    EXPECT_TRUE(NoxVRLauncher::IsInstantiated());
    Execute(".print idle");
    // The weak reference turns null once the command is destroyed, which shows that nobody has to
    // release it.
    EXPECT_FALSE(restart);
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
}

TEST_F(VirtualRealityTest, EachMonitorActivationOpensItsOwnPanel) {
    Start("NoxVRMonitor");
    Start("NoxVRMonitor");
    Execute(".print idle");
    const std::string dialogs = Execute(".dialog");
    std::size_t panels = 0;
    // Each search begins one character past the last match and ends at npos, so two panels give a
    // count of 2.
    for (std::size_t at = dialogs.find("dialog \"VRMonitor\""); at != std::string::npos;
         at = dialogs.find("dialog \"VRMonitor\"", at + 1)) {
        ++panels;
    }
    EXPECT_EQ(panels, 2U);
    EXPECT_THAT(dialogs, testing::HasSubstr("label \"Launcher\" title=\"running\""));
}

} // namespace
