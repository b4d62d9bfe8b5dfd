#include "FrameTest.h"
#include "Nox3DViewpoint.h"
#include "NoxFrmWindow.h"
#include "NoxImageSupport.h"
#include "NoxPixelImage.h"
#include "NoxViewer.h"

namespace {

constexpr const char* kModel = R"(
    Part "Root"
      Assembly "A"
        Assembly "B"
          Box "C" size=20,20,20
      Sketch "Upright" at=0,0,-30 turn=90,0,0
        Box "Pad" size=6,6,6)";

constexpr double kTolerance = 1e-6;
constexpr NoxPixel kCentre{400, 300};
/// Where the pyramid of the face on the right stands, and its apex: a fifth and a third of the smaller side.
constexpr NoxPixel kRightBase{540, 270};
constexpr NoxPixel kLeftBase{260, 270};

MATCHER_P(Near, expected, "") {
    return (arg - expected).Norm() < kTolerance;
}

class ViewSelectorTest : public FrameTest {
protected:
    void SetUp() override {
        Open(kModel);
        LookAlong({-1, 0, 0});
    }

    void LookAlong(const NoxMathVector& sight, const NoxMathPoint& target = {}) const {
        constexpr double kFocus = 200;
        GetViewpoint().Set(target - kFocus * sight, sight, {0, 0, 1});
        GetViewpoint().SetFocus(kFocus);
    }

    static NoxPixel Beside(int dx, int dy = 0) { return {kCentre.x + dx, kCentre.y + dy}; }

    bool IsDrawnAt(NoxPixel pixel) const {
        const NoxHandle<NoxPixelImage> picture = NoxTakeSnapshot(GetViewer().GetSupport());
        const int row = picture->GetHeight() - 1 - pixel.y;
        return picture->GetPixel(pixel.x, row) != picture->GetPixel(0, row);
    }
};

TEST_F(ViewSelectorTest, TheCursorAsideChoosesTheSideFaceAndAClickAppliesItsViewAndEnds) {
    Start("NoxApfCmdViewSelector");
    EXPECT_EQ(GetStatus(), "Point at a face of the cube and click to see its standard view");
    EXPECT_FALSE(IsDrawnAt(kRightBase));
    Move(Beside(200));
    Execute(".snapshot " + GetScratchPath("right.png"));
    EXPECT_TRUE(IsDrawnAt(kRightBase));
    EXPECT_FALSE(IsDrawnAt(kLeftBase));
    Move(Beside(-200));
    EXPECT_FALSE(IsDrawnAt(kRightBase));
    EXPECT_TRUE(IsDrawnAt(kLeftBase));

    Click(Beside(200));
    EXPECT_THAT(GetViewpoint().GetSightDirection(), Near(NoxMathVector(0, -1, 0)));
    EXPECT_FALSE(IsDrawnAt(kRightBase));
    // Ended: the click selects again.
    Click(kCentre);
    EXPECT_THAT(GetSelection(), testing::ElementsAre("Root/A/B/C"));
}

TEST_F(ViewSelectorTest, NearTheCentreAClickChoosesTheFrontFaceOrInExactlyThatViewTheOneBehind) {
    Start("NoxApfCmdViewSelector");
    Click(Beside(100, 50));
    EXPECT_THAT(GetViewpoint().GetSightDirection(), Near(NoxMathVector(1, 0, 0)));

    // Near the front view but not in it: the front face itself.
    LookAlong(NoxMathVector(-1, 0.1, 0).Normalized());
    Start("NoxApfCmdViewSelector");
    Click(Beside(20));
    EXPECT_THAT(GetViewpoint().GetSightDirection(), Near(NoxMathVector(-1, 0, 0)));

    // Oblique: every face competes, also at the centre.
    LookAlong(NoxMathVector(-1, 1, -1).Normalized());
    Start("NoxApfCmdViewSelector");
    Click(Beside(0, -100));
    EXPECT_THAT(GetViewpoint().GetSightDirection(), Near(NoxMathVector(0, 0, -1)));
}

TEST_F(ViewSelectorTest, AFaceWithoutAStandardViewChoosesNothingAndATurnedModelTurnsTheCube) {
    // No standard view looks down, so the top face has no name.
    Execute(".setting NoxStandardViewSetting Top_Sight 0");
    Start("NoxApfCmdViewSelector");
    Click(Beside(0, -200));
    EXPECT_THAT(GetViewpoint().GetSightDirection(), Near(NoxMathVector(-1, 0, 0)));
    Click(kCentre);
    EXPECT_THAT(GetSelection(), testing::ElementsAre("Root/A/B/C"));

    // UI-active, the sketch turns the model a quarter about X: the cube's +Y face now lies on top.
    DoubleClick("Root/Upright/Pad");
    LookAlong({-1, 0, 0});
    Start("NoxApfCmdViewSelector");
    Click(Beside(0, -200));
    EXPECT_THAT(GetViewpoint().GetSightDirection(), Near(NoxMathVector(0, -1, 0)));

    // Turned about a target away from the origin, the cube stays around the target: the face now on the right, -Z,
    // stands where the +Y face stood unturned.
    LookAlong({-1, 0, 0}, {0, 0, 40});
    Start("NoxApfCmdViewSelector");
    Move(Beside(200));
    EXPECT_TRUE(IsDrawnAt(kRightBase));
    // Panned while it runs, it follows the target.
    LookAlong({-1, 0, 0}, {0, 30, 70});
    Move(Beside(200));
    EXPECT_TRUE(IsDrawnAt(kRightBase));
    Click(Beside(200));
    EXPECT_THAT(GetViewpoint().GetSightDirection(), Near(NoxMathVector(0, 0, 1)));
}

TEST_F(ViewSelectorTest, OneRunsAtATimeAndItSurvivesItsWindowBeingDuplicatedOrClosed) {
    Start("NoxApfCmdViewSelector");
    Start("NoxApfCmdViewSelector");
    Move(Beside(200));
    EXPECT_TRUE(IsDrawnAt(kRightBase));
    Click(Beside(200));
    EXPECT_THAT(GetViewpoint().GetSightDirection(), Near(NoxMathVector(0, -1, 0)));

    // The second, gone at once, left the flag to the first, which ends when it comes back after another command.
    LookAlong({-1, 0, 0});
    Start("NoxApfCmdViewSelector");
    Start("NoxApfCmdViewSelector");
    Start("NoxCmdQuickSnapView");
    Click(Beside(200));
    EXPECT_THAT(GetViewpoint().GetSightDirection(), Near(NoxMathVector(-1, 0, 0)));

    // Its viewer closed, it ends, and a new one runs.
    Start("NoxApfCmdViewSelector");
    NoxFrmWindow& original = GetWindow();
    Start("NewWindow");
    ASSERT_NE(&GetWindow(), &original);
    original.PressWindowClose();
    Click(kCentre);
    EXPECT_THAT(TakeFailedChecks(), testing::IsEmpty());
    Start("NoxApfCmdViewSelector");
    Click(Beside(200));
    EXPECT_THAT(GetViewpoint().GetSightDirection(), Near(NoxMathVector(0, -1, 0)));
}

} // namespace
