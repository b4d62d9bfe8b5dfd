/*
 * Switches the mirror display and the normal display on and off through the same commands, clicks
 * and drags a user would give, then checks the reps they build, the camera and the pictures on
 * screen. Every test starts from the model that SetUp opens. A mirror needs two steps in order,
 * the command and then a click on a plane, and MirrorTheFloor bundles them. The getters look up
 * the current window at each call, so after a window is opened or closed they may answer for
 * another one.
 */
#include "FrameTest.h"
#include "Nox3DBagRep.h"
#include "Nox3DCustomRep.h"
#include "Nox3DPrimitives.h"
#include "Nox3DViewpoint.h"
#include "NoxFrmEvents.h"
#include "NoxFrmLayout.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxImageSupport.h"
#include "NoxMathPlane.h"
#include "NoxMathTransformation.h"
#include "NoxMirrorDisplayCmd.h"
#include "NoxNormalDisplayCmd.h"
#include "NoxPixelImage.h"
#include "NoxSupport.h"
#include "NoxViewer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using testing::IsEmpty;
using testing::SizeIs;

// A floor with a block and a ball above it.
constexpr const char* kModel = R"(
    Part "Root"
      Plane "Floor" size=200,200,0 color=200,200,200
      Box "Block" at=30,0,50 size=40,40,60 color=255,0,0
      Sphere "Ball" at=-40,30,30 size=30,30,30 color=0,0,255)";

constexpr double kTolerance = 1e-3;

// Needs only a difference that has a Norm(), so it serves points and vectors alike; directions are
// turned into a NoxMathVector before they are matched.
MATCHER_P(Near, expected, "") {
    return (arg - expected).Norm() < kTolerance;
}

class DisplaysTest : public FrameTest {
protected:
    void SetUp() override { Open(kModel); }

    void Command(std::string_view command) { Start("NoxFrmStWinCmd", command); }

    // The cast is to a reference, so a current window of another kind throws std::bad_cast rather
    // than giving null.
    auto& GetGraphWindow() const { return dynamic_cast<NoxFrmNavigGraphicWindow&>(GetWindow()); }

    // Null while the mirror display is off, which the tests use as their on/off check. The plain
    // pointer does not keep the display alive.
    NoxMirrorDisplayCmd* GetMirror() const { return NoxCast<NoxMirrorDisplayCmd>(GetGraphWindow().GetMirrorDisplay()); }
    NoxNormalDisplayCmd* GetNormals() const {
        return NoxCast<NoxNormalDisplayCmd>(GetGraphWindow().GetNormalDisplay());
    }

    NoxHandle<NoxPixelImage> TakePicture() const { return NoxTakeSnapshot(GetViewer().GetSupport()); }
    // Exact comparison with no tolerance, so both pictures must be taken from the same camera and
    // at the same window size.
    static bool IsSame(const NoxPixelImage& first, const NoxPixelImage& second) {
        return std::ranges::equal(first.GetPixelsToRead(), second.GetPixelsToRead());
    }

    /// Turns the camera half round about the vertical through the target, which passes the eye below the floor and
    /// back.
    void TurnView() {
        Nox3DViewpoint& camera = GetViewpoint();
        // A half turn is its own inverse: a second call of TurnView brings the camera back, up to
        // rounding.
        const NoxMathTransformation turn(NoxPI, NoxMathLine(camera.GetTarget(), NoxMathI));
        // The origin is turned as a point, so it moves around the line; the two directions are
        // turned as vectors, so they only rotate. Turning the up direction too keeps it at right
        // angles to the line of sight.
        camera.Set(turn * camera.GetOrigin(), turn * NoxMathVector(camera.GetSightDirection()),
                   turn * NoxMathVector(camera.GetUpDirection()));
        Execute(".print turned");
    }

    /// Mirror display on the floor, which the opening view sees from above.
    NoxMirrorDisplayCmd& MirrorTheFloor() {
        Command("MirrorDisplayOn");
        Click("Root/Floor");
        NoxMirrorDisplayCmd* const mirror = GetMirror();
        if (!mirror) {
            // An ASSERT macro returns without a value and cannot be used in a function that
            // returns a reference. The exception makes the test fail here instead of dereferencing
            // null.
            throw std::logic_error("no mirror");
        }
        return *mirror;
    }
};

