/*
 * Drives a 3D viewer through its input devices and checks the camera and the notifications that
 * result. The fixture gives each test a fresh viewer and its main camera. Two tests drag the mouse
 * and compare the camera before and after; the other two go through the viewer's 3D picking and
 * viewpoint tracking, which depend on a launcher shared by the whole process. PointerListener
 * stands as father of a manipulator and records what reaches it.
 */
#include "Nox3DManipulator.h"
#include "Nox3DViewpoint.h"
#include "NoxGestureNotifications.h"
#include "NoxInteraction.h"
#include "NoxMathLine.h"
#include "NoxNavigation3DViewer.h"
#include "NoxVRLauncher.h"
#include "NoxViewerEvent.h"
#include "NoxViewpointEditor.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

class DevicesTest : public testing::Test {
protected:
    // The launcher is global, so it is instantiated again here: a test that took it down, or that
    // stopped halfway at a failed assertion, must not leave the next one without it.
    ~DevicesTest() override {
        const NoxInteraction interaction;
        NoxCommandDeletion(viewer.get());
        NoxVRLauncher::Instantiate();
    }

    NoxWeak<NoxNavigation3DViewer> viewer = new NoxNavigation3DViewer(nullptr, "Viewer", 0, 400, 400);
    // Initialised from the viewer, so it must stay declared after it. The reference is good only
    // while the viewer lives.
    Nox3DViewpoint& camera = *viewer->GetMain3DViewpoint();
};

double DistanceToLine(const NoxMathPoint& point, const NoxMathLine& line) {
    return (point - line.Project(point)).Norm();
}

TEST_F(DevicesTest, AnAxisGovernsTheNextRotationOnly) {
    EXPECT_FALSE(viewer->GetManipulatedViewpointEditor());
    viewer->StartViewpointManipulation(NoxViewpointManipulation::Rotate);
    Nox3DViewpointEditor* const editor = viewer->GetManipulatedViewpointEditor();
    ASSERT_TRUE(editor);
    // A vertical line through y = 50, away from the z axis. A turn about it keeps the eye's
    // distance to the line and its height, which is what the checks below measure.
    const NoxMathLine axis({0, 50, 0}, NoxMathK);
    editor->SetRotateAxis(axis);
    const NoxMathPoint eye = camera.GetOrigin();
    const NoxMathPoint target = camera.GetTarget();

    ASSERT_TRUE(viewer->GetMouse().Navigate(NoxPixel{200, 200}, NoxPixel{300, 200}));
    EXPECT_NEAR(DistanceToLine(camera.GetOrigin(), axis), DistanceToLine(eye, axis), 1e-9);
    EXPECT_NEAR(camera.GetOrigin().z, eye.z, 1e-9);
    EXPECT_GT((camera.GetTarget() - target).Norm(), 1);

    // The same drag again, now without an axis: the target stays where it is, which shows that the
    // first rotation used the axis up.
    const NoxMathPoint turnedTarget = camera.GetTarget();
    ASSERT_TRUE(viewer->GetMouse().Navigate(NoxPixel{200, 200}, NoxPixel{300, 200}));
    EXPECT_LT((camera.GetTarget() - turnedTarget).Norm(), 1e-9);
}

TEST_F(DevicesTest, TheNavigationModeForbidsSlidingOrTurningTheView) {
    auto* const editor = NoxCast<NoxBasic3DViewpointEditor>(camera.GetEditor());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->GetNavigationMode(), 1);
    // What a drag may do in each mode: with Control it slides the view and moves the eye, without
    // it the view turns and the sight direction changes.
    struct Case {
        int mode;
        bool slides;
        bool turns;
    };
    for (const Case test : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}, Case{5, true, false},
                            Case{9, true, false}, Case{3, true, true}}) {
        editor->SetNavigationMode(test.mode);
        // Read anew in each round, because the drags of the earlier modes have already moved the
        // camera.
        const NoxMathPoint eye = camera.GetOrigin();
        ASSERT_TRUE(viewer->GetMouse().Navigate(NoxPixel{200, 200}, NoxPixel{240, 200}, NoxMouseEvent::kControl));
        EXPECT_EQ(camera.GetOrigin() != eye, test.slides) << "mode " << test.mode;
        const NoxMathDirection sight = camera.GetSightDirection();
        ASSERT_TRUE(viewer->GetMouse().Navigate(NoxPixel{200, 200}, NoxPixel{240, 200}));
        EXPECT_EQ(camera.GetSightDirection() != sight, test.turns) << "mode " << test.mode;
    }
}

