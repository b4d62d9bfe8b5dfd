/*
 * Tests the preview of the automatic split, from the pictures drawn into a bag to the clicks that
 * change the configuration. The drawing and cell lookup tests use a configuration of their own.
 * The click tests go through the wizard, whose edits reach the settings with Apply and are dropped
 * with Close. Preview coordinates count y upwards, whereas the clicks on the panel count it from
 * the top, so the two must not be mixed.
 */
#include "FrameTest.h"
#include "Nox2DReps.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxMultiViewAutoConfig.h"
#include "NoxMultiViewWizard.h"
#include "NoxPixelImage.h"
#include "NoxSettingRepository.h"
#include "NoxViewConfig.h"
#include "NoxViewer.h"

#include <cstdlib>

namespace {

/// The pictures in a preview bag, in the order drawn.
std::vector<Nox2DImagePixelRep*> PicturesIn(const Nox2DBagRep& bag) {
    std::vector<Nox2DImagePixelRep*> pictures;
    for (NoxRep* const child : bag.GetChildren()) {
        // The bag also holds the lines and letters of the markers; the cast gives null for them,
        // and they are passed over.
        if (auto* const picture = NoxCast<Nox2DImagePixelRep>(child)) {
            pictures.push_back(picture);
        }
    }
    return pictures;
}

/// Whether some pixel differs from the first one.
bool HasDrawing(const NoxPixelImage& image) {
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            // The first pixel stands for the background, so a picture of a single colour counts as
            // empty.
            if (image.GetPixel(x, y) != image.GetPixel(0, 0)) {
                return true;
            }
        }
    }
    return false;
}

bool SamePixels(const NoxPixelImage& a, const NoxPixelImage& b) {
    // The pixels are compared as one sequence without regard to width and height. This suits
    // pictures of equal size, which the preview test checks first.
    return std::ranges::equal(a.GetPixelsToRead(), b.GetPixelsToRead());
}

class AutoPreviewTest : public FrameTest {
protected:
    void SetUp() override {
        Open(R"(
            Part "Frame"
              Box "Plate" size=30,20,10)");
    }

    static NoxSettingRepository& Settings() {
        return *NoxSettingRepository::GetRepository(NoxMultiViewWizard::kRepository);
    }
    NoxMultiViewAutoConfig& GetAuto() { return *NoxMultiViewWizard::GetMultiViewWizard()->GetAutoConfig(); }
};

TEST_F(AutoPreviewTest, ThePreviewHoldsNinePicturesOfTheSampleModelAndItsViewsDiffer) {
    NoxMultiViewAutoConfig config(NoxMultiViewWizard::kPreviewSize, NoxMultiViewWizard::kPreviewSize);
    const NoxOwnedRep<Nox2DBagRep> bag(new Nox2DBagRep);
    config.DrawViews(bag.get());
    const std::vector<Nox2DImagePixelRep*> pictures = PicturesIn(*bag);
    ASSERT_EQ(pictures.size(), 9U);
    for (const Nox2DImagePixelRep* const picture : pictures) {
        // A cell measures 62.5 on each side, for instance from 31.25 to 93.75, and the thumbnail
        // truncates that to 62.
        EXPECT_EQ(picture->GetImage().GetWidth(), 62);
        EXPECT_EQ(picture->GetImage().GetHeight(), 62);
        EXPECT_TRUE(HasDrawing(picture->GetImage()));
    }
    // The four isometric pictures come first, then Front, Left, Right, Top and Bottom.
    EXPECT_EQ(pictures[4]->GetPosition(), (NoxMathPoint2Df{93.75F, 93.75F}));
    // Index 4 is Front and index 7 is Top. Equal pixels would mean that the sight and up vectors
    // had no effect on the picture.
    EXPECT_FALSE(SamePixels(pictures[4]->GetImage(), pictures[7]->GetImage()));
}

