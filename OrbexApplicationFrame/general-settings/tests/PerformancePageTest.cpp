/*
 * Drives the Performance page of the settings dialog with text commands and checks the outcome in
 * the widgets, the GeneralPCS repository, the user file and the engine. Setting a control takes
 * effect at once in the repository and the engine; OK then writes the user file, while Cancel
 * takes the change back. The fixture hands its base an administrator text with an undo count of
 * 10, and each test opens the page before it touches a widget.
 */
#include "NoxDiaNoEngine.h"
#include "OptionsPageTest.h"

#include <fstream>
#include <sstream>

namespace {

using testing::HasSubstr;

class PerformancePageTest : public OptionsPageTest {
protected:
    PerformancePageTest() : OptionsPageTest("GeneralPCS", kAdministrator) {}

    static constexpr std::string_view kAdministrator = "\"UndoMax\" unsigned = 10\n";

    void ShowPage() { OptionsPageTest::ShowPage("General", "Performance"); }

    static std::string Stored(std::string_view key) { return OptionsPageTest::Stored("GeneralPCS", key); }

    std::string UserFile() const {
        std::ostringstream text;
        // A file that cannot be opened gives an empty string, so a missing user file shows up as a
        // failed substring match.
        text << std::ifstream(GetScratchPath("settings/GeneralPCS.settings")).rdbuf();
        return text.str();
    }
};

TEST_F(PerformancePageTest, WithNothingStoredItShowsTheDeliveredValues) {
    ShowPage();
    EXPECT_EQ(Value("UndoMaxSpn"), "10");
    EXPECT_EQ(Value("CheckMultiEditorUndoBtn"), "on");
    EXPECT_EQ(Value("StackFullNoWarningBtn"), "on");
    EXPECT_EQ(Value("UndoMacroBtn"), "off");
    EXPECT_TRUE(Find("UndoMaxSpn").IsSensitive());
}

TEST_F(PerformancePageTest, OkSavesTheUndoCountAndTheDialogOpensAgainOnThePageThatShowsIt) {
    ShowPage();
    Execute(".set UndoMaxSpn 25");
    EXPECT_EQ(NoxDiaNoEngine::GetCmdUndoMax(), 25) << "the engine takes it at once";
    Execute(".press NoxUserSettingsDialog/OK");
    EXPECT_THAT(UserFile(), HasSubstr("\"UndoMax\" unsigned[1] = 25"));

    Execute(".start OpenSettings2");
    EXPECT_EQ(Value("container"), "Performance");
    EXPECT_EQ(Value("UndoMaxSpn"), "25");
    Execute(".set UndoMaxSpn 40");
    // The page is left before Cancel, so the count of 40 must be taken back although another page
    // is now selected.
    Execute(".node click SettingsTreegraph:Options/General/Display");
    Execute(".press NoxUserSettingsDialog/Cancel");
    EXPECT_EQ(Stored("UndoMax"), "25");
    EXPECT_EQ(NoxDiaNoEngine::GetCmdUndoMax(), 25) << "cancel gives the engine the stored count again";

    ShowPage();
    Execute(".press Reset");
    Execute(".set Radio0 on");
    Execute(".press ResetBox/OK");
    EXPECT_EQ(Value("UndoMaxSpn"), "10");
}

TEST_F(PerformancePageTest, TheUndoCountBindsTheHideActionsThatCanBeUndone) {
    ShowPage();
    Execute(".set UndoMaxSpn 2");
    Execute(".press NoxUserSettingsDialog/OK");
    Open(R"(
        Part "Root"
          Box "A"
          Box "B"
          Box "C")");
    const char* const boxes[] = {"Root/A", "Root/B", "Root/C"};
    for (const char* box : boxes) {
        Click(box);
        EnterPowerInput("c:Hide/Show");
    }
    // The loop ends when Undo returns false; the bound of 10 ends it if Undo keeps succeeding.
    // With a count of 2, the hides of C and B are undone and A stays hidden.
    for (int undo = 0; undo < 10 && NoxDiaNoEngine::GetNoEngine()->Undo(); ++undo) {
    }
    // Gives a position, not a truth value: npos means that the box is not hidden.
    const auto hidden = [this](const char* box) { return Execute(std::string(".show ") + box).find("hidden=1"); };
    EXPECT_NE(hidden("Root/A"), std::string::npos) << "only the last two hide actions could be undone";
    EXPECT_EQ(hidden("Root/B"), std::string::npos);
    EXPECT_EQ(hidden("Root/C"), std::string::npos);
}

TEST_F(PerformancePageTest, TheWarningModeGoesToTheEngineAndEachChangeOfTheMultiEditorUndoAsksForARestart) {
    ShowPage();
    Execute(".set StackFullDialogWarningBtn on");
    EXPECT_EQ(Stored("StackFullWarning"), "2");
    EXPECT_EQ(NoxDiaNoEngine::GetStackFullWarningRequestedByUser(), NoxStackFullWarning::Dialog);
    // The check starts on, so off and then on are both real changes, and each must bring the
    // warning.
    for (const char* checked : {"off", "on"}) {
        EXPECT_THAT(Execute(std::string(".set CheckMultiEditorUndoBtn ") + checked),
                    HasSubstr("[Warning] Restart the application"));
    }
    Execute(".set UndoMacroBtn on");
    EXPECT_EQ(Stored("UndoMacro"), "1");
    Execute(".press NoxUserSettingsDialog/Cancel");
    EXPECT_EQ(Stored("StackFullWarning"), "none");
    EXPECT_EQ(NoxDiaNoEngine::GetStackFullWarningRequestedByUser(), NoxStackFullWarning::None);
}

TEST_F(PerformancePageTest, ADumpOfThePageChangesNoSetting) {
    ShowPage();
    Execute(".set UndoMaxSpn 30");
    Execute(".press NoxUserSettingsDialog/OK");
    ShowPage();
    Execute(".press DumpButton");
    Execute(".set DirEditor \"" + GetScratchPath("") + "\"");
    Execute(".set Radio0 on");
    Execute(".press DumpBox/OK");
    // Checking the repository and the file separately catches a change in memory as well as one on
    // disk.
    EXPECT_EQ(Stored("UndoMax"), "30");
    EXPECT_THAT(UserFile(), HasSubstr("\"UndoMax\" unsigned[1] = 30"));
}

} // namespace
