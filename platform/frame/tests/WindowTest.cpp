/*
 * Checks how windows, editors and the layout work together when windows are activated, duplicated
 * and closed, and when the whole frame goes. The nested window, editor and command write their
 * calls into the fixture's log, and callbacks on the layout add the published events to it. Calls
 * and events thus share one list, whose order the tests compare.
 */
#include "FrameFixture.h"
#include "Nox2DViewer.h"
#include "Nox3DViewer.h"
#include "NoxCSO.h"
#include "NoxCommandSelector.h"
#include "NoxFrm3DWindow.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmSwitches.h"
#include "NoxViewer.h"

namespace {

struct WindowTest : BareFrame {
    class Window final : public NoxFrm3DWindow {
    public:
        Window(const NoxString& name, NoxFrmEditor& editor, WindowTest& test)
            : NoxFrm3DWindow(name, editor), _test(test) {
            // Named after the window, so that the log can tell events that carry the viewer from
            // those that carry the window.
            GetViewer()->SetName(name + "'s viewer");
        }

        void AddCommand() override { Note("AddCommand"); }
        void RemoveCommand() override { Note("RemoveCommand"); }
        void WriteSettings() override { Note("WriteSettings"); }
        void DeleteWindow() override {
            Note("DeleteWindow");
            // The base does the actual deletion; the three overrides above only note that they
            // were called.
            NoxFrm3DWindow::DeleteWindow();
        }

    private:
        void Note(const std::string& call) { _test.heard.push_back(call + " " + GetName().Str()); }

        WindowTest& _test;
    };

    class Editor final : public NoxFrmEditor {
    public:
        Editor(NoxDocument& document, WindowTest& test) : NoxFrmEditor(&document), _test(test) {}

        NoxFrmWindow* MakeWindow() override {
            auto* const window = new Window(GetDocument()->displayName(), *this, _test);
            // The window is added to the layout here, so it is already known there when the caller
            // gets it.
            _test.layout.AddWindow(window);
            return window;
        }

        HRESULT CloseDocument() override {
            _test.heard.emplace_back("CloseDocument");
            return NoxFrmEditor::CloseDocument();
        }

    private:
        WindowTest& _test;
    };

    class Command final : public NoxCommand {
    public:
        explicit Command(WindowTest& test) : NoxCommand("Command", NoxCommandMode::Exclusive), _test(test) {}

        HRESULT Cancel(NoxCommand*, NoxNotification*) override {
            _test.heard.emplace_back("Cancel");
            return S_OK;
        }

    private:
        WindowTest& _test;
    };

    WindowTest() {
        const std::pair<const char*, std::string> events[] = {
            {NoxFrmWindow::WINDOW_ACTIVATED(), "activated"}, {NoxFrmWindow::WINDOW_DEACTIVATED(), "deactivated"},
            {NoxFrmWindow::VIEWER_ACTIVATED(), "viewer"},    {NoxFrmWindow::WINDOW_DELETED(), "deleted"},
            {NoxFrmEditor::EDITOR_CLOSE_ENDED(), "closed"},
        };
        for (const auto& [event, word] : events) {
            // The word is copied into the callback, which outlives the array of this constructor.
            // Subscribing to the layout catches the events of every window in it. A publisher that
            // isn't a command has no name to add, so the end of a closing reads just "closed".
            AddCallback(&subscriber, &layout, event, [this, word = word](const NoxEvent& published) {
                const NoxCommand* const named = NoxCast<NoxCommand>(published.publisher);
                heard.push_back(named ? word + " " + named->GetName().Str() : word);
            });
        }
    }

    // Hides the fixture's Open. The editor is made before the document is shown, so that the frame
    // uses this one and its windows write to the log.
    NoxFrmEditor& Open(const char* name) {
        NoxDocument& document = NewDocument(name);
        new Editor(document, *this);
        return *frame->ShowDocument(document);
    }

    NoxEventSubscriber subscriber;
};

} // namespace

TEST_F(WindowTest, ActivatingAWindowSwitchesEditorsAndTellsEveryoneInOrder) {
    NoxFrmEditor& first = Open("A");
    NoxFrmWindow* const window = layout.GetCurrentWindow();
    Open("B");
    // Subscribes to the window about to be left, which hears of the new viewer as well, after the
    // layout's own subscribers.
    AddCallback(&subscriber, layout.GetCurrentWindow(), NoxFrmWindow::VIEWER_ACTIVATED(),
                [this] { heard.emplace_back("B was left"); });
    heard.clear();

    layout.SetCurrentWindow(window);
    // Activating the window that is already current does nothing; otherwise the list below would
    // hold more.
    layout.SetCurrentWindow(window);
    EXPECT_THAT(heard, ElementsAre("deactivated B", "RemoveCommand B", "AddCommand A", "activated A",
                                   "viewer A's viewer", "B was left"));
    EXPECT_EQ(NoxFrmEditor::GetCurrentEditor(), &first);
    EXPECT_EQ(NoxCommandSelector::GetDefaultCommandSelectorInstance(), first.GetCommandSelector());
}

