/*
 * Checks the dialog that shows the highlighted objects apart, in 3D for a part and in 2D for a
 * drawing, and the panel that times the drawing. Both are opened through the argument of one
 * command. The dialog takes camera, background, lights and objects from the window's viewer when
 * it opens, and keeps its objects when the highlight changes afterwards. After a close the tests
 * run an idle print before they look whether the dialog is gone.
 */
#include "FrameTest.h"
#include "Nox2DViewpoint.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxFrmEditor.h"
#include "NoxImageSupport.h"
#include "NoxNavigation2DViewer.h"
#include "NoxNavigation3DViewer.h"
#include "NoxPixelImage.h"
#include "NoxResources.h"
#include "NoxXSO.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr const char* kModel = R"(
    Part "Root"
      Box "A" at=-60,0,0 size=20,20,20 color=255,0,0
      Assembly "Site" at=0,40,0
        Box "B" size=20,20,20 color=0,255,0
      Box "C" at=60,0,0 size=20,20,20 color=0,0,255
      Box "D" at=0,-60,0 size=20,20,20)";

class ViewerDialogsTest : public FrameTest {
protected:
    void SetUp() override { Open(kModel); }

    void Command(std::string_view command) { Start("NoxFrmStWinCmd", command); }

    template <class Viewer>
    Viewer* FindViewer(const char* name) const {
        NoxDialog* const dialog = NoxDialog::FindWidget(name);
        return dialog ? NoxCast<Viewer>(dialog) : nullptr;
    }

    /// Whether something else than the background is drawn at a pixel of a viewer.
    static bool IsDrawnAt(NoxViewer& viewer, NoxPixel pixel) {
        // Rows of the snapshot count from the bottom, so in a picture 600 high the pixel row 0 is
        // read at 599. Column 0 of the same row stands for the background and must be free of
        // objects.
        const NoxHandle<NoxPixelImage> picture = NoxTakeSnapshot(viewer.GetSupport());
        const int row = picture->GetHeight() - 1 - pixel.y;
        return picture->GetPixel(pixel.x, row) != picture->GetPixel(0, row);
    }
};

TEST_F(ViewerDialogsTest, TheHighlightedObjectsAreShownApartAsTheyWereAtTheOpening) {
    // Camera, background and lights are set to values of the test's own first, so that equal
    // values later point to a copy and not to common defaults.
    Navigate({400, 500}, {450, 520});
    GetViewer().SetBackgroundColor({0.2F, 0.3F, 0.4F});
    auto& source = *NoxCast<Nox3DViewer>(&GetViewer());
    source.SetGlobalAmbientLight(0.5F);
    source.SetLightSourceReps(nullptr, new Nox3DLightSourceRep({0, 0, -1}, {255, 250, 240}));
    Click("Root/A");
    Click("Root/Site/B", kControl);
    Click("Root/C", kControl);
    const NoxPixel placed = GetPixel("Root/Site/B");
    const NoxPixel outside = GetPixel("Root/D");
    Command("HSOViewer");

    auto* const viewer = FindViewer<NoxNavigation3DViewer>("HSOViewer/HSO3DViewer");
    ASSERT_TRUE(viewer);
    const NoxDlgRect rect = GetViewer().GetRectDimensions();
    // Two thirds in whole numbers: a width of 800 gives 533.
    EXPECT_EQ(viewer->GetRectDimensions().width, 2 * rect.width / 3);
    EXPECT_EQ(viewer->GetRectDimensions().height, 2 * rect.height / 3);
    EXPECT_EQ(viewer->GetBackgroundColor(), GetViewer().GetBackgroundColor());
    EXPECT_EQ(viewer->GetMain3DViewpoint()->GetOrigin(), GetViewer().GetMain3DViewpoint()->GetOrigin());
    EXPECT_EQ(viewer->GetGlobalAmbientLight(), 0.5F);
    const auto [noLight, light] = viewer->GetLightSourceReps();
    ASSERT_TRUE(light && !noLight);
    // The same light, but an object of its own.
    EXPECT_NE(light, source.GetLightSourceReps()[1]);
    EXPECT_EQ(light->GetColor(), (NoxRGBA{255, 250, 240}));
    EXPECT_EQ(viewer->GetMain3DViewpoint()->GetRepList().size(), 3U);

    // Scaled by two thirds about the top left corner, as the whole viewer is.
    const auto scaled = [](NoxPixel pixel) { return NoxPixel{2 * pixel.x / 3, 2 * pixel.y / 3}; };
    EXPECT_TRUE(IsDrawnAt(*viewer, scaled(placed)));
    EXPECT_FALSE(IsDrawnAt(*viewer, scaled(outside)));

    // The click changes the highlight in the window, yet the dialog keeps A, B and C.
    Click("Root/D");
    EXPECT_EQ(viewer->GetMain3DViewpoint()->GetRepList().size(), 3U);
    PressWidget("HSOViewer/WindowClose");
    Execute(".print idle");
    EXPECT_FALSE(NoxDialog::FindWidget("HSOViewer"));
    // Closing the dialog must not take the objects out of the window's own viewer.
    EXPECT_TRUE(IsDrawnAt(GetViewer(), placed));
}

