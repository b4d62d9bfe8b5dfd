/*
 * Drives the tree appearance page through dialog commands and compares its widgets with the raw
 * text stored in the "Tree" repository. Several tests show the page twice or store values before
 * showing it, since the widgets are filled from the repository at that moment. One also looks at
 * the open tree window, to see that a saved choice reaches it.
 */
#include "NoxApplication.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxNavigBox.h"
#include "NoxNavigViewer.h"
#include "NoxSettingRepository.h"
#include "OptionsPageTest.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class TreeVizPageTest : public OptionsPageTest {
protected:
    explicit TreeVizPageTest(std::string_view lines = {}) : OptionsPageTest("Tree", lines) {}

    void ShowPage() { OptionsPageTest::ShowPage("General/Display", "Tree Appearance"); }

    static NoxSettingRepository& Tree() { return *NoxSettingRepository::GetRepository("Tree"); }

    static std::string Stored(std::string_view key) { return OptionsPageTest::Stored("Tree", key); }

    // Reads the limit from the viewer of the current window, so a window with a tree must be
    // current when it is called.
    static int TextLengthOfTheOpenTree() {
        auto* const window = NoxFrmGetCurrentWindow<NoxFrmNavigGraphicWindow>();
        return window->GetNavigBox()->GetGraphViewer()->getTextMaxLength();
    }
};

TEST_F(TreeVizPageTest, WithNothingStoredTheDefaultsAreShownAndEditable) {
    ShowPage();
    EXPECT_EQ(Value("TypeClassic"), "on");
    EXPECT_EQ(Value("OrientVertical"), "on");
    EXPECT_FALSE(Find("OrientVertical").IsSensitive()) << "a classic tree has no orientation";
    EXPECT_EQ(Value("SizeFixed"), "on");
    EXPECT_EQ(Value("SizeNumber"), "8");
    EXPECT_TRUE(Find("SizeNumber").IsSensitive());
    EXPECT_EQ(Value("ShowActivated"), "on");
    for (const char* widget : {"TypeClassic", "TypeStructure", "SizeDependant", "ShowActivated"}) {
        EXPECT_TRUE(Find(widget).IsSensitive()) << widget;
    }
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());

    // Each choice is stored at once, without waiting for OK. The orientation becomes available
    // with the historical type and is withdrawn again with the structure type, which is stored as
    // 2.
    Execute(".set TypeHistorical on");
    EXPECT_TRUE(Find("OrientHorizontal").IsSensitive());
    Execute(".set TypeStructure on");
    EXPECT_EQ(Stored("StructState"), "2");
    EXPECT_FALSE(Find("OrientHorizontal").IsSensitive());
}

TEST_F(TreeVizPageTest, OkStoresTheChoicesAndTheOpenTreeIsLaidOutAgainAndCancelKeepsThem) {
    ShowPage();
    Execute(".set TypeRelational on");
    Execute(".set OrientHorizontal on");
    Execute(".set SizeDependant on");
    EXPECT_FALSE(Find("SizeNumber").IsSensitive());
    // A fixed size must be chosen again before the number is typed, because the dependent kind
    // makes the number field insensitive.
    Execute(".set SizeFixed on");
    Execute(".set SizeNumber 5");
    Execute(".press NoxUserSettingsDialog/OK");
    EXPECT_EQ(Stored("StructState"), "4");
    EXPECT_EQ(Stored("Orientation"), "H");
    EXPECT_EQ(Stored("LeavesSize"), "5");
    EXPECT_EQ(Stored("LeavesDependant"), "0");
    EXPECT_EQ(TextLengthOfTheOpenTree(), 5);

    ShowPage();
    EXPECT_EQ(Value("TypeRelational"), "on");
    EXPECT_EQ(Value("OrientHorizontal"), "on");
    EXPECT_EQ(Value("SizeNumber"), "5");
    // The cancel comes after a saved OK, so it returns to the saved values, 4 and 5, and not to
    // the delivered ones.
    Execute(".press NoxUserSettingsDialog/Cancel");
    EXPECT_EQ(Stored("StructState"), "4");
    EXPECT_EQ(Stored("LeavesSize"), "5");
}

