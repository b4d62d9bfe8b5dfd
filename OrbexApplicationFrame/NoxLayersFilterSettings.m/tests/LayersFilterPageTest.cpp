/*
 * Drives the layer filter page with textual commands, as a user would with the mouse, and compares
 * what the page shows with what the settings hold. AppliedMode asks the controller for the mode in
 * force, while Stored looks the value up by repository and name. The locked fixture opens the same
 * page on settings where the administrator has fixed mode 1.
 */
#include "NoxIApfFilterSettingAtt.h"
#include "OptionsPageTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LayersFilterPageTest : public OptionsPageTest {
protected:
    explicit LayersFilterPageTest(std::string_view lines = {}) : OptionsPageTest("LayersFilter", lines) {}

    void ShowPage() { OptionsPageTest::ShowPage("General/Display", "Layer Filter"); }

    static std::string Stored() { return OptionsPageTest::Stored("LayersFilter", "ApplyFilterMode"); }

    static int AppliedMode() {
        void* result = nullptr;
        GetNoxApfFilterSettingCtrl(IID_NoxIApfFilterSettingAtt, &result);
        const auto settings = NoxAdopt(static_cast<NoxIApfFilterSettingAtt*>(result));
        // Neither mode, so an output left unfilled cannot pass for a valid answer.
        int mode = -1;
        settings->GetApplyFilterMode(&mode);
        return mode;
    }
};

TEST_F(LayersFilterPageTest, TheDocumentModeHoldsAtOnceAndCancelBringsTheGlobalModeBack) {
    ShowPage();
    EXPECT_EQ(Value("GlobalMode"), "on");
    EXPECT_TRUE(Find("DocumentMode").IsSensitive());
    Execute(".set DocumentMode on");
    // The choice is in force before OK is pressed, so Cancel has something to take back.
    EXPECT_EQ(AppliedMode(), 1);
    Execute(".press NoxUserSettingsDialog/Cancel");
    EXPECT_EQ(AppliedMode(), 0);

    ShowPage();
    Execute(".set DocumentMode on");
    Execute(".press NoxUserSettingsDialog/OK");
    EXPECT_EQ(Stored(), "1");
    ShowPage();
    EXPECT_EQ(Value("DocumentMode"), "on");
    Execute(".press NoxUserSettingsDialog/Cancel");
    // Cancel now returns to 1, not 0, because the OK before it made the document mode the state to
    // return to.
    EXPECT_EQ(AppliedMode(), 1);
}

TEST_F(LayersFilterPageTest, AStoredModeThatIsNeitherIsShownAsTheGlobalOneAndWrittenBack) {
    NoxSettingRepository::GetRepository("LayersFilter")->WriteSetting("ApplyFilterMode", 2);
    ShowPage();
    EXPECT_EQ(Value("GlobalMode"), "on");
    // Showing the page was enough to replace the stored 2; no button was pressed.
    EXPECT_EQ(Stored(), "0");
    // The unknown mode is also reported as a failed check, which is taken here as expected.
    EXPECT_THAT(TakeFailedChecks(), ElementsAre("ExpressionCheck:NULL"));
}

TEST_F(LayersFilterPageTest, ItsResetReturnsToTheAdministratorsModeAndADumpChangesNothing) {
    ShowPage();
    Execute(".set DocumentMode on");
    Execute(".press NoxUserSettingsDialog/OK");
    ShowPage();
    Execute(".press DumpButton");
    Execute(".set DirEditor \"" + GetScratchPath("") + "\"");
    Execute(".set Radio0 on");
    Execute(".press DumpBox/OK");
    // The dump leaves no script file for this page, and neither the stored mode nor the buttons
    // change.
    EXPECT_FALSE(NoxFileAccess(GetScratchPath("General-Display-Layer_Filter.noxvbs")));
    EXPECT_EQ(Stored(), "1");
    EXPECT_EQ(Value("DocumentMode"), "on");

    Execute(".press Reset");
    Execute(".set Radio0 on");
    Execute(".press ResetBox/OK");
    EXPECT_EQ(Value("GlobalMode"), "on");
    // The administrator has set nothing in this fixture, so the reset falls back to the global
    // mode.
    EXPECT_EQ(AppliedMode(), 0);
}

class LockedLayersFilterPageTest : public LayersFilterPageTest {
protected:
    // Stands in for the administrator's file: the first line gives the mode, the second locks it.
    LockedLayersFilterPageTest() : LayersFilterPageTest("\"ApplyFilterMode\" int = 1\nlock \"ApplyFilterMode\"\n") {}
};

TEST_F(LockedLayersFilterPageTest, TheAdministratorsLockGovernsBothModes) {
    ShowPage();
    EXPECT_EQ(Value("DocumentMode"), "on");
    EXPECT_EQ(Value("DisplayLock"), "on");
    EXPECT_FALSE(Find("GlobalMode").IsSensitive());
    EXPECT_FALSE(Find("DocumentMode").IsSensitive());
    // An unavailable lock would also make both buttons insensitive, but with a failed check. None
    // here means the lock itself did it.
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
}

} // namespace
