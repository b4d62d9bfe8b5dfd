/*
 * Tests the General options page through script commands, comparing what its widgets show with
 * what the repository stores. Edits are stored at once, OK keeps them for the next opening and
 * Cancel takes them back, so many tests look at `Stored` before closing the dialog. The replay
 * mode and the backup environment are global to the process; the tests that change them restore
 * them in destructors.
 */
#include "NoxApplication.h"
#include "NoxOmbAutoSaveManager.h"
#include "NoxRecord.h"
#include "NoxSettingRepository.h"
#include "OptionsPageTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view kRestart = "Restart your application to take the modifications into account.";

class GeneralPageTest : public OptionsPageTest {
protected:
    // The arguments let a derived fixture start with settings already stored; by default there are
    // none.
    explicit GeneralPageTest(std::string_view repository = {}, std::string_view lines = {})
        : OptionsPageTest(repository, lines) {}

    // Returns the output of all three commands joined, so that a test can find a message that
    // appears at any point while the page opens.
    std::string ShowPage() {
        std::string shown = Execute(".start OpenSettings2");
        shown += Execute(".node click SettingsTreegraph:Options/General");
        return shown + Execute(".set container General");
    }
};

TEST_F(GeneralPageTest, WithNothingStoredItShowsTheDeliveredValuesAndNoStyle) {
    ShowPage();
    for (const auto& [widget, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"uSaveCheck", "on"},
                                                                    {"SaveSpin", "30"},
                                                                    {"Link", "on"},
                                                                    {"ConfNMDriver", "on"},
                                                                    {"DragAndDrop", "on"},
                                                                    {"LogoffCheck", "off"},
                                                                    {"LogoffSpin", "60"},
                                                                    {"MemWrnCheck", "on"},
                                                                    {"MemWrnSpin", "80"},
                                                                    {"UIClassic", "off"},
                                                                    {"UIPower", "off"},
                                                                    {"UIL3", "off"}}) {
        EXPECT_EQ(Value(widget), value) << widget;
    }
    // Each spinner follows its check button: the backup is on and the logoff is off in the values
    // above.
    EXPECT_TRUE(Find("SaveSpin").IsSensitive());
    EXPECT_FALSE(Find("LogoffSpin").IsSensitive());
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
    const NoxDlgLayout& layout = Find("GeneralSettings").GetLayout();
    EXPECT_THAT(layout.resizableColumns, ElementsAre(0)) << "the groups grow with the page";
    EXPECT_THAT(layout.resizableRows, ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

TEST_F(GeneralPageTest, AStyleOtherThanTheRunningOneAsksForARestartAndTheIntervalIsStoredInMilliseconds) {
    ShowPage();
    // L3 differs from the running style, so the restart is asked for. UIPower is the running one
    // and asks nothing; L3 is then set again so that a differing style is stored when OK is
    // pressed.
    EXPECT_THAT(Execute(".set UIL3 on"), HasSubstr(kRestart));
    EXPECT_EQ(Stored("FrameGeneral", "DemoMode"), "L3");
    EXPECT_THAT(Execute(".set UIPower on"), Not(HasSubstr(kRestart))) << "the session runs with class 2";
    Execute(".set UIL3 on");

    EXPECT_THAT(Execute(".set SaveSpin 45"), HasSubstr("from the next backup on"));
    // 45 minutes x 60 x 1000 gives 2700000 milliseconds.
    EXPECT_EQ(Stored("WarmStart", "TimeRollSetting"), "2700000");
    EXPECT_THAT(Execute(".set SaveSpin 29.6"), Not(HasSubstr("from the next backup on"))) << "only once a frame";
    // 29.6 is rounded to 30 minutes before the conversion, giving 1800000; converted directly it
    // would be 1776000.
    EXPECT_EQ(Stored("WarmStart", "TimeRollSetting"), "1800000");
    Execute(".set SaveSpin 45");
    Execute(".press NoxUserSettingsDialog/OK");

    EXPECT_THAT(ShowPage(), HasSubstr(kRestart)) << "the stored style still differs from the running one";
    EXPECT_EQ(Value("UIL3"), "on");
    EXPECT_EQ(Value("SaveSpin"), "45");
}

TEST_F(GeneralPageTest, UncheckingDragAndDropStoresItAndTheLinksWarnWhenChecked) {
    ShowPage();
    Execute(".set DragAndDrop off");
    EXPECT_EQ(Stored("FrameGeneral", "DragAndDrop"), "0");
    // The link is on by default, so it has to go off first for the next command to be a change
    // that brings up the notice.
    Execute(".set Link off");
    EXPECT_EQ(Stored("SymbolicLinks", "LoadLinkStatus"), "0");
    Execute(".set Link on");
    EXPECT_THAT(Execute(".dialog"), HasSubstr("NotifyRefDoc"));
    Execute(".press NotifyRefDoc/OK");
    Execute(".set ConfBBDriver on");
    EXPECT_EQ(Stored("Conferencing", "conferenceDriver"), "1");
    Execute(".press NoxUserSettingsDialog/Cancel");
    // Cancel removes values that the edits had already stored; "none" stands for a setting with
    // nothing stored.
    EXPECT_EQ(Stored("FrameGeneral", "DragAndDrop"), "none");
    EXPECT_EQ(Stored("Conferencing", "conferenceDriver"), "none");
}

TEST_F(GeneralPageTest, TheStopNeedsTheWarningAndTheLogoffDelayIsStoredInSeconds) {
    ShowPage();
    Execute(".set MemWrnCheck off");
    // The two checks are tied in both directions: turning the stop on turns the warning on, and
    // turning the warning off turns the stop off.
    Execute(".set MemStopCheck on");
    EXPECT_EQ(Value("MemWrnCheck"), "on");
    EXPECT_EQ(Stored("MemoryWarning", "Warning"), "1");
    EXPECT_EQ(Stored("MemoryWarning", "Stop"), "1");
    Execute(".set MemWrnCheck off");
    EXPECT_EQ(Value("MemStopCheck"), "off");
    EXPECT_EQ(Stored("MemoryWarning", "Stop"), "0");
    Execute(".set MemWrnCheck on");
    Execute(".set MemWrnSpin 80.9");
    // The percentage is truncated, as rounding 80.9 would give 81.
    EXPECT_EQ(Stored("MemoryWarning", "Percent"), "80");

    Execute(".set LogoffCheck on");
    EXPECT_TRUE(Find("LogoffSpin").IsSensitive());
    Execute(".set LogoffSpin 10.4");
    // 10.4 becomes 10 whole minutes, stored as 600 seconds; without that step it would be 624.
    EXPECT_EQ(Stored("Disconnection", "Seconds"), "600");
    Execute(".press NoxUserSettingsDialog/OK");
    ShowPage();
    EXPECT_EQ(Value("LogoffSpin"), "10");
    EXPECT_EQ(Value("LogoffCheck"), "on");
    Execute(".press Reset");
    Execute(".set Radio0 on");
    Execute(".press ResetBox/OK");
    EXPECT_EQ(Value("LogoffCheck"), "off");
    EXPECT_EQ(Value("MemWrnSpin"), "80");
}

TEST_F(GeneralPageTest, WhileAnOldRecordIsReplayedOnlyTheReducedBackupStillWritesTheInterval) {
    // The destructor puts the mode and the environment back however the test ends, so later tests
    // do not run in replay.
    struct Replay {
        Replay() { NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Replay); }
        ~Replay() {
            NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Off);
            NoxOmbAutoSaveManager::SetAutoSaveAndWarmStartEnv(false);
        }
    } replay;
    struct Case {
        bool full;
        int level;
        const char* stored;
    };
    // Only the full backup at level 3 keeps the interval from being written; raising the level to
    // 4 or using the reduced backup lets 45 minutes through as 2700000.
    for (const auto& [full, level, stored] :
         {Case{true, 3, "none"}, Case{true, 4, "2700000"}, Case{false, 3, "2700000"}}) {
        NoxRecord::GetMain()->SetSoftwareRecordLevel(NoxRecord::kViewerLevelName, level);
        NoxOmbAutoSaveManager::SetAutoSaveAndWarmStartEnv(full);
        ShowPage();
        Execute(".set SaveSpin 45");
        EXPECT_EQ(Stored("WarmStart", "TimeRollSetting"), stored) << (full ? "full" : "reduced") << ", level " << level;
        // Cancel takes the interval back, so each case starts with nothing stored.
        Execute(".press NoxUserSettingsDialog/Cancel");
    }
}

