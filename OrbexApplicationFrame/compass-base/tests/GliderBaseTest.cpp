/*
 * These tests run a compass, a subclass of NoxGliderBase, and compare its position, labels, steps,
 * highlights and drawn pixels with fixed figures. The first fixture makes a father command and the
 * compass under it, keeps both by weak reference, and cancels and deletes them at the end. The
 * second fixture adds a viewer; its tests take snapshots and search them for exact colours to
 * learn where the compass stands. Settings, record mode and the environment are shared by the
 * whole process, so a test sets them before it makes the compass and they have to be put back
 * afterwards. Events about the compass are received by subscribing to its father.
 */
#include "NoxGliderBase.h"

#include "FrameTest.h"
#include "Nox3DBagRep.h"
#include "Nox3DCustomRep.h"
#include "Nox3DFixedGP.h"
#include "Nox3DManipulatorWithStep.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxCallbackManager.h"
#include "NoxGestureNotifications.h"
#include "NoxImageSupport.h"
#include "NoxInteraction.h"
#include "NoxMath.h"
#include "NoxPixelImage.h"
#include "NoxRecord.h"
#include "NoxSettingRepository.h"
#include "NoxViewerEvent.h"
#include "NoxVisSwitches.h"
#include "NoxVizViewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Handle = NoxGliderBase::Handle;
using Part = NoxGliderBase::Part;
using Step = NoxCompassParameterType;

/// A compass that tells when its hooks run.
class Glider : public NoxGliderBase {
public:
    using NoxGliderBase::NoxGliderBase;

    // Counted by the hook, so that a test can tell that one Cancel runs it exactly once.
    int cancelled = 0;

private:
    void OnCancel() override { ++cancelled; }
};

class GliderBaseTest : public FrameTest {
protected:
    // The order is child before parent: the glider is cancelled and deleted, then its father, then
    // the session of the base fixture. The glider may have been cancelled by the test itself, as
    // in the look test, so Cancel has to bear a second call here.
    void TearDown() override {
        if (_glider) {
            // Deletions asked for inside an interaction take effect when it ends. This one closes
            // with the block, so the glider's handles are gone before the father is deleted.
            const NoxInteraction interaction;
            _glider->Cancel(nullptr, nullptr);
            NoxCommandDeletion(_glider.get());
        }
        NoxCommandDeletion(_father.get());
        FrameTest::TearDown();
    }

    // Each call overwrites both weak references, so TearDown reaches the last pair made. Whatever
    // the compass reads while it is being built, such as step settings or the record mode, must be
    // in place before this call.
    Glider& Make() {
        const NoxInteraction interaction;
        _father = new NoxCommand;
        _glider = new Glider(_father.get());
        return *_glider.get();
    }

    /// Docked, the text that the label draws; placed, the name of which it draws a picture.
    static std::string LabelOf(const NoxGliderBase& glider, Part label) {
        // The first primitive of the label's part decides the answer. A text primitive gives its
        // string, an image gives "picture of " and the name, and anything else gives "?", so that
        // a missing label shows up as a readable mismatch.
        auto* const rep = NoxCast<Nox3DCustomRep>(glider.GetPart(label));
        const NoxGraphicPrimitive* const primitive = rep ? rep->GetGP(0) : nullptr;
        if (const auto* const text = NoxCast<Nox3DFixedAnnotationTextGP>(primitive)) {
            return text->GetText().Str();
        }
        // The subtraction turns a part into a label index and relies on the three label parts
        // following one another: YLabel is one past XLabel, so it asks for GetLabelName(1).
        return dynamic_cast<const Nox3DFixedImageGP*>(primitive)
                   ? "picture of " + glider.GetLabelName(static_cast<int>(label) - static_cast<int>(Part::XLabel))
                   : "?";
    }

    // Answers 0 when the part, its primitive or its image is missing. A comparison of two widths
    // would therefore also hold if no picture had been loaded, which is why the caller checks for
    // a width above 0 as well.
    static int PictureWidth(const NoxGliderBase& glider, Part label) {
        auto* const rep = NoxCast<Nox3DCustomRep>(glider.GetPart(label));
        const auto* const image = dynamic_cast<const Nox3DFixedImageGP*>(rep ? rep->GetGP(0) : nullptr);
        return image && image->GetImage() ? image->GetImage()->GetWidth() : 0;
    }

    static std::vector<std::string> Labels(const NoxGliderBase& glider) {
        return {LabelOf(glider, Part::XLabel), LabelOf(glider, Part::YLabel), LabelOf(glider, Part::ZLabel)};
    }

    NoxCommand& GetFather() { return *_father.get(); }

private:
    // Weak, because the commands can be deleted before the fixture ends; the reference then turns
    // null, and TearDown tests the glider's for that.
    NoxWeak<NoxCommand> _father;
    NoxWeak<Glider> _glider;
};