TEST_F(AutoPreviewTest, CellsAreFoundByTheirLowerAndLeftSides) {
    const NoxMultiViewAutoConfig config(NoxMultiViewWizard::kPreviewSize, NoxMultiViewWizard::kPreviewSize);
    // The borders lie at 31.25, 93.75, 156.25 and 218.75, and cells count from the lower left,
    // three to a row. At y = 100 the row is the middle one: x = 93 is still in the first column,
    // giving 3, and x = 94 is in the second, giving 4. Points outside the grid give -1.
    EXPECT_EQ(config.CellAt(93, 100), 3);
    EXPECT_EQ(config.CellAt(94, 100), 4);
    EXPECT_EQ(config.CellAt(31, 40), -1);
    EXPECT_EQ(config.CellAt(32, 32), 0);
    EXPECT_EQ(config.CellAt(218, 218), 8);
    EXPECT_EQ(config.CellAt(219, 100), -1);
}

TEST_F(AutoPreviewTest, ArrowsAndCellsOfThePreviewTurnTheViewsAndChooseTheMainView) {
    Start("MultiViewWizard");
    // At x = 235 the click is beyond the grid, which ends at 218.75, and hits an arrow. The next
    // one, 50 from the top, is at y = 200 in the preview: the upper right cell, corner 3, hence
    // "ISO4" below.
    Click("MVWPanelViewer:235,125");
    Click("MVWPanelViewer:200,50");
    PressWidget("Apply");
    EXPECT_EQ(Settings().ReadSettingOr("Front_Sight", -1), 0);
    EXPECT_EQ(Settings().ReadSettingOr("Front_Right", -1), 3);
    EXPECT_EQ(Settings().ReadSettingOr("Front_Up", -1), 4);
    EXPECT_EQ(Settings().ReadSettingOr("MultiViewMainView", -1), 3);
    const std::vector<NoxDefinedViewpoint*> cells =
        NoxQuery<NoxI3DMultiViewpointViewer>(&GetViewer())->GetViewpointCells();
    ASSERT_EQ(cells.size(), 4U);
    EXPECT_EQ(cells[3]->GetName(), "ISO4");
}

TEST_F(AutoPreviewTest, ACornerClickThatIsNotAppliedGoesWithClose) {
    Start("MultiViewWizard");
    // A click 210 from the top is at y = 40 in the preview, in the lower left cell, which is
    // corner 0. After Close the wizard opens again with corner 2, the default.
    Click("MVWPanelViewer:40,210");
    EXPECT_EQ(GetAuto().GetMainView(), 0);
    PressWidget("Close");
    Start("MultiViewWizard");
    EXPECT_EQ(GetAuto().GetMainView(), 2);
    // The highlight spans two cells by two around the main corner, 125 on each side.
    EXPECT_EQ(GetAuto().GetHighlight()[0], (NoxMathPoint2Df{31.25F, 93.75F}));
    EXPECT_EQ(GetAuto().GetHighlight()[2], (NoxMathPoint2Df{156.25F, 218.75F}));
    EXPECT_FALSE(Settings().IsPresent("MultiViewMainView"));
    EXPECT_FALSE(Settings().IsPresent("MVWWhichConfig"));
}

TEST_F(AutoPreviewTest, WithoutTheSampleModelTheCellsHaveNoPicturesButTheirMarkers) {
    // The scratch directory has no model file, so the search finds no path and the thumbnails are
    // null.
    setenv("NoxGraphicPath", GetScratchPath("").c_str(), 1);
    NoxMultiViewAutoConfig config(NoxMultiViewWizard::kPreviewSize, NoxMultiViewWizard::kPreviewSize);
    const NoxOwnedRep<Nox2DBagRep> bag(new Nox2DBagRep);
    config.DrawViews(bag.get());
    unsetenv("NoxGraphicPath");
    EXPECT_THAT(PicturesIn(*bag), testing::IsEmpty());
    // Two legs and two letters for each of the five standard views.
    EXPECT_EQ(bag->GetChildCount(), 20);
}

} // namespace
