/*
 * Drags handles with a simulated mouse and checks who receives the gestures and how far the
 * grabbed point moves. The fixture's listener is the father of the manipulators: it records each
 * notification and, unless a test replaces its reaction, multiplies the steps into one total
 * motion. Tests place a handle, give it a style and constraints, drag between two points of the
 * view, and compare the total and the handle's position with the expected point. Points in the
 * view are given as y and z, and the eye is on the side of positive x.
 */
#include "ViewerFixture.h"

#include "Nox2DReps.h"
#include "Nox2DViewpoint.h"
#include "Nox2DVisuHandle.h"
#include "Nox3DManipulator.h"
#include "NoxGraphicElements.h"
#include "NoxISO.h"
#include "NoxViewerEvent.h"

#include <array>

namespace viewer_test {
namespace {

using testing::ElementsAre;
using Style = NoxManipulator::ManipulationStyle;

/// A pixel's middle lies half a unit from the point that it stands for, and a turn magnifies that.
constexpr double kPixel = 2;

class ManipulatorTest : public ViewerFixture {
protected:
    ManipulatorTest() {
        viewer->AddRep(*handles);
        // Each notification carries only the step since the last one. The new step goes on the
        // left so that it acts after the earlier ones; the product maps the point grabbed at first
        // to where it is now.
        listener->react = [this](NoxCommand& sender, NoxNotification& notification) {
            if (const auto step = sender.SendObject<NoxTransformationNotification>(&notification)) {
                total = step->GetTransformation() * total;
            }
            if (const auto step = sender.SendObject<NoxTransformation2DNotification>(&notification)) {
                total2D = step->GetTransformation() * total2D;
            }
        };
    }

    // The manipulator is made with the listener as father and the new cube as the part to grab.
    // The cube has side 10, so its front face lies 5 in front of the centre.
    Nox3DManipulator& AddHandle(const char* name, const NoxMathVector& center, Style style = Style::NoMotion,
                                Style secondStyle = Style::NoMotion) {
        NoxSurfacicRep* const cube = MakeCube(center, 10);
        handles->AddChild(*cube);
        return *new Nox3DManipulator(listener, name, cube, style, secondStyle);
    }

    // Reads the name from the last notification of the click: "Inner:EndPreactivate" gives
    // "Inner". Where no handle is hit the viewer itself answers, as "Viewer".
    std::string WhoIsPressedAt(NoxPixel pixel) {
        mouse.Click(pixel);
        const std::string last = Heard().back();
        return last.substr(0, last.find(':'));
    }

    static Nox2DRep* MakeSquare(float x, float y) {
        const std::array<NoxMathPoint2Df, 4> corners{{{x - 5, y - 5}, {x + 5, y - 5}, {x + 5, y + 5}, {x - 5, y + 5}}};
        return new Nox2DPolygonRep(corners, true);
    }

