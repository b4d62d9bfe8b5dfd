/*
 * Tests the boxes drawn around selected objects, whose edges can be dragged to move the selection.
 * Mouse input goes in at model points, and the results are read back as object offsets and as the
 * extents of the drawn boxes. The compass, where a test adds one, supplies the step size and the
 * axes, and is told of the drag in turn. The fixture turns the boxes on before each test, so tests
 * need only select something.
 */
#include "MoveFixture.h"
#include "Nox3DBoundingBoxRender.h"
#include "NoxApplication.h"
#include "NoxDiaNoEngine.h"
#include "NoxFrmSwitches.h"
#include "NoxISO.h"
#include "NoxRep.h"
#include "NoxRepContainer.h"
#include "NoxSupport.h"

#include <cmath>

namespace {

using enum NoxCompassParameterType;

class BoxHandleTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        Start("BoundingBoxes");
    }

    /// What the edges of each box span along the model's axes, in whole millimetres.
    std::vector<std::string> GetBoxes() const {
        std::vector<std::string> boxes;
        // Drawing a box into a bounding-box render yields its extent along the model's axes, so a
        // turned box shows up as the larger upright span around it. Each call also checks that
        // every box has its 12 edges.
        for (NoxRep* const box : GetEditor().GetISO()->GetBag(true).GetContainer()->GetChildren()) {
            EXPECT_EQ(box->GetContainer()->GetChildCount(), 12);
            Nox3DBoundingBoxRender render(NoxSupport(1, 1));
            box->Draw(render);
            boxes.push_back(Format(render.GetBoundingBox().GetLow()) + " " + Format(render.GetBoundingBox().GetHigh()));
        }
        return boxes;
    }

    static std::string Format(const NoxMathPoint& point) {
        const auto whole = [](double value) { return std::to_string(std::lround(value)); };
        return whole(point.x) + "," + whole(point.y) + "," + whole(point.z);
    }

    /// By the top edge of B's box, which is at the origin.
    void DragAlongX(double distance) { Drag({At(0, -5, 5), At(distance, -5, 5)}); }

    // A lies at (-42,-30,0) and is 10 wide, so along x its box runs from -42 - 5 = -47 to -42 + 5
    // = -37.
    static constexpr const char* kBoxOfA = "-47,-35,-5 -37,-25,5";
    static constexpr const char* kBoxOfB = "-5,-5,-5 5,5,5";
};

} // namespace

TEST_F(BoxHandleTest, AnEdgeMovesTheSelectionByWholeStepsInOneUndoStep) {
    AddCompass().SetStepValue(TranslationX, 10);
    Click(kA);
    Click(kB, kControl);
    EXPECT_THAT(GetBoxes(), ElementsAre(kBoxOfA, kBoxOfB));

    const auto expectMoved = [this] {
        // A drag of 25 with a step of 10 moves by 20, as the part below a whole step is dropped.
        // Both objects get the same shift, so A goes from -42 to -22.
        EXPECT_EQ(GetObject(kA).GetOffset(), NoxMathVector(-22, -30, 0));
        EXPECT_EQ(GetObject(kB).GetOffset(), NoxMathVector(20, 0, 0));
        EXPECT_THAT(GetBoxes(), ElementsAre("-27,-35,-5 -17,-25,5", "15,-5,-5 25,5,5"));
    };
    // Taken after the two clicks, which make steps of their own, so that only the drag is counted.
    const std::size_t stepsBefore = GetEditor().GetNoEngine()->GetUndoCount();
    DragAlongX(25);
    expectMoved();
    EXPECT_EQ(GetEditor().GetNoEngine()->GetUndoCount(), stepsBefore + 1);

    Undo();
    EXPECT_EQ(GetObject(kA).GetOffset(), NoxMathVector(-42, -30, 0));
    EXPECT_THAT(GetBoxes(), ElementsAre(kBoxOfA, kBoxOfB));
    Redo();
    expectMoved();
}

TEST_F(BoxHandleTest, ADragCarriesTheCompassAlongAndTellsItOfShift) {
    TestCompass& compass = AddCompass();
    compass.SetStepValue(TranslationX, 10);
    Select({kB});
    const auto isShiftDown = [&compass] {
        bool down = false;
        compass.GetShiftStateForBoxOrCompass(&down);
        return down;
    };
    Drag({At(0, -5, 5), At(12, -5, 5), At(25, -5, 5)}, NoxMouseEvent::kShift);
    EXPECT_EQ(compass.carried, "BME");
    EXPECT_EQ(compass.carriedBy.GetVector(), NoxMathVector(20, 0, 0));
    EXPECT_TRUE(isShiftDown());
    // B now lies at 20, so its edge must be taken there. This drag is made without Shift and has
    // to clear the state that the first one left behind.
    Drag({At(20, -5, 5), At(32, -5, 5)});
    EXPECT_FALSE(isShiftDown());
}