TEST_F(DisplaysTest, APickedPlaneShowsTheReflectionFromTheFarSideAndOffRestoresThePicture) {
    // Switching the mirror on turns the view to the other side of the floor. The reference picture
    // is therefore taken from the reversed view, and the second ReverseView restores the opening
    // one before the command starts.
    Start("ReverseView");
    const NoxHandle<NoxPixelImage> before = TakePicture();
    Start("ReverseView");
    // Read before the mirror adds its own reps; its centre is compared with the mirror's origin
    // below.
    const Nox3DBoundingSphere scene = GetViewpoint().GetBoundingSphere();

    NoxMirrorDisplayCmd& mirror = MirrorTheFloor();
    // The view turned to look from below, through the mirror.
    EXPECT_LT(GetViewpoint().GetOrigin().z, 0);
    // With the eye at negative z, this normal points away from the eye.
    EXPECT_THAT(NoxMathVector(mirror.GetEyeNormal()), Near(NoxMathVector(0, 0, 1)));
    // The mirror sits at the scene's centre dropped onto the floor: x and y are kept, and z
    // becomes 0.
    EXPECT_THAT(mirror.GetOrigin(), Near(NoxMathPoint(scene.center.x, scene.center.y, 0)));
    EXPECT_FALSE(mirror.IsFront());
    EXPECT_THAT(mirror.GetPlaneReps(), SizeIs(2));
    EXPECT_THAT(mirror.GetMaskReps(), SizeIs(1));
    EXPECT_EQ(GetViewpoint().GetClipping(), (NoxClippingValues{3, 1.0, 100000.0}));

    // Each copy reflects in the floor and shares the leaves of what it copies.
    ASSERT_THAT(mirror.GetCopies(), testing::Not(IsEmpty()));
    for (NoxRep* const copy : mirror.GetCopies()) {
        const std::optional<Nox4x4Matrix> matrix = NoxCast<Nox3DBagRep>(copy)->GetMatrix();
        ASSERT_TRUE(matrix);
        // Reflection in z = 0 keeps x and y and turns 3 into -3. Three different coordinates would
        // also reveal swapped axes.
        EXPECT_THAT(NoxMathTransformation(*matrix) * NoxMathPoint(1, 2, 3), Near(NoxMathPoint(1, 2, -3)));
        EXPECT_TRUE(copy->EscapesCulling());
    }
    const NoxHandle<NoxPixelImage> mirrored = TakePicture();
    // Both pictures are from below the floor, so the difference comes from the display and not
    // from the camera.
    EXPECT_FALSE(IsSame(*mirrored, *before));

    Command("MirrorDisplayOff");
    Execute(".print idle");
    EXPECT_FALSE(GetMirror());
    EXPECT_TRUE(IsSame(*TakePicture(), *before));
    EXPECT_EQ(GetViewpoint().GetClipping().mode, 3);
}

TEST_F(DisplaysTest, TheEyeCrossingTheMirrorSwitchesBetweenTheFullAndTheSimpleDisplay) {
    NoxMirrorDisplayCmd& mirror = MirrorTheFloor();
    ASSERT_FALSE(mirror.IsFront());
    // Kept to show later that the full display comes back with as many copies as it had.
    const std::size_t copies = mirror.GetCopies().size();

    TurnView();
    // With the eye in front, the copies and the masks are gone. The two plane reps stay, but the
    // face turns opaque.
    EXPECT_TRUE(mirror.IsFront());
    EXPECT_THAT(mirror.GetCopies(), IsEmpty());
    EXPECT_THAT(mirror.GetMaskReps(), IsEmpty());
    ASSERT_THAT(mirror.GetPlaneReps(), SizeIs(2));
    EXPECT_FALSE(mirror.GetPlaneReps()[0]->GetGraphicAttributeSet().IsTransparent());

    TurnView();
    // The same display object serves both states, so the reference is still good and the copies
    // are built again.
    EXPECT_FALSE(mirror.IsFront());
    EXPECT_THAT(mirror.GetCopies(), SizeIs(copies));
    EXPECT_TRUE(mirror.GetPlaneReps()[0]->GetGraphicAttributeSet().IsTransparent());
}

