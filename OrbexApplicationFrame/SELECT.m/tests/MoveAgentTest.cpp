/*
 * Checks how a NoxSelectMoveAgent makes agents for the selected objects and passes moves on to
 * them, to their custom handles and to the compass. Pieces, handles and sketches write each call
 * to one global story, so its text proves both who was called and in what order. Some tests build
 * a NoxSelectMoveAgent of their own, while others toggle objects in the editor's selection and
 * leave the agents to the Select command. A move must be begun on an agent before its steps and
 * its end have an effect.
 */
#include "MoveFixture.h"
#include "NoxDlgDocument.h"
#include "NoxDlgMenu.h"
#include "NoxEditTranslateHeader.h"
#include "NoxFrmLayout.h"
#include "NoxGestureNotifications.h"
#include "NoxGliderSelectCmd.h"
#include "NoxICustomHandle.h"
#include "NoxIEditMove2D.h"
#include "NoxIMoveConfiguration.h"
#include "NoxIWorkshopCustomInterface.h"
#include "NoxManipulatorAgent.h"
#include "NoxRegistration.h"
#include "NoxSelectMoveAgent.h"
#include "NoxSelectNotifications.h"

#include <algorithm>
#include <functional>

NOX_DECLARE_INTERFACE(ISpecialMove);
// It adds no method. Only its identity differs, which is enough for a workbench to ask for it in
// place of NoxISelectMove3D and so shut out objects that lack it.
class ISpecialMove : public NoxISelectMove3D {
    NOX_INTERFACE(ISpecialMove, NoxISelectMove3D);
};

NOX_DECLARE_INTERFACE(ISpecialSelector);
// This too adds nothing but an identity, which ChoosingWorkshop gives to the selection as the
// selector to ask for.
class ISpecialSelector : public NoxISelectMoveSelector {
    NOX_INTERFACE(ISpecialSelector, NoxISelectMoveSelector);
};

namespace {

// Shared by all objects of a test, since the order of calls between them matters. It outlasts a
// test, so SetUp must clear it.
std::string story;

HRESULT Tell(const std::string& who, const char* what) {
    story += (story.empty() ? "" : " ") + who + "." + what;
    return S_OK;
}

// Reading also empties the story, so each expectation covers only the calls since the last one.
std::string TakeStory() {
    return std::exchange(story, {});
}

class Handle final : public NoxI3DCustomHandle {
    NOX_CLASS(Handle, NoxBaseUnknown, NoxI3DCustomHandle);

    explicit Handle(std::string name) : _name(std::move(name)) {}

    HRESULT BeginMoveHandle(const Transformation&) override { return Tell(_name, "begin"); }
    HRESULT MoveHandle(const Transformation&) override { return Tell(_name, "move"); }
    HRESULT EndMoveHandle(const Transformation&) override { return Tell(_name, "end"); }

private:
    std::string _name;
};

/// An object with one handle, which bears its name and a prime.
class Piece : public ISpecialMove {
    NOX_CLASS(Piece, NoxBaseUnknown, ISpecialMove);

    explicit Piece(const std::string& name) : handle(name + "'"), _name(name) {}

    HRESULT InitMoveAgent(NoxBaseUnknown** given) override {
        // The weak reference turns null when the selection drops the agent, and the tests use that
        // to see whether an agent is still there. It is set even when answer declines, and the
        // agent then goes soon after.
        agent = NoxQuery<NoxI3DCustomHandleManager>(*given);
        agent->AddCustomHandle(&handle);
        Tell(_name, "init");
        return answer;
    }
    HRESULT CleanMove() override { return Tell(_name, "clean"); }
    HRESULT BeginMove(const Transformation&) override {
        // The hook runs before the call is told, so whatever it causes comes earlier in the story
        // than this begin.
        onBegin();
        return Tell(_name, "begin");
    }
    HRESULT Move(const Transformation&) override {
        // The hook is replaced before it runs, so it cannot run a second time, even if it leads to
        // another move.
        std::exchange(onMove, [] {})();
        return Tell(_name, "move");
    }
    HRESULT EndMove(const Transformation&) override { return Tell(_name, "end"); }