TEST_F(GliderBaseTest, ANewCompassIsDockedSquareWithTheModelAndHasAllItsParts) {
    const NoxGliderBase& glider = Make();
    EXPECT_EQ(glider.GetName().Str(), "GliderHandle");
    EXPECT_EQ(glider.GetState(), NoxGliderBase::State::Docked);
    EXPECT_EQ(glider.GetLook(), 2);
    EXPECT_EQ(glider.GetPrivilegedPlane(), 0);
    EXPECT_FALSE(glider.GetVisibility());
    const NoxMathAxis axis = glider.GetPosition();
    EXPECT_EQ(axis.GetOrigin(), NoxMathO);
    EXPECT_EQ(axis.GetDirections(), (std::array<NoxMathDirection, 3>{NoxMathI, NoxMathJ, NoxMathK}));
    EXPECT_EQ(Labels(glider), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(glider.GetStepValue(static_cast<Step>(6)), 0.0);
    // Parameters are counted from 1, and 0 names no handle. Number 4 is the first rotation, about
    // X, and the arc that turns about X lies in the YZ plane.
    EXPECT_EQ(glider.GetHandleOfParameter(0), nullptr);
    EXPECT_EQ(glider.GetHandleOfParameter(4), glider.GetHandle(Handle::YZArc));

    // Nothing is left to chance before a first write.
    EXPECT_FALSE(glider.GetLockOrientation() || glider.GetMostViewPlaneState() || glider.GetScreenPlaneState() ||
                 glider.GetUseLocalAxis() || glider.GetLocalNaming() || glider.GetShiftModifierState() ||
                 glider.GetControlModifierState());
    EXPECT_EQ(glider.GetDeviceType(), 0);
    EXPECT_EQ(glider.GetTransformationType(), 0);
    EXPECT_EQ(glider.GetDragPreviewPath(), nullptr);

    std::vector<std::string> names;
    int stepping = 0;
    for (int i = 0; i < NoxGliderBase::kHandleCount; ++i) {
        // The handle is asserted before it is used, since the next lines dereference it and a null
        // would end the whole test program instead of this test.
        const Nox3DManipulatorWithStep* const handle = glider.GetHandle(static_cast<Handle>(i));
        ASSERT_NE(handle, nullptr);
        names.push_back(handle->GetName().Str());
        // The step mode is added up as 0 or 1, so the sum is the number of handles that move in
        // steps.
        stepping += handle->GetStepMode();
        EXPECT_NE(handle->GetGrabbableRep(), nullptr) << names.back();
    }
    EXPECT_EQ(names.front(), "XYArcHandle");
    EXPECT_EQ(names.back(), "ZAnnot");
    EXPECT_EQ(stepping, 11);
    // The manipulator for the whole compass is grabbed by the root of the drawing, whereas the
    // single handles have representations of their own.
    EXPECT_EQ(glider.GetCompassManipulator()->GetGrabbableRep(), glider.GetRootRep());
    EXPECT_EQ(glider.GetRootRep()->GetChildCount(), 17);
}

TEST_F(GliderBaseTest, StepsComeFromTheSettingsAndGoToTheHandlesOfTheirAxis) {
    // The three settings are written before Make, because the compass takes its first steps from
    // them. The Z translation is left unwritten and is expected to be 0.
    NoxSettingRepository& settings = *NoxSettingRepository::GetRepository("FrameGeneral");
    settings.WriteSetting("RobotXTransParm", 10.0);
    settings.WriteSetting("RobotYTransParm", 20.0);
    settings.WriteSetting("RobotZRotParm", NoxPI / 12);
    NoxGliderBase& glider = Make();
    EXPECT_EQ(glider.GetStepValue(Step::TranslationX), 10);
    EXPECT_EQ(glider.GetStepValue(Step::TranslationZ), 0);
    // Index 0 stands for the model's X and index 1 for its Y, whatever direction the handle has in
    // the compass. That is what lets the same lambda serve after the privileged plane has changed.
    const auto xStep = [&](Handle handle) { return glider.GetHandle(handle)->GetTranslationStep(0); };
    // A handle gets the X step if it can move along X: the two X handles and the planes XY and ZX
    // do, the YZ plane and the Z axis do not.
    EXPECT_EQ((std::vector{xStep(Handle::XBaseTranslation), xStep(Handle::XRotationAxis), xStep(Handle::XYPlan),
                           xStep(Handle::ZXPlan), xStep(Handle::YZPlan), xStep(Handle::ZRotationAxis)}),
              (std::vector<double>{10, 10, 10, 10, 0, 0}));
    EXPECT_DOUBLE_EQ(glider.GetHandle(Handle::XYArc)->GetRotationStep(), NoxPI / 12);

    int planeEvents = 0;
    GetDefaultCallbackManager(GetFather())
        .Subscribe(
            GetFather(), NoxGliderPrivilegedPlaneChanged::ClassName(), [&](const NoxEvent&) { ++planeEvents; },
            nullptr);
    // 3 and -1 are out of range and 0 is the plane already set. None of them may change the plane
    // or send an event.
    for (const int refused : {3, -1, 0}) {
        glider.SetPrivilegedPlane(refused);
    }
    EXPECT_EQ(planeEvents, 0);
    EXPECT_EQ(glider.GetPrivilegedPlane(), 0);

    // Plane 1 shifts the axes by one place, so the compass's first, second and third axes become
    // the model's Y, Z and X. The X step of 10 therefore moves to the handle of the third axis,
    // the Y step of 20 to that of the first, and the rotation about Z to the arc around the
    // second, ZXArc.
    glider.SetPrivilegedPlane(1);
    EXPECT_EQ(planeEvents, 1);
    EXPECT_EQ(xStep(Handle::ZRotationAxis), 10) << "X is the compass's third axis";
    EXPECT_EQ(glider.GetHandle(Handle::XRotationAxis)->GetTranslationStep(1), 20) << "and Y its first";
    EXPECT_DOUBLE_EQ(glider.GetHandle(Handle::ZXArc)->GetRotationStep(), NoxPI / 12);
    EXPECT_EQ(glider.GetMainPlane().GetNormal(), NoxMathI);

    // A new step goes straight to the handle that runs along X at the moment, which under plane 1
    // is the Z one. The following write to number 7 must leave that value alone.
    glider.SetStepValue(Step::TranslationX, 5);
    glider.SetStepValue(static_cast<Step>(7), 5);
    EXPECT_EQ(xStep(Handle::ZRotationAxis), 5);
    EXPECT_EQ(glider.GetStepValue(Step::TranslationX), 5);
}

TEST_F(GliderBaseTest, WhileARecordIsCapturedStepsAreNotReadAndTheLevelIsWritten) {
    // A step of 10 lies ready in the settings, so the 0 expected below proves that it was not
    // read, not that it was absent.
    NoxSettingRepository::GetRepository("FrameGeneral")->WriteSetting("RobotYTransParm", 10.0);
    NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Capture);
    const NoxGliderBase& glider = Make();
    EXPECT_EQ(glider.GetStepValue(Step::TranslationY), 0);
    int level = 0;
    // Making the compass is enough to write the level: nothing else in this test touches the
    // record between the change of mode and this query.
    EXPECT_TRUE(NoxRecord::GetMain()->GetSoftwareRecordLevel("Q8NoxGliderBaseSetAddToDialogFlag", level));
    EXPECT_EQ(level, 1);
    EXPECT_TRUE(NoxGliderBase::GetAddToDialogFlag());
    *NoxRecord::GetMain() = NoxRecord();
}