TEST_F(BoxHandleTest, WithoutACompassItFollowsThePointerAndTheFileFollowsIt) {
    Click(kB);
    Click(At(0, -5, 5));
    EXPECT_EQ(GetEditor().GetNoEngine()->GetUndoCount(), 1U) << "a press without motion is neither a pick nor a move";

    DragAlongX(25);
    const NoxMathVector moved = GetObject(kB).GetOffset();
    // Without a compass there is no step to round to, so the move is compared with the pointer's
    // path within a tolerance.
    EXPECT_LT((moved - NoxMathVector(25, 0, 0)).Norm(), 0.5);
    const std::string file = GetScratchPath("moved.prt");
    Execute(".save-as " + file);
    Execute(".close");
    Execute(".open " + file);
    EXPECT_EQ(GetObject(kB).GetOffset(), moved);
}

TEST_F(BoxHandleTest, StepsArriveWhileItShowsAndHarmNothingOnceItIsGone) {
    TestCompass& compass = AddCompass();
    Select({kB});
    compass.SetStepValue(TranslationX, 7);
    compass.SetStepValue(TranslationY, 100);
    compass.SetStepValue(RotationX, 1);
    // 25 holds three whole steps of 7, which gives 21; rounding to the nearest step would give 28.
    // The steps for y and for rotation have no say in a drag along x.
    DragAlongX(25);
    EXPECT_EQ(GetObject(kB).GetOffset(), NoxMathVector(21, 0, 0));

    const NoxInteraction interaction;
    GetEditor().GetCSO()->Empty();
    // The selection is already empty when this step arrives, and it must neither fail nor bring a
    // box back.
    compass.SetStepValue(TranslationX, 1);
    EXPECT_THAT(GetBoxes(), IsEmpty());
}

TEST_F(BoxHandleTest, ItTurnsWithTheCompassExceptDuringAMove) {
    const NoxMathAxis turned(NoxMathO, {1, 1, 0}, {-1, 1, 0}, NoxMathK);
    // Turned by 45 degrees, a box around the 10 wide cube needs a half width of 5 * sqrt(2), about
    // 7.07. Its corners then lie 7.07 * sqrt(2) = 10 from the centre, on the x and y axes. The
    // height stays 5 either way.
    const char* const kTurnedBox = "-10,-10,-5 10,10,5";
    TestCompass& compass = AddCompass();
    Select({kB});

    compass.Publish<NoxGliderAgentBEGIN_MOVEEvt>();
    // A position that comes between BEGIN_MOVE and END_MOVE leaves the box as it is. The same
    // position sent after END_MOVE turns it.
    compass.SetPosition(&turned);
    EXPECT_THAT(GetBoxes(), ElementsAre(kBoxOfB));
    compass.Publish<NoxGliderAgentEND_MOVEEvt>();
    compass.SetPosition(&turned);
    EXPECT_THAT(GetBoxes(), ElementsAre(kTurnedBox));

    compass.SetPosition(&NoxMathOIJK);
    compass.SetStepValue(TranslationX, 10);
    PressButton(At(0, -5, 5));
    Move(At(12, -5, 5));
    // The drag is split into press, move and release so that the compass can turn while the button
    // is down. The box still ends unturned at 5 to 15, one step on. The next position turns it
    // about its new centre at 10, which gives 0 to 20.
    compass.SetPosition(&turned);
    ReleaseButton(At(12, -5, 5));
    EXPECT_THAT(GetBoxes(), ElementsAre("5,-5,-5 15,5,5"));
    compass.SetPosition(&turned);
    EXPECT_THAT(GetBoxes(), ElementsAre("0,-10,-5 20,10,5"));
}

// Its corners are then at (0,-10), (10,0), (0,10) and (-10,0); (5,-5,5) is the middle of a top edge along (1,1,0).
TEST_F(BoxHandleTest, OnceTurnedItsEdgesDragAlongTheTurnedAxes) {
    const NoxMathAxis turned(NoxMathO, {1, 1, 0}, {-1, 1, 0}, NoxMathK);
    TestCompass& compass = AddCompass();
    Select({kB});
    compass.SetPosition(&turned);
    // The first drag takes the middle of the edge from (5,-5) to (15,5), which is where the second
    // one takes hold. The offset adds up, so it is 10 and then 20 on both axes.
    for (const double along : {10.0, 20.0}) {
        Drag({At(along - 5, along - 15, 5), At(along + 5, along - 5, 5)});
        const NoxMathVector moved = GetObject(kB).GetOffset();
        EXPECT_NEAR(moved.x, along, 1) << "after a drag of " << along;
        EXPECT_NEAR(moved.y, along, 1) << "after a drag of " << along;
    }
}

