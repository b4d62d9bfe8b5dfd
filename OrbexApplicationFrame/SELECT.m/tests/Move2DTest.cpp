/*
 * Drives the selection handles of a drawing with mouse drags and checks the placements, sizes and
 * angles of the elements, along with undo and redo. The fixture opens a sheet of five elements,
 * and each test selects some and drags a named handle of one. The other selected elements must
 * follow in their own way: by the same shift, about their own centres or from their own corners.
 * Undo takes back a whole drag, even one still under way.
 */
#include "Drawing.h"
#include "FrameTest.h"
#include "HostError.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxPathElement.h"

namespace move2d_test {
namespace {

using testing::ElementsAre;

MATCHER_P3(IsNear, x, y, tolerance, "") {
    *result_listener << "which is " << arg.x << ',' << arg.y;
    return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}

auto Is(double x, double y) {
    return IsNear(x, y, 1e-6);
}

/// One pixel is one unit, and pixels count downwards.
class Move2DTest : public FrameTest {
protected:
    // The sizes are full widths and the places are centres, so "B" reaches from (120, 80) to (180,
    // 120).
    Move2DTest() {
        Open(R"(
            Drawing "Sheet"
              Rectangle "A" at=-100,100,0 size=120,80,0
              Rectangle "B" at=150,100,0 size=60,40,0
              Segment "S" at=0,-40,0 size=200,0,0
              Ellipse "E" at=-100,-150,0 size=60,60,0
              Ellipse "F" at=100,-150,0 size=60,60,0)");
    }

    void Select(const std::string& first, const std::string& second) {
        Click("Sheet/" + first);
        Click("Sheet/" + second, NoxMouseEvent::kControl);
    }

    // A positive down lowers y: 40 pixels down take 40 from an element's y.
    void DragBy(const char* handle, int right, int down, NoxModifiers modifiers = 0) {
        const NoxPixel start = GetPixel(handle);
        Drag({start, NoxPixel{start.x + right, start.y + down}}, modifiers);
    }

    const orbex::DrawingElement& Get(const std::string& name) {
        return *NoxCast<orbex::DrawingElement>(GetPath("Sheet/" + name)->GetLeaf());
    }