TEST_F(GliderBaseTest, TheNextSessionDecidesAgainWhetherStepsAreReadAndDialogsAddedTo) {
    // The setting is written again on each call because the second call runs in another session
    // with its own scratch path. Without that, a 0 there could simply mean that nothing had been
    // stored.
    const auto stepY = [this] {
        NoxSettingRepository::GetRepository("FrameGeneral")->WriteSetting("RobotYTransParm", 10.0);
        return Make().GetStepValue(Step::TranslationY);
    };
    NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Replay);
    EXPECT_EQ(stepY(), 0);
    EXPECT_FALSE(NoxGliderBase::GetAddToDialogFlag());
    *NoxRecord::GetMain() = NoxRecord();
    // The first session must end before the next one is opened. The flag was false until here and
    // is true again below even before a compass is made, so the decision belongs to the session.
    ASSERT_TRUE(GetSession().End());

    const orbex::Session next({GetScratchPath("next")});
    EXPECT_TRUE(NoxGliderBase::GetAddToDialogFlag());
    EXPECT_EQ(stepY(), 10);
}

// Here the record is put back to its default state but the session goes on, and the flag stays
// false. The decision is taken once, when the compass is made, and lasts as long as the session.
TEST_F(GliderBaseTest, ARecordReplayedWithoutTheLevelStopsAddingToDialogsForGood) {
    NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Replay);
    Make();
    *NoxRecord::GetMain() = NoxRecord();
    EXPECT_FALSE(NoxGliderBase::GetAddToDialogFlag());
}

TEST_F(GliderBaseTest, PlacingTurnsTheDrawingAndTheHandlesAndRenamesTheLabels) {
    NoxGliderBase& glider = Make();
    // A half turn about Z, away from the origin. While docked the compass takes over the
    // directions and drops the point (5, 7, 20).
    const NoxMathAxis turned({5, 7, 20}, -NoxMathI, -NoxMathJ, NoxMathK);
    glider.SetPosition(turned);
    EXPECT_EQ(glider.GetPosition().GetOrigin(), NoxMathO) << "docked";
    EXPECT_EQ(glider.GetPosition().GetFirstDirection(), -NoxMathI);
    // The root's matrix carries the turn: the model's X point (1, 0, 0) is drawn at (-1, 0, 0).
    // The handles checked next have to follow the same turn, or a drag would run against the
    // drawing.
    EXPECT_EQ(*glider.GetRootRep()->GetMatrix() * NoxMathPointf(1, 0, 0), NoxMathPointf(-1, 0, 0));
    EXPECT_EQ(glider.GetHandle(Handle::XRotationAxis)->GetTranslationDirection(), -NoxMathI);
    EXPECT_EQ(glider.GetHandle(Handle::ZXPlan)->GetTranslationPlane().GetNormal(), -NoxMathJ);
    EXPECT_EQ(glider.GetHandle(Handle::XYPlan)->GetAxis().GetFirstDirection(), -NoxMathI);
    EXPECT_EQ(Labels(glider), (std::vector<std::string>{"x", "y", "z"})) << "docked along the model's axes";
    EXPECT_FALSE(glider.GetLocalNaming());

    // An eighth of a turn about Z. Neither the first nor the second direction is parallel to a
    // model axis any more, so they are named u and v, while the third still lies along Z and shows
    // both names, w|z.
    const NoxMathDirection diagonal = NoxMathVector(1, 1, 0).Normalized();
    glider.SetPosition({NoxMathO, diagonal, NoxMathK.Cross(diagonal), NoxMathK});
    EXPECT_EQ(Labels(glider), (std::vector<std::string>{"u", "v", "w|z"}));
    EXPECT_TRUE(glider.GetLocalNaming());

    // Back on the model's axes before the plane changes, so that the labels below differ through
    // plane 1 alone.
    glider.SetPosition(NoxMathAxis());
    glider.SetPrivilegedPlane(1);
    EXPECT_EQ(Labels(glider), (std::vector<std::string>{"y", "z", "x"})) << "the X label names direction u";
}

