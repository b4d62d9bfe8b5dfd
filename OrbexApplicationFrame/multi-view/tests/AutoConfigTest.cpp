/*
 * Checks the automatic split both in a live viewer and as plain arithmetic on its frames. The
 * viewer tests read the settings, apply the configuration and attach the window, in that order,
 * and then examine the cells, their cameras, their lifetime and their locks. The settings test
 * goes through the shared repository, where the old keys are read and the new ones written. The
 * frame tests need no window: they set or copy the standard views, turn them by handle codes and
 * compare the vectors.
 */
#include "MultiViewFixture.h"
#include "Nox3DViewpoint.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxInteraction.h"
#include "NoxMultiViewAutoConfig.h"
#include "NoxSettingRepository.h"
#include "NoxSupport.h"
#include "NoxViewConfig.h"
#include "NoxViewer.h"

#include <cmath>
#include <string>

using testing::ElementsAre;

namespace {

class AutoConfigTest : public MultiViewFixture {
protected:
    /// Splits the current window's viewer, as Apply does, and lets the window show the document in every cell.
    void Apply(NoxMultiViewAutoConfig& config) {
        config.ApplyToViewer();
        // The cast is to a reference, so a window of another type throws std::bad_cast and fails
        // the test instead of leaving the cells unattached.
        dynamic_cast<NoxFrmNavigGraphicWindow&>(GetWindow()).AttachVisuManager();
    }
};

TEST_F(AutoConfigTest, TheDefaultSplitShowsTheIsometricViewUpperLeftAndThreeFacingViews) {
    NoxMultiViewAutoConfig config(250, 250);
    config.ReadSettings();
    Apply(config);

    const std::vector<NoxDefinedViewpoint*> cells = GetSplit().GetViewpointCells();
    ASSERT_EQ(cells.size(), 4U);
    EXPECT_EQ(GetSplit().GetViewpointCount(), 4);
    // Row 1 is the bottom one.
    EXPECT_THAT(cells[0]->GetViewpoint()->GetSightDirection(), IsVector(1, 0, 0));
    EXPECT_THAT(cells[1]->GetViewpoint()->GetSightDirection(), IsVector(0, 1, 0));
    EXPECT_THAT(cells[3]->GetViewpoint()->GetSightDirection(), IsVector(0, 0, -1));
    // Cells run from the bottom row upwards, so index 2 opens the upper row. The name counts the
    // corners from 1, which makes corner 2 "ISO3".
    EXPECT_EQ(cells[2]->GetName(), "ISO3");
    EXPECT_EQ(cells[2]->GetMainFlag(), 1);
    // 57.735 is 100 / sqrt(3): the eye stands 100 away from the model's origin, on the negative
    // side of x and y and above it, looking along (1, 1, -1).
    EXPECT_THAT(cells[2]->GetViewpoint()->GetOrigin(),
                IsVector(-57.735026918962575, -57.735026918962575, 57.735026918962575));
    // The isometric cell takes over the viewer's home viewpoint. The lifetime test below depends
    // on this, as that viewpoint must outlive the split.
    EXPECT_EQ(cells[2]->GetViewpoint(), GetViewer().GetVizViewer().GetHome3DViewpoint());
    const NoxViewportRect upperLeft = cells[2]->GetViewpoint()->GetViewport();
    EXPECT_EQ(upperLeft.x, 0);
    // Viewport y counts from the lower edge, so the upper row starts at half the height.
    EXPECT_EQ(upperLeft.y, GetViewer().GetGraphicSize().height / 2);

    for (const NoxDefinedViewpoint* const cell : cells) {
        // A pick in the middle of a cell succeeds only if that cell's own viewpoint shows the
        // document. The click at (1, 1) afterwards hits nothing, so that the next cell does not
        // start with the plate selected.
        Click(MiddleOf(*cell));
        EXPECT_THAT(GetSelection(), ElementsAre("Frame/Plate")) << cell->GetName();
        Click(NoxPixel{1, 1});
    }
}

TEST_F(AutoConfigTest, RepeatedApplyAndResetFreeTheFormerCells) {
    NoxMultiViewAutoConfig config(250, 250);
    config.ReadSettings();
    // Weak references do not keep the viewpoints alive. Three rounds of four cells give twelve
    // entries, of which nine must have become empty at the end.
    std::vector<NoxWeak<Nox3DViewpoint>> former;
    for (int round = 0; round < 3; ++round) {
        {
            // Delayed destruction takes effect when an interaction ends, so the block closes this
            // one before the viewpoints are counted.
            NoxInteraction interaction;
            Apply(config);
            for (NoxDefinedViewpoint* const cell : GetSplit().GetViewpointCells()) {
                former.emplace_back(cell->GetViewpoint());
            }
            // A null configuration takes the split away and leaves the viewer with its home
            // viewpoint as the main one.
            GetSplit().SetViewConfig(nullptr);
        }
        // Those that the window had, the docked compass's among them.
        EXPECT_EQ(GetViewer().GetSupport().GetViewpoints().size(), 4U);
    }
    // Only the home viewpoint, which served each round as the isometric cell, is left.
    EXPECT_EQ(std::ranges::count_if(former, [](const auto& each) { return bool(each); }), 3);
    EXPECT_EQ(GetViewer().GetMain3DViewpoint(), GetViewer().GetVizViewer().GetHome3DViewpoint());
    EXPECT_TRUE(GetSplit().GetViewpointCells().empty());
}

TEST_F(AutoConfigTest, AfterTheLastWindowClosedApplyFindsNoViewer) {
    NoxMultiViewAutoConfig config(250, 250);
    config.ReadSettings();
    Apply(config);
    const NoxWeak<NoxViewer> viewer = &GetViewer();
    GetSession().Close(GetEditor());
    // The viewer must really be gone here; otherwise the second apply would find it and the test
    // would prove nothing.
    ASSERT_FALSE(viewer);
    config.ApplyToViewer();
    EXPECT_THAT(TakeFailedChecks(), testing::IsEmpty());
}

TEST_F(AutoConfigTest, ALockedCellKeepsItsCameraWhenTheUserTurnsIt) {
    NoxMultiViewAutoConfig config(250, 250);
    config.ReadSettings();
    // The lock is set before applying, because it reaches the cells from the configuration. The
    // isometric cell remains free.
    config.SetRotationLock(1);
    Apply(config);
    const std::vector<NoxDefinedViewpoint*> cells = GetSplit().GetViewpointCells();
    const NoxMathVector lockedSight = cells[0]->GetViewpoint()->GetSightDirection();
    const NoxMathVector isoSight = cells[2]->GetViewpoint()->GetSightDirection();
    const NoxPixel locked = MiddleOf(*cells[0]);
    Navigate(locked, NoxPixel{locked.x + 20, locked.y});
    EXPECT_EQ(cells[0]->GetViewpoint()->GetSightDirection(), lockedSight);
    // The same drag of 20 pixels in the unlocked cell must turn its camera. This shows that the
    // locked cell stood still because of its lock and not because the drag did nothing.
    const NoxPixel iso = MiddleOf(*cells[2]);
    Navigate(iso, NoxPixel{iso.x + 20, iso.y});
    EXPECT_NE(cells[2]->GetViewpoint()->GetSightDirection(), isoSight);
}

TEST_F(AutoConfigTest, SettingsRoundTripAndTheOldFormatConverts) {
    NoxSettingRepository& repository = *NoxSettingRepository::GetRepository(NoxMultiViewAutoConfig::kRepository);
    repository.WriteSetting("MVWBaseAnchor", 0);
    repository.WriteSetting("MVWBaseHorizontal", 0);
    repository.WriteSetting("MVWBaseVertical", 2);
    repository.WriteSetting("MVWMainISOView", 1);
    NoxMultiViewAutoConfig old(250, 250);
    old.ReadOldSettings();
    EXPECT_EQ(old.GetMainView(), 1);
    old.WriteSettings();
    // The old keys 0, 0 and 2 come out as the codes 2, 0 and 4, one for each vector of the front
    // view. Only WriteSettings stores them; ReadOldSettings by itself changes just the object.
    EXPECT_EQ(repository.ReadSettingOr("Front_Sight", -1), 2);
    EXPECT_EQ(repository.ReadSettingOr("Front_Right", -1), 0);
    EXPECT_EQ(repository.ReadSettingOr("Front_Up", -1), 4);

    // The corners are 0 to 3. A stored 5 is read as 0, which differs from the default of 2 that
    // applies when the key is absent.
    repository.WriteSetting("MultiViewMainView", 5);
    NoxMultiViewAutoConfig outOfRange(250, 250);
    outOfRange.ReadSettings();
    EXPECT_EQ(outOfRange.GetMainView(), 0);
}

TEST(AutoFramesTest, QuarterTurnsAndIsometricCorners) {
    NoxMultiViewAutoConfig config(250, 250);
    NoxStandardViewSet& views = config.GetStandardViewSet();
    // Only the front view is given, and Derive builds the others from it. The three vectors must
    // fit together, with sight as the cross product of up and right: (0, 0, 1) x (1, 0, 0) = (0,
    // 1, 0).
    views.GetRecord(NoxStandardViewSet::Front) = {.right = {1, 0, 0}, .up = {0, 0, 1}, .sight = {0, 1, 0}};
    views.Derive(NoxStandardViewSet::Front);

    // These make unit vectors: 3k² = 1 for the sight, and h² + h² + 4h² = 1 for the up vector. The
    // two are perpendicular, as in the first corner, where -hk - hk + 2hk = 0.
    const double k = 1 / std::sqrt(3.0);
    const double h = 1 / std::sqrt(6.0);
    const struct {
        NoxMathVector sight;
        NoxMathVector up;
    } corners[] = {{{k, k, k}, {-h, -h, 2 * h}},
                   {{-k, k, k}, {h, -h, 2 * h}},
                   {{k, k, -k}, {h, h, 2 * h}},
                   {{-k, k, -k}, {-h, h, 2 * h}}};
    for (int corner = 0; corner < 4; ++corner) {
        NoxMathVector sight;
        NoxMathVector up;
        config.ComputeIsoFrame(corner, sight, up);
        EXPECT_THAT(sight, IsVector(corners[corner].sight[0], corners[corner].sight[1], corners[corner].sight[2]));
        EXPECT_THAT(up, IsVector(corners[corner].up[0], corners[corner].up[1], corners[corner].up[2]));
    }

    // Code 1 is a quarter turn about the up vector: the front's sight goes from +y to +x. The
    // neighbours follow, so the right view now looks along +y, as the front did before, and the
    // top view's up vector is the front's new sight.
    config.ApplyHandle(1);
    EXPECT_EQ(views.GetRecord(NoxStandardViewSet::Front).sight, NoxMathVector(1, 0, 0));
    EXPECT_EQ(views.GetRecord(NoxStandardViewSet::Front).right, NoxMathVector(0, -1, 0));
    EXPECT_EQ(views.GetRecord(NoxStandardViewSet::Right).sight, NoxMathVector(0, 1, 0));
    EXPECT_EQ(views.GetRecord(NoxStandardViewSet::Left).sight, NoxMathVector(0, -1, 0));
    EXPECT_EQ(views.GetRecord(NoxStandardViewSet::Top).up, NoxMathVector(1, 0, 0));
    EXPECT_EQ(views.GetRecord(NoxStandardViewSet::Bottom).up, NoxMathVector(-1, 0, 0));
    // A handle leaves Rear alone. It still has the sight that Derive gave it from the front before
    // the turn.
    EXPECT_EQ(views.GetRecord(NoxStandardViewSet::Rear).sight, NoxMathVector(0, -1, 0));
    // Code 2 is the reverse of code 1 and brings the front back to +y.
    config.ApplyHandle(2);
    EXPECT_EQ(views.GetRecord(NoxStandardViewSet::Front).sight, NoxMathVector(0, 1, 0));
    // Code 5 turns the picture in its own plane: the old right (1, 0, 0) becomes up, and the old
    // up reversed becomes right.
    config.ApplyHandle(5);
    EXPECT_EQ(views.GetRecord(NoxStandardViewSet::Front).right, NoxMathVector(0, 0, -1));
    EXPECT_EQ(views.GetRecord(NoxStandardViewSet::Front).up, NoxMathVector(1, 0, 0));
}

TEST(AutoFramesTest, EveryHandleTurnsTheFiveViewsAsFrontTurnedAloneAndTheRestRebuiltFromIt) {
    using enum NoxStandardViewSet::View;
    // The vectors are compared exactly, without a tolerance, so a turn may not leave any rounding
    // error. Rear is left out because the handles do not turn it.
    const auto expectSame = [](const NoxStandardViewSet& actual, const NoxStandardViewSet& wanted, const char* what) {
        for (const NoxStandardViewSet::View view : {Front, Left, Right, Top, Bottom}) {
            const NoxStandardViewRecord& a = actual.GetRecord(view);
            const NoxStandardViewRecord& b = wanted.GetRecord(view);
            EXPECT_TRUE(a.right == b.right && a.up == b.up && a.sight == b.sight) << what << ", view " << view;
        }
    };
    for (int code = 1; code <= 6; ++code) {
        NoxMultiViewAutoConfig config(250, 250);
        NoxStandardViewSet& views = config.GetStandardViewSet();
        // Both sets are copies taken before the turn, while `views` refers to the set inside the
        // configuration and follows each ApplyHandle.
        const NoxStandardViewSet start = views;
        NoxStandardViewSet expected = views;
        NoxStandardViewSet::TurnRecord(expected.GetRecord(Front), code);
        expected.Derive(Front);

        config.ApplyHandle(code);
        expectSame(views, expected, ("one turn of code " + std::to_string(code)).c_str());
        // With the turn above, these three make a full circle, which must restore the start
        // exactly.
        for (int again = 0; again < 3; ++again) {
            config.ApplyHandle(code);
        }
        expectSame(views, start, ("four turns of code " + std::to_string(code)).c_str());
    }
}

} // namespace
