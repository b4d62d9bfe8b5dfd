#include "Nox3DViewpoint.h"
#include "Nox3DWireReps.h"
#include "Nox3DXYZManipulator.h"
#include "NoxApplication.h"
#include "NoxCallbackManager.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxGliderAgent.h"
#include "NoxGliderHandle.h"
#include "NoxISO.h"
#include "NoxIUnitConverter.h"
#include "NoxInteraction.h"
#include "NoxPreSnapper.h"
#include "NoxRegistration.h"
#include "NoxRepContainer.h"
#include "NoxViewer.h"
#include "SelectFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using testing::HasSubstr;
using testing::Not;

namespace {

/// The user's units, when a test turns them on: lengths in metres, angles in radians, each with its magnitude.
class Units final : public NoxIUnitConverter {
    NOX_CLASS(Units, NoxBaseUnknown, NoxIUnitConverter);

public:
    // Static because the tests never hold the converter itself: it is reached through its binding.
    // The switch outlives a test, so whoever turns it on turns it off again.
    static inline bool on = false;
    // Grows with every successful conversion, so a test clears it before it looks at the last
    // value.
    static inline std::vector<double> given;

    HRESULT FormatValue(int magnitude, double value, NoxUnicodeString& text) override {
        // Failing here is how the converter declines. The feedback then falls back on its own
        // units, which is why the tests that leave this off read texts ending in " mm" or " deg".
        if (!on) {
            return E_FAIL;
        }
        given.push_back(value);
        std::array<char, 64> written{};
        // A length of 0.0125 is written "0.0125 m". Every magnitude other than kLength gets "
        // rad".
        std::snprintf(written.data(), written.size(), "%.4f %s", value, magnitude == kLength ? "m" : "rad");
        text = NoxUnicodeString(written.data());
        return S_OK;
    }
};

/// The compass of the 3D window, dragged with the mouse.
class CompassDragTest : public SelectTest {
protected:
    // Dereferences the result of the cast, so it needs an editor that has a compass, and one of
    // this class.
    NoxGliderAgent& Compass() const { return *NoxCast<NoxGliderAgent>(GetEditor().GetCompass()); }
    NoxGliderHandle& Glider() const { return *Compass().GetGlider(); }

    // Hands out a copy, so that a position taken before a drag can be compared with the one after
    // it.
    NoxMathAxis Position() const {
        NoxMathAxis position;
        Compass().GetPosition(&position);
        return position;
    }

    NoxCompassState State() const {
        NoxCompassState state{};
        Compass().GetState(&state);
        return state;
    }

    /// Each move event of the compass, as it is published.
    void RecordMoves() {
        // Call this after the drag that places the compass, or that drag's own events would be
        // recorded too. The event name is captured by value since the loop variable is gone by the
        // time a callback runs.
        for (const char* const event : {NoxGliderAgentBEGIN_MOVEEvt::ClassName(), NoxGliderAgentMOVEEvt::ClassName(),
                                        NoxGliderAgentEND_MOVEEvt::ClassName()}) {
            AddCallback(&_subscriber, &Compass(), event, [this, event] { heard.emplace_back(event); });
        }
    }

    /// The symbols in the furtive set, such as the pre-snapper's.
    int FurtiveCount() const { return GetEditor().GetFurtiveISO()->GetBag(true).GetContainer()->GetChildCount(); }