/// Answers for a drag with the sight under the pointer.
class Aimer : public NoxCommand {
public:
    explicit Aimer(NoxMathPoint to) : _to(to) {}

    // Answers one kind of request, the indication segment, with a sight that runs from the origin
    // to the chosen point; other requests get null.
    NoxHandle<NoxBaseUnknown> SendCommandSpecificObject(const char* className, NoxNotification*) override {
        return className == NoxIndicationSegment::ClassName() ? NoxNew<NoxIndicationSegment>(NoxMathO, _to) : nullptr;
    }

private:
    NoxMathPoint _to;
};

TEST_F(GliderBaseTest, AGrabbedHandleIsToldInTheModelsAxesForEveryPlane) {
    NoxGliderBase& glider = Make();
    NoxBeginManipulate begin;
    NoxManipulate step;
    // The kind depends on the handle alone, the type on the model axis that the handle stands for
    // under the plane. XRotationAxis keeps kind 2, but its type is 2 under plane 0, where it runs
    // along X, and 3 under plane 1, where it runs along Y. Under plane 2 the first axis is Z,
    // which gives type 4. Under the same plane the third axis is Y, so XYArc becomes type 10, one
    // more than the 9 for a turn about X.
    const struct {
        int plane;
        Handle handle;
        int kind;
        int type;
        NoxGliderBase::ManipulationClass moves;
    } cases[] = {
        {0, Handle::XRotationAxis, 2, 2, NoxGliderBase::ManipulationClass::Translation},
        {1, Handle::XRotationAxis, 2, 3, NoxGliderBase::ManipulationClass::Translation},
        {2, Handle::XBaseTranslation, 2, 4, NoxGliderBase::ManipulationClass::Translation},
        {1, Handle::ZXPlan, 7, 5, NoxGliderBase::ManipulationClass::Translation},
        {2, Handle::XYArc, 11, 10, NoxGliderBase::ManipulationClass::Rotation},
        {0, Handle::YZArc, 9, 9, NoxGliderBase::ManipulationClass::Rotation},
        {1, Handle::Point, 12, 0, NoxGliderBase::ManipulationClass::Rotation},
        {0, Handle::Dock, 0, 0, NoxGliderBase::ManipulationClass::None},
    };
    for (const auto& c : cases) {
        glider.SetPrivilegedPlane(c.plane);
        // The begin notification comes first and the manipulation after it, as in a real drag, and
        // the values must still hold after the second one.
        glider.AnalyseGrabbedHandle(glider.GetHandle(c.handle), &begin);
        glider.AnalyseGrabbedHandle(glider.GetHandle(c.handle), &step);
        EXPECT_EQ(glider.GetGrabbedHandleKind(), c.kind) << static_cast<int>(c.handle);
        EXPECT_EQ(glider.GetTransformationType(), c.type) << static_cast<int>(c.handle);
        EXPECT_EQ(glider.GetManipulationClass(), c.moves) << static_cast<int>(c.handle);
    }

    const NoxInteraction interaction;
    // The direction is the segment made one unit long: (0, 0, -4) gives (0, 0, -1). A segment from
    // the origin to the origin has no direction, and the answer is then X, not the direction of
    // the round before.
    for (const auto& [to, expected] :
         {std::pair{NoxMathPoint(0, 0, -4), NoxMathVector(0, 0, -1)}, {NoxMathO, NoxMathVector(1, 0, 0)}}) {
        auto* const aimer = new Aimer(to);
        glider.ReadPickDirection(aimer, &step);
        EXPECT_EQ(*glider.GetPickDirection(), expected);
        NoxCommandDeletion(aimer);
    }
}

TEST_F(GliderBaseTest, LooksFollowTheStateAndCancelReleasesEverything) {
    Glider& glider = Make();
    // A refused look leaves the present one standing, so the compass keeps the 2 it was made with.
    glider.SetLook(1);
    EXPECT_EQ(glider.GetLook(), 2) << "docked, only look 0 is allowed";
    glider.SetLook(0);
    EXPECT_EQ(glider.GetLook(), 0);
    const NoxRep& arc = *glider.GetPart(Part::XYArc);
    EXPECT_EQ(arc.GetGraphicAttributeSet().GetColorRGBA(), (NoxRGBA{220, 200, 255, 255}));
    EXPECT_EQ(glider.GetPart(Part::XLabel)->GetGraphicAttributeSet().GetColorRGBA(), (NoxRGBA{255, 235, 0, 255}));

    // Weak references taken beforehand show whether Cancel really lets go of the drawing and the
    // handles; plain pointers could not be tested afterwards.
    const NoxWeak<NoxRep> root = glider.GetRootRep();
    const NoxWeak<NoxCommand> handle = glider.GetHandle(Handle::Point);
    {
        // The block bounds the interaction: inside it the handle still exists and is only marked
        // as doomed, and at the closing brace it is deleted.
        const NoxInteraction interaction;
        EXPECT_EQ(glider.Cancel(nullptr, nullptr), S_OK);
        EXPECT_TRUE(handle->IsDoomed());
    }
    EXPECT_FALSE(root);
    EXPECT_FALSE(handle);
    EXPECT_EQ(glider.cancelled, 1);
    // The getters answer null after Cancel, so callers that run later do not meet deleted objects.
    EXPECT_EQ(glider.GetHandle(Handle::Point), nullptr);
    EXPECT_EQ(glider.GetPart(Part::XYArc), nullptr);
}

