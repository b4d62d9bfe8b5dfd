/*
 * Drives the Search page of the options dialog by commands and compares its widgets with the
 * settings repository, the label of the power input and two exported limits. A change in a widget
 * is written at once; OK keeps it and Cancel returns to the state last kept. The fixture can be
 * given repository lines to start from, which is how the last test gets a locked setting.
 */
#include "NoxApplicationFrame.h"
#include "NoxDlgCombo.h"
#include "NoxDlgRangedValue.h"
#include "NoxDlgStatusBar.h"
#include "NoxIApfSearchSettingAtt.h"
#include "NoxSettingRepository.h"
#include "OptionsPageTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SearchPageTest : public OptionsPageTest {
protected:
    // The lines are the stored settings that the test starts with; by default there are none.
    explicit SearchPageTest(std::string_view lines = {}) : OptionsPageTest("Search", lines) {}

    void ShowPage() { OptionsPageTest::ShowPage("General", "Search"); }

    static std::string Label() {
        return NoxApplicationFrame::GetFrame()->GetPermanentDialogArea()->GetPowerInputLabel().Str();
    }

    static NoxSettingRepository& Search() { return *NoxSettingRepository::GetRepository("Search"); }
};

TEST_F(SearchPageTest, WithNothingStoredItShowsTheDeliveredDefaultsAndReportsNothing) {
    ShowPage();
    EXPECT_EQ(Value("DPIPrefixCmb"), "none");
    EXPECT_EQ(Value("DPISCScopeCmb"), "in as In the element");
    EXPECT_EQ(Value("DPISCPriorityChkBtn"), "off");
    EXPECT_EQ(Value("DeepSearchChkBtn"), "off");
    EXPECT_EQ(Value("MaxDisplaySlider"), "100");
    EXPECT_EQ(Value("MaxPSOSlider"), "1000");
    EXPECT_TRUE(Find("MaxPSOSlider").IsSensitive());
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
    EXPECT_EQ(__ApfSearchMaxLinesToDisplay, 0u) << "only a commit or a cancel of the page sets the limits";

    // The combo stores the position of its entry counted from 0: all, in, from, sel gives 3.
    Execute(".set DPISCScopeCmb \"sel as From current selection\"");
    EXPECT_EQ(Search().ReadSettingOr("ContextScope", 0), 3);
}

TEST_F(SearchPageTest, AChosenPrefixLabelsThePowerInputAtOnceAndOkOrCancelLeavesTheOneKept) {
    ShowPage();
    Execute(".set DPIPrefixCmb \"n: as name:\"");
    EXPECT_EQ(Label(), "n:");
    Execute(".press NoxUserSettingsDialog/OK");
    // The short word is stored, not the whole entry of the combo.
    EXPECT_EQ(Search().ReadSettingOr("Prefix", NoxUnicodeString()).Str(), "n");

    ShowPage();
    Execute(".set DPIPrefixCmb \"t: as type:\"");
    EXPECT_EQ(Label(), "t:");
    Execute(".press NoxUserSettingsDialog/Cancel");
    // Cancel goes back to n, the prefix kept by the OK above, and not to the default.
    EXPECT_EQ(Label(), "n:");
    EXPECT_EQ(Search().ReadSettingOr("Prefix", NoxUnicodeString()).Str(), "n");
}

TEST_F(SearchPageTest, ASliderWritesTheLimitAndItsExportedCopyAndCancelRestoresBoth) {
    ShowPage();
    Execute(".set MaxDisplaySlider 2500");
    EXPECT_EQ(__ApfSearchMaxLinesToDisplay, 2500u);
    EXPECT_EQ(Search().ReadSettingOr("MaxDisplay", 0u), 2500u);
    // With nothing stored before, Cancel has to remove the 2500 again, while the exported copies
    // take the defaults 100 and 1000. The fallback 0 shows that the repository is empty.
    Execute(".press NoxUserSettingsDialog/Cancel");
    EXPECT_EQ(__ApfSearchMaxLinesToDisplay, 100u);
    EXPECT_EQ(__ApfSearchMaxLinesToPutIntoPSO, 1000u);
    EXPECT_EQ(Search().ReadSettingOr("MaxDisplay", 0u), 0u) << "nothing is stored again";

    // The exported copies are globals and would outlive the session if its end did not clear them.
    ASSERT_TRUE(GetSession().End());
    EXPECT_EQ(__ApfSearchMaxLinesToDisplay, 0u) << "the next session has no copies until its page writes them";
    EXPECT_EQ(__ApfSearchMaxLinesToPutIntoPSO, 0u);
}

TEST_F(SearchPageTest, ThePageIsBuiltAgainAfterABranchChangeAndShowsWhatAScriptWrote) {
    ShowPage();
    // Leaving the branch takes the page down, so the 4000 written meanwhile can appear only if the
    // page reads the setting when it is built again.
    Execute(".node click SettingsTreegraph:Options/General/Display");
    Search().WriteSetting("MaxPSO", 4000u);
    Execute(".node click SettingsTreegraph:Options/General");
    Execute(".set container Search");
    EXPECT_EQ(Value("MaxPSOSlider"), "4000");
    Search().WriteSetting("MaxPSO", 7000u);
    // Changing to another tab and back makes the page read its settings anew.
    Execute(".set container Shapes");
    Execute(".set container Search");
    EXPECT_EQ(Value("MaxPSOSlider"), "5000") << "the slider stops at its end";
    Execute(".press NoxUserSettingsDialog/OK");
    EXPECT_EQ(Search().ReadSettingOr("MaxPSO", 0u), 7000u) << "untouched, the stored limit is kept";
}

TEST_F(SearchPageTest, AStoredValueThatCannotBeReadIsReportedAndLeavesTheWidget) {
    // A text stands where the page expects another type. That costs one failed check, and the page
    // goes on with its other settings.
    Search().WriteSetting("DeepSearch", "yes");
    ShowPage();
    EXPECT_THAT(TakeFailedChecks(), ElementsAre("ExpressionCheck:FALSE"));
    EXPECT_EQ(Value("MaxDisplaySlider"), "100") << "the later settings are still shown";
}

class LockedSearchPageTest : public SearchPageTest {
protected:
    // Stores the prefix c and locks it; the other settings stay free.
    LockedSearchPageTest() : SearchPageTest("\"Prefix\" text = \"c\"\nlock \"Prefix\"\n") {}
};

TEST_F(LockedSearchPageTest, ALockedSettingShowsTheAdministratorsValueAndCannotBeChanged) {
    ShowPage();
    // The stored c is shown as the full entry of the combo.
    EXPECT_EQ(Value("DPIPrefixCmb"), "c: as command:");
    EXPECT_FALSE(Find("DPIPrefixCmb").IsSensitive());
    EXPECT_EQ(Value("DPIPrefixLock"), "on");
    EXPECT_ANY_THROW(Execute(".set DPIPrefixCmb \"n: as name:\""));
    EXPECT_TRUE(Find("DPISCScopeCmb").IsSensitive());
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
}

} // namespace