    // In the order of publication, repeats included, so the tests can check what came first and
    // last.
    std::vector<std::string> heard;

private:
    NoxEventSubscriber _subscriber;
};

TEST_F(CompassDragTest, DroppedOnABodyTheCompassStandsOnItsFaceAndSelectsItAndInEmptySpaceItGoesHome) {
    Drag({"@DockHandle", kB});
    EXPECT_EQ(State(), NoxCompassState::Placed);
    EXPECT_EQ(GetSelection(), std::vector<std::string>{kB});
    const NoxMathAxis placed = Position();
    // On a face of B, a cube of 10 about the origin, standing along the face's normal.
    const NoxMathVector at = placed.GetOrigin().AsVector();
    const NoxMathDirection& normal = placed.GetDirection(2);
    // The largest coordinate is 5 on whichever face was hit, since the half edge of a cube of 10
    // is 5. The test therefore doesn't depend on which face the camera shows.
    EXPECT_NEAR(std::max({std::abs(at.x), std::abs(at.y), std::abs(at.z)}), 5, 1e-6);
    // This also fixes the sign of the normal: at (5, 2, 1) an outward normal (1, 0, 0) gives 5, an
    // inward one would give -5.
    EXPECT_NEAR(at.Dot(normal), 5, 1e-6);
    NoxCompassLook look{};
    Compass().GetLook(&look);
    EXPECT_EQ(look, NoxCompassLook::Active);
    EXPECT_EQ(FurtiveCount(), 0) << "the pre-snapper's symbol is gone";

    // A click on the dock handle, without a step, leaves it where it stands.
    Click("@DockHandle");
    EXPECT_EQ(State(), NoxCompassState::Placed);
    EXPECT_EQ(Position().GetOrigin(), placed.GetOrigin());

    Drag({"@DockHandle", kNowhere});
    EXPECT_EQ(State(), NoxCompassState::Docked);
    EXPECT_EQ(Position().GetOrigin(), NoxMathO);
}

TEST_F(CompassDragTest, DroppedNearItsHomeCornerTheCompassGoesHomeEvenOverGeometry) {
    Drag({"@DockHandle", kB});
    // Without this check a first drag that did nothing would go unnoticed, because the compass
    // would be docked at the end anyway.
    ASSERT_EQ(State(), NoxCompassState::Placed);
    // The drop lies 20 pixels to the right of the docked centre and 20 below it. In a view 1000
    // pixels wide that is the pixel (908, 132).
    const NoxGraphicSize size = GetViewer().GetGraphicSize();
    // The docked compass stands 28 mm, 112 pixels, from the top and right edges.
    Drag({"@DockHandle", NoxPixel{size.width - 112 + 20, 112 + 20}});
    EXPECT_EQ(State(), NoxCompassState::Docked);
}

TEST_F(CompassDragTest, WithoutASelectMoveAgentADragPublishesTheMoveEventsAndOneWithoutAStepPublishesNone) {
    Drag({"@DockHandle", kB});
    // With no agent to take the selection along, the drag concerns the compass alone and is
    // followed through its events.
    Compass().SetSelectMoveAgent(nullptr);
    RecordMoves();
    // A press and a release without a step between them: the move must begin with the first step,
    // not with the press.
    PressButton("@XRotationAxis");
    ReleaseButton("@XRotationAxis");
    EXPECT_TRUE(heard.empty());

    const NoxMathPoint start = Position().GetOrigin();
    const NoxPixel from = GetPixel("@XRotationAxis");
    Drag({from, NoxPixel{from.x + 30, from.y}});
    // One BEGIN_MOVE, at least one MOVE and one END_MOVE. The number of steps in between is left
    // open, so only the first two entries and the last are compared. This must be an ASSERT
    // because heard[1] is read below.
    ASSERT_GE(heard.size(), 3U);
    EXPECT_EQ(heard.front(), NoxGliderAgentBEGIN_MOVEEvt::ClassName());
    EXPECT_EQ(heard[1], NoxGliderAgentMOVEEvt::ClassName());
    EXPECT_EQ(heard.back(), NoxGliderAgentEND_MOVEEvt::ClassName());
    EXPECT_GT(Position().GetOrigin().x, start.x);
    EXPECT_EQ(Position().GetOrigin().y, start.y) << "along its X axis only";
    EXPECT_TRUE(Glider().GetFeedbackTexts().empty());
}

/// A workbench that has its say in every drag of the compass: it may put the compass on an axis of its own, or take
/// the steps of the drag over.
class Sniffer final : public NoxI3DCompassSniff {
    NOX_CLASS(Sniffer, NoxBaseUnknown, NoxI3DCompassSniff);

public:
    // Nothing leaves what the compass worked out, Replace writes kWanted over it, and TakeOver
    // claims the step without moving anything.
    enum class Say { Nothing, Replace, TakeOver };
    static inline Say say = Say::Nothing;
    // Counts calls of Manipulate; the previews of a dock drag leave it alone.
    static inline int steps = 0;
    // A right-handed frame, as Y cross Z is X, but with its axes in another order than the
    // model's. Its place and its directions can thus both be told from a compass that was merely
    // dropped or dragged.
    static inline const NoxMathAxis kWanted{NoxMathPoint(0, 0, 50), NoxMathJ, NoxMathK, NoxMathI};

