/*
 * Checks the quick snap command and the operator that finds the most seen plane, on a model of one
 * box. The camera is set by hand, so each expected result follows from its sight direction.
 */
#include "FrameTest.h"
#include "Nox3DViewpoint.h"
#include "NoxMathAxis.h"
#include "NoxMostSeenPlaneOper.h"
#include "NoxViewer.h"

namespace {

constexpr const char* kModel = R"(
    Part "Root"
      Box "Block" at=0,0,0 size=40,40,40)";

constexpr double kTolerance = 1e-3;

// Compares by distance, so it serves points and vectors alike.
MATCHER_P(Near, expected, "") {
    return (arg - expected).Norm() < kTolerance;
}

class QuickSnapTest : public FrameTest {
protected:
    void SetUp() override { Open(kModel); }
};

TEST_F(QuickSnapTest, QuickSnapLooksStraightAtTheMostSeenPlaneKeepingItsSideFocusAndUp) {
    // The sight is (-0.6, 0, -0.8), strongest along Z, so the camera goes onto +Z at its old
    // distance of 100. The up direction loses its Z part and becomes -X.
    SetCamera({60, 0, 80}, {0, 0, 0}, {-0.8, 0, 0.6});
    Start("NoxCmdQuickSnapView");
    EXPECT_THAT(GetViewpoint().GetOrigin(), Near(NoxMathPoint(0, 0, 100)));
    EXPECT_THAT(NoxMathVector(GetViewpoint().GetUpDirection()), Near(NoxMathVector(-1, 0, 0)));
    EXPECT_THAT(GetViewpoint().GetTarget(), Near(NoxMathPoint(0, 0, 0)));

    // Turned axes, and a centre of the caller's.
    const NoxMathAxis turned({0, 0, 0}, NoxMathDirection(0, 1, 0), NoxMathDirection(0, 0, 1),
                             NoxMathDirection(1, 0, 0));
    const NoxMathPoint centre(10, 20, 30);
    // Looks along +Y from 50 away, so the new origin is the centre less 50 in Y: 20 - 50 = -30.
    SetCamera({0, -50, 0}, {0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(CreateQuickSnapViewCmd(&turned, &centre), S_OK);
    Execute(".print idle");
    EXPECT_THAT(GetViewpoint().GetTarget(), Near(centre));
    EXPECT_THAT(GetViewpoint().GetOrigin(), Near(NoxMathPoint(10, -30, 30)));
    EXPECT_THAT(NoxMathVector(GetViewpoint().GetUpDirection()), Near(NoxMathVector(0, 0, 1)));
}

TEST_F(QuickSnapTest, TheMostSeenPlaneGoesToTheHigherNumberedNormalOnATie) {
    struct Case {
        NoxMathVector sight;
        std::int16_t first, second;
    };
    // The two axes span the plane whose normal is the third. For (1, 1, 0), normals 1 and 2 tie, 2
    // wins, and axes 1 and 3 remain.
    const Case cases[] = {
        {{0, 0, -1}, 1, 2}, {{1, 0, 0}, 2, 3}, {{0, -1, 0}, 1, 3},
        {{1, 1, 0}, 1, 3},  {{1, 0, 1}, 1, 2}, {{1, 1, 1}, 1, 2},
    };
    const std::unique_ptr<NoxMostSeenPlaneOper> oper(NoxCreateMostSeenPlaneOper());
    // Left untouched, the two would add up to -2, not 0.
    std::int16_t first = -1;
    std::int16_t second = -1;
    ASSERT_EQ(oper->GetPlaneAxes(first, second), S_OK);
    EXPECT_EQ(first + second, 0);
    oper->SetAxis(NoxMathAxis());
    for (const Case& test : cases) {
        SetCamera(NoxMathPoint() - 100 * test.sight, {0, 0, 0}, {0, 0, 1});
        ASSERT_EQ(oper->Compute(), S_OK);
        oper->GetPlaneAxes(first, second);
        EXPECT_EQ(std::pair(first, second), std::pair(test.first, test.second)) << test.sight.x << test.sight.y;
    }
    // Without a window the operator fails, but the command must still start without a failed
    // check.
    Execute(".close");
    EXPECT_EQ(oper->Compute(), E_FAIL);
    Start("NoxCmdQuickSnapView");
    EXPECT_THAT(TakeFailedChecks(), testing::IsEmpty());
}

} // namespace