    NoxMathVector At(const std::string& name) { return Get(name).GetOffset(); }
};

TEST_F(Move2DTest, OnlyTheDocumentOfADrawingIsOfThatKindAndItsClassIsStillItsFileType) {
    const NoxDocument& drawing = *GetEditor().GetDocument();
    EXPECT_TRUE(drawing.IsAKindOf("NoxDrawing") && drawing.IsAKindOf("prt"));
    EXPECT_STREQ(drawing.IsA(), "prt");
    EXPECT_FALSE(Open(R"(Part "P")").GetDocument()->IsAKindOf("NoxDrawing"));
}

TEST_F(Move2DTest, TheBodyMovesOnlyOnceThePointerHasGoneTenPixels) {
    Select("A", "B");
    // Nine right and nine down are 12.7 pixels in a straight line, yet nothing moves, so each
    // direction is measured by itself.
    DragBy("@A.Body", 9, 9);
    EXPECT_THAT(At("A"), Is(-100, 100));
    EXPECT_THAT(At("B"), Is(150, 100));

    DragBy("@B.Body", 0, 40);
    // Of the 40 pixels, up to 10 go to passing the threshold, which leaves y between 60 and 70.
    // The distance between the elements stays exact because both get the same move.
    EXPECT_THAT(At("A"), IsNear(-100, 65, 5));
    EXPECT_EQ(At("B") - At("A"), NoxMathVector(250, 0, 0));
}

TEST_F(Move2DTest, ShiftKeepsTheLargerComponentAndOneUndoTakesTheDragBack) {
    Select("A", "B");
    const NoxPixel home = GetPixel("@B.Move");
    // The 31 to the right is larger than the 30 upwards, so the upward part is dropped.
    DragBy("@A.Move", 31, -30, NoxMouseEvent::kShift);
    EXPECT_THAT(At("A"), Is(-69, 100));
    EXPECT_THAT(At("B"), Is(181, 100));
    EXPECT_EQ(GetPixel("@B.Move").x, home.x + 31);

    Undo();
    EXPECT_THAT(At("A"), Is(-100, 100));
    EXPECT_THAT(At("B"), Is(150, 100));
    EXPECT_EQ(GetPixel("@B.Move").x, home.x);
    EXPECT_THAT(GetSelection(), ElementsAre("Sheet/A", "Sheet/B"));

    Redo();
    EXPECT_THAT(At("B"), Is(181, 100));
    EXPECT_EQ(GetPixel("@B.Move").x, home.x + 31);

    // When both components are equal the vertical one is kept: B goes from y 100 to 70 and its x
    // stays at 181.
    DragBy("@A.Move", 30, 30, NoxMouseEvent::kShift);
    EXPECT_THAT(At("B"), Is(181, 70));
}

TEST_F(Move2DTest, TheBodyKeepsItsFirstClickAndLetsTheNextThrough) {
    Select("A", "B");
    const NoxPixel body = GetPixel("@B.Body");
    // The body takes the first click for itself. The second reaches the element below, and with
    // Control that takes B out of the selection.
    Click(body, NoxMouseEvent::kControl);
    EXPECT_THAT(GetSelection(), ElementsAre("Sheet/A", "Sheet/B"));
    Click(body, NoxMouseEvent::kControl);
    EXPECT_THAT(GetSelection(), ElementsAre("Sheet/A"));
    EXPECT_THROW(GetPixel("@B.Move"), orbex::HostError);
    EXPECT_NO_THROW(GetPixel("Sheet/B")) << "the handle only borrowed the representation";
}

TEST_F(Move2DTest, ElementsTurnAboutTheirOwnCentres) {
    Select("A", "S");
    const NoxPixel center = GetPixel("@A.Move");
    // Dragging the handle to a point straight above the centre turns A to 90 degrees. S turns by
    // the same angle, but its centre must not go round that of A.
    Drag({"@A.Rotate", NoxPixel{center.x, center.y - 50}});
    EXPECT_NEAR(Get("A").GetAngle(), 90, 2);
    EXPECT_NEAR(Get("S").GetAngle(), Get("A").GetAngle(), 1e-6);
    EXPECT_THAT(At("S"), Is(0, -40));
}

TEST_F(Move2DTest, ElementsScaleFromTheirOwnOppositeCorners) {
    Select("A", "B");
    // A goes from 120 by 80 to 180 by 60, factors of 1.5 and 0.75, which make B 90 by 30. The
    // lower left corner of B stays at (120, 80).
    DragBy("@A.Scale4", 60, 20);
    EXPECT_THAT(Get("A").GetSize(), IsNear(180, 60, 0.5));
    EXPECT_THAT(Get("B").GetSize(), IsNear(90, 30, 0.5));
    EXPECT_THAT(At("B") - Get("B").GetSize() / 2, Is(120, 80));
    Undo();
    EXPECT_THAT(Get("B").GetSize(), Is(60, 40));
}

TEST_F(Move2DTest, ASelectThatRotatesShowsTheRotationAgents) {
    Start("NoxSelect", "Rotate");
    Click("Sheet/S");
    EXPECT_THROW(GetPixel("@S.Move"), orbex::HostError);
    // The handle starts at the right end of the segment, 100 from its centre. Moving it up by 100
    // puts it at (100, 100) from the centre, which is 45 degrees.
    DragBy("@S.Rotate2", 0, -100);
    EXPECT_NEAR(Get("S").GetAngle(), 45, 1);
}

TEST_F(Move2DTest, TheStandardHandleMovesTheSelectionAsOneStep) {
    Select("E", "F");
    DragBy("@ObjectRepHandle", 20, -10);
    EXPECT_THAT(At("E"), Is(-80, -140));
    EXPECT_THAT(At("F"), Is(120, -140));
    Undo();
    EXPECT_THAT(At("E"), Is(-100, -150));
    EXPECT_THAT(At("F"), Is(100, -150));
    Redo();
    // A drag after a redo has to start from the restored place: 100 + 20 + 5 is 125.
    DragBy("@ObjectRepHandle", 5, 0);
    EXPECT_THAT(At("F"), Is(125, -140));
}

TEST_F(Move2DTest, AnUndoDuringADragPutsTheElementsBackAndEndsTheDrag) {
    Select("A", "B");
    const NoxPixel start = GetPixel("@A.Move");
    PressButton(start);
    Move(NoxPixel{start.x + 10, start.y});
    Move(NoxPixel{start.x + 20, start.y});
    EXPECT_THAT(At("B"), Is(170, 100));
    Undo();
    // The button is still down after the undo, so its release, 30 pixels from the start, must not
    // move anything again.
    ReleaseButton(NoxPixel{start.x + 30, start.y});
    EXPECT_THAT(At("A"), Is(-100, 100));
    EXPECT_THAT(At("B"), Is(150, 100));
}

} // namespace
} // namespace move2d_test