    HRESULT BeginDragPreview() override { return S_OK; }
    // Writes to the axis under Replace only. Otherwise the caller keeps the axis it passed in,
    // which is how the preview stays where the pointer put it.
    HRESULT DragPreview(const NoxPathElement*, const NoxMathDirection&, NoxMathAxis& axis, int&) override {
        if (say == Say::Replace) {
            axis = kWanted;
        }
        return S_OK;
    }
    HRESULT EndDragPreview() override { return S_OK; }
    HRESULT BeginManipulate(bool*) override { return S_OK; }
    HRESULT Manipulate(const NoxPathElement&, const NoxMathVector&, const NoxMathAxis&, NoxCompassTransformationType,
                       NoxMathAxis& compassAxis, bool* replace, bool* handled) override {
        // Counted before the choice is made, so a step that is taken over counts as well.
        ++steps;
        // Replacing takes two things, the new axis and the flag. In the other cases the flag isn't
        // touched and keeps the caller's value, whereas the handled flag is written at every step.
        if (say == Say::Replace) {
            compassAxis = kWanted;
            *replace = true;
        }
        *handled = say == Say::TakeOver;
        return S_OK;
    }
    HRESULT EndManipulate() override { return S_OK; }
};

/// A part that stands the compass dropped on it a little above where it was dropped.
class Lifter final : public NoxI3DCompassSnap {
    NOX_CLASS(Lifter, NoxBaseUnknown, NoxI3DCompassSnap);

public:
    // The extension is bound to the parts themselves and not to a workbench, so without this
    // switch it would shift the drops of all the other tests.
    static inline bool on = false;

