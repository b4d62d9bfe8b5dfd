/*
 * Checks a 3D viewer whose window is divided into a grid of cells, where a cell has a viewpoint of
 * its own. The fixture reaches one viewer in two ways: viewer for the window and the mouse, split
 * for the cells. SplitInFour divides the configuration, hands it to the viewer and then registers
 * a viewpoint per cell, in that order. The tests built on it resize, remove, uninstall or drag,
 * and read the outcome back from the cells' viewpoints.
 */
#include "Nox3DViewpoint.h"
#include "NoxCommand.h"
#include "NoxInteraction.h"
#include "NoxMouseEvent.h"
#include "NoxNavigation3DViewer.h"
#include "NoxSupport.h"
#include "NoxViewConfig.h"
#include "NoxViewpointEditor.h"

#include <gmock/gmock.h>

namespace {

// These are the upper bounds of the tracks as fractions of the whole, not their sizes: the first
// track runs from 0 to 0.5, the second from 0.5 to 1.0.
constexpr double kHalves[] = {0.5, 1.0};

class SplitViewerTest : public testing::Test {
protected:
    // The viewer is held weakly, so the fixture must ask for its deletion itself, and does so
    // while an interaction is open.
    ~SplitViewerTest() override {
        const NoxInteraction interaction;
        NoxCommandDeletion(viewer.get());
    }

    /// Splits two by two and fills each cell with a copy of the home camera turned by `turns` quarter turns.
    std::vector<NoxDefinedViewpoint*> SplitInFour() {
        NoxViewConfig& config = *split.GetViewConfig();
        EXPECT_TRUE(config.SetRowAndCol(2, 2, kHalves, kHalves));
        split.SetViewConfig(&config);
        for (NoxDefinedViewpoint* const cell : config.GetDefinedVPList()) {
            // The four clones start with the same camera, so a later difference between two cells
            // comes from what the test did. The frame tells the viewer which cell the clone goes
            // to.
            EXPECT_TRUE(split.RegisterViewpoint(*viewer->GetMain3DViewpoint()->Clone(), cell->GetFrame(), 1, "cell"));
        }
        // In a two by two split, index 0 is the lower left cell, 1 the lower right, 2 the upper
        // left and 3 the upper right.
        return config.GetDefinedVPList();
    }

