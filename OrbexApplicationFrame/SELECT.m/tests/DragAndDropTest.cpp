/*
 * Plays drags from the viewer onto objects, empty space, other widgets and other documents, and
 * checks who hears of them and whether the running command survives. A workbench's drop manager
 * supplies a source and a target that do what one global script says and write their calls into
 * it. SetUp resets that script before it enters the workbench, and a test changes it before the
 * gesture it concerns. Further tests do without the manager, and use active objects, the editor's
 * own drop or an editor that has neither source nor target.
 */
#include "NoxDlgDragAndDrop.h"
#include "NoxDlgStatusBar.h"
#include "NoxDocument.h"
#include "NoxExtIUIActivate.h"
#include "NoxFrmDragAndDrop.h"
#include "NoxFrmWindow.h"
#include "NoxRegistration.h"
#include "NoxSession.h"
#include "NoxSettingRepository.h"
#include "SelectFixture.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

/// What the drop manager below does, and what it was asked. A call that repeats the one before is not noted.
struct Script {
    // The answer the target gives to every enter, over and drop. With kNone the release turns into
    // a cancel, not a drop.
    std::uint32_t effect = NoxDropEffect::kCopy;
    bool keepsCommand = false;
    // When false, the source merely counts the start and the mouse stays with the command.
    bool takesTheMouse = true;
    int starts = 0;
    std::vector<std::string> calls;

    // Only neighbours are merged: over, over, leave, over becomes over, leave, over. The tests can
    // so compare whole sequences without knowing how many steps a move makes.
    void Note(std::string call) {
        if (calls.empty() || calls.back() != call) {
            calls.push_back(std::move(call));
        }
    }
} script;

class Source final : public NoxFrmDropSource {
public:
    void StartDrag() override {
        // Counted before the choice, so that a start is seen even when no session follows.
        ++script.starts;
        if (script.takesTheMouse) {
            NoxFrmDropSource::StartDrag();
        }
    }
    // The effect is noted as a number, so a copy reads "end 1".
    void EndDrop(std::uint32_t effect) override { script.Note("end " + std::to_string(effect)); }
    void CancelDrag() override { script.Note("cancel"); }
    bool KeepsCommandAfterDrop() override { return script.keepsCommand; }
};

class Target final : public NoxFrmDropTarget {
public:
    using Word = std::uint32_t;

    void DragEnter(NoxBaseUnknown*, Word, NoxDialog*, Word, Word& effect) override { Answer("enter", effect); }
    void DragOver(NoxBaseUnknown*, Word, NoxDialog*, Word, Word& effect) override { Answer("over", effect); }
    void DragLeave(NoxBaseUnknown*) override { script.Note("leave"); }
    void Drop(NoxBaseUnknown*, Word, NoxDialog*, Word, Word& effect) override { Answer("drop", effect); }
    void DragOverElement(NoxBaseUnknown*, Word, NoxPathElement* path, Word, Word& effect) override {
        // Cut to two elements, so that a face of B is noted as "over Assembly/B" whichever face
        // the pointer meets, and steps across several faces merge into one note.
        Answer("over " + orbex::GetPathNames(path->GetPrefix(2)), effect);
    }
    void DropOnElement(NoxBaseUnknown*, Word, NoxPathElement* path, Word, Word& effect) override {
        Answer("drop on " + orbex::GetPathNames(path->GetPrefix(2)), effect);
    }

private:
    // Notes the call and writes the scripted effect back through the reference. DragLeave has no
    // effect to return and so notes for itself.
    static void Answer(std::string call, Word& effect) {
        script.Note(std::move(call));
        effect = script.effect;
    }
};

class Manager final : public NoxIDropManager {
    NOX_CLASS(Manager, NoxBaseUnknown, NoxIDropManager);

    // Makes a new object at every call, which is why what they do and hear is kept in the global
    // script and not in them.
    NoxHandle<NoxFrmDropSource> GetDropSource() override { return NoxNew<Source>(); }
    NoxHandle<NoxFrmDropTarget> GetDropTarget() override { return NoxNew<Target>(); }
};

class DragTest : public SelectTest {
protected:
    void SetUp() override {
        SelectTest::SetUp();
        script = {};
        EnterWorkshop("Dragging", "Scripted");
        // Found once, after the workbench is entered. The distances in the tests are counted from
        // it.
        _press = GetPixel(kA);
    }

    NoxPixel RightOfPress(int distance) const { return {_press.x + distance, _press.y}; }

    /// Presses on A and moves far enough for a drag.
    void Grab() {
        PressButton(_press);
        // Twenty pixels, beyond the fifteen at which a drag starts.
        Move(RightOfPress(20));
    }