TEST_F(DisplaysTest, DraggingTheGridMovesTheMirrorAndItsReflectionAlongTheNormal) {
    NoxMirrorDisplayCmd& mirror = MirrorTheFloor();
    const NoxMathPoint origin = mirror.GetOrigin();
    const NoxPixel grip = GetPixel("@MirrorTranslate");
    // A drag of 40 pixels up the screen. Which way that moves the mirror along Z depends on the
    // view, so only the size of the height is checked.
    Drag({grip, NoxPixel{grip.x, grip.y - 40}});
    ASSERT_FALSE(mirror.IsFront());
    const double height = mirror.GetOrigin().z;
    EXPECT_GT(std::abs(height), 1);
    // Taking the height off again must give the old origin, which proves that the grid did not
    // slide sideways.
    EXPECT_THAT(mirror.GetOrigin() - NoxMathVector(0, 0, height), Near(origin));
    EXPECT_THAT(mirror.GetPlaneReps(), SizeIs(2));
    for (NoxRep* const copy : mirror.GetCopies()) {
        const NoxMathTransformation reflection(*NoxCast<Nox3DBagRep>(copy)->GetMatrix());
        // Reflection in the plane z = h sends z to 2h - z: with h = 10, the 3 would become 17.
        EXPECT_THAT(reflection * NoxMathPoint(1, 2, 3), Near(NoxMathPoint(1, 2, 2 * height - 3)));
    }
}

TEST_F(DisplaysTest, TheMirrorFaceTakesTheBackgroundShiftedTowardsBlueAndClamped) {
    GetViewer().SetBackgroundColor({0.9F, 0.95F, 0.9F});
    NoxMirrorDisplayCmd& mirror = MirrorTheFloor();
    const NoxRGBA color = mirror.GetPlaneReps()[0]->GetGraphicAttributeSet().GetColorRGBA();
    // Red, 0.9 of 255 or about 229.5, comes out as 230 without a shift. Green starts near 242 and
    // blue near 229.5; the shift carries both past the top, so they stop at 255. The last value,
    // 150, is the alpha.
    EXPECT_EQ(color, (NoxRGBA{230, 255, 255, 150}));
}

TEST_F(DisplaysTest, AnAnnouncementWithoutAPlaneEndsTheWaitWithNothingBuilt) {
    Command("MirrorDisplayOn");
    NoxFrmLayout& layout = *NoxFrmLayout::GetCurrentLayout();
    // The event is sent without a notification, so the waiting command gets no plane. The click on
    // the floor that follows must not be taken as one: the display exists but stays empty.
    layout.GetCallbackManager()->DispatchCallbacks(NoxFrmEvents::PLANE_SELECTED(), &layout);
    Click("Root/Floor");
    ASSERT_TRUE(GetMirror());
    EXPECT_THAT(GetMirror()->GetPlaneReps(), IsEmpty());
    EXPECT_THAT(GetMirror()->GetCopies(), IsEmpty());
}

