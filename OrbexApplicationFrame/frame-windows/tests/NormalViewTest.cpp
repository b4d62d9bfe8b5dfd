#include "FrameTest.h"
#include "Nox3DViewpoint.h"
#include "NoxFrmEvents.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxMathPlane.h"
#include "NoxViewer.h"

#include <cmath>

namespace {

using testing::ElementsAre;

// The plane leans 45 degrees about Y, so that its normal runs along (1, 0, 1).
constexpr const char* kModel = R"(
    Part "Root"
      Assembly "A" at=0,0,0
        Assembly "B" at=0,0,0
          Box "C" at=0,0,-40 size=20,20,20
      Plane "Leaning" turn=0,45,0 size=40,40,0
      Assembly "Site" at=0,0,30
        Plane "Flat" size=30,30,0
      Sketch "Sketch" at=0,-60,0 turn=90,0,0
        Box "Pad" size=10,10,2)";

constexpr double kTolerance = 1e-3;
/// Pixels from the middle of the view, where a box shows an edge.
constexpr int kAside = 20;

MATCHER_P(Near, expected, "") {
    return (arg - expected).Norm() < kTolerance;
}

class PlaneViewTest : public FrameTest {
protected:
    void SetUp() override { Open(kModel); }
};

TEST_F(PlaneViewTest, APickedPlaneTurnsTheViewAboutItsOriginToLookAlongItsNormal) {
    SetCamera({100, 0, 0}, {0, 0, 0}, {0, 0, 1});
    Start("NoxNormalViewCmd");
    EXPECT_EQ(GetStatus(), "Select a plane or a face to look at along its normal");
    Click("Root/Leaning");
    EXPECT_THAT(GetViewpoint().GetOrigin(), Near(NoxMathPoint(70.711, 0, 70.711)));
    EXPECT_THAT(GetViewpoint().GetTarget(), Near(NoxMathPoint(0, 0, 0)));

    // Facing it already, the view stays; the command has ended, so the next click only selects.
    Start("NoxNormalViewCmd");
    Click("Root/Leaning");
    EXPECT_THAT(GetViewpoint().GetOrigin(), Near(NoxMathPoint(70.711, 0, 70.711)));
    Click("Root/Leaning");
    EXPECT_THAT(GetSelection(), ElementsAre("Root/Leaning"));
}

TEST_F(PlaneViewTest, APlaneInASiteIsPlacedByTheSiteAndASelectedOneNeedsNoPick) {
    SetCamera({60, -80, 100}, {0, 0, 30}, {0, 0, 1});
    Click("Root/Site/Flat");
    Start("NoxNormalViewCmd");
    // The view looked down at the plane: it now looks straight down, about the plane's origin (0, 0, 30).
    EXPECT_THAT(GetViewpoint().GetSightDirection(), Near(NoxMathVector(0, 0, -1)));
    EXPECT_THAT(GetViewpoint().GetTarget(), Near(NoxMathPoint(0, 0, 30)));
}

TEST_F(PlaneViewTest, ASurfaceIsLookedAtAlongItsNormalWhereItIsHitAndEmptySpaceChangesNothing) {
    SetCamera({100, -100, -40}, {0, 0, -40}, {0, 0, 1});
    // The view looks at an edge of the box: left of it lies the face whose normal is -Y.
    const NoxPixel edge = GetPixel("Root/A/B/C");
    Start("NoxNormalViewCmd");
    Click(NoxPixel{edge.x - kAside, edge.y});
    const Nox3DViewpoint& viewpoint = GetViewpoint();
    EXPECT_THAT(viewpoint.GetSightDirection(), Near(NoxMathVector(0, 1, 0)));
    EXPECT_NEAR(viewpoint.GetFocusDistance(), 100 * std::sqrt(2.0), kTolerance);

    const NoxMathPoint eye = viewpoint.GetOrigin();
    Start("NoxNormalViewCmd");
    Click({5, 5});
    EXPECT_EQ(viewpoint.GetOrigin(), eye);
    Click("Root/Leaning");
    EXPECT_EQ(viewpoint.GetOrigin(), eye);
}

