/*
 * Checks that the listed commands can be created from nothing but their class name, and that the
 * object found has the expected class. The fixture opens a small part and clicks its box, then the
 * parameterized test runs once for each name in the table. A separate test covers a class that the
 * object factory can make but the command factory refuses.
 */
#include "FrameTest.h"
#include "NoxCommand.h"
#include "NoxCommandFactory.h"
#include "NoxInteraction.h"

#include <string>

namespace {

/// The commands that menus, toolbars and the power input start by class name, one module after another.
constexpr const char* kCommands[] = {"NoxSelect",
                                     "NoxTrapSelect",
                                     "NoxTrapSelectIntersect",
                                     "NoxTrapSelectNoInside",
                                     "NoxTrapSelectOutside",
                                     "NoxPolygonSelect",
                                     "NoxLassoSelect",
                                     "NoxLassoNotOccludedSelect",
                                     "NoxNoCustomFilterAgent",
                                     "NoxOtherSelections",
                                     "NoxAnalyserCommand",
                                     "NoxVisuFilters",
                                     "NoxCmdShow",
                                     "NoxCmdSwapShowSpace",
                                     "NoxApfSpecificationsLevelCmd",
                                     "NoxApfSpecificationsLevelOnNodeCmd",
                                     "NoxFrmStWinCmd",
                                     "NoxNormalViewCmd",
                                     "NoxPlaneAcquisitionCmd",
                                     "NoxReorderChildrenGraphCmd",
                                     "NoxReorderElementGraphCmd",
                                     "NoxRotateAroundAxisCmd",
                                     "NoxCenterGraphCmd",
                                     "NoxVRRestart",
                                     "NoxVRMonitor",
                                     "NoxVRViewTracking",
                                     "NoxCmdQuickSnapView",
                                     "NoxVqCmdViewAngleManip",
                                     "NoxApfCmdViewSelector",
                                     "OpenProperty",
                                     "OpenSettings2",
                                     "NoxCmdVPPainter",
                                     "NoxCmdDefaultVPActivation",
                                     "NoxCmdMigrateGraphicProperties",
                                     "NoxColorChooserCursor",
                                     "NoxCmdSelectAxis"};

class CreatedByName : public FrameTest, public testing::WithParamInterface<const char*> {
protected:
    // Runs before each parameter, so a command that reads the document or the selection at its
    // creation finds a part with "Plate" clicked.
    CreatedByName() {
        Open(R"(
            Part "Frame"
              Box "Plate" size=100,60,5)");
        Click("Frame/Plate");
    }
};

TEST_P(CreatedByName, ACommandIsMadeByItsClassNameWithoutAnArgument) {
    const std::string name = GetParam();
    ASSERT_TRUE(NoxIsCreatableByName(name));
    const NoxInteraction interaction;
    // Held weakly because a command can ask for its own destruction; the test does not own it.
    const NoxWeak<NoxCommand> command(NoxCreateCommand(name));
    ASSERT_TRUE(command);
    // The two ways of reordering the tree are one class.
    EXPECT_EQ(command->IsA(), name.starts_with("NoxReorder") ? "NoxReorderGraphCmd" : name);
    // Ends what the creation left behind before the next name runs. NoxApfCmdViewSelector, for
    // one, keeps a process-wide flag raised from its first activation to its destruction, and a
    // leftover would make a later instance remove itself.
    NoxCancelUnstackedCommands();
}

// The command name becomes the suffix of the test name. GoogleTest wants these suffixes unique and
// free of punctuation, so a duplicate in the table is an error and not just a repeated run.
INSTANTIATE_TEST_SUITE_P(Commands, CreatedByName, testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param); });

// The same name goes to both factories: one gives an object, the other null. The class name is
// compared with EXPECT_STREQ because EXPECT_EQ on two C strings would compare their addresses.
TEST_F(FrameTest, TheSpeechSearchIsMadeByItsClassNameAndIsNoCommand) {
    const NoxHandle<NoxBaseUnknown> speech = NoxAdopt(NoxCreateExternalObject("NoxSpeechSearchInterface"));
    ASSERT_TRUE(speech);
    EXPECT_STREQ(speech->IsA(), "NoxSpeechSearchInterface");
    EXPECT_EQ(NoxCreateCommand("NoxSpeechSearchInterface"), nullptr);
}

} // namespace
