/*
 * Tests the panel that sets a window's background colour and the options frame that edits the tree
 * and background settings. Both open the same colour chooser, one at a time. Values are typed into
 * widgets by name, and the results are read back from the viewers and from the stored settings.
 */
#include "FrameTest.h"
#include "NoxColorChooserPanel.h"
#include "NoxDlgButtons.h"
#include "NoxDlgDocument.h"
#include "NoxFrmBackgroundColorCmd.h"
#include "NoxFrmLayout.h"
#include "NoxFrmNavigOptions.h"
#include "NoxGraphViewer.h"
#include "NoxInteraction.h"
#include "NoxViewer.h"

namespace {

constexpr const char* kModel = R"(Part "Root")";

using BackgroundColorTest = FrameTest;

TEST_F(BackgroundColorTest, OnePanelColoursWhicheverWindowIsCurrent) {
    Open(kModel);
    // Held by reference because GetViewer answers for the second window once that is open.
    const NoxViewer& first = GetViewer();
    Start("BKGColor");
    SetWidget("ColorChooser/Green", "128");
    SetWidget("ColorChooser/Blue", "0");
    // The panel is already open, and starting again keeps the 128 and 0 typed so far, which Apply
    // then uses.
    Start("BKGColor");
    PressWidget("ColorChooser/Apply");

    // The new window becomes current while the panel stays open, so OK colours this one and leaves
    // the first as Apply left it.
    Open(kModel);
    SetWidget("ColorChooser/Green", "0");
    PressWidget("ColorChooser/OK");

    EXPECT_EQ(first.GetBackgroundColor(), (NoxBackgroundColor{1, 128 / 255.0F, 0}));
    EXPECT_EQ(GetViewer().GetBackgroundColor(), (NoxBackgroundColor{1, 0, 0}));
    EXPECT_EQ(ListDialogs(), "");
}

TEST_F(BackgroundColorTest, HoweverThePanelEndsAnotherCanOpen) {
    Open(kModel);
    const NoxBackgroundColor before = GetViewer().GetBackgroundColor();
    const std::function<void()> endings[] = {
        [&] { PressWidget("ColorChooser/Cancel"); },
        [&] { PressWidget("ColorChooser/WindowClose"); },
        [&] {
            const NoxInteraction interaction;
            // Destroys the panel's father, so the panel goes without any of its buttons being
            // pressed.
            GetWidget("ColorChooser").GetFather()->RequestDelayedDestruction();
        },
        [&] {
            // None of the endings before this one may have changed the colour. Ending the session
            // comes last, since the loop needs a session to start the command.
            EXPECT_EQ(GetViewer().GetBackgroundColor(), before);
            GetSession().End();
        },
    };
    for (const auto& end : endings) {
        Start("BKGColor");
        ASSERT_TRUE(NoxFrmBackgroundColorCmd::CurrentColorChooser);
        end();
        EXPECT_FALSE(NoxFrmBackgroundColorCmd::CurrentColorChooser);
        EXPECT_FALSE(NoxDialog::FindWidget("ColorChooser"));
    }
}

class TreeOptionsFrameTest : public FrameTest {
protected:
    NoxFrmNavigOptions& MakeFrame() { return *new NoxFrmNavigOptions(NoxFrmLayout::applicationWindow, "Options"); }
    bool IsChecked(std::string_view name) const { return NoxCast<NoxDlgSwitch>(&GetWidget(name))->IsChecked(); }
};

TEST_F(TreeOptionsFrameTest, ItShowsAndStoresTheSettings) {
    Open(kModel);
    // Written before the frame is made, because the frame shows the settings as it finds them
    // then.
    Execute(".setting FrameGeneral BkgColorGVal_Graph \"float = 0.5\"");
    NoxFrmNavigOptions& options = MakeFrame();
    EXPECT_TRUE(IsChecked("StructHorzTree"));
    EXPECT_EQ(NoxCast<NoxViewer>(&GetWidget("ColorViewer"))->GetBackgroundColor().green, 0.5F);

    PressWidget("StructureVertical");
    PressWidget("OverviewOpt/Overview");
    options.Apply();
    EXPECT_EQ(Execute(".setting Tree StructState"), "4\n");
    EXPECT_EQ(Execute(".setting FrameGeneral OverviewVisibility"), "1\n");
    EXPECT_EQ(Execute(".setting FrameGeneral BkgColorRVal_Graph"), "0.2\n");
    EXPECT_EQ(GetTree().GetLayout(), NoxGraphLayout::VerticalCentered);

    // The colour chosen shows in the frame, and is what it stores; one panel is open at a time.
    PressWidget("BackgroundColor");
    // The second press must not open another panel: a single OK leaves none behind.
    PressWidget("BackgroundColor");
    SetWidget("ColorChooser/Red", "0");
    SetWidget("ColorChooser/Green", "255");
    SetWidget("ColorChooser/Blue", "0");
    PressWidget("ColorChooser/OK");
    EXPECT_FALSE(NoxDialog::FindWidget("ColorChooser"));
    EXPECT_EQ(NoxCast<NoxViewer>(&GetWidget("ColorViewer"))->GetBackgroundColor(), (NoxBackgroundColor{0, 1, 0}));
    // OK colours the window at once; the setting is written by SaveSettings below.
    EXPECT_EQ(GetViewer().GetBackgroundColor(), (NoxBackgroundColor{0, 1, 0}));
    options.SaveSettings();
    EXPECT_EQ(Execute(".setting FrameGeneral BkgColorGVal_Graph"), "1\n");
}

TEST_F(TreeOptionsFrameTest, SavingKeepsTheStructureThatHasNoRadio) {
    // A value that none of the radios stands for. Saving must keep it and not replace it with that
    // of a radio.
    Execute(".setting Tree StructState 2");
    MakeFrame().SaveSettings();
    EXPECT_FALSE(IsChecked("StructHorzTree"));
    EXPECT_EQ(Execute(".setting Tree StructState"), "2\n");
}

} // namespace