    NoxOwnedRep<Nox3DBagRep> handles = NoxMakeRep<Nox3DBagRep>();
    NoxMathTransformation total;
    NoxMathTransformation2D total2D;
};

TEST_F(ManipulatorTest, AHandleSendsItsGesturesWithTheModelUnderThePointer) {
    Nox3DManipulator& handle = AddHandle("Handle", {-50, 0, 0});
    for (NoxManipulator* const sender : {&viewer->GetManipulatorToActivate(), static_cast<NoxManipulator*>(&handle)}) {
        listener->AddAnalyseNotificationCB(sender, NoxManipulator::GetRAZActivate(),
                                           [this, sender] { listener->heard.push_back(sender->GetName().Str()); });
    }
    std::vector<double> depths;
    // Replaces the fixture's reaction, so the totals are not kept in this test.
    listener->react = [&](NoxCommand& sender, NoxNotification& notification) {
        if (NoxCast<NoxBeginManipulate>(&notification) || NoxCast<NoxManipulate>(&notification)) {
            depths.push_back(sender.SendObject<NoxGraphicElementIntersection>(&notification)->GetPoint().x);
            handles->SetShowMode(true);
        }
    };
    mouse.Press(At(0, 0));
    mouse.Move(At(100, 0));
    mouse.Release(At(100, 100));
    // Comes after the release and must add nothing to the list.
    mouse.Move(At(100, 101));

    EXPECT_THAT(Heard(), ElementsAre("Handle:Preactivate B", "Handle", "ManipulatorToActivate", "Handle:Activate B",
                                     "Handle:BeginManipulate B", "Handle:Manipulate C", "Handle:EndManipulate",
                                     "Handle:EndPreactivate"));
    // The press meets the handle's front face at x = -50 + 5 = -45. The move meets the model
    // around y = 100, whose front face is at x = 20, so the point comes from whatever is under the
    // pointer and not from the handle.
    EXPECT_THAT(depths, ElementsAre(testing::DoubleNear(-45, 0.01), testing::DoubleNear(20, 0.01)));
}

TEST_F(ManipulatorTest, TheFrontViewpointWinsThenTheInnermostThenTheOlder) {
    new Nox3DManipulator(listener, "Outer", handles.get());
    // Side 30, from x = 35 to 65, so it stands nearer to the eye than the inner cube. At the
    // centre the inner handle still wins, since nesting counts before depth; at y = 10 the pointer
    // is outside the inner cube's half side of 5 and reaches this one.
    handles->AddChild(*MakeCube({50, 0, 100}, 30));
    Nox3DManipulator& inner = AddHandle("Inner", {0, 0, 100});
    new NoxManipulator(listener, "Younger", inner.GetGrabbableRep());
    EXPECT_EQ(WhoIsPressedAt(At(0, 100)), "Inner");
    EXPECT_EQ(WhoIsPressedAt(At(10, 100)), "Outer");
    EXPECT_EQ(WhoIsPressedAt(mouse.AimAtManipulator("Outer").value()), "Outer");
    // Younger shares its cube with the older Inner, so there is no pixel where it would win until
    // Inner is destroyed.
    EXPECT_FALSE(mouse.AimAtManipulator("Younger"));
    EXPECT_THAT(NoxViewerMouse::GetManipulatorNames(), ElementsAre("Outer", "Inner", "Younger"));

    inner.Destroy();
    EXPECT_EQ(WhoIsPressedAt(At(0, 100)), "Younger");

    const NoxOwnedRep<Nox2DRep> square(MakeSquare(0, 100));
    viewer->GetOverlayViewpoint()->AddRep(*square);
    new Nox2DManipulator(listener, "Front", square.get());
    EXPECT_EQ(WhoIsPressedAt(At(0, 100)), "Front");
}

TEST_F(ManipulatorTest, TheGrabbedPointFollowsThePointerAsFarAsTheStyleAllows) {
    // Centre of the handle's front face, which the pointer touches at (0, 100).
    const NoxMathPoint grabbed(5, 0, 100);
    const struct {
        Style style;
        NoxPixel to;
        // Along (1, 1, 0), a pointer at y = 30 means 30 steps on both axes: (35, 30, 100),
        // whatever its height. About the x axis the radius of 100 is kept, so the pointer gives
        // only the direction. About the origin the radius is about 100.1, and y = 60 leaves x =
        // sqrt(10025 - 3600), about 80.
        NoxMathPoint expected;
    } cases[] = {
        {Style::NoMotion, At(30, 140), grabbed},     {Style::AlongLine, At(30, 140), {35, 30, 100}},
        {Style::InPlane, At(30, 140), {5, 30, 140}}, {Style::AboutLine, At(-50, 0), {5, -100, 0}},
        {Style::AboutPoint, At(60, 0), {80, 60, 0}},
    };
    for (const auto& [style, to, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(style));
        Nox3DManipulator& handle = AddHandle("Handle", {0, 0, 100}, style);
        handle.SetPosition(NoxMathAxis(grabbed));
        handle.SetTranslationDirection({1, 1, 0});
        handle.SetTranslationPlane({NoxMathO, NoxMathI});
        handle.SetRotationLine({NoxMathO, NoxMathI});
        // The listener goes on multiplying across cases, so the total has to start again at
        // identity.
        total = {};
        Drag({At(0, 100), to});
        EXPECT_THAT(Heard(), testing::Contains("Handle:Manipulate"));
        EXPECT_LT(handle.GetPosition().GetOrigin().DistanceTo(expected), kPixel);
        EXPECT_LT((total * grabbed).DistanceTo(expected), kPixel);
        // The next handle is made at the same place, and this older one would otherwise win the
        // press.
        handle.GetGrabbableRep()->Destroy();
    }
}

TEST_F(ManipulatorTest, ControlChoosesTheSecondStyle) {
    AddHandle("Handle", {0, 0, 100}, Style::NoMotion, Style::AlongLine).SetTranslationDirection(NoxMathJ);
    // Without Control the first style applies, so this drag must add nothing: the total is 30 and
    // not 40.
    Drag({At(0, 100), At(10, 100)});
    Drag({At(0, 100), At(30, 100)}, NoxMouseEvent::kControl);
    EXPECT_NEAR(total.GetVector().y, 30, kPixel);
}

TEST_F(ManipulatorTest, AConstraintSeenEdgeOnMakesNoStep) {
    // No direction or plane is set, so the defaults apply. Seen from this eye they give a pointer
    // move no point to follow, and the handle sends no Manipulate at all instead of a wild jump.
    AddHandle("Line", {0, 0, 100}, Style::AlongLine);
    AddHandle("Plane", {0, 0, -100}, Style::InPlane);
    Drag({At(0, 100), At(30, 140)});
    Drag({At(0, -100), At(30, -140)});
    EXPECT_THAT(Heard(), testing::Each(testing::Not(testing::HasSubstr(":Manipulate"))));
}

TEST_F(ManipulatorTest, AHandleThatDiesDuringItsDragLeavesTheReleaseToTheViewer) {
    AddHandle("Handle", {0, 0, 100});
    listener->react = [](NoxCommand& sender, NoxNotification& notification) {
        if (NoxCast<NoxManipulate>(&notification)) {
            // Delayed, because the sender is still in the middle of sending this notification. By
            // the time of the release it is gone, and the viewer's own manipulator reports the
            // end.
            sender.RequestDelayedDestruction();
        }
    };
    Drag({At(0, 100), At(40, 100)});
    EXPECT_THAT(Heard(), ElementsAre("Handle:Preactivate", "Handle:Activate", "Handle:BeginManipulate",
                                     "Handle:Manipulate", "Viewer:EndManipulate"));
}

TEST_F(ManipulatorTest, HandlesInThePlaneSlideAndTurn) {
    const NoxOwnedRep<Nox2DRep> square(MakeSquare(0, 100));
    viewer->GetOverlayViewpoint()->AddRep(*square);
    const std::pair<Style, NoxMathPoint2D> cases[] = {
        {Style::AlongLine, {-50, 100}}, {Style::InPlane, {-50, 0}}, {Style::AboutPoint2D, {-100, 0}}};
    for (const auto& [style, expected] : cases) {
        auto* const handle = new Nox2DManipulator(listener, "Handle", square.get(), style);
        handle->SetPosition(NoxMathAxis2D({0, 100}));
        total2D = {};
        Drag({At(0, 100), At(-50, 0)});
        EXPECT_LT((total2D * NoxMathPoint2D(0, 100)).DistanceTo(expected), kPixel);
        EXPECT_LT(handle->GetPosition().GetOrigin().DistanceTo(expected), kPixel);
        // The square is used again by the next case, so its old handle must not remain to take the
        // press.
        handle->Destroy();
    }
}

TEST_F(ManipulatorTest, AVisuHandleIsDrawnAtItsPositionAndKeepsItsRepresentationUntilCleaned) {
    const NoxHandle<NoxISO> set = NoxNew<NoxISO>();
    NoxVisManager::GetVisManager()->AttachTo(NoxPathElement(set.get()), *viewer->GetOverlayViewpoint());
    // Watches the square without owning it, so the last checks can tell when it is destroyed.
    const NoxWeak<Nox2DRep> square = MakeSquare(0, 0);
    auto* const handle = new Nox2DVisuHandle(listener, "Handle", Style::InPlane, square.get());
    handle->SetPosition(NoxMathAxis2D({0, 100}));
    set->AddElement(handle);

    Drag({At(0, 100), At(50, 100)});
    // The drag alone does not move this handle. Whoever listens has to set the new position and
    // then update the element in the set, as the next two lines do.
    EXPECT_EQ(handle->GetPosition(), NoxMathAxis2D({0, 100}));
    handle->SetPosition(NoxMathAxis2D({50, 100}));
    set->UpdateElement(handle);
    EXPECT_EQ(WhoIsPressedAt(At(50, 100)), "Handle");
    EXPECT_EQ(WhoIsPressedAt(At(0, 100)), "Viewer");

    set->RemoveElement(handle);
    // Leaving the set does not destroy the representation; the handle holds on to it until
    // CleanRep.
    EXPECT_TRUE(square);
    handle->CleanRep();
    EXPECT_FALSE(square);
}

} // namespace
} // namespace viewer_test