    HRESULT SnapCompass(const NoxPathElement&, const NoxMathDirection&, NoxMathAxis& axis, int&) override {
        if (on) {
            // Adds to the origin that comes in and leaves the directions: a drop at (2, 3, 5) ends
            // at (2, 3, 6).
            axis.SetOrigin(axis.GetOrigin() + NoxMathVector(0, 0, 1));
        }
        return S_OK;
    }
};

// "Sniffing" is the workbench that the tests enter by EnterWorkshop. Until one of them does, the
// sniffer has no say.
NOX_BIND_CODE_EXTENSION(NoxI3DCompassSniff, Sniffer, "Sniffing_Move");
NOX_BIND_CODE_EXTENSION(NoxI3DCompassSnap, Lifter, "ModelComponent");

TEST_F(CompassDragTest, WhereTheCompassIsDroppedThePartAndThenTheWorkbenchHaveTheirSay) {
    Drag({"@DockHandle", kB});
    // The reference for the lifted drop below. It is taken with both extensions silent, from the
    // same pixel of the same body.
    const NoxMathPoint dropped = Position().GetOrigin();
    // Sends the compass home, so that the second drop starts from the same state as the first.
    Drag({"@DockHandle", kNowhere});

    Lifter::on = true;
    Drag({"@DockHandle", kB});
    EXPECT_EQ(Position().GetOrigin(), dropped + NoxMathVector(0, 0, 1));
    Lifter::on = false;

    // Entered only now, so that the drop before shows the part's influence alone.
    EnterWorkshop("Workshop", "Sniffing");
    Sniffer::say = Sniffer::Say::Replace;
    // Dropped on A, yet it must end at kWanted: the workbench has the last word over what was
    // found under the pointer.
    Drag({"@DockHandle", kA});
    Sniffer::say = Sniffer::Say::Nothing;
    EXPECT_EQ(Position().GetOrigin(), Sniffer::kWanted.GetOrigin());
}

TEST_F(CompassDragTest, AWorkbenchTakesTheStepsOfADragOverOrPutsTheCompassWhereItWants) {
    Drag({"@DockHandle", kB});
    EnterWorkshop("Workshop", "Sniffing");
    // Taken before any step, while the compass still stands where it was dropped. The later
    // positions are counted from this pixel.
    const NoxPixel grip = GetPixel("@XRotationAxis");
    const NoxMathPoint before = Position().GetOrigin();

    // Taken over from the first step: nothing moves until the release, which ends the move where the drag has come.
    Sniffer::say = Sniffer::Say::TakeOver;
    PressButton(grip);
    // Steps of one pixel keep the pointer over B, and Manipulate is expected once for each of
    // them.
    Move(NoxPixel{grip.x + 1, grip.y});
    Move(NoxPixel{grip.x + 2, grip.y});
    ASSERT_EQ(Sniffer::steps, 2) << "the pointer stays over B";
    // Exact equality is meant here: a step that was taken over must not shift the compass even by
    // a rounding error.
    EXPECT_EQ(Position().GetOrigin(), before);
    EXPECT_THAT(Execute(".show Assembly/B"), HasSubstr("at=0,0,0\n"));
    // Released on the pixel of the last step, so the shift that appears now can only come from the
    // end of the move, not from a further step.
    ReleaseButton(NoxPixel{grip.x + 2, grip.y});
    EXPECT_GT((Position().GetOrigin() - before).x, 0);
    EXPECT_THAT(Execute(".show Assembly/B"), Not(HasSubstr("at=0,0,0\n"))) << "the selection goes along at the end";

    Sniffer::say = Sniffer::Say::Replace;
    Drag({grip, NoxPixel{grip.x + 2, grip.y}});
    EXPECT_EQ(Position().GetOrigin(), Sniffer::kWanted.GetOrigin());
    // The direction is compared as well as the origin, because a replacement that only shifted the
    // compass would pass the line above.
    EXPECT_LT((Position().GetDirection(0) - NoxMathJ).Norm(), 1e-9);
    // A quarter turn about Z takes the axes X, Z, -Y to the axes Y, Z, X of kWanted. The compass
    // thus stood on the face of B whose normal is -Y, and B makes the same turn as the compass.
    EXPECT_THAT(Execute(".show Assembly/B"), HasSubstr("turn=0,0,90")) << "the selection goes along";
    Sniffer::say = Sniffer::Say::Nothing;
}

// Bound for every test in the program; those that leave the switch off see the built-in units
// because the converter fails.
NOX_BIND_CODE_EXTENSION(NoxIUnitConverter, Units, "AfrUnitConverter");

TEST_F(CompassDragTest, AMoveWritesItsValuesInTheUsersUnitsWhenTheyAreGivenAndAnUnturnedArcReadsNoAngle) {
    Drag({"@DockHandle", kB});
    Units::on = true;
    // Drops what earlier conversions left, so that the last value surely belongs to this move.
    Units::given.clear();
    const NoxPixel from = GetPixel("@XRotationAxis");
    PressButton(from);
    Move(NoxPixel{from.x + 40, from.y});
    std::vector<std::string> texts = Glider().GetFeedbackTexts();
    ASSERT_EQ(texts.size(), 1U);
    // Two characters are enough to tell the units apart: "0.0125 m" ends in " m", while "12.5 mm"
    // ends in "mm".
    EXPECT_EQ(texts[0].substr(texts[0].size() - 2), " m");
    // An ASSERT, since reading the last element of an empty vector further down would be
    // undefined.
    ASSERT_FALSE(Units::given.empty());
    ReleaseButton(NoxPixel{from.x + 40, from.y});
    // Guards the next check, which a zero would pass without proving anything about the unit.
    EXPECT_NE(Units::given.back(), 0);
    // A move of 12.5 mm arrives as 0.0125 when it is converted and as 12.5 when it is not, so a
    // limit of 1 separates the two.
    EXPECT_LT(std::abs(Units::given.back()), 1) << "metres, not millimetres";
    Units::on = false;

    // Without the user's units, an arc that has not turned shows no angle, not a zero of degrees.
    PressButton("@XYArcHandle");
    // Begun by hand with a transformation that changes nothing. A press alone begins no move, and
    // a real step would turn the arc.
    Glider().BeginMove(NoxMathTransformation());
    // Read between the begin and the end of the move, since its end clears the feedback.
    texts = Glider().GetFeedbackTexts();
    Glider().EndMove(NoxMathTransformation());
    ReleaseButton("@XYArcHandle");
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0], "0 deg");
}

TEST_F(CompassDragTest, ThePlacedCompassLetsTheDeviceGoWhenItsWindowIsLeft) {
    Drag({"@DockHandle", kB});
    // The pointer is kept across the change of window: it is the first window's device that must
    // stop and start again, not one belonging to the new window.
    const Nox3DXYZManipulator* const device = Glider().GetXYZManipulator();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->IsDeviceStarted()) << "placed, it follows the device";
    NoxFrmLayout& layout = *NoxFrmLayout::GetCurrentLayout();
    // Remembered before the other document opens, because opening it makes another window the
    // current one.
    NoxFrmWindow* const window = layout.GetCurrentWindow();
    Open(R"(
        Part "Other")");
    EXPECT_FALSE(device->IsDeviceStarted());
    layout.SetCurrentWindow(window);
    EXPECT_TRUE(device->IsDeviceStarted()) << "back in its window";
}