TEST_F(WindowTest, TheCurrentWindowAndViewerFollowTheLayoutAndItsClasses) {
    EXPECT_EQ(NoxFrmGetCurrentWindow(), nullptr);
    Open("A");
    NoxFrmWindow* const first = layout.GetCurrentWindow();
    Open("B");
    layout.SetCurrentWindow(first);
    EXPECT_EQ(NoxFrmGetCurrentWindow(), first);
    // Asked for a class, the functions answer only if the current window or viewer is of it; a 3D
    // viewer isn't given as a 2D one.
    EXPECT_EQ(NoxFrmGetCurrentWindow<NoxFrm3DWindow>(), first);
    EXPECT_EQ(NoxFrmGetCurrentViewer(), first->GetViewer());
    EXPECT_EQ(NoxFrmGetCurrentViewer<Nox3DViewer>(), first->GetViewer());
    EXPECT_EQ(NoxFrmGetCurrentViewer<Nox2DViewer>(), nullptr);

    // This window has no editor and no viewer, so it becomes current while the current viewer is
    // null, not that of the window before.
    auto* const plain = new NoxFrmWindow("Plain", nullptr);
    layout.SetCurrentWindow(plain);
    EXPECT_EQ(NoxFrmGetCurrentWindow(), plain);
    EXPECT_EQ(NoxFrmGetCurrentWindow<NoxFrm3DWindow>(), nullptr);
    EXPECT_EQ(NoxFrmGetCurrentViewer(), nullptr);

    frame.reset();
    EXPECT_EQ(NoxFrmGetCurrentWindow(), nullptr);
    EXPECT_EQ(NoxFrmGetCurrentViewer(), nullptr);
}

TEST_F(WindowTest, TheLayoutsWindowsAreFoundByEditorViewerAndDocument) {
    // A handle, so that the editor can still be asked about after the frame has gone; the viewer
    // below is held for the same reason.
    const NoxHandle<NoxFrmEditor> first = &Open("A");
    NoxFrmWindow* const original = layout.GetCurrentWindow();
    NoxFrmEditor& second = Open("B");
    NoxFrmWindow* const other = layout.GetCurrentWindow();
    NoxFrmWindow* const copy = frame->DuplicateWindow(*original);
    NoxDocument& unshown = NewDocument("C");
    EXPECT_THAT(NoxFrmGetWindowsOf(*first), ElementsAre(original, copy));
    EXPECT_THAT(NoxFrmGetWindowsOf(second), ElementsAre(other));
    EXPECT_EQ(NoxFrmFindWindowOf(*copy->GetViewer()), copy);
    EXPECT_EQ(NoxFrmFindWindowOf(*other->GetViewer()), other);
    // Both original and copy show this document, and the first of them is found.
    EXPECT_EQ(NoxFrmFindWindowOf(*first->GetDocument()), original);
    EXPECT_EQ(NoxFrmFindWindowOf(*second.GetDocument()), other);
    // The document exists but was never shown, so it has no window.
    EXPECT_EQ(NoxFrmFindWindowOf(unshown), nullptr);
    EXPECT_EQ(NoxFrmGetLayoutCallbackManager(), layout.GetCallbackManager());

    const NoxHandle<NoxViewer> viewer = original->GetViewer();
    frame.reset();
    EXPECT_THAT(NoxFrmGetWindowsOf(*first), IsEmpty());
    EXPECT_EQ(NoxFrmFindWindowOf(*viewer), nullptr);
    EXPECT_EQ(NoxFrmGetLayoutCallbackManager(), nullptr);
}

TEST_F(WindowTest, AWindowThatASubscriberActivatesWaitsForItsTurn) {
    Open("A");
    NoxFrmWindow* const first = layout.GetCurrentWindow();
    Open("B");
    NoxEventSubscriber once;
    // B is current when this is registered, so second is B's window, captured before A is
    // activated.
    AddCallback(&once, &layout, NoxFrmWindow::WINDOW_ACTIVATED(), [&, second = layout.GetCurrentWindow()] {
        // Removed at once, since B's activation would otherwise call it again.
        RemoveSubscriberCallbacks(&once);
        heard.clear();
        layout.SetCurrentWindow(second);
    });
    layout.SetCurrentWindow(first);
    // B's turn comes only after A's activation is complete: A's viewer is announced before A is
    // deactivated.
    EXPECT_THAT(heard, ElementsAre("viewer A's viewer", "deactivated A", "RemoveCommand A", "AddCommand B",
                                   "activated B", "viewer B's viewer"));
}