TEST_F(DisplaysTest, NormalsStartOffEachVertexOfTheHighlightedFacesAndFollowTheSet) {
    Command("NormalDisplayOn");
    NoxNormalDisplayCmd* const normals = GetNormals();
    ASSERT_TRUE(normals);
    // Nothing is highlighted yet, so the display is on but has no reps.
    EXPECT_THAT(normals->GetNormalReps(), IsEmpty());

    Click("Root/Block");
    ASSERT_THAT(normals->GetNormalReps(), SizeIs(1));
    Nox3DBagRep& bag = *normals->GetNormalReps()[0];
    ASSERT_EQ(bag.GetChildCount(), 1);
    auto& segments = *NoxCast<Nox3DCustomRep>(bag.GetChildren()[0]);
    // Six faces of four corners; edges give nothing.
    ASSERT_EQ(segments.GetGPCount(), 6);
    // The bag may have no matrix; the points are then used as they are.
    const NoxMathTransformation placement =
        bag.GetMatrix() ? NoxMathTransformation(*bag.GetMatrix()) : NoxMathTransformation();
    for (int i = 0; i < segments.GetGPCount(); ++i) {
        const auto& line = *NoxCast<Nox3DLineGP>(segments.GetGP(i));
        ASSERT_EQ(line.GetMode(), NoxLineMode::Segments);
        // Four corners with two ends each make eight points: the even index is the start of a
        // segment, the odd one its end.
        ASSERT_THAT(line.GetPoints(), SizeIs(8));
        for (std::size_t p = 0; p < 8; p += 2) {
            const NoxMathPoint start = placement * NoxMathPoint(line.GetPoints()[p]);
            const NoxMathPoint end = placement * NoxMathPoint(line.GetPoints()[p + 1]);
            EXPECT_NEAR(start.DistanceTo(end), 20, kTolerance);
            // A corner of the block, 0.1 out along the face's normal.
            const NoxMathVector out = (end - start) / 20;
            const NoxMathPoint corner = start - 0.1 * out;
            // The block spans x 10 to 50, y -20 to 20 and z 20 to 80. On its top face a segment
            // may run from (50, 20, 80.1) to (50, 20, 100.1); stepping back 0.1 gives the corner
            // (50, 20, 80), which is 20, 20 and 30 from the centre (30, 0, 50).
            EXPECT_NEAR(std::abs(corner.x - 30), 20, kTolerance);
            EXPECT_NEAR(std::abs(corner.y), 20, kTolerance);
            EXPECT_NEAR(std::abs(corner.z - 50), 30, kTolerance);
        }
    }

    Click("Root/Ball", kControl);
    EXPECT_THAT(normals->GetNormalReps(), SizeIs(2));
    // A click on empty space clears the highlighted set, and the normals go with it.
    Click({5, 595});
    EXPECT_THAT(normals->GetNormalReps(), IsEmpty());
}

TEST_F(DisplaysTest, ClosingTheWindowWithBothDisplaysOnTakesThemAway) {
    Click("Root/Block");
    Command("NormalDisplayOn");
    NoxMirrorDisplayCmd& mirror = MirrorTheFloor();
    // Weak pointers turn null when their object dies, so they can be tested after the window has
    // gone, when the reference above no longer may be used.
    const NoxWeak<NoxMirrorDisplayCmd> mirrorLeft(&mirror);
    const NoxWeak<NoxNormalDisplayCmd> normalsLeft(GetNormals());
    const NoxWeak<NoxRep> copy(mirror.GetCopies().front());
    const NoxWeak<NoxRep> segments(normalsLeft->GetNormalReps().front());
    // All must be alive before the close, or the checks after it would prove nothing.
    ASSERT_TRUE(normalsLeft && copy && segments);
    GetWindow().PressWindowClose();
    Execute(".print idle");
    EXPECT_FALSE(mirrorLeft);
    EXPECT_FALSE(normalsLeft);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(segments);
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
}

TEST_F(DisplaysTest, TheDisplaysStayWithTheirWindowWhenItIsDuplicatedAndTheCopyCloses) {
    Click("Root/Block");
    Command("NormalDisplayOn");
    NoxMirrorDisplayCmd& mirror = MirrorTheFloor();
    NoxFrmWindow& first = GetWindow();
    Start("NewWindow");
    ASSERT_NE(&GetWindow(), &first);
    // From here the getters answer for the new window, which did not take over the mirror.
    EXPECT_FALSE(GetGraphWindow().GetMirrorDisplay());
    GetWindow().PressWindowClose();
    Execute(".print idle");
    ASSERT_EQ(&GetWindow(), &first);
    // The same object as before, not one built anew.
    ASSERT_EQ(GetMirror(), &mirror);
    EXPECT_THAT(GetNormals()->GetNormalReps(), SizeIs(1));
    TurnView();
    EXPECT_TRUE(mirror.IsFront());
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
}

} // namespace