    NoxPixel _press;
    NoxEventSubscriber _subscriber;
};

} // namespace

NOX_BIND_CODE_EXTENSION(NoxIDropManager, Manager, "Scripted_init");

TEST_F(DragTest, OneDragStartsAtFifteenPixels) {
    script.takesTheMouse = false; // So that the command goes on hearing the steps.
    // A complete click first, to show that it leaves nothing behind that would make the following
    // press count twice.
    Click(_press);
    PressButton(_press);
    // One pixel short of the threshold, then exactly on it: the limit itself already starts the
    // drag.
    Move(RightOfPress(14));
    EXPECT_EQ(script.starts, 0);
    Move(RightOfPress(15));
    EXPECT_EQ(script.starts, 1);
    Move(RightOfPress(40));
    EXPECT_EQ(script.starts, 1);
}

TEST_F(DragTest, ADropOnTheViewerEndsTheCommandAndTheSourceHearsOfIt) {
    AddCallback(&_subscriber, GetActiveCommand(), NoxCommand::Delete(), [] { script.Note("Select ended"); });
    Grab();
    Move(kNowhere);
    ReleaseButton(kNowhere);
    // The order matters: the command is gone before the source hears the end, and "Select" is
    // active again afterwards as a new command.
    EXPECT_THAT(script.calls, ElementsAre("enter", "over", "drop", "Select ended", "end 1"));
    EXPECT_EQ(GetActiveCommand()->GetName(), "Select");
}

TEST_F(DragTest, LeavingTheDocumentCancelsItsDrag) {
    Grab();
    NoxFrmEditor& other = Open("Part \"O\"\n  Box \"Other\"");
    EXPECT_FALSE(NoxDlgDragSession::IsRunning());
    EXPECT_EQ(script.calls.back(), "cancel");

    PressButton("O/Other");
    Move(kNowhere);
    ASSERT_TRUE(NoxDlgDragSession::IsRunning());
    // Closes the document in which the drag runs, whereas the first half merely left it for
    // another one.
    GetSession().Close(other);
    EXPECT_FALSE(NoxDlgDragSession::IsRunning());
}

TEST_F(DragTest, WithoutTheWorkbenchTheDeepestActiveObjectThatHasBothServes) {
    struct Place final : NoxExtIUIActivate {
        NoxFrmDropSource* GetDropSource() override { return source.get(); }
        NoxFrmDropTarget* GetDropTarget() override { return target.get(); }

        NoxHandle<Source> source = NoxNew<Source>();
        NoxHandle<Target> target = NoxNew<Target>();
    };
    const auto whole = NoxNew<Place>();
    const auto half = NoxNew<Place>();
    // The deepest object now has a target but no source. It must be passed over as a whole, not
    // have its target paired with the other object's source.
    half->source.reset();
    // No drop manager is bound for this workbench, so the search goes on to the active objects.
    EnterWorkshop("Bare");
    GetEditor().SetUIActiveObject({GetEditor().GetActivePath()[0], whole.get(), half.get()});
    Grab();
    EXPECT_EQ(script.starts, 1);
}

TEST_F(DragTest, ARefusedOrCancelledDragLeavesTheCommandReadyForAnother) {
    const NoxWeak<NoxCommand> select = GetActiveCommand();
    // Refused from the first answer on, yet the drag continues from B to C, and only the release
    // ends it.
    script.effect = NoxDropEffect::kNone;
    Grab();
    Move(kB);
    Move(kC);
    ReleaseButton(kC);
    EXPECT_THAT(script.calls, Contains("over Assembly/C"));
    EXPECT_EQ(script.calls.back(), "cancel");

    // Also puts the effect back to a copy, so that Escape alone accounts for the second cancel.
    script = {};
    Grab();
    Move(kNowhere);
    PressEscape();
    ReleaseButton(kNowhere);
    EXPECT_THAT(script.calls, ElementsAre("enter", "over", "leave", "cancel"));
    EXPECT_EQ(script.starts, 1);
    // Still the very command from the beginning, after a refusal and an Escape.
    EXPECT_EQ(GetActiveCommand(), select.get());
}