TEST_F(WindowTest, AnEditorClosesInOrderAndOnlyOnceTheInteractionSettles) {
    Open("A");
    const NoxWeak<NoxFrmEditor> editor = &Open("B");
    const NoxHandle<NoxDocument> document = editor->GetDocument();
    {
        const NoxInteraction interaction;
        // Gives the closing something to cancel and, with the element added next, something to
        // empty.
        new Command(*this);
        editor->GetCSO()->AddElement(editor->GetActivePath().Clone().get());
    }
    NoxEventSubscriber watcher;
    // When the end is announced, the editor can still be read, but its selection is empty and only
    // A's editor is still listed.
    AddCallback(&watcher, &layout, NoxFrmEditor::EDITOR_CLOSE_ENDED(), [&] {
        EXPECT_TRUE(editor->GetCSO()->IsEmpty());
        EXPECT_EQ(NoxFrmContext::GetActiveEditorList().size(), 1U);
    });
    heard.clear();
    {
        const NoxInteraction interaction;
        frame->CloseDocument(*document);
        // A second request within the same interaction adds nothing: each call below is heard
        // once, and none before the interaction ends.
        frame->CloseDocument(*document);
        EXPECT_THAT(heard, IsEmpty());
    }
    // The command is cancelled and the settings written while B is still current. A then takes
    // over before B's window is deleted, so there is a current window throughout, and the editor
    // closes last.
    EXPECT_THAT(heard, ElementsAre("Cancel", "WriteSettings B", "deactivated B", "RemoveCommand B", "AddCommand A",
                                   "activated A", "viewer A's viewer", "deleted B's viewer", "DeleteWindow B",
                                   "CloseDocument", "closed"));
    EXPECT_FALSE(editor);
    // The handle keeps the document object, which reports itself as null once closed.
    EXPECT_TRUE(document->IsNull());
}

TEST_F(WindowTest, OnlyTheLastWindowTakesItsEditorAlong) {
    const NoxWeak<NoxFrmEditor> editor = &Open("A");
    NoxFrmWindow* const original = layout.GetCurrentWindow();
    NoxFrmWindow* const copy = frame->DuplicateWindow(*original);
    EXPECT_EQ(editor->GetWindowCount(), 2);

    EXPECT_TRUE(copy->PressWindowClose());
    // Closing the copy leaves the original current and the editor alive; only the next closing, of
    // the last window, ends the editor.
    EXPECT_EQ(layout.GetCurrentWindow(), original);
    EXPECT_TRUE(original->PressWindowClose());
    EXPECT_FALSE(editor);
    EXPECT_EQ(layout.GetCurrentWindow(), nullptr);
    EXPECT_EQ(NoxFrmEditor::GetCurrentEditor(), nullptr);
}

TEST_F(WindowTest, TheFrameTakesEverythingWithItAndAnotherCanFollow) {
    const NoxWeak<NoxFrmEditor> editor = &Open("A");
    const NoxWeak<NoxFrmWindow> window = layout.GetCurrentWindow();
    // The three switches are moved off their initial values, so that the checks at the end can see
    // them restored.
    NoxSetBoundingBoxSelectionMode(true);
    NoxSetMaxSelectionMove(3);
    NoxFrmBalloons = false;
    frame.reset();
    // Both pointers are weak, so they show that the frame kept editor and window alive and that
    // nothing else did.
    EXPECT_FALSE(editor || window);
    EXPECT_EQ(NoxFrmLayout::GetCurrentLayout(), nullptr);
    EXPECT_THAT(NoxDialog::GetTopLevelWidgets(), IsEmpty());

    frame = NoxNew<NoxApplicationFrame>("Second");
    // Uses the plain Open on purpose: this test's own editor would add its window through layout,
    // which still refers to the first frame.
    EXPECT_EQ(BareFrame::Open("B").GetWindowCount(), 1);
    EXPECT_FALSE(NoxGetBoundingBoxSelectionMode()) << "the switches start again as they were at first";
    EXPECT_EQ(NoxGetMaxSelectionMove(), 1000);
    EXPECT_TRUE(NoxFrmBalloons);
}
