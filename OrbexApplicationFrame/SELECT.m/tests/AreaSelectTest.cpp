/*
 * Drives the area-selection commands with pixel drags and clicks and checks what each one catches,
 * when it ends and what it leaves in the viewer. The tests hold a command only by a weak handle,
 * so a handle that has become null shows that the command is gone. Most traps use the same four
 * corners around box B.
 */
#include "Nox2DViewer.h"
#include "NoxCommandFactory.h"
#include "NoxDlgContainers.h"
#include "NoxFrmWindow.h"
#include "NoxIndicator.h"
#include "NoxViewer.h"
#include "SelectFixture.h"

#include <cstdlib>
#include <filesystem>

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

class AreaTest : public SelectTest {
protected:
    // The weak handle doesn't keep the command alive, so a test can see it end. The interaction
    // closes on return, before the test sends any mouse input.
    static NoxWeak<NoxCommand> Create(const char* className) {
        const NoxInteraction interaction;
        return NoxCreateCommand(className);
    }

    /// The corners of a rectangle that holds A, cuts B in two and leaves out C and the screw.
    std::vector<orbex::Place> GetCorners() const {
        // The right side runs through B's own pixel, which is what cuts B in two. The corners go
        // round from the top left, so 0 and 2 are opposite and are enough to drag a rectangle.
        const NoxPixel b = GetPixel(kB);
        const int top = b.y - 60;
        const int bottom = b.y + 60;
        return {{5, top}, {b.x, top}, {b.x, bottom}, {5, bottom}};
    }

    /// A small box hidden behind a large one, and a lasso around both.
    std::vector<std::string> LassoACoveredBox(const char* className) {
        Open(R"(
            Part "P"
              Box "Front" size=40,40,40
              Box "Behind" at=-25,35,-25.5 size=4,4,4)");
        Create(className);
        Drag({{2, 2}, {797, 2}, {797, 597}, {2, 597}});
        return GetSelection();
    }
};

} // namespace

TEST_F(AreaTest, EachRectangleCatchesWhatItsRuleSaysAndThenEnds) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"NoxTrapSelect", {kA}},
        {"NoxTrapSelectIntersect", {kA, kB}},
        {"NoxTrapSelectOutside", {kC, kScrew}},
        {"NoxTrapSelectNoInside", {kB, kC, kScrew}},
    };
    const std::vector<orbex::Place> corners = GetCorners();
    for (const auto& [className, caught] : cases) {
        const NoxWeak<NoxCommand> command = Create(className);
        Drag({corners[0], corners[2]});
        EXPECT_THAT(GetSelection(), UnorderedElementsAreArray(caught)) << className;
        EXPECT_FALSE(command) << className;
        EXPECT_EQ(GetViewer().GetIndicator(), nullptr);
    }
    // One undo takes back the last case alone and brings back the catch of the third, C and the
    // screw. So each trap replaces the selection and makes one undo step.
    Undo();
    EXPECT_THAT(GetSelection(), UnorderedElementsAre(kC, kScrew));
}

TEST_F(AreaTest, APolygonIsClickedAndALassoIsDragged) {
    const std::vector<orbex::Place> corners = GetCorners();
    const NoxWeak<NoxCommand> polygon = Create("NoxPolygonSelect");
    Click(corners[0]);
    Click(corners[1]);
    Click(corners[2]);
    // Three corners leave the command waiting. The double click sets the fourth and closes the
    // polygon.
    EXPECT_TRUE(polygon);
    DoubleClick(corners[3]);
    EXPECT_THAT(GetSelection(), ElementsAre(kA));
    EXPECT_FALSE(polygon);

    Click(kC);
    Create("NoxLassoSelect");
    Drag(corners, kControl);
    // With Control the catch is added after C, which was picked first, so the order matters here.
    EXPECT_THAT(GetSelection(), ElementsAre(kC, kA));
}

TEST_F(AreaTest, EscapeGivesUpAPolygonAndKeepsTheSelection) {
    Click(kC);
    const NoxWeak<NoxCommand> polygon = Create("NoxPolygonSelect");
    Click(GetCorners()[0]);
    PressEscape();
    EXPECT_FALSE(polygon);
    EXPECT_THAT(GetSelection(), ElementsAre(kC));
    // An ordinary click picks again, so the given-up polygon no longer takes clicks as corners.
    Click(kA);
    EXPECT_THAT(GetSelection(), ElementsAre(kA));
}

TEST_F(AreaTest, OnlyOneLassoLeavesOutWhatIsCovered) {
    EXPECT_THAT(LassoACoveredBox("NoxLassoSelect"), UnorderedElementsAre("P/Front", "P/Behind"));
    EXPECT_THAT(LassoACoveredBox("NoxLassoNotOccludedSelect"), ElementsAre("P/Front"));
}

// The variable is read as the library loads, so the lasso is drawn in a new process.
TEST_F(AreaTest, AnEnvironmentVariableMakesBothLassosDoSo) {
    // This style runs the test from its start in a fresh process, which inherits the variable
    // before it loads the library. A plain fork would keep the library as it was already loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv("FreeHandNotOccludedSelectionTrap", "", 1);
    const auto exitWithCount = [this] {
        const std::size_t count = LassoACoveredBox("NoxLassoSelect").size();
        // _Exit skips destructors and the fixture's teardown, so the scratch directory must be
        // removed by hand. The exit code carries the count: 1 means that only the front box was
        // caught.
        std::filesystem::remove_all(GetScratchPath(""));
        std::_Exit(static_cast<int>(count));
    };
    EXPECT_EXIT(exitWithCount(), testing::ExitedWithCode(1), "");
}

TEST_F(AreaTest, AnEmptyTrapEndsTheCommandAndKeepsTheSelection) {
    Click(kA);
    const NoxWeak<NoxCommand> command = Create("NoxTrapSelect");
    Drag({{2, 2}, {20, 20}});
    EXPECT_FALSE(command);
    EXPECT_THAT(GetSelection(), ElementsAre(kA));
}

TEST_F(AreaTest, ALaterCommandEndsAnEarlierOneAndKeepsItsOwnTrap) {
    const NoxWeak<NoxCommand> earlier = Create("NoxTrapSelect");
    Create("NoxLassoSelect");
    EXPECT_FALSE(earlier);
    // When the earlier command ends it must not take away the indicator, which by now belongs to
    // the later one.
    EXPECT_EQ(GetViewer().GetIndicator()->GetTrapStyle(), NoxTrapStyle::Lasso);
}

TEST_F(AreaTest, TheIndicatorSuitsTheViewerAndTheCommandGoesWithIt) {
    GetWindow().SetViewer(new Nox2DViewer(GetWindow().GetViewerFrame(), "Sheet", 0, 100, 100));
    const NoxWeak<NoxCommand> command = Create("NoxTrapSelect");
    EXPECT_TRUE(NoxCast<Nox2DIndicator>(GetViewer().GetIndicator()));

    GetSession().Close(GetEditor());
    EXPECT_FALSE(command);
    EXPECT_TRUE(Create("NoxTrapSelect")) << "without a viewer it waits to be cancelled";
}