    Handle handle;
    NoxWeak<NoxI3DCustomHandleManager> agent;
    HRESULT answer = S_OK;
    std::function<void()> onBegin = [] {};
    std::function<void()> onMove = [] {}; ///< Once.

private:
    std::string _name;
};

/// Whatever is selected, it is this that moves.
class Chooser final : public Piece, public ISpecialSelector {
    NOX_CLASS(Chooser, Piece, ISpecialSelector);

    Chooser() : Piece("chooser") {}

    // The path is ignored and the chooser names itself, so selecting c makes an agent for the
    // chooser.
    HRESULT GetObjectToMove(const NoxPathElement&, NoxBaseUnknown*& object, bool&) override {
        object = GetImpl();
        return S_OK;
    }
};

class ChoosingWorkshop final : public NoxIWorkshopCustomInterface {
    NOX_CLASS(ChoosingWorkshop, NoxBaseUnknown, NoxIWorkshopCustomInterface);

    void CustomizeInterface(IID* id) override { *id = IID_ISpecialSelector; }
};

/// An object that brings a manipulator agent.
class Sketch final : public NoxIEditMove2D, public NoxIEditMovePanel {
    NOX_CLASS(Sketch, NoxBaseUnknown, NoxIEditMove2D, NoxIEditMovePanel);

    bool IsPanelAvailable() override { return wantsPanel; }
    NoxCommand* GetTranslationAgent() override { return Make("translation"); }
    NoxCommand* GetRotationAgent() override { return Make("rotation"); }
    HRESULT BeginMove(const NoxMathTransformation2D&) override { return S_OK; }
    HRESULT Move(const NoxMathTransformation2D&) override { return S_OK; }
    HRESULT EndMove(const NoxMathTransformation2D&) override { return S_OK; }

    NoxWeak<NoxManipulatorAgent> agent;
    bool wantsPanel = true;

private:
    NoxCommand* Make(const char* kind) {
        // Each request is told and makes a new agent, so the story counts how often agents are
        // made. The weak reference follows only the latest one.
        Tell("sketch", kind);
        agent = new NoxManipulatorAgent(this);
        return agent.get();
    }
};

/// Right-clicks what is drawn nowhere.
class MenuSender final : public NoxCommand {
public:
    // The path is cloned, so the caller may pass a temporary.
    explicit MenuSender(const NoxPathElement& path) : _path(path.Clone()) {}

    /// Whether the menu has the entry of the translation panel.
    bool Open() {
        const NoxInteraction interaction;
        auto* const menu = new NoxDlgContextualMenu(NoxFrmLayout::applicationWindow, "Menu");
        NoxContext click;
        // The click carries the menu with it. Whoever handles the notification adds its entries
        // there, and they are read once it returns.
        click.SetContextualMenu(menu);
        SendNotification(nullptr, &click);
        return std::ranges::any_of(
            menu->GetChildren(), [](const NoxDialog* item) { return item->GetName() == NoxEditTranslateHeader::kId; });
    }

    // Whatever class is asked for, the answer is the path, as if the object had been picked.
    NoxHandle<NoxBaseUnknown> SendCommandSpecificObject(const char*, NoxNotification*) override { return _path; }

private:
    NoxHandle<NoxPathElement> _path;
};

class MoveAgentTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        story.clear();
    }

    // The path starts at the root of the active object, so a piece can be selected although it is
    // in no document.
    NoxPathElement PathTo(NoxBaseUnknown& object) const { return {GetEditor().GetActivePath()[0], &object}; }

    void Toggle(NoxBaseUnknown& object) {
        const NoxInteraction interaction;
        const NoxHandle<NoxPathElement> path = PathTo(object).Clone();
        // RemoveElement succeeds only if the path was there, and AddElement runs only if it
        // failed. A second call thus undoes the first.
        GetEditor().GetCSO()->RemoveElement(path.get()) || GetEditor().GetCSO()->AddElement(path.get());
    }

    NoxEditTranslateHeader& GetHeader() const {
        return *NoxCast<NoxEditTranslateHeader>(NoxCommandHeader::GetHeaderFromList(NoxEditTranslateHeader::kId));
    }

    Piece a{"a"};
    Piece b{"b"};
    Piece c{"c"};
    Piece d{"d"};
    Chooser chooser;
    Sketch first;
    Sketch second;
    const NoxMathTransformation kShift{NoxMathVector(1, 0, 0)};
};

} // namespace

