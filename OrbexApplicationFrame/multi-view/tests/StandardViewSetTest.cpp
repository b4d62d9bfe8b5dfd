/*
 * Checks the standard view set at three levels: the six records built from defaults or stored
 * settings, the static conversions between direction codes and vectors, and the operations that
 * turn one record or rebuild the set from one view. A set takes its stored codes in at
 * construction, so a test that stores codes does so first. Expected vectors are literals, so a
 * changed sign convention shows up here.
 */
#include "FrameTest.h"
#include "NoxSettingRepository.h"
#include "NoxStandardViewSet.h"

namespace {

using View = NoxStandardViewSet::View;

// In a coherent view sight = up x right: for Front, (0, 0, 1) x (0, 1, 0) = (-1, 0, 0).
struct Frame {
    NoxMathVector right;
    NoxMathVector up;
    NoxMathVector sight;
};

void ExpectFrame(const NoxStandardViewSet& set, View view, const Frame& frame) {
    const NoxStandardViewRecord& record = set.GetRecord(view);
    EXPECT_EQ(record.right, frame.right) << "view " << view;
    EXPECT_EQ(record.up, frame.up) << "view " << view;
    EXPECT_EQ(record.sight, frame.sight) << "view " << view;
}

/// The settings are the fixture's own, so a new set starts from the defaults.
using StandardViewSetTest = FrameTest;

TEST_F(StandardViewSetTest, ANewSetHasTheSixDefaultViewsAndIsCoherent) {
    const NoxStandardViewSet set;
    ExpectFrame(set, View::Front, {{0, 1, 0}, {0, 0, 1}, {-1, 0, 0}});
    ExpectFrame(set, View::Rear, {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}});
    ExpectFrame(set, View::Right, {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}});
    ExpectFrame(set, View::Left, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}});
    ExpectFrame(set, View::Top, {{0, 1, 0}, {-1, 0, 0}, {0, 0, -1}});
    ExpectFrame(set, View::Bottom, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}});
    EXPECT_EQ(set.IsCoherent(), 1);
    // The corner follows the signs of right and up: Top has right +Y and up -X, giving 3, and Rear
    // has right -Y and up +Z, giving 1.
    EXPECT_EQ(set.GetRecord(View::Top).anchorCorner, 3);
    EXPECT_EQ(set.GetRecord(View::Rear).anchorCorner, 1);
    EXPECT_EQ(set.GetRecord(View::Top).upAxis, 0);
}

TEST(StandardViewCodesTest, CodesAndVectorsConvert) {
    EXPECT_EQ(NoxStandardViewSet::CodeToVector(14), NoxMathVector(1, 0, 0));
    EXPECT_EQ(NoxStandardViewSet::CodeToVector(-1), NoxMathVector(1, 0, 0));
    // Length is ignored, but a vector that is neither an axis nor a full diagonal gives 0, which
    // is also the code of +X.
    const struct {
        NoxMathVector vector;
        int code;
    } cases[] = {{{1, 1, 0}, 0},  {{0, 0, 0}, 0},    {{0.5, 0, 0.5}, 0}, {{2, 0, 0}, 0},
                 {{0, -3, 0}, 3}, {{-1, -1, -1}, 6}, {{-1, 1, 1}, 13},   {{1, -1, -1}, 7}};
    for (const auto& [vector, code] : cases) {
        EXPECT_EQ(NoxStandardViewSet::VectorToCode(vector), code) << vector[0] << " " << vector[1] << " " << vector[2];
    }
    for (int code = 0; code < 14; ++code) {
        EXPECT_EQ(NoxStandardViewSet::VectorToCode(NoxStandardViewSet::CodeToVector(code)), code);
    }
    // The 9 is a marker: code 3 is an axis, not a diagonal, so x must come back unchanged.
    int x = 9;
    int y = 9;
    int z = 9;
    NoxStandardViewSet::DiagonalSigns(3, x, y, z);
    EXPECT_EQ(x, 9);
    NoxStandardViewSet::DiagonalSigns(8, x, y, z);
    EXPECT_EQ(std::tuple(x, y, z), std::tuple(1, -1, 1));
    EXPECT_EQ(NoxStandardViewSet::AxisLetter(2), "z");
    EXPECT_EQ(NoxStandardViewSet::AxisLetter(NoxStandardViewSet::AxisIndex({0.6, 0.8, 0})), "");
}