TEST_F(ViewerDialogsTest, TheViewerIsTitledFromItsCatalogAndByDefaultWhenTheTitleIsEmpty) {
    Click("Root/A");
    Command("HSOViewer");
    EXPECT_EQ(NoxDialog::FindWidget("HSOViewer")->GetTitle(), "Current Selection");
    PressWidget("HSOViewer/WindowClose");
    Execute(".print idle");

    const std::string catalogs = GetScratchPath("msgcatalog");
    std::filesystem::create_directory(catalogs);
    std::ofstream(catalogs + "/NoxFrmNavigHeader.msg") << "NoxFrmNavigHeader.HSOViewer.Title = \"\"\n";
    // The catalog is in force for this one command; the directory is removed at once, so that
    // later tests read the usual titles.
    NoxAddResourceDirectory(GetScratchPath(""));
    Command("HSOViewer");
    NoxRemoveResourceDirectory(GetScratchPath(""));
    EXPECT_EQ(NoxDialog::FindWidget("HSOViewer")->GetTitle(), "Current Selection toto");
}

TEST_F(ViewerDialogsTest, WithNothingHighlightedNoViewerStays) {
    Command("HSOViewer");
    Execute(".print idle");
    EXPECT_FALSE(NoxDialog::FindWidget("HSOViewer"));
}

TEST_F(ViewerDialogsTest, ADrawingShowsItsHighlightedElementsIn2D) {
    Execute(".close");
    Open(R"(
        Drawing "Sheet"
          Rectangle "Frame" size=100,60,0
          Rectangle "Inner" size=20,20,0)");
    Click("Sheet/Inner");
    Command("HSOViewer");
    auto* const viewer = FindViewer<NoxNavigation2DViewer>("HSOViewer/HSO2DViewer");
    ASSERT_TRUE(viewer);
    // Inner alone; Frame was not clicked.
    EXPECT_EQ(viewer->GetMain2DViewpoint()->GetRepList().size(), 1U);
}

TEST_F(ViewerDialogsTest, TheDrawTimeTestTurnsTheViewOnceRound) {
    const NoxMathPoint origin = GetViewer().GetMain3DViewpoint()->GetOrigin();
    Command("TestVisuPerfoDraw");
    NoxDialog* const panel = NoxDialog::FindWidget("TestVisuPerfoDrawPanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetTitle(), "TestVisuPerfoDraw");
    PressWidget("TestVisuPerfoDrawPanel/Rotate");
    // A full turn brings the camera back to its start, which a turn cut short or one that drifts
    // would not.
    EXPECT_LT((GetViewer().GetMain3DViewpoint()->GetOrigin() - origin).Norm(), 1e-6);
    EXPECT_THAT(Execute(".dialog"), testing::HasSubstr("36 images in"));
}

} // namespace
