/*
 * Checks the rotation of the view about a picked axis by comparing where a model point is drawn
 * before and after a fixed drag. A test starts the command, clicks to give an axis or to give
 * none, and then calls Turn. A point that keeps its pixel lies on the axis, while an unmoved
 * target shows that the turn went about the target.
 */
#include "FrameTest.h"
#include "Nox3DViewpoint.h"
#include "NoxGraphicElements.h"
#include "NoxViewer.h"

namespace {

// The axis lies in a placed assembly, so that it only reaches the viewer's coordinates through the placement.
constexpr const char* kModel = R"(
    Part "Root"
      Box "Block" at=0,0,0 size=40,40,40
      Assembly "Site" at=0,60,0
        Line "Axis" size=0,0,80)";

constexpr double kTolerance = 1e-6;

class RotationAxisTest : public FrameTest {
protected:
    void SetUp() override { Open(kModel); }

    NoxMathPoint2D GetPixelOf(const NoxMathPoint& point) const {
        const NoxGraphicSize size = GetViewer().GetGraphicSize();
        return GetViewpoint().ComputePixelFromModel(point, size.width, size.height);
    }

    void Turn() { Navigate(NoxPixel{400, 300}, NoxPixel{480, 320}); }
};

TEST_F(RotationAxisTest, APickedLineInAPlacedAssemblyIsTheAxisOfTheNextRotationOnly) {
    // On the axis once the placement's 60 along Y is added; without it the axis would pass through
    // (0, 0, 30).
    const NoxMathPoint onAxis(0, 60, 30);
    const NoxMathPoint2D seen = GetPixelOf(onAxis);
    const NoxMathPoint target = GetViewpoint().GetTarget();
    Start("NoxRotateAroundAxisCmd");
    EXPECT_EQ(GetStatus(), "Select a line or an edge to turn the view about");
    Click("Root/Site/Axis");
    Turn();
    EXPECT_LT((GetPixelOf(onAxis) - seen).Norm(), kTolerance);
    // The target has to move, or a view that did not turn at all would pass the line above.
    EXPECT_GT((GetViewpoint().GetTarget() - target).Norm(), 1);

    // The next rotation turns about the target again, and moves the axis on the screen.
    const NoxMathPoint turnedTarget = GetViewpoint().GetTarget();
    const NoxMathPoint2D before = GetPixelOf(onAxis);
    Turn();
    EXPECT_LT((GetViewpoint().GetTarget() - turnedTarget).Norm(), kTolerance);
    EXPECT_GT((GetPixelOf(onAxis) - before).Norm(), 1);
}

TEST_F(RotationAxisTest, AHitOnAFaceGivesTheLineThroughItAlongItsNormalAndNothingGivesNone) {
    Start("NoxRotateAroundAxisCmd");
    Click({5, 595});
    const NoxMathPoint target = GetViewpoint().GetTarget();
    Turn();
    EXPECT_LT((GetViewpoint().GetTarget() - target).Norm(), kTolerance);

    Start("NoxRotateAroundAxisCmd");
    const NoxPixel hit = GetPixel("Root/Block");
    Click(hit);
    const NoxHandle<NoxPathElement> picked = GetViewer().PickModel(hit);
    ASSERT_TRUE(picked);
    // The hit point lies on the axis whatever the normal is, so its pixel alone shows the turn.
    const auto point = picked->FindHitData<NoxGraphicElementIntersection>();
    ASSERT_TRUE(point);
    const NoxMathPoint2D seen = GetPixelOf(point->GetPoint());
    Turn();
    EXPECT_LT((GetPixelOf(point->GetPoint()) - seen).Norm(), 1e-3);
}

} // namespace