TEST_F(GliderBaseTest, TheDrawingKeepsItsSizeInAViewerWhateverTheZoom) {
    const NoxGliderBase& glider = Make();
    const NoxWeak<NoxViewer> viewer = new Nox3DViewer(nullptr, "Viewer", 0, 300, 300);
    Nox3DViewpoint& space = *viewer->GetVizViewer().GetMain3DViewpoint();
    // The eye stands on the X axis and looks back along it with Z upwards, so the Z stem is drawn
    // upright in the middle column, 150 of 300, which the scan below reads.
    space.Set({100, 0, 0}, -NoxMathI, NoxMathK);
    space.SetAngle(30);
    space.AddRep(*glider.GetRootRep());
    // The Z stem alone, seen from the side, in its look colour.
    const auto stemHeight = [&](double focus) {
        space.SetFocus(focus);
        const NoxHandle<NoxPixelImage> picture = NoxTakeSnapshot(viewer->GetSupport());
        // Start values outside the picture on the wrong sides, so that the first matching pixel
        // replaces both. If none matches, the result is -1 - 300 = -301, which no expectation
        // accepts.
        int bottom = 300;
        int top = -1;
        for (int y = 0; y < 300; ++y) {
            if (picture->GetPixel(150, y) == NoxRGBA{220, 200, 255, 255}) {
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
        }
        return top - bottom;
    };
    const int near = stemHeight(100);
    // 25.24 * 4 is 100.96, so with a tolerance of 3 whole heights from 98 to 103 pass.
    EXPECT_NEAR(near, 25.24 * 4, 3) << "stem, segment and tip";
    // The focus is ten times the former one, yet the height may differ by one pixel at most.
    EXPECT_NEAR(stemHeight(1000), near, 1);
    // The drawing belongs to the glider, which lives on until TearDown, so it is taken out of the
    // viewpoint before the viewer is deleted.
    space.RemoveRep(*glider.GetRootRep());
    NoxCommandDeletion(viewer.get());
}

} // namespace

namespace {

/// A compass in a viewer of 400 by 300 pixels that looks at the model from an oblique direction.
class GliderViewerTest : public GliderBaseTest {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;
    static constexpr NoxRGBA kDockRed{200, 0, 0, 255};

    void SetUp() override {
        // The line of sight from (100, 100, 100) passes through the model's origin, which is
        // therefore drawn in the middle of the window. The test of the placed compass counts on
        // this.
        space().Set({100, 100, 100}, NoxMathVector(-1, -1, -1), NoxMathK);
        space().SetFocus(170);
    }

    // The viewer goes before the glider, so each of these tests also requires a compass to survive
    // the loss of its viewer and to be cancelled without one.
    void TearDown() override {
        NoxCommandDeletion(viewer.get());
        // The variable belongs to the process and would otherwise change the size of the docked
        // compass in the tests that follow.
        unsetenv("NoxGliderWebViewer");
        GliderBaseTest::TearDown();
    }

    NoxVizViewer& GetViz() { return viewer->GetVizViewer(); }
    Nox3DViewpoint& space() { return *viewer->GetVizViewer().GetMain3DViewpoint(); }

    NoxGliderBase& MakeShown() {
        NoxGliderBase& glider = Make();
        // A new compass has no viewer and is invisible, so both are set here, the viewer first.
        glider.SetViewer(&GetViz());
        glider.SetVisibility(true, true);
        return glider;
    }

    /// Where a colour is drawn, from the top left.
    std::vector<NoxPixel> Find(NoxRGBA color) {
        const NoxHandle<NoxPixelImage> picture = NoxTakeSnapshot(viewer->GetSupport());
        std::vector<NoxPixel> found;
        const int height = picture->GetHeight();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < picture->GetWidth(); ++x) {
                // The picture counts its rows from the bottom and the result from the top: in a
                // height of 300, y = 0 reads row 299. The colour must match in all four channels,
                // so blended edge pixels are left out.
                if (picture->GetPixel(x, height - 1 - y) == color) {
                    found.push_back({x, y});
                }
            }
        }
        return found;
    }

    static NoxPixel Middle(const std::vector<NoxPixel>& pixels) {
        NoxPixel sum{0, 0};
        for (const NoxPixel& pixel : pixels) {
            sum = {sum.x + pixel.x, sum.y + pixel.y};
        }
        // At least 1, so that an empty list gives (0, 0) instead of a division by zero. The
        // division drops fractions: (10, 20) and (13, 21) add up to (23, 41) and give (11, 20).
        const auto count = static_cast<int>(std::max<std::size_t>(pixels.size(), 1));
        return {sum.x / count, sum.y / count};
    }

    // Made together with the fixture, since SetUp already reaches through it to the main
    // viewpoint.
    NoxWeak<NoxViewer> viewer = new Nox3DViewer(nullptr, "Viewer", 0, kWidth, kHeight);
};