TEST_F(CompassDragTest, ThePlacedCompassFollowsThe3DPointerAsADragOfItsFreeTranslationUntilItsWindowIsLeft) {
    Drag({"@DockHandle", kB});
    const NoxMathPoint placed = Position().GetOrigin();
    // The press only sets the point from which the displacement is counted. From (100, 0, 0) to
    // (120, 5, 0) the compass moves by (20, 5, 0), wherever it stood before.
    Execute(".pointer press 100 0 0");
    Execute(".pointer move 110 0 0");
    Execute(".pointer move 120 5 0");
    EXPECT_NEAR((Position().GetOrigin() - placed - NoxMathVector(20, 5, 0)).Norm(), 0, 1e-9);
    Execute(".pointer release");
    EXPECT_THAT(Execute(".show " + std::string(kB)), HasSubstr("at=20,5,0")) << "the selection moves with it";
    EXPECT_EQ(State(), NoxCompassState::Placed);
    // Two pointer moves were made, yet a single undo must bring B back to 0,0,0: the press and the
    // release enclose one transaction.
    Execute(".undo");
    EXPECT_THAT(Execute(".show " + std::string(kB)), HasSubstr("at=0,0,0")) << "in one step";

    Open(R"(
        Part "Other")");
    // Wrapped in a lambda because the matcher has to call the action itself to catch what it
    // throws. The new document's compass was never placed, so nothing takes the press.
    EXPECT_THAT([&] { Execute(".pointer press 0 0 0"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("nothing follows the 3D pointer")));
}

TEST_F(CompassDragTest, DuringAMoveTheFeedbackShowsTheDistanceAndTheModeOfTheMostVisiblePlaneComesBack) {
    Drag({"@DockHandle", kB});
    bool on = true;
    // Set on the agent but read back from the glider below, so the test also covers the way from
    // one to the other.
    ASSERT_EQ(Compass().SetMostViewPlaneState(&on), S_OK);
    const NoxPixel from = GetPixel("@XRotationAxis");
    PressButton(from);
    Move(NoxPixel{from.x + 40, from.y});
    const std::vector<std::string> texts = Glider().GetFeedbackTexts();
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].substr(texts[0].size() - 3), " mm");
    const std::vector<NoxRep*> shown = GetViewer().GetMain3DViewpoint()->GetFurtiveRepList();
    // The cast yields null for a rep that is not a line, and the && then skips the line type, so
    // the list may hold reps of other kinds.
    EXPECT_TRUE(std::ranges::any_of(shown, [](const NoxRep* rep) {
        return NoxCast<Nox3DLineRep>(rep) && rep->GetGraphicAttributeSet().GetLineType() == 3;
    })) << "a dashed guide";
    EXPECT_FALSE(Glider().GetMostViewPlaneState()) << "off while it moves";
    ReleaseButton(NoxPixel{from.x + 40, from.y});
    EXPECT_TRUE(Glider().GetFeedbackTexts().empty());
    EXPECT_TRUE(Glider().GetMostViewPlaneState());

    // A return home ends a move that never began, and leaves the mode as the user chose it.
    const NoxCompassState docked = NoxCompassState::Docked;
    // No button was pressed before this, so there is no move whose end could restore the mode. It
    // must still be on afterwards, as the user left it.
    Compass().SetState(&docked);
    EXPECT_TRUE(Glider().GetMostViewPlaneState());
}

