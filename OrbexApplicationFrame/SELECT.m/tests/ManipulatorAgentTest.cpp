/*
 * Checks how a Nox2DManipulatorAgent turns the drag of one handle into a move of its element, and
 * how that move spreads to the other agents on the same list. The fixture gives each agent an
 * Element that records its calls, and enters the agent in one shared list. An ExactHandle sends
 * the gestures of a drag itself and hands out a set transformation for each step. The tests then
 * read the result from the elements' recorded calls and moves and from the places of the handles.
 */
#include "FrameTest.h"
#include "Nox2DManipulatorAgent.h"
#include "Nox2DReps.h"
#include "Nox2DVisuHandle.h"
#include "NoxCallbackManager.h"
#include "NoxFrmEditor.h"
#include "NoxGestureNotifications.h"
#include "NoxIGraphicProperties.h"
#include "NoxISO.h"
#include "NoxInteraction.h"
#include "NoxSelectNotifications.h"
#include "NoxViewerEvent.h"

#include <array>
#include <deque>

namespace manipulator_test {
namespace {

using Point = NoxMathPoint2D;
using Move2D = NoxMathTransformation2D;
using testing::ElementsAre;

// The tolerance leaves room for expectations rounded to four places, such as 0.4472 for 0.44721.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is at " << arg.x << ',' << arg.y;
    return arg.DistanceTo(Point(x, y)) < 1e-4;
}

/// Notes what it is told.
class Element final : public NoxIEditMove2D, public NoxIGraphicProperties {
    NOX_CLASS(Element, NoxBaseUnknown, NoxIEditMove2D, NoxIGraphicProperties);

    NoxCommand* GetTranslationAgent() override { return nullptr; }
    NoxCommand* GetRotationAgent() override { return nullptr; }
    HRESULT BeginMove(const Move2D& total) override { return Note('B', total); }
    HRESULT Move(const Move2D& total) override { return Note('M', total); }
    HRESULT EndMove(const Move2D& total) override { return Note('E', total); }
    int GetShow() override { return show; }
    void SetShow(int value) override { show = value; }
    void SetPick(int /*pick*/) override {}

    // Each call adds one letter, so the string keeps their order: "BME" is a begin, a move and an
    // end. Only the last total is kept in move.
    HRESULT Note(char call, const Move2D& total) {
        calls += call;
        move = total;
        return S_OK;
    }

    std::string calls;
    Move2D move;
    int show = kShown;
};

/// Sends exact steps, which no mouse would.
class ExactHandle final : public Nox2DVisuHandle {
    NOX_CLASS(ExactHandle, Nox2DVisuHandle);

    explicit ExactHandle(NoxCommand* father, const Point& place = {})
        : Nox2DVisuHandle(father, "Handle", ManipulationStyle::InPlane, new Nox2DPointRep({})) {
        SetPosition(NoxMathAxis2D(place));
    }

    const Point& GetPlace() const { return GetPosition().GetOrigin(); }

    // The handle answers with the same _step object throughout, so the object must be set before
    // each NoxManipulate is sent. An empty list gives a begin and an end with no step between
    // them.
    void DragBy(std::initializer_list<Move2D> steps) {
        SendGesture(*NoxNew<NoxPreactivate>());
        SendGesture(*NoxNew<NoxBeginManipulate>());
        for (const Move2D& step : steps) {
            _step->SetTransformation(step);
            SendGesture(*NoxNew<NoxManipulate>());
        }
        SendGesture(*NoxNew<NoxEndManipulate>());
    }

    NoxHandle<NoxBaseUnknown> SendCommandSpecificObject(const char* className, NoxNotification*) override {
        return className == NoxTransformation2DNotification::ClassName() ? _step : nullptr;
    }

private:
    NoxHandle<NoxTransformation2DNotification> _step = NoxNew<NoxTransformation2DNotification>();
};

Move2D By(double x, double y) {
    return Move2D(NoxMathVector2D(x, y));
}

class ManipulatorAgentTest : public FrameTest {
protected:
    ManipulatorAgentTest() { Open(R"(Drawing "Sheet")"); }

    void TearDown() override {
        {
            // The inner block ends this interaction before the base class tears the frame down.
            const NoxInteraction interaction;
            for (NoxBaseUnknown* const agent : agents) {
                NoxCommandDeletion(NoxCast<NoxCommand>(agent));
            }
        }
        FrameTest::TearDown();
    }

    Nox2DManipulatorAgent& AddAgent() {
        // The agent works on a pointer to its element. A deque that grows at its end leaves the
        // earlier elements where they are, whereas a vector could move them and leave the older
        // agents with dangling pointers.
        auto* const agent = new Nox2DManipulatorAgent(&elements.emplace_back());
        agents.Append(agent);
        // All agents get the same list, through which a drag on one finds the others. A test that
        // sets it to null cuts its agent off.
        agent->SetAgentList(&agents);
        AddCallback(agent, agent, NoxEndDirectManipulation::ClassName(), [this] { ++endCount; });
        return *agent;
    }