TEST_F(GliderViewerTest, DockedItStandsInTheTopRightCornerAtOneSizeWhateverTheZoom) {
    const NoxGliderBase& glider = MakeShown();
    EXPECT_TRUE(glider.GetVisibility());
    const std::vector<NoxPixel> dock = Find(kDockRed);
    ASSERT_FALSE(dock.empty());
    const NoxPixel corner = Middle(dock);
    // 28 * 4 is 112, so the red marker is expected around (288, 112), measured from the top left.
    EXPECT_NEAR(corner.x, kWidth - 28 * 4, 2);
    EXPECT_NEAR(corner.y, 28 * 4, 2);
    const std::size_t inkAtFirst = Find({220, 200, 255, 255}).size();
    space().SetFocus(1700);
    EXPECT_EQ(Middle(Find(kDockRed)), corner);
    EXPECT_EQ(Find({220, 200, 255, 255}).size(), inkAtFirst);

    GetViz().SetGraphicSize(600, 500);
    // After the window has grown to 600 by 500 the marker is at (488, 112): its distances from the
    // right and top edges are kept, not its share of the window.
    EXPECT_EQ(Middle(Find(kDockRed)), (NoxPixel{600 - 28 * 4, 28 * 4})) << "the window grew";
}

TEST_F(GliderViewerTest, WhileARecordIsCapturedTheDockedCompassStandsAtOnePixelWhateverTheScreen) {
    // Set before the compass is made and reset only after the snapshot, so that both the making
    // and the drawing happen during the capture.
    NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Capture);
    MakeShown();
    const NoxPixel corner = Middle(Find(kDockRed));
    *NoxRecord::GetMain() = NoxRecord();
    // This means (285, 120) against (288, 112) without a capture. With a tolerance of 2 the two
    // places cannot be mistaken for each other.
    EXPECT_NEAR(corner.x, kWidth - 115, 2);
    EXPECT_NEAR(corner.y, 120, 2);
}

TEST_F(GliderViewerTest, PlacedItStandsInTheModelAndDockedAgainItForgetsItsLook) {
    NoxGliderBase& glider = MakeShown();
    glider.SetPosition(NoxMathAxis());
    ASSERT_EQ(Labels(glider), (std::vector<std::string>{"x", "y", "z"}));
    int stateEvents = 0;
    GetDefaultCallbackManager(GetFather())
        .Subscribe(
            GetFather(), NoxGliderStateChanged::ClassName(), [&](const NoxEvent&) { ++stateEvents; }, nullptr);
    // Placing moves the drawing into the main viewpoint, sets the handles' scale to 1 and turns
    // the labels from text into pictures with the local name in front.
    glider.SetState(NoxGliderBase::State::Placed);
    EXPECT_EQ(stateEvents, 1);
    EXPECT_TRUE(space().HasRep(*glider.GetRootRep()));
    EXPECT_EQ(glider.GetHandle(Handle::XRotationAxis)->GetScale(), 1);
    EXPECT_EQ(Labels(glider), (std::vector<std::string>{"picture of u|x", "picture of v|y", "picture of w|z"}))
        << "placed where it stood";
    glider.SetPosition({{5, 7, 20}, NoxMathI, NoxMathJ, NoxMathK});
    EXPECT_EQ(glider.GetPosition().GetOrigin(), NoxMathPoint(5, 7, 20));
    EXPECT_EQ(Labels(glider), (std::vector<std::string>{"picture of u|x", "picture of v|y", "picture of w|z"}));
    // Placed, a direction opposite to a model axis no longer counts as that axis: -X is plain u
    // here, although a docked compass turned the same way still shows x.
    glider.SetPosition({{5, 7, 20}, -NoxMathI, -NoxMathJ, NoxMathK});
    EXPECT_EQ(Labels(glider), (std::vector<std::string>{"picture of u", "picture of v", "picture of w|z"}));
    EXPECT_EQ(PictureWidth(glider, Part::ZLabel), 3 * PictureWidth(glider, Part::XLabel))
        << "three glyphs of one width";
    EXPECT_GT(PictureWidth(glider, Part::XLabel), 0) << "the glyph files are found";
    const NoxPixel placed = Middle(Find(kDockRed));
    // The two offsets from (200, 150) are added without sign, which leaves room for the origin (5,
    // 7, 20) but not for the docked place in the corner.
    EXPECT_LT(std::abs(placed.x - kWidth / 2) + std::abs(placed.y - kHeight / 2), 60) << "near the model's middle";

    glider.SetLook(0);
    EXPECT_EQ(glider.GetLook(), 2) << "look 0 is for the docked compass";
    glider.SetLook(3);
    EXPECT_EQ(glider.GetLook(), 3);
    // Docking undoes what placing allowed: look 3 falls back to 0, the point returns to the
    // origin, and the drawing leaves the main viewpoint.
    glider.SetState(NoxGliderBase::State::Docked);
    EXPECT_EQ(stateEvents, 2);
    EXPECT_EQ(glider.GetLook(), 0);
    EXPECT_EQ(glider.GetPosition().GetOrigin(), NoxMathO);
    EXPECT_FALSE(space().HasRep(*glider.GetRootRep()));
    EXPECT_NE(glider.GetHandle(Handle::XRotationAxis)->GetScale(), 1) << "a docked drag works at the main view's scale";
}