// What a father of the pointer's manipulator hears: each gesture, and the x of the pose that it carries.
class PointerListener final : public NoxCommand {
public:
    PointerListener() : NoxCommand(nullptr, "Listener") {
        AddAnalyseNotificationCB(
            nullptr, NoxManipulatorNotification::ClassName(), [this](NoxCommand* sender, NoxNotification* gesture) {
                // The notification itself carries no pose; the sender is asked for it while the
                // gesture is being handled. A gesture without one is recorded with x = -1.
                const auto pose = sender->SendObject<NoxTransformationNotification>(gesture);
                heard.push_back(std::string(gesture->IsA()) + " " +
                                std::to_string(pose ? pose->GetTransformation().GetVector().x : -1));
            });
    }

    std::vector<std::string> heard;
};

// Refused calls must leave no trace in the list, so the five entries come from the accepted calls
// and from the stop alone.
TEST_F(DevicesTest, ThePointerSendsItsGesturesWithItsPoseFromItsManipulatorWhilePickingRuns) {
    Nox3DPicking& picking = viewer->Get3DPicking();
    const NoxWeak<PointerListener> listener = new PointerListener;
    const NoxWeak<Nox3DManipulator> manipulator = new Nox3DManipulator(listener.get(), "Pointer", nullptr);
    const NoxMathTransformation at(NoxMathVector(5, 0, 0));
    EXPECT_FALSE(picking.PressPointer(at)) << "no manipulator";
    picking.Set3DManipulator(manipulator.get());
    EXPECT_FALSE(picking.PressPointer(at)) << "not running";
    ASSERT_TRUE(picking.Start3DPicking());
    EXPECT_FALSE(picking.MovePointer(at)) << "the button is up";
    EXPECT_TRUE(picking.PressPointer(at));
    EXPECT_FALSE(picking.PressPointer(at));
    EXPECT_TRUE(picking.MovePointer(NoxMathTransformation(NoxMathVector(7, 0, 0))));
    // A release takes no pose and repeats the last one, hence the end at 7, where the move went,
    // and not at 5, where the press was.
    EXPECT_TRUE(picking.ReleasePointer());
    EXPECT_FALSE(picking.ReleasePointer());
    EXPECT_TRUE(picking.PressPointer(at));
    // Stopping while the button is down ends the gesture on the listener's side too: the last
    // entry is an end at 5, the pose of the second press.
    picking.Stop3DPicking();
    EXPECT_FALSE(picking.IsPointerPressed());
    EXPECT_THAT(listener->heard, testing::ElementsAre("NoxBeginManipulate 5.000000", "NoxManipulate 7.000000",
                                                      "NoxEndManipulate 7.000000", "NoxBeginManipulate 5.000000",
                                                      "NoxEndManipulate 5.000000"));
    const NoxInteraction interaction;
    NoxCommandDeletion(listener.get());
}

TEST_F(DevicesTest, TrackingAndPickingNeedTheLauncherAndEndWithIt) {
    ASSERT_TRUE(NoxVRLauncher::IsInstantiated());
    EXPECT_TRUE(viewer->ViewpointTracking(true));
    EXPECT_TRUE(viewer->Get3DPicking().Start3DPicking());

    // Both devices are running at this point, so this shows that taking the launcher down stops
    // them, and not just that they cannot start without it.
    NoxVRLauncher::Uninstantiate();
    EXPECT_FALSE(viewer->IsViewpointTracking());
    EXPECT_FALSE(viewer->Get3DPicking().IsRunning());
    EXPECT_FALSE(viewer->ViewpointTracking(true));
    EXPECT_FALSE(viewer->Get3DPicking().Start3DPicking());

    // A new launcher does not resume the tracking that the old one ended; it has to be asked for
    // again.
    NoxVRLauncher::Instantiate();
    EXPECT_FALSE(viewer->IsViewpointTracking());
    EXPECT_TRUE(viewer->ViewpointTracking(true));
    ASSERT_TRUE(viewer->IsViewpointTracking());
    EXPECT_EQ(viewer->IsViewpointTracking()->GetViewer(), viewer.get());
    EXPECT_TRUE(viewer->ViewpointTracking(false));
    EXPECT_FALSE(viewer->IsViewpointTracking());
}

} // namespace