TEST_F(CompassDragTest, ItsFreeTranslationIsGrabbedBesideTheBaseAndShowsItsDisplacementBoxWhenAsked) {
    Drag({"@DockHandle", kB});
    Nox3DXYZManipulator& free = *Glider().GetXYZManipulator();
    // Asked for before the press, so that the box is there from the first step.
    free.SetFeedbackMode(true);
    const NoxMathPoint start = Position().GetOrigin();
    const NoxPixel from = GetPixel("@XYTransHandle");
    PressButton(from);
    // Moves along both screen directions, so that the box doesn't shrink to a line along one of
    // them.
    Move(NoxPixel{from.x + 30, from.y + 10});
    ASSERT_NE(free.GetDisplacementBox(), nullptr);
    EXPECT_EQ(Glider().GetGrabbedHandleKind(), 13);
    EXPECT_EQ(Glider().GetFeedbackTexts(), std::vector<std::string>{""}) << "a text that is never written";
    const NoxMathPoint moved = Position().GetOrigin();
    ASSERT_NE(moved, start);

    // The box spans the move along the compass's axes: its lines reach the far corner, and some are stubs.
    const std::vector<NoxRep*> lines = free.GetDisplacementBox()->GetChildren();
    // Twelve edges of two lines each. Of these, 18 are counted as whole further down, which leaves
    // six for the three edges drawn as stubs.
    ASSERT_EQ(lines.size(), 24U);
    NoxMathPointf far;
    int whole = 0;
    for (NoxRep* const rep : lines) {
        const auto* const line = NoxCast<Nox3DLineRep>(rep);
        ASSERT_NE(line, nullptr);
        for (const NoxMathPointf& point : line->GetPoints()) {
            for (int axis = 0; axis < 3; ++axis) {
                // Keeps, for each axis, the coordinate of greatest magnitude together with its
                // sign. From 0, 3 and -7 it retains -7, so a move against an axis is compared with
                // the right sign.
                far[axis] = std::abs(point[axis]) > std::abs(far[axis]) ? point[axis] : far[axis];
            }
        }
        whole += line->GetGraphicAttributeSet().GetLineType() == 1 ? 1 : 0;
    }
    // Given in model axes, while the box's points count along those of the compass, hence the
    // projection below. A translation doesn't turn the compass, so its directions after the move
    // serve as well.
    const NoxMathVector shift = moved - start;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(far[axis], shift.Dot(Position().GetDirection(axis)), 1e-3) << "along compass axis " << axis;
    }
    // Three faces face the eye: nine edges are whole, with one line each, and the three others are two stubs each.
    EXPECT_EQ(whole, 2 * 9);
    ReleaseButton(NoxPixel{from.x + 30, from.y + 10});
    EXPECT_EQ(free.GetDisplacementBox(), nullptr);
    EXPECT_TRUE(Glider().GetFeedbackTexts().empty());

    free.SetFeedbackMode(false);
    // The handle is looked up again because it moved along with the compass; the old pixel would
    // miss it.
    Drag({GetPixel("@XYTransHandle"), NoxPixel{from.x, from.y + 20}});
    EXPECT_EQ(free.GetDisplacementBox(), nullptr) << "only while asked";
    EXPECT_NE(Position().GetOrigin(), moved);
}

TEST_F(CompassDragTest, WithItsOrientationLockedADockDragShowsTheLockedAxesInTheOrderOfThePrivilegedPlane) {
    Glider().SetPrivilegedPlane(1);
    Glider().ToggleLockOrientation();
    PressButton("@DockHandle");
    Move(kNowhere);
    // Refers to the preview of the drag in progress, so it is read before the release.
    const NoxMathAxis& preview = *Glider().GetDragPreviewAxis();
    // The locked axes are those of the model, taken in turn from the second on: Y, Z, X in place
    // of X, Y, Z.
    EXPECT_TRUE(preview.GetFirstDirection() == NoxMathJ);
    EXPECT_TRUE(preview.GetThirdDirection() == NoxMathI) << "the compass's third axis, normal to its base";
    ReleaseButton(kNowhere);
    EXPECT_EQ(State(), NoxCompassState::Docked);
    // The other order belonged to the preview alone: back home, the first axis is X again.
    EXPECT_TRUE(Position().GetFirstDirection() == NoxMathI);
}

TEST_F(CompassDragTest, CancelledDuringADockDragTheCompassTakesThePreSnapperAway) {
    PressButton("@DockHandle");
    Move(GetPixel(kB));
    EXPECT_TRUE(Glider().IsDockDragging());
    // Shows that the symbol was there at all, without which the zero after the cancel would mean
    // nothing.
    EXPECT_EQ(FurtiveCount(), 1);
    {
        // The inner scope closes the interaction before the symbols are counted again.
        const NoxInteraction interaction;
        Compass().Cancel(nullptr, nullptr);
    }
    EXPECT_EQ(FurtiveCount(), 0);
    // The button is still down after the cancel, and the release must find no drag left to finish.
    ReleaseButton(GetPixel(kB));
}