TEST_F(GliderViewerTest, OverTheDockHandleThePointerGrabsAndOverAnAxisTheSecondDockMarkerStaysInSight) {
    constexpr NoxRGBA kRing{220, 0, 0, 255};
    NoxGliderBase& glider = MakeShown();
    const NoxPixel dock = Middle(Find(kDockRed));
    const std::size_t ring = Find(kRing).size();
    ASSERT_GT(ring, 0U);
    const NoxCommand* const zAxis = glider.GetHandle(Handle::ZRotationAxis);
    glider.PreHighlight(zAxis);
    EXPECT_TRUE(glider.GetPart(Part::ZStem)->GetHighlightMode());
    // An equal number of ring pixels means that the highlighted stem hides none of the marker.
    EXPECT_EQ(Find(kRing).size(), ring) << "over the stem that runs through it";
    EXPECT_EQ(Middle(Find(kDockRed)), dock);
    glider.EndPreHighlight(zAxis);

    const NoxCommand* const handle = glider.GetHandle(Handle::Dock);
    // With depth, entering and leaving the handle ask for two draws in all; without it they ask
    // for none, but the cursor changes in both cases.
    for (const bool withoutDepth : {false, true}) {
        NoxSetNoZBufferSelectionMode(withoutDepth);
        const std::uint64_t draws = GetViz().GetDrawRequestCount();
        glider.PreHighlight(handle);
        EXPECT_EQ(GetViz().GetCursor(), 6);
        glider.EndPreHighlight(handle);
        EXPECT_EQ(GetViz().GetCursor(), 0) << "the arrow again once it is left";
        EXPECT_EQ(GetViz().GetDrawRequestCount(), draws + (withoutDepth ? 0 : 2));
    }
    // The mode is global and the loop ends with it switched on, so it is switched off for the
    // tests that follow.
    NoxSetNoZBufferSelectionMode(false);
}

TEST_F(GliderViewerTest, AHandleUnderThePointerLightsItsPartsAndTheLabelsOnlyWhileDocked) {
    NoxGliderBase& glider = MakeShown();
    // Parts are collected in the order of the enumeration, so every expected list below has to be
    // written in that order, or an equal set would still fail.
    const auto lit = [&] {
        std::vector<Part> parts;
        for (int part = 0; part < NoxGliderBase::kPartCount; ++part) {
            if (glider.GetPart(static_cast<Part>(part))->GetHighlightMode()) {
                parts.push_back(static_cast<Part>(part));
            }
        }
        return parts;
    };
    const struct {
        Handle handle;
        std::vector<Part> parts;
    } rows[] = {
        {Handle::XRotationAxis, {Part::XAxisGroup}},
        {Handle::ZRotationAxis, {Part::ZStem, Part::ZAxisSegment, Part::ZTip}},
        {Handle::XYPlan, {Part::XBaseLine, Part::YBaseLine, Part::XYArc}},
        {Handle::YZPlan, {Part::ZAxisSegment, Part::YZArc, Part::YAxisGroup}},
        {Handle::ZXPlan, {Part::ZAxisSegment, Part::ZXArc, Part::XAxisGroup}},
        {Handle::ZXArc, {Part::ZXArc}},
        {Handle::Point, {Part::Point}},
        {Handle::YAnnot, {Part::YLabel}},
    };
    for (const auto& row : rows) {
        glider.PreHighlight(glider.GetHandle(row.handle));
        EXPECT_EQ(lit(), row.parts) << static_cast<int>(row.handle);
        glider.EndPreHighlight(glider.GetHandle(row.handle));
        // Each row must leave nothing lit, since a leftover would be counted against the next one.
        EXPECT_TRUE(lit().empty()) << static_cast<int>(row.handle);
    }
    glider.PreHighlightAxis(6);
    EXPECT_EQ(lit(), std::vector{Part::XYArc}) << "a rotation step about the third axis";
    // Number 0 names no axis and serves to clear the highlight of the former one.
    glider.PreHighlightAxis(0);
    EXPECT_TRUE(lit().empty());

    glider.SetState(NoxGliderBase::State::Placed);
    glider.PreHighlight(glider.GetHandle(Handle::YAnnot));
    EXPECT_TRUE(lit().empty()) << "a placed label is not a handle";
}

TEST_F(GliderViewerTest, TheDropMarkerShowsWhereTheCompassDocksUntilItIsTakenAway) {
    constexpr NoxRGBA kFeedback{255, 225, 60, 255};
    NoxGliderBase& glider = MakeShown();
    const NoxPixel dock = Middle(Find(kDockRed));
    // The dock's place is measured first and the compass then hidden, so the marker has to appear
    // on its own and at the place where the compass would stand.
    glider.SetVisibility(false, true);
    ASSERT_TRUE(Find(kFeedback).empty());
    // The second round proves that the marker can come back after it was taken away. Showing it
    // twice in a row is not counted: a single false removes it.
    for (int shown = 0; shown < 2; ++shown) {
        glider.ShowDropMarker(true);
        glider.ShowDropMarker(true);
        const std::vector<NoxPixel> marker = Find(kFeedback);
        ASSERT_FALSE(marker.empty());
        EXPECT_LE(std::abs(Middle(marker).x - dock.x) + std::abs(Middle(marker).y - dock.y), 2);
        glider.ShowDropMarker(false);
        EXPECT_FALSE(glider.IsDropMarkerShown());
        EXPECT_TRUE(Find(kFeedback).empty()) << "shown " << shown;
    }
}