// The name joins that of the workshop "Choosing", which a test enters, with "_Custom".
NOX_BIND_CODE_EXTENSION(NoxIWorkshopCustomInterface, ChoosingWorkshop, "Choosing_Custom");

TEST_F(MoveAgentTest, AMoveReachesAllButItsDriverAndItsEndIsAnnouncedOnce) {
    NoxSelectMoveAgent selection(GetEditor());
    AddCallback(&a, &selection, NoxEndDirectManipulation::ClassName(), [] { Tell("all", "done"); });
    selection.PrepareMoveSearch();
    // The second b is accepted but gets no second agent, which leaves three elements and three
    // inits.
    for (Piece* const piece : {&a, &b, &c, &b}) {
        EXPECT_TRUE(selection.AddElement(PathTo(*piece)));
    }
    EXPECT_EQ(TakeStory(), "a.init b.init c.init");
    EXPECT_EQ(selection.GetManipulatedElementCount(), 3);

    Handle driver("driver");
    a.agent->AddCustomHandle(&driver);
    // The driver is the handle being dragged, so it must not be told about its own move. The
    // active handle of b does not matter, because the move starts from a.
    a.agent->SetActiveHandle(&driver);
    b.agent->SetActiveHandle(&b.handle);
    // No move has begun yet, so this step reaches no one.
    a.agent->MoveSelection(kShift);
    // This goes to a's own handles except the active one, hence only a'. The next call goes to the
    // other objects and their handles, and leaves a out.
    a.agent->BeginMoveCustomHandles(kShift);
    a.agent->BeginMoveSelection(kShift);
    EXPECT_EQ(TakeStory(), "a'.begin b.begin b'.begin c.begin c'.begin");
    a.agent->MoveSelection(kShift);
    EXPECT_EQ(TakeStory(), "b.move b'.move c.move c'.move");
    a.agent->EndMoveSelection(kShift);
    // The first end has closed the move, so this one tells nobody and announces nothing. The end
    // goes to all the objects before the handles, unlike the begin, which takes each object with
    // its handle.
    a.agent->EndMoveSelection(kShift);
    EXPECT_EQ(TakeStory(), "b.end c.end b'.end c'.end all.done");
}

TEST_F(MoveAgentTest, ABeginStopsSpreadingWhenAnObjectEmptiesTheSelection) {
    for (Piece* const piece : {&a, &b, &c}) {
        Toggle(*piece);
    }
    TakeStory();
    // Emptying the selection cleans all three pieces in the middle of the begin. Only b, whose
    // hook is running, still tells its begin; neither its handle nor c may be called afterwards.
    b.onBegin = [this] { GetEditor().GetCSO()->Empty(); };
    a.agent->BeginMoveSelection(kShift);
    EXPECT_EQ(TakeStory(), "a.clean b.clean c.clean b.begin");
}

TEST_F(MoveAgentTest, AStepTellsNoObjectThatLeavesDuringItNorOneThatComes) {
    for (Piece* const piece : {&a, &b, &c}) {
        Toggle(*piece);
    }
    a.agent->BeginMoveSelection(kShift);
    TakeStory();
    // During b's step, c leaves and d arrives. Neither gets this step, and d joins with the next
    // one although it never had a begin.
    b.onMove = [&] {
        Toggle(c);
        Toggle(d);
    };
    a.agent->MoveSelection(kShift);
    EXPECT_EQ(TakeStory(), "c.clean d.init b.move b'.move");
    a.agent->MoveSelection(kShift);
    EXPECT_EQ(TakeStory(), "b.move b'.move d.move d'.move");
}