    // Must stay declared before split, whose initializer dereferences it.
    NoxWeak<NoxNavigation3DViewer> viewer = new NoxNavigation3DViewer(nullptr, "Viewer", 0, 400, 300);
    NoxI3DMultiViewpointViewer& split = *viewer.get();
};

TEST_F(SplitViewerTest, ConfigurationsCountFromOneRowByRowFromTheBottom) {
    NoxViewConfig& config = *split.GetViewConfig();
    EXPECT_TRUE(config.GetDefinedVPList().empty());
    EXPECT_EQ(config.GetDefinedVP(), nullptr);
    EXPECT_EQ(split.GetViewpointCount(), 0);

    const double shrinking[] = {0.6, 0.4};
    // The bounds fall from 0.6 to 0.4, and there are two of them for three rows. The next call
    // asks for no row at all. Both are refused, and the valid split after them still yields its
    // six children.
    EXPECT_FALSE(config.SetRowAndCol(3, 1, shrinking, {}));
    EXPECT_FALSE(config.SetRowAndCol(0, 2, {}, {}));
    // Empty column bounds give equal columns, here of a third each.
    ASSERT_TRUE(config.SetRowAndCol(2, 3, kHalves, {}));
    const std::vector<NoxViewConfig*> children = config.GetConfigList();
    ASSERT_EQ(children.size(), 6U);
    int row = 0;
    int column = 0;
    // Index 4 in rows of three is the second of the second row, 4 = 1 * 3 + 1, and positions count
    // from one, hence (2, 2).
    ASSERT_TRUE(config.GetConfigPos(*children[4], row, column));
    EXPECT_EQ(std::pair(row, column), std::pair(2, 2));
    // A position is known to the parent of a cell, not to its sibling.
    EXPECT_FALSE(children[0]->GetConfigPos(*children[1], row, column));

    // A nested split replaces its cell by cells of its own, depth first in the list.
    ASSERT_TRUE(children[0]->SetRowAndCol(1, 2, {}, {}));
    const std::vector<NoxDefinedViewpoint*> cells = config.GetDefinedVPList();
    // One of the six cells gave way to two, so 6 - 1 + 2 = 7, and the two halves take indices 0
    // and 1.
    ASSERT_EQ(cells.size(), 7U);
    NoxViewConfig::Area area;
    ASSERT_EQ(config.FindCell(cells[1]->GetFrame(), &area), cells[1]);
    // The second half of a column that ends at 1/3 starts at half of it, 1/6.
    EXPECT_DOUBLE_EQ(area.left, 1.0 / 6);
    EXPECT_DOUBLE_EQ(area.right, 1.0 / 3);
    EXPECT_DOUBLE_EQ(area.top, 0.5);
}

TEST_F(SplitViewerTest, EachCellHasItsRectangleAlsoAfterAResize) {
    const std::vector<NoxDefinedViewpoint*> cells = SplitInFour();
    EXPECT_EQ(split.GetViewpointCount(), 4);
    // The rectangle holds left, bottom, width and height in pixels: half of 400 by 300 for the
    // upper right cell.
    EXPECT_EQ(cells[3]->GetViewpoint()->GetViewport(), (NoxViewportRect{200, 150, 200, 150}));
    // The resize alone must update the cells; nothing is registered or installed again.
    viewer->GetVizViewer().SetGraphicSize(600, 200);
    EXPECT_EQ(cells[3]->GetViewpoint()->GetViewport(), (NoxViewportRect{300, 100, 300, 100}));
    EXPECT_EQ(cells[0]->GetViewpoint()->GetViewport(), (NoxViewportRect{0, 0, 300, 100}));
    // The home viewpoint is in no cell, and so is not shown.
    EXPECT_FALSE(viewer->GetSupport().HasViewpoint(*viewer->GetVizViewer().GetHome3DViewpoint()));
}

TEST_F(SplitViewerTest, ATakenOutCellComesBackAndAnUnknownFrameIsRefused) {
    const std::vector<NoxDefinedViewpoint*> cells = SplitInFour();
    Nox3DViewpoint& first = *cells[0]->GetViewpoint();
    viewer->RemoveViewpoint(first);
    EXPECT_EQ(split.GetViewpointCount(), 3);
    // A viewpoint that already belongs to a cell finds its way back with frame 0. The last call
    // below shows that a viewpoint without a cell is refused with the same frame.
    EXPECT_TRUE(split.RegisterViewpoint(first, 0, 0, ""));
    EXPECT_EQ(split.GetViewpointCount(), 4);
    EXPECT_FALSE(split.RegisterViewpoint(*NoxNew<Nox3DViewpoint>(), -1, 1, "none"));
    EXPECT_FALSE(split.RegisterViewpoint(*NoxNew<Nox3DViewpoint>(), 0, 0, "none"));
}

TEST_F(SplitViewerTest, AnInstallGivesTheHomeViewpointTheMainCameraAndFreesTheCellsAtTheEnd) {
    const std::vector<NoxDefinedViewpoint*> cells = SplitInFour();
    Nox3DViewpoint& home = *viewer->GetVizViewer().GetHome3DViewpoint();
    Nox3DViewpoint& last = *cells[3]->GetViewpoint();
    last.SetSightDirection({0, 0, -1});
    viewer->SetMainViewpoint(last);
    // A weak handle empties when its viewpoint is freed, which makes the moment of the release
    // visible.
    const NoxWeak<Nox3DViewpoint> copy = &last;
    {
        const NoxInteraction interaction;
        // Installing null takes the split away, but the cell viewpoints live on until the
        // interaction ends. After the block, last must not be used any more.
        split.SetViewConfig(nullptr);
        EXPECT_TRUE(copy);
    }
    EXPECT_FALSE(copy);
    EXPECT_EQ(viewer->GetMain3DViewpoint(), &home);
    EXPECT_EQ(home.GetSightDirection(), NoxMathDirection(0, 0, -1));
    EXPECT_EQ(home.GetViewport(), (NoxViewportRect{0, 0, 400, 300}));
    EXPECT_TRUE(split.GetViewpointCells().empty());
}

TEST_F(SplitViewerTest, SynchronisedCellsTurnTogetherUnlessLocked) {
    const std::vector<NoxDefinedViewpoint*> cells = SplitInFour();
    cells[1]->SetRotationLock(1);
    // Mode 1 makes the cells follow each other, mode 0 lets them move alone.
    split.SetMode(1);
    const NoxMathDirection before = cells[0]->GetViewpoint()->GetSightDirection();
    // Mouse pixels count down from the top, so (100, 200) lies in the lower left cell, number 0,
    // and the drag ends in the same cell.
    EXPECT_TRUE(viewer->GetMouse().Navigate(NoxPixel{100, 200}, NoxPixel{140, 200}));
    EXPECT_NE(cells[0]->GetViewpoint()->GetSightDirection(), before);
    EXPECT_EQ(cells[2]->GetViewpoint()->GetSightDirection(), cells[0]->GetViewpoint()->GetSightDirection());
    EXPECT_EQ(cells[1]->GetViewpoint()->GetSightDirection(), before);

    split.SetMode(0);
    EXPECT_TRUE(viewer->GetMouse().Navigate(NoxPixel{100, 200}, NoxPixel{140, 200}));
    // Cell 0 has now turned twice and cell 2 once, so they differ.
    EXPECT_NE(cells[2]->GetViewpoint()->GetSightDirection(), cells[0]->GetViewpoint()->GetSightDirection());
    // A locked cell is still the one that takes the drag: nothing else moves.
    const NoxMathDirection third = cells[2]->GetViewpoint()->GetSightDirection();
    split.SetMode(1);
    EXPECT_TRUE(viewer->GetMouse().Navigate(NoxPixel{300, 200}, NoxPixel{340, 200}));
    EXPECT_EQ(cells[2]->GetViewpoint()->GetSightDirection(), third);
}

TEST_F(SplitViewerTest, ADragWithControlSlidesACellAndItsSynchronisedPeersUnlessTheyLockTranslation) {
    const std::vector<NoxDefinedViewpoint*> cells = SplitInFour();
    cells[1]->SetTranslationLock(1);
    split.SetMode(1);
    const NoxMathPoint before = cells[0]->GetViewpoint()->GetTarget();
    const NoxMathDirection sight = cells[0]->GetViewpoint()->GetSightDirection();
    EXPECT_TRUE(viewer->GetMouse().Navigate(NoxPixel{100, 200}, NoxPixel{140, 200}, NoxMouseEvent::kControl));
    const NoxMathPoint after = cells[0]->GetViewpoint()->GetTarget();
    EXPECT_NE(after, before);
    EXPECT_EQ(cells[0]->GetViewpoint()->GetSightDirection(), sight);
    // The scene follows the pointer: the camera goes the other way, across the sight.
    EXPECT_NEAR((after - before).Dot(sight), 0, 1e-9);
    // The pointer went 40 pixels to the right, so the target must have moved to the left.
    EXPECT_LT((after - before).Dot(cells[0]->GetViewpoint()->GetRightDirection()), 0);
    EXPECT_EQ(cells[2]->GetViewpoint()->GetTarget(), after);
    EXPECT_EQ(cells[1]->GetViewpoint()->GetTarget(), before);

    // The locked cell itself does not slide either.
    EXPECT_TRUE(viewer->GetMouse().Navigate(NoxPixel{300, 200}, NoxPixel{340, 200}, NoxMouseEvent::kControl));
    EXPECT_EQ(cells[1]->GetViewpoint()->GetTarget(), before);
    EXPECT_EQ(cells[2]->GetViewpoint()->GetTarget(), after);

    // Nor does a cell whose editor's navigation mode forbids it, nor its peers.
    auto* const editor = NoxCast<NoxBasic3DViewpointEditor>(cells[0]->GetViewpoint()->GetEditor());
    ASSERT_TRUE(editor);
    editor->SetNavigationMode(0);
    // Navigate still returns true when nothing slides, so the targets have to be compared.
    EXPECT_TRUE(viewer->GetMouse().Navigate(NoxPixel{100, 200}, NoxPixel{140, 200}, NoxMouseEvent::kControl));
    EXPECT_EQ(cells[0]->GetViewpoint()->GetTarget(), after);
    EXPECT_EQ(cells[2]->GetViewpoint()->GetTarget(), after);
}

} // namespace
