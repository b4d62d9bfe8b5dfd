/*
 * Drives the multi-view wizard through its dialog and the View menu, and checks the split viewer,
 * the stored settings and the count of configuration events. The pages edit a configuration, Apply
 * or OK stores it and splits the viewer, and the menu item later removes or restores that stored
 * split. Other tests cover what Close discards, how the wizard behaves once the window is gone,
 * and which page is shown for stored or invalid values.
 */
#include "MultiViewFixture.h"
#include "Nox3DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxDialog.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxMultiViewWizard.h"
#include "NoxPixelImage.h"
#include "NoxSettingRepository.h"
#include "NoxViewConfig.h"
#include "NoxViewer.h"
#include "NoxVisManager.h"

#include <algorithm>
#include <cmath>

using testing::ElementsAre;

namespace {

class WizardTest : public MultiViewFixture {
protected:
    void SetUp() override {
        // GoogleTest calls just the override, so the base must be run here; it opens the window
        // and sets the camera before events are counted.
        MultiViewFixture::SetUp();
        AddCallback(&_counter, NoxFrmLayout::GetCurrentLayout(), NoxMultiViewWizard::VIEWPOINT_CONFIGURATION_CHANGED(),
                    [this] { ++_events; });
    }

    NoxMultiViewWizard& GetWizard() { return *NoxMultiViewWizard::GetMultiViewWizard(); }
    // Dereferences the result, so a test that expects a widget to be absent calls FindWidget
    // itself.
    static NoxDialog& Widget(std::string_view name) { return *NoxDialog::FindWidget(name); }

    /// Through the check item of the View menu.
    void SwitchMultiViewpoint() {
        PressWidget("View");
        PressWidget("MultiViewpoint");
    }

    /// Whether the window's picture differs there from the background, which is even along each row.
    bool IsDrawnAt(NoxPixel pixel) const {
        const NoxHandle<NoxPixelImage> picture = GetWindow().TakeSnapshot();
        // Pixels count from the top but picture rows from the bottom: in a picture 100 high, y = 1
        // is row 98.
        const int row = picture->GetHeight() - 1 - pixel.y;
        // The last pixel of the row serves as the background sample, so nothing may be drawn at
        // the right edge on that row.
        return picture->GetPixel(pixel.x, row) != picture->GetPixel(picture->GetWidth() - 1, row);
    }