TEST_F(GliderViewerTest, OneOrientationModeAtATimeAndTheScreenPlaneGivesTheFormerOrientationBack) {
    NoxGliderBase& glider = MakeShown();
    const NoxMathDirection diagonal = NoxMathVector(1, 1, 0).Normalized();
    const NoxMathAxis turned(NoxMathO, diagonal, NoxMathK.Cross(diagonal), NoxMathK);
    glider.SetPosition(turned);
    glider.ToggleLockOrientation();
    // The lock refuses the new directions, so the diagonal stays although the position is set to
    // the model's axes.
    glider.SetPosition(NoxMathAxis());
    EXPECT_EQ(glider.GetPosition().GetFirstDirection(), diagonal) << "locked";

    glider.ToggleScreenPlane();
    EXPECT_FALSE(glider.GetLockOrientation());
    EXPECT_TRUE(glider.GetScreenPlaneState());
    EXPECT_NEAR((glider.GetPosition().GetThirdDirection() - space().GetSightDirection()).Norm(), 0, 1e-9);
    // Leaving the screen plane through another mode also gives back the diagonal that held before
    // it, so the former orientation must be kept while the screen plane is on.
    glider.ToggleMostViewPlane();
    EXPECT_FALSE(glider.GetScreenPlaneState());
    EXPECT_TRUE(glider.GetMostViewPlaneState());
    EXPECT_EQ(glider.GetPosition().GetFirstDirection(), diagonal) << "back as before the screen plane";

    // Only the viewpoint moves here, and the compass picks its plane by itself. Setting a plane by
    // hand afterwards ends that mode.
    space().Set({100, 0, 0}, -NoxMathI, NoxMathK);
    EXPECT_EQ(glider.GetPrivilegedPlane(), 1) << "YZ faces the viewer";
    glider.SetPrivilegedPlane(0);
    EXPECT_FALSE(glider.GetMostViewPlaneState());
}

TEST_F(GliderViewerTest, ItOutlivesItsMainViewpointAndItsViewer) {
    // This viewpoint replaces the viewer's own as the main one before the compass is shown, so
    // that it can be removed and released while the compass depends on it.
    auto main = NoxNew<Nox3DViewpoint>();
    main->Set({100, 100, 100}, NoxMathVector(-1, -1, -1), NoxMathK);
    GetViz().AddViewpoint(*main);
    GetViz().SetMainViewpoint(*main);
    NoxGliderBase& glider = MakeShown();
    // It stands beside the view that it turns with, and leaves the viewer with it.
    GetViz().RemoveViewpoint(*main);
    // Visibility tells what was asked for, not what is drawn: it stays true while no red pixel is
    // found.
    EXPECT_TRUE(glider.GetVisibility());
    EXPECT_TRUE(Find(kDockRed).empty());
    GetViz().AddViewpoint(*main);
    EXPECT_FALSE(Find(kDockRed).empty());
    GetViz().RemoveViewpoint(*main);
    main = nullptr;
    EXPECT_TRUE(glider.GetVisibility());
    EXPECT_FALSE(Find(kDockRed).empty()) << "still shown in its own viewpoint";
    {
        const NoxInteraction interaction;
        NoxCommandDeletion(viewer.get());
    }
    EXPECT_FALSE(glider.GetVisibility());
    // Without a viewer the request to place the compass is ignored and it stays docked.
    glider.SetState(NoxGliderBase::State::Placed);
    EXPECT_EQ(glider.GetState(), NoxGliderBase::State::Docked) << "nothing without a viewer";
}

TEST_F(GliderViewerTest, InAWebPageTheDockedCompassShrinksWithTheWindow) {
    // Set before the compass is made; the last argument replaces a value that the environment may
    // already hold.
    setenv("NoxGliderWebViewer", "1", 1);
    const NoxGliderBase& glider = MakeShown();
    // Below the limit the scale is in proportion to the width: 0.5 / 400 equals 0.8 / 640. At 1000
    // the same ratio would give 1.25, but 1 is the most. The largest window stands in the middle,
    // so the scale has to go down again as well as up.
    const struct {
        int width;
        int height;
        float scale;
    } cases[] = {{400, 300, 0.5F}, {1000, 700, 1}, {640, 480, 0.8F}};
    for (const auto& c : cases) {
        GetViz().SetGraphicSize(c.width, c.height);
        EXPECT_FLOAT_EQ(glider.GetPrimitiveScale(), c.scale) << c.width;
    }
    // The loop ended at 640 by 480, so the stem's own primitive must have received that last
    // scale, 0.8.
    const auto* const stem = NoxCast<Nox3DCustomRep>(glider.GetPart(Part::ZStem));
    EXPECT_FLOAT_EQ(NoxCast<Nox3DFixedGP>(stem->GetGP(0))->GetScale(), 0.8F);
}

} // namespace