// The drag comes from elsewhere, so no end of drop follows to end the command in its turn.
TEST_F(DragTest, TheSourceDecidesWhetherADropOnAnObjectEndsTheCommand) {
    NoxDialog elsewhere(nullptr, "Elsewhere");
    elsewhere.AddAnalyseNotificationCB(nullptr, NoxDlgEndDropNotification::ClassName(), [] {});
    for (const bool keeps : {true, false}) {
        // The members not named keep their defaults, so the target still answers with a copy in
        // both rounds.
        script = {.keepsCommand = keeps, .calls = {}};
        // Weak, so that it neither keeps the command alive nor dangles: it turns false once the
        // command is deleted.
        const NoxWeak<NoxCommand> select = GetActiveCommand();
        NoxDlgDragSession::Start(elsewhere, nullptr);
        Move(kB);
        ReleaseButton(kB);
        EXPECT_THAT(script.calls, ElementsAre("enter", "over Assembly/B", "drop on Assembly/B"));
        EXPECT_EQ(static_cast<bool>(select), keeps);
    }
}

TEST_F(DragTest, APressMadeBeforeTheCommandStartedDragsNothing) {
    PressButton(_press);
    // Puts a new command in the place of the one that heard the press.
    Start("Select");
    Move(RightOfPress(1));
    EXPECT_EQ(script.starts, 0);
}

TEST_F(DragTest, ADragOverAnotherWidgetReachesTheTargetToo) {
    Grab();
    NoxDialog* const statusBar = NoxApplicationFrame::GetFrame()->GetPermanentDialogArea();
    NoxDlgDragSession::MoveOver(statusBar);
    // Null stands for no widget at all and makes the target hear "leave"; coming back makes it
    // hear "enter" anew.
    NoxDlgDragSession::MoveOver(nullptr);
    EXPECT_EQ(NoxDlgDragSession::MoveOver(statusBar), NoxDropEffect::kCopy);
    NoxDlgDragSession::Drop();
    EXPECT_THAT(script.calls, ElementsAre("enter", "over", "leave", "enter", "over", "drop", "end 1"));
}

TEST_F(DragTest, TheSettingStopsDragsAtOnceAndAllowsThemFromTheNextCommandOn) {
    // Returns the total since SetUp, not the starts of this drag alone: 0, 0 and then 1 mean that
    // only the third one started.
    const auto drag = [this] {
        Grab();
        PressEscape();
        ReleaseButton(kNowhere);
        return script.starts;
    };
    NoxSettingRepository& settings = *NoxSettingRepository::GetRepository("FrameGeneral");
    settings.WriteSetting("DragAndDrop", 0);
    EXPECT_EQ(drag(), 0);
    Start("Select");
    settings.WriteSetting("DragAndDrop", 1);
    // The command that saw drags forbidden goes on refusing them, although the setting allows them
    // again.
    EXPECT_EQ(drag(), 0);
    Start("Select");
    EXPECT_EQ(drag(), 1);
}

TEST_F(SelectTest, ADropThatAsksForItIsOneUndoStep) {
    Open(R"(
        Part "P"
          Box "Red" at=-20,-20,0 color=255,0,0
          Box "Grey" at=20,20,0)");
    Drag({"P/Red", "P/Grey"});
    EXPECT_THAT(Execute(".show P/Grey"), HasSubstr("color=255,0,0"));
    // A single undo must bring back the grey of 128,128,128, which the box has when no color is
    // given.
    Undo();
    EXPECT_THAT(Execute(".show P/Grey"), HasSubstr("color=128,128,128"));
}

TEST_F(SelectTest, WithoutASourceOrATargetNothingIsDraggedAndEveryDropIsRefused) {
    struct BareEditor final : NoxFrmEditor {
        using NoxFrmEditor::NoxFrmEditor;
        NoxFrmDropSource* GetDropSource() override { return nullptr; }
        NoxFrmDropTarget* GetDropTarget() override { return nullptr; }
    };
    EnterWorkshop("Bare");
    NoxDocument& document = NoxSession::GetPtrSession()->NewDocument("bare");
    // Shows the same objects under an editor that offers nothing, so the paths and pixels of the
    // other tests still apply.
    document.SetRoot(GetEditor().GetDocument()->GetRoot());
    new BareEditor(&document);
    NoxApplicationFrame::GetFrame()->ShowDocument(document);

    const NoxWeak<NoxCommand> select = GetActiveCommand();
    PressButton(kScrew);
    Move(kNowhere);
    EXPECT_FALSE(NoxDlgDragSession::IsRunning());

    // Started by hand, since no drag begins here on its own. It goes over an object, empty space
    // and a point outside the view before it is dropped.
    NoxDlgDragSession::Start(GetWindow(), nullptr);
    Move(kScrew);
    Move(kNowhere);
    Move({-5, -5});
    ReleaseButton(kScrew);
    EXPECT_EQ(GetActiveCommand(), select.get());
}