    int _events = 0;

private:
    NoxEventSubscriber _counter;
};

TEST_F(WizardTest, ApplyOnTheAutoPageSplitsTheViewerIntoFourCellsThatDrawAndPick) {
    Start("MultiViewWizard");
    EXPECT_EQ(GetWizard().GetCurrentPage(), NoxMultiViewWizard::kAutoPage);
    for (const char* const page : {"MVPTabPageAuto", "MVPTabPageManual", "MVPTabPageStd"}) {
        EXPECT_TRUE(Widget(page).IsSensitive()) << page;
    }
    EXPECT_FALSE(Widget("MVWConfigureFrame").IsShown());
    EXPECT_FALSE(Widget("MVWToolBar").IsShown());
    EXPECT_TRUE(Widget("MVWPanelViewer").IsShown());
    PressWidget("Apply");

    EXPECT_EQ(_events, 1);
    EXPECT_TRUE(GetWizard().IsShown());
    EXPECT_EQ(Settings().ReadSettingOr("MVWWhichConfig", -1), 0);
    EXPECT_EQ(NoxMultiViewWizard::IsMultiViewConfigured(), 1);
    const std::vector<NoxDefinedViewpoint*> cells = GetSplit().GetViewpointCells();
    // Stops the test here on a wrong count, since the cells are indexed below.
    ASSERT_EQ(cells.size(), 4U);
    // Row 1 is the bottom one.
    EXPECT_THAT(cells[0]->GetViewpoint()->GetSightDirection(), IsVector(1, 0, 0));
    EXPECT_THAT(cells[1]->GetViewpoint()->GetSightDirection(), IsVector(0, 1, 0));
    EXPECT_THAT(cells[3]->GetViewpoint()->GetSightDirection(), IsVector(0, 0, -1));
    EXPECT_EQ(cells[2]->GetName(), "ISO3");
    // 57.735 is 100 / sqrt(3), so this camera stands 100 from the origin on a diagonal, the
    // distance that the fixture gives the main camera.
    EXPECT_THAT(cells[2]->GetViewpoint()->GetOrigin(),
                IsVector(-57.735026918962575, -57.735026918962575, 57.735026918962575));
    for (const NoxDefinedViewpoint* const cell : cells) {
        EXPECT_TRUE(IsDrawnAt(MiddleOf(*cell))) << cell->GetName();
        Click(MiddleOf(*cell));
        EXPECT_THAT(GetSelection(), ElementsAre("Frame/Plate")) << cell->GetName();
        // A click near the window's corner hits nothing and clears the selection, so a pick in the
        // next cell cannot pass on the strength of the previous one.
        Click(NoxPixel{1, 1});
        EXPECT_THAT(GetSelection(), testing::IsEmpty());
    }
}

TEST_F(WizardTest, SwitchingTheSplitOffKeepsTheCameraAndOnBringsTheStoredSplitBackWithoutTheDialog) {
    Start("MultiViewWizard");
    PressWidget("OK");
    EXPECT_FALSE(GetWizard().IsShown());
    EXPECT_EQ(_events, 1);
    // Kept by value before the split is removed, to compare with the camera afterwards.
    const NoxMathVector mainSight = GetViewer().GetMain3DViewpoint()->GetSightDirection();

    SwitchMultiViewpoint();
    EXPECT_EQ(GetSplit().GetViewpointCount(), 0);
    EXPECT_EQ(_events, 2);
    EXPECT_EQ(GetViewer().GetMain3DViewpoint()->GetSightDirection(), mainSight);
    // This tells whether a configuration is stored, not whether the viewer is split now: it stays
    // 1 with no cells left.
    EXPECT_EQ(NoxMultiViewWizard::IsMultiViewConfigured(), 1);
    Click("Frame/Plate");
    EXPECT_THAT(GetSelection(), ElementsAre("Frame/Plate"));

    SwitchMultiViewpoint();
    EXPECT_EQ(GetSplit().GetViewpointCount(), 4);
    EXPECT_EQ(_events, 3);
    EXPECT_FALSE(GetWizard().IsShown());
    EXPECT_EQ(GetSplit().GetViewpointCells()[2]->GetName(), "ISO3");
    EXPECT_THAT(TakeFailedChecks(), testing::IsEmpty());
}

TEST_F(WizardTest, ClosingASplitWindowFreesItsCellsAndApplyThenFindsNoViewer) {
    Start("MultiViewWizard");
    PressWidget("Apply");
    // Weak references, so that the test itself does not keep the cells alive.
    std::vector<NoxWeak<Nox3DViewpoint>> cells;
    for (NoxDefinedViewpoint* const cell : GetSplit().GetViewpointCells()) {
        cells.emplace_back(cell->GetViewpoint());
    }
    // Held past the window, a cell shows that the window took its document and sets away from it.
    const NoxHandle<Nox3DViewpoint> held = cells[0].get();
    // Must hold before the window closes; otherwise the matching check afterwards would prove
    // nothing.
    ASSERT_TRUE(NoxVisManager::GetVisManager()->GetHSO(*held));
    const NoxWeak<NoxViewer> viewer = &GetViewer();
    GetSession().Close(GetEditor());
    ASSERT_FALSE(viewer);
    EXPECT_FALSE(NoxVisManager::GetVisManager()->GetHSO(*held));
    // The one survivor is the cell that `held` keeps alive; the other cells went with the window.
    EXPECT_EQ(std::ranges::count_if(cells, [](const auto& cell) { return bool(cell); }), 1);

    // The wizard outlives the windows.
    PressWidget("Apply");
    // The event is sent even though there is no viewer left to split.
    EXPECT_EQ(_events, 2);
    EXPECT_THAT(TakeFailedChecks(), testing::IsEmpty());
}

TEST_F(WizardTest, CloseDropsWhatWasNotAppliedAndKeepsWhatWas) {
    Start("MultiViewWizard");
    PressWidget("MVWRotate");
    PressWidget("Close");
    Start("MultiViewWizard");
    EXPECT_EQ(Widget("MVWRotate").GetValueText(), "off");

    // The reopened page is back to off, so one press turns the lock on.
    PressWidget("MVWRotate");
    PressWidget("Apply");
    PressWidget("Close");
    Start("MultiViewWizard");
    EXPECT_EQ(Widget("MVWRotate").GetValueText(), "on");
    EXPECT_EQ(Settings().ReadSettingOr("MultiViewAutoRotateLock", -1), 1);
    EXPECT_EQ(GetSplit().GetViewpointCells()[0]->GetRotationLock(), 1);
}

TEST_F(WizardTest, SynchronisationAndTheLocksExcludeEachOther) {
    Start("MultiViewWizard");
    PressWidget("MVWRotate");
    PressWidget("MVWTranslate");
    // Turning synchronisation on clears both locks, in the widgets and in the page's
    // configuration, before anything is applied.
    PressWidget("MVWSyncCheckButton");
    EXPECT_EQ(Widget("MVWRotate").GetValueText(), "off");
    EXPECT_EQ(Widget("MVWTranslate").GetValueText(), "off");
    EXPECT_EQ(GetWizard().GetAutoConfig()->GetSynchronisation(), 1);
    EXPECT_EQ(GetWizard().GetAutoConfig()->GetRotationLock(), 0);
    PressWidget("MVWRotate");
    EXPECT_EQ(Widget("MVWSyncCheckButton").GetValueText(), "off");
    // Turning one lock on ends synchronisation but does not bring back the other lock, which
    // synchronisation had cleared.
    EXPECT_EQ(Widget("MVWTranslate").GetValueText(), "off");
    EXPECT_EQ(GetWizard().GetAutoConfig()->GetRotationLock(), 1);
}

TEST_F(WizardTest, TheStoredKindNeverChangesThePageAndAStrayOneShowsTheFirst) {
    // Before the dialog is first built there are no pages to choose or build.
    GetWizard().SetCurrentTabPage(NoxMultiViewWizard::kManualPage);
    GetWizard().BuildTabPage();
    EXPECT_FALSE(GetWizard().IsShown());
    EXPECT_FALSE(GetWizard().GetPreviewViewer());

    Start("CustomizeStdView");
    EXPECT_EQ(GetWizard().GetCurrentPage(), NoxMultiViewWizard::kStdPage);
    EXPECT_FALSE(Widget("MVPTabPageAuto").IsSensitive());
    EXPECT_FALSE(Widget("MVPTabPageManual").IsSensitive());
    // The standard views' page applies nothing, and with nothing stored ApplyToViewer applies nothing for it either.
    GetWizard().ApplyToViewer();
    EXPECT_EQ(GetWizard().GetCurrentPage(), NoxMultiViewWizard::kStdPage);
    EXPECT_EQ(GetSplit().GetViewpointCount(), 0);
    // The event was sent although no cell was made, so listeners cannot take it as proof of a
    // split.
    EXPECT_EQ(_events, 1);

    // A stored 0 makes ApplyToViewer build the four cells of the Auto kind while the standard
    // views' page stays current.
    Settings().WriteSetting("MVWWhichConfig", 0);
    GetWizard().ApplyToViewer();
    EXPECT_EQ(GetWizard().GetCurrentPage(), NoxMultiViewWizard::kStdPage);
    EXPECT_EQ(GetSplit().GetViewpointCount(), 4);

    // 7 names no kind, so closing falls back to the Auto page. Closing also ends the restriction
    // to the standard views' page.
    Settings().WriteSetting("MVWWhichConfig", 7);
    PressWidget("Close");
    EXPECT_EQ(GetWizard().GetCurrentPage(), NoxMultiViewWizard::kAutoPage);
    EXPECT_TRUE(Widget("MVPTabPageAuto").IsSensitive());
    Start("MultiViewWizard");
    PressWidget("MVPTabPageStd");
    EXPECT_EQ(GetWizard().GetCurrentPage(), NoxMultiViewWizard::kStdPage);
    // The Auto page's widgets are gone while another page is current, so a test must switch back
    // before using them.
    EXPECT_FALSE(NoxDialog::FindWidget("MVWRotate"));
    EXPECT_EQ(Widget("MVWMainFrame").GetParent(), &Widget("MVPTabPageStd"));
    PressWidget("MVPTabPageAuto");
    // Neither the page -1 nor a change of availability for index 3 takes the wizard off the Auto
    // page.
    GetWizard().SetCurrentTabPage(-1);
    GetWizard().SetTabPageAvailability(3, 0);
    EXPECT_EQ(GetWizard().GetCurrentPage(), NoxMultiViewWizard::kAutoPage);
}

} // namespace