TEST_F(CompassDragTest, InTheCompactDialogLookTheHomeCornerLiesFurtherIn) {
    NoxViewer& viewer = GetViewer();
    const NoxGraphicSize size = viewer.GetGraphicSize();
    // One spot for both looks: the pointer doesn't move between the two calls, so only the look
    // can change the answer.
    viewer.GetMouse().Move(NoxPixel{size.width - 80, size.height - 55});
    // Snaps with no path under the pointer, which leaves the home corner or an unchanged axis as
    // outcomes. The kind comes back as an int and is turned into the enum for comparison.
    const auto snap = [] {
        NoxMathAxis axis;
        int kind = 0;
        NoxPreSnapper().Snap(nullptr, NoxMathO, NoxMathK, axis, kind, NoxMathAxis());
        return static_cast<NoxPreSnapper::Kind>(kind);
    };
    EXPECT_EQ(snap(), NoxPreSnapper::Kind::Unchanged);
    NoxInteractiveApplication::MainInteractiveApplication()->SetDialogLook(3);
    EXPECT_EQ(snap(), NoxPreSnapper::Kind::Home);
}

TEST(PreSnapperTest, TheFrameOfANormalIsRightHandedWithItsFirstAxisFlat) {
    struct Case {
        NoxMathVector normal;
        NoxMathDirection u;
        NoxMathDirection v;
    };
    // In each case u cross v gives the normal back: for (0, 1, 0), X cross -Z is Y. The first axis
    // has no Z component in any of them.
    for (const auto& [normal, u, v] : {Case{{0, 0, 1}, NoxMathI, NoxMathJ}, Case{{-1, 0, 0}, -NoxMathJ, NoxMathK},
                                       Case{{1, 0, 0}, NoxMathJ, NoxMathK}, Case{{0, 1, 0}, NoxMathI, -NoxMathK}}) {
        NoxMathDirection first;
        NoxMathDirection second;
        NoxPreSnapper::MakeFrame(normal, first, second);
        EXPECT_LT((first - u).Norm(), 1e-6) << normal.x << ' ' << normal.y << ' ' << normal.z;
        EXPECT_LT((second - v).Norm(), 1e-6) << normal.x << ' ' << normal.y << ' ' << normal.z;
    }
    NoxMathDirection first;
    NoxMathDirection second;
    const NoxMathDirection slanted(1, 1, 1);
    NoxPreSnapper::MakeFrame(slanted, first, second);
    EXPECT_NEAR(first.z, 0, 1e-9);
    // The triple product is 1 only for two perpendicular unit axes in right-handed order; a
    // left-handed pair would give -1.
    EXPECT_NEAR(first.Cross(second).Dot(slanted), 1, 1e-6);
}

} // namespace

namespace {

/// The compass's free translation on a segment of its own, which can be grabbed.
class FreeTranslationTest : public SelectTest {
protected:
    // The base comes first, since the viewer must exist before the segment can be added to it.
    void SetUp() override {
        SelectTest::SetUp();
        const NoxInteraction interaction;
        _rep = NoxMakeRep<Nox3DLineRep>(NoxMathPointf(30, -30, 0), NoxMathPointf(40, -40, 0));
        GetViewer().AddRep(*_rep);
        manipulator = new Nox3DXYZManipulator(&_father, "TestXYZ", _rep.get());
        // With the model's own axes, the planes of the movement are those in which one of x, y and
        // z is constant, which the test relies on.
        manipulator->SetAxisDirections({NoxMathI, NoxMathJ, NoxMathK});
    }

    // The reverse order of SetUp: the segment leaves the viewer while the viewer still exists, and
    // the base goes last.
    void TearDown() override {
        {
            const NoxInteraction interaction;
            GetViewer().RemoveRep(*_rep);
            // The manipulator was made with new and is given up through this request, never by
            // delete.
            manipulator->RequestDelayedDestruction();
        }
        SelectTest::TearDown();
    }