TEST_F(BoxHandleTest, ItLiesWhereItsObjectIsDrawnHoweverThatIsPlaced) {
    Open(R"(
        Part "Top" at=0,0,100
          Group "Shelf" at=100,0,0 turn=0,0,90
            Box "Sheet" at=10,0,0 size=30,40,0
            Assembly "Unit" at=0,50,0
              Box "Core" at=20,0,0)");
    const char* const kCore = "Top/Shelf/Unit/Core";
    Select({"Top/Shelf/Sheet", kCore});
    // The shelf's quarter turn takes (10,0) to (0,10), so the sheet's centre is at (100,10,100)
    // and its 30 by 40 becomes 40 by 30. Its diagonal is 50, so the flat side is widened by 5 each
    // way, to 95 and 105. The core's (20,50) becomes (-50,20), which puts it at (50,20,100).
    EXPECT_THAT(GetBoxes(), ElementsAre("80,-5,95 120,25,105", "45,15,95 55,25,105"))
        << "a flat box is widened by a tenth of its diagonal";
    Drag({At(50, 15, 105), At(80, 15, 105)});
    // Seen from the turned shelf, 30 along the model's x is -30 along y, so the unit goes from 50
    // to 20.
    EXPECT_NEAR(GetObject("Top/Shelf/Unit").GetOffset().y, 20, 1) << "a component goes as a whole";
    Undo();

    DoubleClick(kCore);
    EXPECT_THAT(GetBoxes(), ElementsAre("45,15,95 55,25,105"));
    Drag({At(50, 15, 105), At(80, 15, 105)});
    EXPECT_NEAR(GetObject(kCore).GetOffset().y, -30, 1) << "unless it is the one being edited";
}

TEST_F(BoxHandleTest, ABodySelectedWithItsGroupMovesOnceAndABrokenDragNotAtAll) {
    Open(R"(
        Part "Top"
          Group "Pair"
            Box "B"
          Box "Far" at=80,40,0)");
    // The group carries B along, so moving both for themselves would shift B by 50 instead of 25.
    Select({"Top/Pair/B", "Top/Pair"});
    PressButton(At(0, -5, 5));
    Move(At(25, -5, 5));
    EXPECT_NEAR(GetObject("Top/Pair/B").GetPlacementIn(nullptr).GetVector().x, 25, 0.5);
    // Escape puts the placement back in mid drag. The motion and the release that still follow
    // must not take the move up again.
    PressEscape();
    Move(At(30, -5, 5));
    ReleaseButton(At(30, -5, 5));
    EXPECT_TRUE(GetObject("Top/Pair/B").GetPlacementIn(nullptr).IsIdentity());
}

TEST_F(BoxHandleTest, BoxesNeedTheModeAndARichLook) {
    // The mode must be on, and either the interface class or the look level must be 2.
    const struct {
        bool mode;
        int uiClass;
        int lookLevel;
        std::size_t boxes;
    } cases[] = {{false, 2, 2, 0}, {true, 1, 1, 0}, {true, 1, 2, 1}, {true, 2, 1, 1}};
    // The assembly gets no box of its own, so two selected objects give at most one box here.
    Select({kB, "Assembly"});
    for (const auto& [mode, uiClass, lookLevel, boxes] : cases) {
        NoxSetBoundingBoxSelectionMode(mode);
        NoxInteractiveApplication::MainInteractiveApplication()->SetUIClass(uiClass);
        NoxInteractiveApplication::MainInteractiveApplication()->SetL1LookLevel(lookLevel);
        Start("Select");
        EXPECT_EQ(GetBoxes().size(), boxes) << mode << uiClass << lookLevel;
    }
    // The last case left settings under which a box shows, so it is the NoMove argument that keeps
    // it away.
    Start("NoxSelect", "NoMove");
    EXPECT_THAT(GetBoxes(), IsEmpty());
}

TEST_F(BoxHandleTest, ASelectionThatWasTooLargeGetsItsBoxesBackOnlyWhenAllAreMadeAnew) {
    NoxSetMaxSelectionMove(2);
    Select({kA, kB, kC});
    EXPECT_THAT(GetBoxes(), IsEmpty());
    // This takes C out and leaves two objects, which is within the limit, yet dropping one object
    // doesn't bring the boxes back. ReverseView does.
    Click(kC, kControl);
    EXPECT_THAT(GetBoxes(), IsEmpty());
    Start("ReverseView");
    EXPECT_THAT(GetBoxes(), ElementsAre(kBoxOfA, kBoxOfB));
}

TEST_F(BoxHandleTest, BoxesStayAsTheyAreWhileAMenuIsOpen) {
    Click(kA);
    // The right click picks B, but its box replaces A's only when Escape has closed the menu.
    RightClick(kB);
    EXPECT_THAT(GetBoxes(), ElementsAre(kBoxOfA));
    PressEscape();
    EXPECT_THAT(GetBoxes(), ElementsAre(kBoxOfB));
    Click(kA);
    EXPECT_THAT(GetBoxes(), ElementsAre(kBoxOfA));
}