    /// A new agent with a scale handle at each place.
    std::vector<ExactHandle*> AddScaled(std::initializer_list<Point> places) {
        Nox2DManipulatorAgent& agent = AddAgent();
        std::vector<ExactHandle*> handles;
        for (const Point& place : places) {
            agent.AddScaleManipulator(handles.emplace_back(new ExactHandle(&agent, place)));
        }
        return handles;
    }

    std::deque<Element> elements;
    NoxListPtrNoxBaseUnknown agents;
    int endCount = 0;
};

TEST_F(ManipulatorAgentTest, APairOfHandlesScalesEachAgentAboutItsOwnOtherHandle) {
    const auto dragged = AddScaled({{0, 0}, {10, 0}});
    const auto sibling = AddScaled({{100, 50}, {120, 50}});
    AddScaled({{7, 7}});

    // The dragged handle goes from 10 to 15, a factor of 1.5 about its partner at 0. The sibling
    // applies that factor to its own pair, so its length of 20 becomes 30 and its second handle
    // lands on 130.
    dragged[1]->DragBy({By(5, 0)});

    EXPECT_THAT(dragged[1]->GetPlace(), IsAt(15, 0));
    EXPECT_THAT(sibling[0]->GetPlace(), IsAt(100, 50));
    EXPECT_THAT(sibling[1]->GetPlace(), IsAt(130, 50));
    // A single step makes a begin and an end with no move between. The third agent has no second
    // handle to match the dragged one, so its element hears nothing.
    EXPECT_EQ(elements[1].calls, "BE");
    EXPECT_EQ(elements[2].calls, "");
    EXPECT_EQ(endCount, 1);

    // The first handle does have a counterpart in the third agent, so that element is now called
    // too.
    dragged[0]->DragBy({By(5, 0)});
    EXPECT_EQ(elements[2].calls, "BE");
    EXPECT_TRUE(elements[2].move.IsIdentity()) << "it has no partner handle";
}

TEST_F(ManipulatorAgentTest, APairDraggedSidewaysDoesNotScaleTheSine) {
    // The handle goes from (10, 0) to (10, 5), so the length grows from 10 to 11.18, a factor of
    // 1.118. The cosine 0.8944 times that factor gives 1, while the sine stays at 0.4472; scaled,
    // it would be 0.5.
    AddScaled({{0, 0}, {10, 0}})[1]->DragBy({By(0, 5)});
    EXPECT_THAT(elements[0].move * Point(1, 0), IsAt(1, 0.4472));
    EXPECT_THAT(elements[0].move * Point(0, 1), IsAt(-0.4472, 1));
}

TEST_F(ManipulatorAgentTest, AHandleDraggedOntoItsPartnerLeavesTheMoveSound) {
    // The first step would shrink the pair to no length, which gives no usable factor. It is
    // passed over: the next step starts from 10 again and reaches 15, where counting both would
    // end at 5.
    AddScaled({{0, 0}, {10, 0}})[1]->DragBy({By(-10, 0), By(5, 0)});
    EXPECT_THAT(elements[0].move * Point(10, 0), IsAt(15, 0));
}

TEST_F(ManipulatorAgentTest, ABoxScalesAlongItsSidesWhateverTheOrderOfItsHandles) {
    const auto box = AddScaled({{10, 0}, {0, 0}, {10, 10}, {0, 10}});
    const auto tilted = AddScaled({{0, 0}, {8, 6}, {-3, 4}, {5, 10}});

    // The corner goes from (10, 10) to (15, 8) and (0, 0) stays, so the sides scale by 1.5 across
    // and 0.8 upwards. The point (2, 5) therefore goes to (3, 4).
    box[2]->DragBy({By(5, -2)});

    EXPECT_THAT(elements[0].move * Point(2, 5), IsAt(3, 4));
    // Its upper side is the short one, and the corner opposite its top right stays.
    EXPECT_THAT(tilted[2]->GetPlace(), IsAt(-3, 4));
    // Seen from the fixed corner (-3, 4), the long side (8, 6) shrinks by 0.8 to (6.4, 4.8) and
    // the short side (3, -4) grows by 1.5 to (4.5, -6).
    EXPECT_THAT(tilted[3]->GetPlace(), IsAt(3.4, 8.8));
    EXPECT_THAT(tilted[0]->GetPlace(), IsAt(1.5, -2));
}

TEST_F(ManipulatorAgentTest, EachAgentWithARotationHandleTurnsAboutItsOwnPoint) {
    Nox2DManipulatorAgent& agent = AddAgent();
    // The two handles are put at the ends of these bounds and turn about their middle, (0, 0).
    agent.Set1DBounds({-10, 0}, {10, 0});
    auto* const second = new ExactHandle(&agent);
    agent.Add1DRotationHandle(std::array<Nox2DVisuHandle*, 2>{new ExactHandle(&agent), second});
    Nox2DManipulatorAgent& sibling = AddAgent();
    auto* const only = new ExactHandle(&sibling, {110, 0});
    only->SetRotationPoint({100, 0});
    sibling.AddRotationManipulator(only);
    AddScaled({{0, 0}, {10, 0}});

    // The steps add up to a quarter turn. Their centre is the origin, but the sibling uses only
    // the angle and turns about (100, 0), which takes its handle from (110, 0) to (100, 10).
    const Move2D eighth(NoxPI / 4, NoxMathO2D);
    second->DragBy({eighth, eighth});

    EXPECT_THAT(second->GetPlace(), IsAt(0, 10));
    EXPECT_THAT(only->GetPlace(), IsAt(100, 10));
    // The first step begins the move and the second continues it.
    EXPECT_EQ(elements[1].calls, "BME");
    EXPECT_EQ(elements[2].calls, "");
}

TEST_F(ManipulatorAgentTest, BoundsAreTheCornersOfAParallelogramAlongTheAxis) {
    Nox2DManipulatorAgent& agent = AddAgent();
    const auto placeHandles = [&agent](const NoxMathDirection2D& second) {
        agent.Set2DAxis({}, NoxMathI2D, second);
        agent.Set2DBounds({1, 1}, {11, 5});
        // Null entries are skipped but keep their places, so the two real handles still get the
        // second and third corners.
        const std::array<Nox2DVisuHandle*, 4> handles{nullptr, new ExactHandle(&agent), new ExactHandle(&agent),
                                                      nullptr};
        agent.Add2DScaleHandle(handles);
        return std::array{handles[1]->GetPosition().GetOrigin(), handles[2]->GetPosition().GetOrigin()};
    };
    // From (1, 1) to (11, 5) is 6 along the first direction and then (4, 4) along the second, so
    // the other two corners are (7, 1) and (5, 5).
    EXPECT_THAT(placeHandles({1, 1}), ElementsAre(IsAt(7, 1), IsAt(5, 5)));
    // Parallel directions span no parallelogram, and the handles go to the two bounds themselves.
    EXPECT_THAT(placeHandles({-1, 0}), ElementsAre(IsAt(11, 5), IsAt(1, 1)));
    EXPECT_EQ(agent.GetScaleManipulatorList().Size(), 4);
}

TEST_F(ManipulatorAgentTest, ADragMovesNothingWithoutAStepAListOrAKnownHandle) {
    Nox2DManipulatorAgent& agent = AddAgent();
    auto* const turning = new ExactHandle(&agent);
    auto* const scaling = new ExactHandle(&agent);
    agent.AddRotationManipulator(turning);
    agent.AddScaleManipulator(scaling);

    // With no step there is no move to end, so the end of the drag is not announced either.
    turning->DragBy({});
    // This handle is known to the agent for scaling only, so the rotation calls must ignore it.
    agent.RotateBeginManipulate(scaling, nullptr);
    agent.RotateManipulate(scaling, NoxNew<NoxManipulate>().get());
    agent.RotateEndManipulate(scaling, nullptr);
    agent.RemoveRotationManipulator(turning);
    turning->DragBy({By(1, 0)});
    EXPECT_EQ(endCount, 0);
    EXPECT_EQ(agent.GetRotationManipulatorList().Size(), 1);

    agent.SetAgentList(nullptr);
    scaling->DragBy({By(1, 0)});
    EXPECT_EQ(elements[0].calls, "");
}

TEST_F(ManipulatorAgentTest, ADestroyedHandleLeavesEveryListAndTheView) {
    const auto kept = AddScaled({{0, 0}, {10, 0}});
    const auto lost = AddScaled({{0, 0}, {10, 0}});
    // The list counts from 1, so this is the agent of the lost handles.
    auto& agent = *NoxCast<Nox2DManipulatorAgent>(agents[2]);
    const NoxWeak<ExactHandle> handle = lost[1];
    const NoxWeak<NoxRep> rep = lost[1]->GetGrabbableRep();
    {
        const NoxInteraction interaction;
        // A handle of another agent is refused and stays in the view.
        agent.DeleteManipulator(kept[0]);
        agent.Clean();
    }
    EXPECT_FALSE(handle);
    EXPECT_FALSE(rep);
    EXPECT_TRUE(agent.GetScaleManipulatorList().IsEmpty());
    EXPECT_TRUE(GetEditor().GetISO()->IsMember(kept[0]));

    kept[1]->DragBy({By(5, 0)});
    EXPECT_EQ(elements[1].calls, "");

    // A handle added after Clean is still accepted but is not put into the view.
    auto* const late = new ExactHandle(&agent);
    agent.AddScaleManipulator(late);
    EXPECT_FALSE(GetEditor().GetISO()->IsMember(late));
}

TEST_F(ManipulatorAgentTest, TheHandlesOfAHiddenElementAreHidden) {
    Nox2DManipulatorAgent& agent = AddAgent();
    // Not every value other than zero shows the element: 4 hides it as 0 does, while 1 and 3 leave
    // it visible.
    for (const auto& [show, hidden] : {std::pair{0, true}, {1, false}, {3, false}, {4, true}}) {
        elements[0].show = show;
        auto* const handle = new ExactHandle(&agent);
        agent.AddTranslationManipulator(handle);
        EXPECT_EQ(handle->GiveRep()->GetGraphicAttributeSet().IsHidden(), hidden) << show;
    }
}

} // namespace
} // namespace manipulator_test