TEST_F(MoveAgentTest, HandlesThatWereRemovedOrHaveDiedAreNotCalled) {
    Toggle(a);
    // Null and an object that is no handle are accepted without an error and then passed over.
    EXPECT_EQ(a.agent->AddCustomHandle(nullptr), S_OK);
    EXPECT_EQ(a.agent->AddCustomHandle(&b), S_OK);
    // The agent does not keep its handles alive: this one dies at the end of the statement, when
    // its only owner goes.
    a.agent->AddCustomHandle(NoxNew<Handle>("dead").get());
    a.agent->AddCustomHandle(&c.handle);
    EXPECT_EQ(a.agent->RemoveCustomHandle(&a.handle), S_OK);
    a.agent->MoveCustomHandles(kShift);
    EXPECT_EQ(TakeStory(), "a.init c'.move");
}

TEST_F(MoveAgentTest, AnObjectThatDeclinesGetsNoAgentAndOthersLoseTheirsWithTheCommand) {
    a.answer = S_FALSE;
    Toggle(a);
    Toggle(b);
    EXPECT_FALSE(a.agent);
    EXPECT_EQ(TakeStory(), "a.init b.init");
    // Taking a out of the selection tells no clean, since it never had an agent.
    Toggle(a);
    // Another command takes the agents away while it runs, and Select makes them again when it is
    // back. Hence both a clean and an init for b.
    Start("ReverseView");
    EXPECT_EQ(TakeStory(), "b.clean b.init");
    Start("NoxSelect", "NoMove");
    EXPECT_EQ(TakeStory(), "b.clean");
}

TEST_F(MoveAgentTest, AWorkbenchMayAskForAnotherInterfaceAndAWorkshopForAnotherSelector) {
    NoxSelectMoveAgent selection(GetEditor());
    Toggle(a);
    Start("AssembliesWorkbench");
    EXPECT_EQ(TakeStory(), "a.init");
    NoxCmdWorkshop::GetCurrent()->GetCurrentWorkbench()->SetCustomIID(IID_NoxISelectMove3D, IID_ISpecialMove);
    // The first call notices the new interface and the second finds nothing changed. The sample
    // body kA lacks ISpecialMove and is refused from then on.
    EXPECT_TRUE(selection.UpdateMoveInterfaces());
    EXPECT_FALSE(selection.UpdateMoveInterfaces());
    EXPECT_FALSE(selection.AddElement(*GetPath(kA)));
    // The changed interface takes effect when the workbench is entered again, and the two switches
    // together give a just one clean and one init.
    Start("ShapesWorkbench");
    Start("AssembliesWorkbench");
    EXPECT_EQ(TakeStory(), "a.clean a.init");

    EnterWorkshop("Choosing", "Bench");
    EXPECT_TRUE(selection.UpdateMoveInterfaces());
    // With a selector of the workshop's own, a change is reported each time, even when nothing
    // differs.
    EXPECT_TRUE(selection.UpdateMoveInterfaces());

    // The selector is taken from the UI-active object, so it counts only while the chooser is
    // active.
    GetEditor().SetUIActiveObject(PathTo(chooser));
    selection.UpdateMoveInterfaces();
    TakeStory();
    selection.AddElement(PathTo(c));
    EXPECT_EQ(TakeStory(), "chooser.init");

    GetEditor().SetUIActiveObject({});
    selection.UpdateMoveInterfaces();
    selection.AddElement(NoxPathElement(&b));
    EXPECT_EQ(TakeStory(), "b.init") << "the selector goes with the object that was active";
    selection.RemoveAllMoveAgents();
}