TEST_F(TreeVizPageTest, ANegativeSizeIsTakenPositiveAndARefusedOneShowsTheStoredSizeAgain) {
    ShowPage();
    Execute(".set SizeNumber -7");
    EXPECT_EQ(Value("SizeNumber"), "7");
    EXPECT_EQ(Stored("LeavesSize"), "7");
    // The size 0 is refused, and the page is refilled from the repository, which still holds the 7
    // taken from -7. The kind stays 0, that is, fixed.
    Execute(".set SizeNumber 0");
    EXPECT_EQ(Value("SizeNumber"), "7");
    EXPECT_EQ(Stored("LeavesSize"), "7");
    EXPECT_EQ(Stored("LeavesDependant"), "0");
}

TEST_F(TreeVizPageTest, ADependantSizeKeptWithNoSizeStoredCanBeMadeFixedAgain) {
    ShowPage();
    Execute(".set SizeDependant on");
    Execute(".press NoxUserSettingsDialog/OK");
    // Choosing the dependent kind stores no size. The 8 shown on the next visit is thus only the
    // default, and that failed read must not disable the fixed button, or the user could not go
    // back.
    ASSERT_EQ(Stored("LeavesSize"), "none");

    ShowPage();
    EXPECT_EQ(Value("SizeDependant"), "on");
    EXPECT_EQ(Value("SizeNumber"), "8");
    EXPECT_TRUE(Find("SizeFixed").IsSensitive());
    Execute(".set SizeFixed on");
    EXPECT_TRUE(Find("SizeNumber").IsSensitive());
    EXPECT_EQ(Stored("LeavesDependant"), "0");
}

TEST_F(TreeVizPageTest, TheShowModeWarnsAndAStoredValueThatCannotBeReadLeavesItsWidgetsInsensitive) {
    // The type 9 lies beyond the last one, 4, and the size is a text where a number is expected.
    // Both are present but unreadable, unlike a missing value, which leaves its widgets sensitive.
    Tree().WriteSetting("StructState", 9);
    Tree().WriteSetting("LeavesSize", "big");
    ShowPage();
    EXPECT_FALSE(Find("TypeClassic").IsSensitive());
    EXPECT_FALSE(Find("OrientVertical").IsSensitive());
    EXPECT_FALSE(Find("SizeFixed").IsSensitive());
    EXPECT_FALSE(Find("SizeNumber").IsSensitive()) << "though a fixed size is delivered";
    EXPECT_THAT(Execute(".set ShowActivated off"), HasSubstr("trees shown from now on"));
    EXPECT_EQ(Stored("ShowNoShow"), "0");
}

TEST_F(TreeVizPageTest, FromUserInterfaceClassThreeTheStructureTypeAndTheVerticalOrientationAreNotOffered) {
    // The class is set before the page is shown, since it decides what the page offers.
    NoxInteractiveApplication::MainInteractiveApplication()->SetUIClass(3);
    Tree().WriteSetting("StructState", 3);
    Tree().WriteSetting("Orientation", "V");
    ShowPage();
    EXPECT_EQ(Value("TypeHistorical"), "on");
    EXPECT_EQ(Value("OrientHorizontal"), "on");
    // Showing the page is enough to replace the stored "V" by "H"; no command is given.
    EXPECT_EQ(Stored("Orientation"), "H");
    EXPECT_FALSE(Find("TypeStructure").IsSensitive());
    EXPECT_FALSE(Find("OrientHorizontal").IsSensitive());
}

TEST_F(TreeVizPageTest, ItsResetLeavesTheManipulationSettings) {
    Tree().WriteSetting("StructState", 4);
    Tree().WriteSetting("AutoExpand", 1);
    ShowPage();
    Execute(".press Reset");
    Execute(".press ResetBox/OK");
    // The relational type, stored as 4, falls back to the classic one, while the expansion flag of
    // the other page keeps its 1.
    EXPECT_EQ(Value("TypeClassic"), "on");
    EXPECT_EQ(Stored("AutoExpand"), "1");
}

} // namespace
