/*
 * Follows the manual split from its layout trees to the viewer. A layout is a tree whose leaves
 * are the cells; a click selects a leaf, the handles and buttons change its view, and applying
 * gives the leaves their viewpoints in tree order. The first tests work on a configuration of
 * their own. The later ones use the wizard's, which lives on between dialogs and is also what the
 * View menu applies. Settings keys end in the number of the cell, counted from 1.
 */
#include "MultiViewFixture.h"
#include "Nox2DReps.h"
#include "Nox3DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxFrmLayout.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxMultiViewManualConfig.h"
#include "NoxMultiViewWizard.h"
#include "NoxSettingRepository.h"
#include "NoxViewConfig.h"
#include "NoxViewer.h"

#include <cmath>

using testing::ElementsAre;

namespace {

constexpr int kPreview = NoxMultiViewWizard::kPreviewSize;

class ManualConfigTest : public MultiViewFixture {
protected:
    // Asked anew each time, because applying again frees the cells of the former split and
    // pointers to them must not be kept.
    std::vector<NoxDefinedViewpoint*> GetCells() {
        return NoxQuery<NoxI3DMultiViewpointViewer>(&GetViewer())->GetViewpointCells();
    }
};

TEST_F(ManualConfigTest, TheLayoutsCutThePreviewAndStartWithTheirViews) {
    const NoxMultiViewManualConfig config(kPreview, kPreview);
    const NoxMultiViewCell& threeAndOne = config.GetLayoutTree(1);
    const NoxMultiViewCell& column = threeAndOne.children[0];
    // The preview's grid runs from 31.25 to 218.75, a width of 187.5. The column takes 30 % of it:
    // 31.25 + 56.25 = 87.5. Its three cells are 62.5 high, which puts their borders at 93.75 and
    // 156.25. Outline point 0 is the lower left corner and point 2 the upper right one.
    EXPECT_EQ(column.outline[2].x, 87.5F);
    EXPECT_EQ(column.children[0].outline[2].y, 93.75F);
    EXPECT_EQ(column.children[1].outline[2].y, 156.25F);
    EXPECT_EQ(threeAndOne.children[1].outline[2], (NoxMathPoint2Df{218.75F, 218.75F}));
    EXPECT_EQ(config.GetLayoutTree(2).children[0].children[1].outline[0].x, 93.75F);
    // The cell is 93.75 wide, and its inner box is set in by 9.375, a tenth of that: 31.25 + 9.375
    // = 40.625.
    EXPECT_EQ(config.GetLayoutTree(0).children[0].innerBox[0], (NoxMathPoint2Df{40.625F, 40.625F}));

    EXPECT_EQ(config.GetSelectedCell(), &config.GetLayoutTree(0).children[0]);
    EXPECT_EQ(config.GetLayoutTree(0).children[0].isometric, 1);
    // An isometric cell carries a standard view as well; the `isometric` flag tells which of the
    // two applies.
    EXPECT_EQ(config.GetLayoutTree(0).children[0].view.identity, NoxStandardViewSet::Rear);
    EXPECT_EQ(column.children[2].view.identity, NoxStandardViewSet::Top);
    EXPECT_THAT(column.children[0].isoUp, IsVector(-1 / std::sqrt(6.0), -1 / std::sqrt(6.0), 2 / std::sqrt(6.0)));
}

TEST_F(ManualConfigTest, ClicksSelectTheFirstCellThatHoldsThePointAndMissKeepTheSelection) {
    NoxMultiViewManualConfig config(kPreview, kPreview);
    config.SetLayout(1);
    EXPECT_EQ(config.GetSelectedCell(), &config.GetLayoutTree(1).children[0].children[1]);
    // On the border of the two lower small cells, the lower one comes first.
    config.SelectAt(50, 93, nullptr);
    EXPECT_EQ(config.GetSelectedCell(), &config.GetLayoutTree(1).children[0].children[0]);
    // The point (10, 10) lies outside the grid, which starts at 31.25, so the selection stays
    // where it was.
    config.SelectAt(10, 10, nullptr);
    EXPECT_EQ(config.GetSelectedCell(), &config.GetLayoutTree(1).children[0].children[0]);
    const NoxOwnedRep<Nox2DBagRep> bag(new Nox2DBagRep);
    // With a bag, SelectAt also draws one rep into it; with null, as above, it only selects.
    config.SelectAt(150, 125, bag.get());
    EXPECT_EQ(config.GetSelectedCell(), &config.GetLayoutTree(1).children[1]);
    EXPECT_EQ(bag->GetChildCount(), 1);
    // Each layout keeps its own selection.
    config.SetLayout(0);
    EXPECT_EQ(config.GetSelectedCell(), &config.GetLayoutTree(0).children[0]);
}

TEST_F(ManualConfigTest, TheHandlesTurnAStandardViewByQuarterTurnsAndAnIsometricOneAlongItsNeighbours) {
    NoxMultiViewManualConfig config(kPreview, kPreview);
    config.SelectAt(150, 50, nullptr); // Front, lower right.
    // The reference points into the layout tree, so it shows the later edits without being fetched
    // again.
    NoxMultiViewCell& cell = *config.GetSelectedCell();
    ASSERT_EQ(cell.view.identity, NoxStandardViewSet::Front);
    // After a turn the cell takes the identity of the standard view that it now shows. Front is
    // set again before the next handles, so that each result is one step from Front: 1 leads to
    // Left, 3 to Bottom and 4 to Top.
    config.ApplyHandle(1);
    EXPECT_THAT(cell.view.sight, IsVector(0, 1, 0));
    EXPECT_EQ(cell.view.identity, NoxStandardViewSet::Left);
    config.SetSelectedView(NoxStandardViewSet::Front);
    config.ApplyHandle(3);
    EXPECT_EQ(cell.view.identity, NoxStandardViewSet::Bottom);
    config.SetSelectedView(NoxStandardViewSet::Front);
    config.ApplyHandle(4);
    EXPECT_EQ(cell.view.identity, NoxStandardViewSet::Top);

    // Codes 5 and 6 turn the picture and leave the identity alone. Code 6 takes 90 from 0 and
    // wraps to 270; five turns of code 5 then give 270 + 450 = 720, which wraps to 0.
    config.ApplyHandle(6);
    EXPECT_EQ(cell.orientation, 270);
    for (int turn = 0; turn < 5; ++turn) {
        config.ApplyHandle(5);
    }
    EXPECT_EQ(cell.orientation, 0);

    config.SetSelectedView(NoxMultiViewManualConfig::kIsometricView);
    EXPECT_EQ(cell.orientation, 0);
    // Switching to the isometric view does not touch the standard view beneath, which is still the
    // Top that code 4 reached.
    EXPECT_EQ(cell.view.identity, NoxStandardViewSet::Top);
    const int start = cell.isoDirection;
    // For an isometric cell the handles choose another direction instead of turning a frame. Codes
    // 3 and 4 are opposites, so the pair must end where it began.
    config.ApplyHandle(3);
    const int flipped = cell.isoDirection;
    EXPECT_NE(flipped, start);
    config.ApplyHandle(4);
    EXPECT_EQ(cell.isoDirection, start);
}

TEST_F(ManualConfigTest, AMarkerTurnsWithItsViewAndSwapsItsLetters) {
    NoxMultiViewManualConfig config(kPreview, kPreview);
    config.SetLayout(4);
    config.SelectAt(150, 125, nullptr);
    NoxMultiViewCell& cell = *config.GetSelectedCell();
    // Corners count from the lower left: 1 is the lower right and 2 the upper right. An
    // orientation of 270 is three quarter turns, so the marker moves from corner 2 to 2 + 3 = 5,
    // which wraps to corner 1.
    cell.view.anchorCorner = 2;
    cell.orientation = 270;
    // Without a sample model no pictures are drawn, so the bag holds nothing but the marker: a
    // line for both legs and two letters.
    setenv("NoxGraphicPath", GetScratchPath("").c_str(), 1);
    const NoxOwnedRep<Nox2DBagRep> bag(new Nox2DBagRep);
    config.DrawViews(bag.get());
    unsetenv("NoxGraphicPath");
    // The isometric cell has no marker; this one sits in the lower right corner of its inner box.
    const std::vector<NoxRep*> reps = bag->GetChildren();
    ASSERT_EQ(reps.size(), 3U);
    const std::vector<NoxMathPoint2Df> legs = NoxCast<Nox2DLineRep>(reps[0])->GetPoints();
    // The middle point of the line is where the two legs meet, and so marks the marker's corner.
    EXPECT_EQ(legs[1], cell.innerBox[1]);
    EXPECT_EQ(NoxCast<Nox2DAnnotationTextRep>(reps[1])->GetTextRun().text,
              NoxStandardViewSet::AxisLetter(cell.view.upAxis));
}

TEST_F(ManualConfigTest, SettingsKeepWhatTheLayoutDoesNotHaveAndMendWhatCannotBe) {
    NoxSettingRepository& settings = Settings();
    settings.WriteSetting("MVLayout", 3);
    settings.WriteSetting("MVIsISO1", 1);
    settings.WriteSetting("ISO1UpX", 0.0);
    settings.WriteSetting("ISO1UpY", 0.0);
    // The up vector is stored with length 2 and must be read as a unit vector, (0, 0, 1).
    settings.WriteSetting("ISO1UpZ", 2.0);
    settings.WriteSetting("ISO1Sight", 3);
    settings.WriteSetting("MVIsISO2", 0);
    // The suffix 2 means the second cell, children[1]. A sight of 5 is read as (0, 0, -1).
    settings.WriteSetting("MVSight2", 5);
    settings.WriteSetting("MVRight2", 0);
    settings.WriteSetting("MVUp2", 2);
    settings.WriteSetting("MVOrient2", 90);
    // Layout 3 has no third cell. The value must nevertheless survive reading and writing, so that
    // a layout with more cells finds it again.
    settings.WriteSetting("MVSight3", 4);
    NoxMultiViewManualConfig config(kPreview, kPreview);
    config.ReadSettings();
    EXPECT_EQ(config.GetLayout(), 3);
    const NoxMultiViewCell& first = config.GetLayoutTree(3).children[0];
    EXPECT_THAT(first.isoUp, IsVector(0, 0, 1));
    EXPECT_EQ(first.isoDirection, NoxStandardViewSet::kDefaultIsoDirection);
    const NoxMultiViewCell& second = config.GetLayoutTree(3).children[1];
    EXPECT_THAT(second.view.sight, IsVector(0, 0, -1));
    EXPECT_EQ(second.view.anchorCorner, 0);
    EXPECT_EQ(second.orientation, 90);

    // All three components are now zero and the vector cannot be normalised, so (1, 0, 0) takes
    // its place.
    settings.WriteSetting("ISO1UpZ", 0.0);
    config.ReadSettings();
    EXPECT_THAT(config.GetLayoutTree(3).children[0].isoUp, IsVector(1, 0, 0));
    config.WriteSettings();
    EXPECT_EQ(settings.ReadSettingOr("MVSight3", -1), 4);
    // The first cell is isometric, and no standard sight is written for it.
    EXPECT_FALSE(settings.IsPresent("MVSight1"));

    // There is no layout 9, and reading falls back to the four views.
    settings.WriteSetting("MVLayout", 9);
    config.ReadSettings();
    EXPECT_EQ(config.GetLayout(), NoxMultiViewManualConfig::kFourViews);
}

TEST_F(ManualConfigTest, SynchronisationClearsTheLocksOfEveryLayout) {
    NoxMultiViewManualConfig config(kPreview, kPreview);
    // This lock belongs to layout 0, which is left on the next line. The last check returns to it,
    // to show that synchronising also reaches layouts that are not current.
    config.SetRotationLock(1);
    config.SetLayout(2);
    config.SetTranslationLock(1);
    // Switching synchronisation off leaves the locks as they are; only switching it on clears
    // them.
    config.SetSynchronisation(0);
    EXPECT_EQ(config.GetTranslationLock(), 1);
    config.SetSynchronisation(1);
    EXPECT_EQ(config.GetTranslationLock(), 0);
    config.SetLayout(0);
    EXPECT_EQ(config.GetRotationLock(), 0);
}

TEST_F(ManualConfigTest, ApplyGivesEachCellItsViewAndTheFirstTheMainViewpoint) {
    NoxMultiViewManualConfig config(kPreview, kPreview);
    config.SetLayout(1);
    config.SetRotationLock(1);
    config.ApplyToViewer();
    const std::vector<NoxDefinedViewpoint*> cells = GetCells();
    ASSERT_EQ(cells.size(), 4U);
    // The first cell takes over the viewer's main viewpoint.
    EXPECT_EQ(cells[0]->GetViewpoint(), GetViewer().GetMain3DViewpoint());
    EXPECT_EQ(cells[0]->GetMainFlag(), 1);
    EXPECT_THAT(cells[0]->GetViewpoint()->GetSightDirection(), IsVector(-1, 0, 0));
    EXPECT_THAT(cells[1]->GetViewpoint()->GetSightDirection(), IsVector(0, -1, 0));
    // A lock goes to the selected cell. Layout 1 starts with the second cell of its column
    // selected, which is cell 1 in the viewer.
    EXPECT_EQ(cells[1]->GetRotationLock(), 1);
    EXPECT_THAT(cells[2]->GetViewpoint()->GetTarget(), IsVector(0, 0, 0));
    EXPECT_DOUBLE_EQ(cells[2]->GetViewpoint()->GetFocusDistance(), 100);

    // Again, and after the window has gone: the cells of the first split are freed, and then there is no viewer.
    config.ApplyToViewer();
    // The second apply replaces the first split; the cells do not add up to eight.
    EXPECT_EQ(GetCells().size(), 4U);
    GetSession().Close(GetEditor());
    config.ApplyToViewer();
    EXPECT_THAT(TakeFailedChecks(), testing::IsEmpty());
}

TEST_F(ManualConfigTest, TheManualPageSplitsTheViewerThroughItsWidgetsAndALockedCellKeepsItsCamera) {
    Start("MultiViewWizard");
    PressWidget("MVPTabPageManual");
    SetWidget("MVWConfigSelect", "#1");
    // At x = 150 the click falls in the large cell, which starts at 87.5. The view and the lock
    // chosen next apply to this cell alone.
    Click("MVWPanelViewer:150,125");
    PressWidget("MVWViewTop");
    PressWidget("MVWRotate");
    PressWidget("OK");
    const std::vector<NoxDefinedViewpoint*> cells = GetCells();
    ASSERT_EQ(cells.size(), 4U);
    EXPECT_THAT(cells[0]->GetViewpoint()->GetSightDirection(), IsVector(-1, 0, 0));
    EXPECT_THAT(cells[1]->GetViewpoint()->GetSightDirection(), IsVector(0, -1, 0));
    EXPECT_THAT(cells[2]->GetViewpoint()->GetSightDirection(), IsVector(0, 0, -1));
    EXPECT_EQ(Settings().ReadSettingOr("MVLayout", -1), 1);
    // The large cell is the last leaf of the tree, hence the suffix 4. It was turned from the
    // isometric to the Top view, whose sight has the code 5.
    EXPECT_EQ(Settings().ReadSettingOr("MVIsISO4", -1), 0);
    EXPECT_EQ(Settings().ReadSettingOr("MVSight4", -1), 5);
    EXPECT_EQ(Settings().ReadSettingOr("MVRotateLock4", -1), 1);

    // The large cell is the right 70 % of the viewer.
    const NoxGraphicSize size = GetViewer().GetGraphicSize();
    const NoxMathDirection sight = cells[3]->GetViewpoint()->GetSightDirection();
    const NoxPixel middle{size.width * 3 / 4, size.height / 2};
    const NoxPixel away{middle.x + 60, middle.y + 40};
    const NoxMathPoint target = cells[3]->GetViewpoint()->GetTarget();
    // A plain drag would rotate the view. The lock must stop it entirely, so the target may not
    // move either.
    Navigate(middle, away);
    EXPECT_EQ(cells[3]->GetViewpoint()->GetSightDirection(), sight);
    EXPECT_EQ(cells[3]->GetViewpoint()->GetTarget(), target);
    // With Control held the same drag shifts the view, which the rotation lock allows: the target
    // moves and the sight stays.
    Navigate(middle, away, kControl);
    EXPECT_EQ(cells[3]->GetViewpoint()->GetSightDirection(), sight);
    EXPECT_NE(cells[3]->GetViewpoint()->GetTarget(), target);
}

TEST_F(ManualConfigTest, TheViewMenuSwitchesTheStoredManualSplitOffAndOnWithoutTheDialog) {
    Start("MultiViewWizard");
    PressWidget("MVPTabPageManual");
    SetWidget("MVWConfigSelect", "#1");
    PressWidget("OK");
    PressWidget("View");
    PressWidget("MultiViewpoint");
    EXPECT_TRUE(GetCells().empty());
    // Switching the split off removes the cells but not the stored configuration, so the same menu
    // entry can bring them back.
    EXPECT_EQ(NoxMultiViewWizard::IsMultiViewConfigured(), 1);
    // A pick must work again in the undivided viewer.
    Click("Frame/Plate");
    EXPECT_THAT(GetSelection(), ElementsAre("Frame/Plate"));

    // What is applied is read from the settings alone, as in a later session.
    *NoxMultiViewWizard::GetMultiViewWizard()->GetManualConfig() = NoxMultiViewManualConfig(kPreview, kPreview);
    PressWidget("View");
    PressWidget("MultiViewpoint");
    const std::vector<NoxDefinedViewpoint*> cells = GetCells();
    ASSERT_EQ(cells.size(), 4U);
    EXPECT_THAT(cells[1]->GetViewpoint()->GetSightDirection(), IsVector(0, -1, 0));
    EXPECT_FALSE(NoxMultiViewWizard::GetMultiViewWizard()->IsShown());
}

TEST_F(ManualConfigTest, CloseDropsTheEditsOfTheManualPageButKeepsItsSelection) {
    Start("MultiViewWizard");
    PressWidget("MVPTabPageManual");
    // 200 from the top is y = 50 in the preview, which selects the lower right cell, children[1].
    Click("MVWPanelViewer:150,200");
    PressWidget("MVWViewTop");
    PressWidget("Close");
    Start("MultiViewWizard");
    const NoxMultiViewManualConfig& config = *NoxMultiViewWizard::GetMultiViewWizard()->GetManualConfig();
    // The selection is not one of the edits that Close drops: the same cell is still selected, but
    // its view is Front again instead of Top.
    EXPECT_EQ(config.GetSelectedCell(), &config.GetLayoutTree(0).children[1]);
    EXPECT_EQ(config.GetSelectedCell()->view.identity, NoxStandardViewSet::Front);
}

} // namespace