TEST_F(PlaneViewTest, AnOfferedPlaneIsLookedAtStraightOnFromEitherSideInTurn) {
    // The sketch stands upright: its normal is -Y, its second direction Z.
    SetCamera({100, -100, 0}, {0, 0, 0}, {0, 0, 1});
    Start("NoxNormalViewCmd");
    Click("Root/Sketch/Pad");
    const Nox3DViewpoint& viewpoint = GetViewpoint();
    const double distance = 100 * std::sqrt(2.0);
    EXPECT_THAT(viewpoint.GetTarget(), Near(NoxMathPoint(0, -60, 0)));
    EXPECT_THAT(viewpoint.GetOrigin(), Near(NoxMathPoint(0, -60 - distance, 0)));
    EXPECT_THAT(NoxMathVector(viewpoint.GetUpDirection()), Near(NoxMathVector(0, 0, 1)));

    Start("NoxNormalViewCmd");
    Click("Root/Sketch/Pad");
    EXPECT_THAT(viewpoint.GetOrigin(), Near(NoxMathPoint(0, -60 + distance, 0)));
    EXPECT_THAT(viewpoint.GetSightDirection(), Near(NoxMathVector(0, -1, 0)));

    // Once it is UI-active, the command needs no pick.
    SetCamera({100, -100, 0}, {0, 0, 0}, {0, 0, 1});
    DoubleClick("Root/Sketch/Pad");
    Start("NoxNormalViewCmd");
    EXPECT_THAT(viewpoint.GetOrigin(), Near(NoxMathPoint(0, -60 - distance, 0)));
}

TEST_F(PlaneViewTest, TheCommandSurvivesItsWindowBeingDuplicatedOrClosed) {
    SetCamera({100, 0, 0}, {0, 0, 0}, {0, 0, 1});
    Start("NoxNormalViewCmd");
    NoxFrmWindow& original = GetWindow();
    Start("NewWindow");
    ASSERT_NE(&GetWindow(), &original);
    Click("Root/Leaning");
    EXPECT_THAT(GetViewpoint().GetOrigin(), Near(NoxMathPoint(70.711, 0, 70.711)));

    Start("NoxNormalViewCmd");
    GetWindow().PressWindowClose();
    Click({5, 5});
    EXPECT_THAT(TakeFailedChecks(), testing::IsEmpty());
}

TEST_F(PlaneViewTest, PlaneAcquisitionPublishesThePickedPlaneInTheViewersCoordinates) {
    SetCamera({60, -80, 100}, {0, 0, 30}, {0, 0, 1});
    std::vector<NoxMathPlane> planes;
    NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    const auto subscriber = NoxNew<NoxEventSubscriber>();
    layout->GetCallbackManager()->Subscribe(
        *subscriber, NoxFrmEvents::PLANE_SELECTED(),
        [&planes](const NoxEvent& event) {
            planes.push_back(
                *static_cast<const NoxMathPlane*>(NoxCast<NoxNotificationWithData>(event.notification)->GetData()));
        },
        nullptr);

    Start("NoxPlaneAcquisitionCmd");
    Click("Root/Site/Flat");
    Start("NoxPlaneAcquisitionCmd");
    Click({5, 5});
    SetCamera({100, -100, -40}, {0, 0, -40}, {0, 0, 1});
    Start("NoxPlaneAcquisitionCmd");
    Click(NoxPixel{GetPixel("Root/A/B/C").x - kAside, GetPixel("Root/A/B/C").y});
    ASSERT_EQ(planes.size(), 2U);
    EXPECT_THAT(planes[0].GetOrigin(), Near(NoxMathPoint(0, 0, 30)));
    EXPECT_THAT(NoxMathVector(planes[0].GetNormal()), Near(NoxMathVector(0, 0, 1)));
    // On a box, the tangent plane where it was hit.
    EXPECT_THAT(NoxMathVector(planes[1].GetNormal()), Near(NoxMathVector(0, -1, 0)));
    EXPECT_NEAR(planes[1].GetOrigin().y, -10, kTolerance);
}

} // namespace