TEST_F(MoveAgentTest, TheCompassShowsWhetherItHasSomethingToMove) {
    // A plain command in the compass's place is no compass, and the agent must then give a null
    // editor while still returning S_OK.
    GetEditor().SetCompass(new NoxCommand(GetEditor().GetCommandSelector(), "Stranger"));
    Start("Select");
    Toggle(a);
    // It starts out set, so that the null afterwards can only come from the call.
    NoxFrmEditor* editor = &GetEditor();
    EXPECT_EQ(NoxQuery<NoxI3DMoveContext>(a.agent.get())->GetEditor(&editor), S_OK);
    EXPECT_EQ(editor, nullptr);

    TestCompass& compass = AddCompass();
    EXPECT_EQ(compass.look, NoxCompassLook::Active);
    NoxQuery<NoxI3DMoveContext>(a.agent.get())->GetEditor(&editor);
    EXPECT_EQ(editor, &GetEditor());
    compass.look = NoxCompassLook::Docked;
    // The end of a drag must set the look again from the selection, whatever it was before.
    compass.Publish<NoxGliderEndDrag>();
    EXPECT_EQ(compass.look, NoxCompassLook::Active);
    Toggle(a);
    EXPECT_EQ(compass.look, NoxCompassLook::Idle);
}

TEST_F(MoveAgentTest, TheCompassDrivesTheSelectionWhileSelectMovesObjects) {
    TestCompass& compass = AddCompass();
    Toggle(a);
    int count = 0;
    EXPECT_EQ(compass.GetManipulatedElementCount(&count), S_OK);
    ASSERT_EQ(count, 1);

    NoxSelectMoveAgent& selection = *compass.GetSelectMoveAgent();
    // With the compass as originator no selected object is the driver, so a gets the move as well.
    selection.Set3DMoveOriginator(&compass);
    selection.BeginMove3D(kShift);
    selection.Move3D(kShift);
    selection.EndMove3D(kShift);
    EXPECT_EQ(TakeStory(), "a.init a.begin a'.begin a.move a'.move a.end a'.end");
    EXPECT_EQ(compass.carried, "");

    // Leaving for a Select that moves nothing ends the link: the count fails and the compass is
    // alive again.
    compass.SetAliveMode(false);
    Start("NoxSelect", "NoMove");
    EXPECT_EQ(compass.GetManipulatedElementCount(&count), E_FAIL);
    EXPECT_TRUE(compass.IsAlive());
}

TEST_F(MoveAgentTest, ACompassThatSnapsByItselfGoesOntoEachObjectSelected) {
    TestCompass& compass = AddCompass();
    compass.state = NoxCompassState::Docked;
    Select({kA});
    EXPECT_EQ(compass.state, NoxCompassState::Docked);
    // Without this state a docked compass stays docked when something is selected. With it, the
    // compass goes to the origin of kC at (42, 30, 0).
    compass.SetAutoSnapState(true);
    Select({kC});
    EXPECT_EQ(compass.state, NoxCompassState::Placed);
    EXPECT_EQ(compass.position.GetOrigin(), NoxMathPoint(42, 30, 0));
}

TEST_F(MoveAgentTest, AnObjectThatIsNotDrawnMovesWithoutABox) {
    Start("BoundingBoxes");
    // Neither piece has a representation to take a box from, yet b must be moved as usual. The
    // move starts from a, so a is not called.
    Toggle(a);
    Toggle(b);
    TakeStory();
    a.agent->BeginMoveSelection(kShift);
    a.agent->EndMoveSelection(kShift);
    EXPECT_EQ(TakeStory(), "b.begin b'.begin b.end b'.end");
}

TEST_F(MoveAgentTest, WithLateManipulationThereAreAgentsOnlyWhileTheCompassIsPlaced) {
    constexpr NoxCompassState kDocked = NoxCompassState::Docked;
    constexpr NoxCompassState kPlaced = NoxCompassState::Placed;
    TestCompass& compass = AddCompass();
    compass.late = true;
    compass.state = kDocked;
    Start("Select");
    Toggle(a);
    EXPECT_FALSE(a.agent);
    compass.SetState(&kPlaced);
    EXPECT_TRUE(a.agent);
    compass.SetState(&kDocked);
    EXPECT_FALSE(a.agent);

    {
        const NoxInteraction interaction;
        // The shared command covers Select, which then misses the change to placed. It has to look
        // at the compass again when it resumes.
        new NoxCommand("Cover", NoxCommandMode::Shared);
    }
    compass.SetState(&kPlaced);
    EXPECT_FALSE(a.agent);
    PressEscape();
    EXPECT_TRUE(a.agent) << "it was placed while the command was not listening";
}