TEST_F(StandardViewSetTest, DeriveRebuildsFromOneView) {
    NoxStandardViewSet set;
    set.GetRecord(View::Front) = {.right = {1, 0, 0}, .up = {0, 0, 1}, .sight = {0, 1, 0}};
    // Front's right becomes the sight of Left, and its sight becomes the right of Right. Rear
    // negates both and keeps up.
    set.Derive(View::Front);
    ExpectFrame(set, View::Rear, {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}});
    ExpectFrame(set, View::Right, {{0, 1, 0}, {0, 0, 1}, {-1, 0, 0}});
    ExpectFrame(set, View::Left, {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}});
    ExpectFrame(set, View::Top, {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}});
    ExpectFrame(set, View::Bottom, {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}});

    // A copy, because GetRecord returns a reference into the set and would otherwise be compared
    // with itself.
    const NoxStandardViewRecord top = set.GetRecord(View::Top);
    set.Derive(7);
    EXPECT_EQ(set.GetRecord(View::Top).up, top.up);
    set.Derive(View::Isometric);
    EXPECT_EQ(set.GetRecord(View::Top).up, top.up);
    EXPECT_EQ(set.IsCoherent(), 1);
}

TEST_F(StandardViewSetTest, QuarterTurnsAndTheOldFormat) {
    NoxStandardViewSet set;
    NoxStandardViewRecord front = set.GetRecord(View::Front);
    NoxStandardViewSet::TurnRecord(front, NoxStandardViewSet::kTurnRight);
    // A right turn makes the old right, (0, 1, 0), the new sight, so four turns come full circle.
    EXPECT_EQ(front.right, NoxMathVector(1, 0, 0));
    EXPECT_EQ(front.sight, NoxMathVector(0, 1, 0));
    for (int turn = 1; turn < 4; ++turn) {
        NoxStandardViewSet::TurnRecord(front, NoxStandardViewSet::kTurnRight);
    }
    EXPECT_EQ(front.sight, set.GetRecord(View::Front).sight);

    // Corner 2 negates both axes. The two signs cancel in up x right, so the sight is still -X.
    NoxStandardViewRecord old{.rightAxis = 1, .upAxis = 2, .anchorCorner = 2};
    NoxStandardViewSet::SetRecordFromAxes(old);
    EXPECT_EQ(old.right, NoxMathVector(0, -1, 0));
    EXPECT_EQ(old.up, NoxMathVector(0, 0, -1));
    EXPECT_EQ(old.sight, NoxMathVector(-1, 0, 0));
}

TEST_F(StandardViewSetTest, StoredViewsAreReadAsTheyStand) {
    NoxSettingRepository& repository = *NoxSettingRepository::GetRepository(NoxStandardViewSet::kRepository);
    repository.WriteSetting("Top_Up", 13);
    repository.WriteSetting("Front_Sight", 12);
    const NoxStandardViewSet set;
    const double k = 0.5773502691896258;
    EXPECT_EQ(set.GetRecord(View::Top).up, NoxMathVector(-k, k, k));
    // A diagonal up lies along no axis, so its negative x does not give the corner 3 of the
    // default Top.
    EXPECT_EQ(set.GetRecord(View::Top).anchorCorner, 0);
    EXPECT_EQ(set.GetRecord(View::Front).sight, NoxMathVector(k, k, k));
    EXPECT_EQ(set.IsCoherent(), 0);
}

} // namespace