    Nox3DXYZManipulator* manipulator = nullptr;

private:
    // The manipulator holds its address, so it is a member and lives until after TearDown.
    NoxCommand _father;
    NoxOwnedRep<Nox3DLineRep> _rep;
};

TEST_F(FreeTranslationTest, ADragMovesInThePlaneOfTheTwoAxesThatFrameThePointer) {
    const NoxPixel from = GetPixel("@TestXYZ");
    const NoxMathPoint start = manipulator->GetPosition().GetOrigin();
    Drag({from, NoxPixel{from.x + 25, from.y + 5}});
    const NoxMathPoint moved = manipulator->GetPosition().GetOrigin();
    ASSERT_NE(moved, start);
    // It kept to one of the compass's planes: one coordinate did not change.
    const NoxMathVector shift = moved - start;
    // The smallest of the three must be zero, whichever plane was chosen: a shift of (4, 0, -7)
    // passes, one of (4, 1, -7) doesn't.
    EXPECT_NEAR(std::min({std::abs(shift.x), std::abs(shift.y), std::abs(shift.z)}), 0, 1e-9);
}

} // namespace

// The docked compass keeps to the navigation mode of the view's editor: 0 lets it turn the view but not slide it, 2, 5
// and 9 slide it but not turn it.
TEST_F(CompassDragTest, DockedItMovesTheViewOnlyAsTheNavigationModeAllows) {
    struct Case {
        int mode;
        const char* gesture;
        bool movesView;
    };
    // The same gesture appears under several modes with different outcomes, so a gesture that
    // simply missed its handle would show up in one of the rows.
    static constexpr Case kCases[] = {
        {0, ".drag @XRotationAxis 500,300", false}, {0, ".drag @XYPlanHandle 500,300", false},
        {0, ".drag @XYArcHandle 700,60", true},     {0, ".click @ZAnnot", true},
        {1, ".drag @XRotationAxis 500,300", true},  {2, ".drag @XRotationAxis 500,300", true},
        {2, ".drag @XYArcHandle 700,60", false},    {5, ".click @ZAnnot", false},
        {9, ".drag @YZArcHandle 700,60", false},
    };
    const Nox3DViewpoint& camera = GetViewpoint();
    // Copies, unlike the camera above, which is a reference and changes with every gesture.
    const NoxMathPoint eye = camera.GetOrigin();
    const NoxMathPoint target = camera.GetTarget();
    const NoxMathVector up(camera.GetUpDirection());
    for (const Case& test : kCases) {
        // Each case starts from the same view, so that one gesture can't push the next one's
        // handle or target out of reach.
        SetCamera(eye, target, up);
        Execute(".navigation " + std::to_string(test.mode));
        // Taken after the mode is set, so that the comparison sees the effect of the gesture
        // alone.
        const std::string before = Execute(".camera");
        Execute(test.gesture);
        EXPECT_EQ(Execute(".camera") != before, test.movesView) << "mode " << test.mode << ": " << test.gesture;
        EXPECT_EQ(State(), NoxCompassState::Docked);
    }
}

TEST_F(CompassDragTest, DockedAMoveOfTheViewKeepsOnlyWhatTheNavigationModeAllows) {
    // Half a radian about the Z axis and a shift of 10 along X in one transformation. Each mode
    // must pick its own part out of it.
    const NoxMathTransformation turnAndShift =
        NoxMathTransformation(NoxMathVector(10, 0, 0)) * NoxMathTransformation(0.5, NoxMathLine(NoxMathO, NoxMathK));
    const Nox3DViewpoint& camera = GetViewpoint();
    const NoxMathPoint target = camera.GetTarget();
    const NoxMathDirection sight = camera.GetSightDirection();

    Execute(".navigation 0");
    Glider().MoveViewpoint(turnAndShift);
    EXPECT_NEAR((camera.GetTarget() - target).Norm(), 0, 1e-9) << "turned about the model's origin, which it is at";
    EXPECT_FALSE(camera.GetSightDirection().IsParallel(sight));

    Execute(".navigation 9");
    // Read again, since the first half has already turned the view and the original sight no
    // longer applies.
    const NoxMathDirection turned = camera.GetSightDirection();
    Glider().MoveViewpoint(turnAndShift);
    EXPECT_TRUE(camera.GetSightDirection().IsParallel(turned));
    // Compared with the original target, which is still right because the turn of mode 0 left the
    // target in place.
    EXPECT_NEAR((camera.GetTarget() - target - NoxMathVector(10, 0, 0)).Norm(), 0, 1e-9);
}