class FullBackupPageTest : public GeneralPageTest {
protected:
    // The stored AutoSave value 2 makes the page open on the incremental backup. The environment
    // is switched here, before a test shows the page.
    FullBackupPageTest() : GeneralPageTest("WarmStart", "\"AutoSave\" int = 2\n") {
        NoxOmbAutoSaveManager::SetAutoSaveAndWarmStartEnv(true);
    }
    ~FullBackupPageTest() override { NoxOmbAutoSaveManager::SetAutoSaveAndWarmStartEnv(false); }
};

TEST_F(FullBackupPageTest, TheIncrementalBackupOffersItsWarningModesAndAChangeOfKindIsTold) {
    ShowPage();
    EXPECT_EQ(Value("IncrSaveRadio"), "on");
    EXPECT_EQ(Value("EasyShowActiv"), "on") << "the delivered warning mode";
    // The interval and the warning modes exclude each other: the incremental backup enables only
    // the modes, and choosing SaveCheck below swaps the two.
    EXPECT_FALSE(Find("SaveSpin").IsSensitive());
    EXPECT_TRUE(Find("ActWibWarnFrame").IsSensitive());

    Execute(".set ModalShowActiv on");
    EXPECT_EQ(Stored("WarmStart", "ActivWIBWarnMode"), "2");
    EXPECT_THAT(Execute(".set SaveCheck on"), HasSubstr("from the next session on"));
    EXPECT_EQ(Stored("WarmStart", "AutoSave"), "1");
    EXPECT_FALSE(Find("ActWibWarnFrame").IsSensitive());
    EXPECT_TRUE(Find("SaveSpin").IsSensitive());
    Execute(".set SaveSpin 30");
    EXPECT_EQ(Stored("WarmStart", "TimeRollSetting"), "none") << "the delivered interval is not written again";
    Execute(".set SaveSpin 45");
    EXPECT_EQ(Stored("WarmStart", "TimeRollSetting"), "2700000");
}

} // namespace