TEST_F(MoveAgentTest, ManipulatorAgentsAreListedForTheTranslationPanel) {
    Toggle(first);
    Toggle(second);
    // The agents stand in the order of selection, and the panel and each agent hold the same list.
    EXPECT_THAT(*GetHeader().GetAgentList(), ElementsAre(first.agent.get(), second.agent.get()));
    EXPECT_EQ(first.agent->GetAgentList(), GetHeader().GetAgentList());
    Toggle(first);
    EXPECT_FALSE(first.agent);
    EXPECT_THAT(*GetHeader().GetAgentList(), ElementsAre(second.agent.get()));

    TakeStory();
    Start("NoxSelect", "Rotate");
    EXPECT_EQ(TakeStory(), "sketch.rotation");
    {
        const NoxInteraction interaction;
        // An agent that destroys itself must leave the list too, or the panel would keep a
        // dangling pointer.
        second.agent->RequestDelayedDestruction();
    }
    EXPECT_EQ(GetHeader().GetAgentList()->Size(), 0);
}

TEST_F(MoveAgentTest, TheMenuOffersTheTranslationPanelForThePickedObjectsAgent) {
    Toggle(first);
    Toggle(second);
    EXPECT_TRUE(MenuSender(PathTo(second)).Open());
    EXPECT_TRUE(GetHeader().IsAvailable());
    // The index counts from 1, so 2 is the agent of the second sketch.
    EXPECT_EQ(GetHeader().GetSelectedIndex(), 2);
    TakeStory();
    // The end of the context withdraws the offer and puts the index back to 1. The agents are made
    // anew for both sketches, which gives two translations in the story.
    Send<NoxEndContext>();
    EXPECT_FALSE(GetHeader().IsAvailable());
    EXPECT_EQ(GetHeader().GetSelectedIndex(), 1);
    EXPECT_EQ(TakeStory(), "sketch.translation sketch.translation");

    first.wantsPanel = false;
    MenuSender(PathTo(first)).Open();
    EXPECT_FALSE(GetHeader().IsAvailable());
    // A piece brings no manipulator agent, so the menu does not get the entry at all.
    EXPECT_FALSE(MenuSender(PathTo(a)).Open());
}

TEST_F(MoveAgentTest, TheCompassHandsAPathOnAsAClick) {
    const NoxInteraction interaction;
    NoxGliderSelectCmd command;
    // A null path selects nothing, and the command then has no path to give.
    command.SelectPath(nullptr);
    EXPECT_FALSE(command.SendObject(NoxPathElement::ClassName(), nullptr));
    command.SelectPath(GetPath(kC).get());
    EXPECT_THAT(GetSelection(), ElementsAre(kC));
}

TEST_F(MoveAgentTest, ASampleBodyIsPlacedFromTheTotalAndKeepsItsTurnWhenSaved) {
    Select({kC});
    // The piece starts the move, so that kC is among those that follow.
    Toggle(a);
    const NoxMathLine upright(NoxMathO, NoxMathK);
    a.agent->BeginMoveSelection({0.3, upright});
    // The end gives the total since the begin, not a further step. The body is turned by 90
    // degrees in all, without the 0.3 on top, and (42, 30) goes to (-30, 42).
    a.agent->EndMoveSelection({NoxPIBY2, upright});
    const std::string file = GetScratchPath("turned.prt");
    Execute(".save-as " + file);
    // The undo comes after the save, so the open document goes back to the old place while the
    // file keeps the turned one.
    Undo();
    EXPECT_EQ(GetObject(kC).GetLocalPlacement(), NoxMathTransformation(NoxMathVector(42, 30, 0)));
    Execute(".close");
    Execute(".open " + file);
    EXPECT_THAT(Execute(".show Assembly/C"), testing::HasSubstr("at=-30,42,0\nsize=10,10,10\nturn=0,0,90\n"));
}
