/*
 * Drives the tree manipulation page through dialog commands and checks both what its widgets show
 * and what the "Tree" repository then holds. ShowPage comes before any command on a widget, and
 * values put in the repository before it stand for settings kept earlier. A derived fixture passes
 * administrator lines to the base fixture to test a locked setting.
 */
#include "NoxSettingRepository.h"
#include "OptionsPageTest.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class TreeManipPageTest : public OptionsPageTest {
protected:
    explicit TreeManipPageTest(std::string_view lines = {}) : OptionsPageTest("Tree", lines) {}

    void ShowPage() { OptionsPageTest::ShowPage("General/Display", "Tree Manipulation"); }

    static NoxSettingRepository& Tree() { return *NoxSettingRepository::GetRepository("Tree"); }
};

TEST_F(TreeManipPageTest, WithNothingStoredTheDeliveredDefaultsAreShownAndEditable) {
    ShowPage();
    const struct {
        const char* button;
        const char* value;
    } defaults[] = {{"AutoScrollActivated", "on"},
                    {"DisplayGeometryActivated", "off"},
                    {"AutoExpandCheckButton", "off"},
                    {"ArcSelectionActivated", "on"}};
    for (const auto& [button, value] : defaults) {
        EXPECT_EQ(Value(button), value) << button;
        EXPECT_TRUE(Find(button).IsSensitive()) << button;
    }
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());

    Execute(".set DisplayGeometryActivated on");
    // The fallback differs from the expected value, so a missing setting cannot pass for a stored
    // one. After the cancel, -1 serves the same end, since a flag is stored as 0 or 1.
    EXPECT_EQ(Tree().ReadSettingOr("DisplayGeometry", 0), 1);
    Execute(".press NoxUserSettingsDialog/Cancel");
    EXPECT_EQ(Tree().ReadSettingOr("DisplayGeometry", -1), -1) << "nothing is stored again";
}

TEST_F(TreeManipPageTest, AutomaticExpansionWarnsOnEachChangeAndTheBoxGoesWithItsOk) {
    ShowPage();
    EXPECT_THAT(Execute(".set AutoExpandCheckButton on"), HasSubstr("trees shown from now on"));
    EXPECT_EQ(Tree().ReadSettingOr("AutoExpand", 0), 1);
    Execute(".press Notify/OK");
    EXPECT_FALSE(NoxDialog::FindWidget("Notify"));
    // This second warning is left unanswered, and the dialog's OK still keeps the 0.
    EXPECT_THAT(Execute(".set AutoExpandCheckButton off"), HasSubstr("trees shown from now on"));
    Execute(".press NoxUserSettingsDialog/OK");
    EXPECT_EQ(Tree().ReadSettingOr("AutoExpand", 1), 0);
}

TEST_F(TreeManipPageTest, AStoredValueThatCannotBeReadMakesItsButtonInsensitive) {
    // A text stands where a number is expected, so the read fails although the setting is present.
    // Only the button of that setting suffers.
    Tree().WriteSetting("ArcSelection", "many");
    ShowPage();
    EXPECT_FALSE(Find("ArcSelectionActivated").IsSensitive());
    EXPECT_TRUE(Find("AutoExpandCheckButton").IsSensitive());
}

TEST_F(TreeManipPageTest, ItsResetLeavesTheDisplaySettings) {
    Tree().WriteSetting("StructState", 4);
    Tree().WriteSetting("AutoExpand", 1);
    ShowPage();
    Execute(".press Reset");
    Execute(".press ResetBox/OK");
    // The stored 1 gives way to the delivered "off", while the structure type 4, which shares the
    // repository, survives.
    EXPECT_EQ(Value("AutoExpandCheckButton"), "off") << "the page shows the reset value at once";
    EXPECT_EQ(Tree().ReadSettingOr("StructState", 0), 4);
}

class LockedTreeManipPageTest : public TreeManipPageTest {
protected:
    // The locked value 0 is the opposite of the delivered one, so a page that ignored the
    // administrator would show "on".
    LockedTreeManipPageTest() : TreeManipPageTest("\"AutoScroll\" int = 0\nlock \"AutoScroll\"\n") {}
};

TEST_F(LockedTreeManipPageTest, TheAdministratorsLockShowsItsValueAndRefusesTheUser) {
    ShowPage();
    EXPECT_EQ(Value("AutoScrollActivated"), "off");
    EXPECT_FALSE(Find("AutoScrollActivated").IsSensitive());
    EXPECT_EQ(Value("AutoScrollLock"), "on");
    // The argument -1 is the automation form of true, and the code in the answer is E_FAIL: the
    // lock also holds for a script that goes round the page.
    EXPECT_THAT(Execute(".call Tree put_AutoScrollActivation -1"), HasSubstr("0x80004005"));
    EXPECT_TRUE(Find("DisplayGeometryActivated").IsSensitive());
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
}

} // namespace
