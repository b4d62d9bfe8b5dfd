/*
 * Checks the cameras made from a viewer and from a viewpoint against a real 3D viewer with one
 * cube. Each test takes a camera, changes it through its interfaces, and applies it to the
 * viewpoint; until then the viewpoint must stay as it was.
 */
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxCamera.h"
#include "NoxInteraction.h"
#include "NoxSurfacicRep.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

constexpr double kTolerance = 1e-9;

MATCHER_P3(IsPoint, x, y, z, "") {
    return std::abs(arg[0] - x) < kTolerance && std::abs(arg[1] - y) < kTolerance && std::abs(arg[2] - z) < kTolerance;
}

/// A viewer of 100 by 100 pixels that shows a cube of side 10 about (50, 0, 0), from +X, 200 away.
struct CameraTest : testing::Test {
    CameraTest() {
        cube->SetMatrix({NoxMath3x3Matrix(10 * NoxMathI, 10 * NoxMathJ, 10 * NoxMathK), {50, 0, 0}});
        viewer->AddRep(*cube);
        // With a focus of 200 the viewpoint aims at (0, 0, 0), not at the cube's centre, so a
        // reframing that finds (50, 0, 0) has really moved the target.
        viewpoint.Set({200, 0, 0}, {-1, 0, 0}, {0, 0, 1});
        viewpoint.SetFocus(200);
    }
    // The body runs before the members are destroyed, so the viewer is told to go while the cube
    // it shows still exists.
    ~CameraTest() override {
        const NoxInteraction interaction;
        NoxCommandDeletion(viewer.get());
    }

    NoxOwnedRep<NoxSurfacicRep> cube{new NoxSurfacicRep(NoxSurfaceGeometry::GetUnitBox())};
    NoxWeak<NoxViewer> viewer = new Nox3DViewer(nullptr, "Viewer", 0, 100, 100);
    // Must stay declared after viewer, from which it is initialised.
    Nox3DViewpoint& viewpoint = *viewer->GetMain3DViewpoint();
};

TEST_F(CameraTest, AViewersCameraFitsTheSceneAlongTheSightSetAndLeavesTheViewerAlone) {
    const NoxICamera_var camera = CreateCameraFromViewer(*viewer.get());
    const NoxI3DCamera_var view = NoxQuery<NoxI3DCamera>(camera.get());
    view->SetSightDirection({0, 0, -1});
    view->SetUpDirection({0, 1, 0});
    NoxQuery<NoxIReframeCamera>(camera.get())->Reframe(1);
    EXPECT_THAT(view->GetTarget(), IsPoint(50, 0, 0));
    // The cube reaches up to z = 5, so an eye beyond that lies outside it.
    EXPECT_GT(view->GetEye()[2], 5);
    EXPECT_THAT(viewpoint.GetOrigin(), IsPoint(200, 0, 0));

    ApplyCameraToViewpoint(viewpoint, *camera, 0);
    EXPECT_THAT(viewpoint.GetSightDirection(), IsPoint(0, 0, -1));
    EXPECT_THAT(viewpoint.GetTarget(), IsPoint(50, 0, 0));
}

TEST_F(CameraTest, WithoutATargetTheCameraKeepsTheDistanceOfItsSnapshotAndItsModeIsOnlyKept) {
    const NoxICamera_var camera = CreateCameraFromViewpoint(viewpoint);
    const NoxI3DCamera_var view = NoxQuery<NoxI3DCamera>(camera.get());
    // A camera made from a viewpoint alone offers no reframing.
    EXPECT_FALSE(NoxQuery<NoxIReframeCamera>(camera.get()));
    EXPECT_EQ(view->GetMode(), 1);
    view->SetMode(2);
    view->SetEye({0, 0, 300});
    view->SetSightDirection({0, 0, -1});
    ApplyCameraToViewpoint(viewpoint, *camera, 0);
    // The eye is at z = 300 and the snapshot's distance is 200 along -Z, hence z = 100.
    EXPECT_THAT(viewpoint.GetTarget(), IsPoint(0, 0, 100));
    EXPECT_EQ(view->GetMode(), 2);

    view->SetTarget({0, 0, 250});
    ApplyCameraToViewpoint(viewpoint, *camera, 0);
    // An explicit target replaces that distance: 300 - 250 = 50.
    EXPECT_DOUBLE_EQ(viewpoint.GetFocusDistance(), 50);
}

} // namespace
