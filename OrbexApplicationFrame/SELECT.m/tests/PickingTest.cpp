/*
 * Tests how picks, searches and keys change the selection, and how undo and redo bring earlier
 * selections back. Most tests click at the pixel of an object and compare the selected paths or
 * the status line; searches are imitated by a command that hands over its result without a mouse
 * event. Two tests take pseudo-random steps and compare the history with a plain list of whole
 * selections. The rest cover the life of the Select command: suspension of undo, several
 * documents, the active object's notices, and the command without a document.
 */
#include "HostError.h"
#include "NoxApplication.h"
#include "NoxDiaNoEngine.h"
#include "NoxEditTranslateHeader.h"
#include "NoxGestureNotifications.h"
#include "NoxGraphicElements.h"
#include "NoxIAlias.h"
#include "NoxIInSelect.h"
#include "NoxIVisuAlias.h"
#include "NoxObject.h"
#include "NoxRegistration.h"
#include "NoxSelectArrowHeader.h"
#include "NoxSelectNotifications.h"
#include "NoxXSO.h"
#include "SelectFixture.h"

#include <optional>
#include <random>

namespace {

constexpr const char* kInvitation = "Select an object or a command";

/// Delivers what a search found as the search does: without a mouse event, a path alone or a set of several.
class Finder final : public NoxCommand {
public:
    explicit Finder(NoxBaseUnknown_var found) : _found(std::move(found)) {}

    NoxBaseUnknown_var SendCommandSpecificObject(const char* className, NoxNotification*) override {
        return className == NoxPathElement::ClassName() ? _found : nullptr;
    }

private:
    NoxBaseUnknown_var _found;
};

// Shared by the hosts, which a test doesn't create itself and so can't ask. It outlives a test, so
// whoever reads it has to clear it first.
std::vector<std::string> visits;

class Host final : public NoxIInSelect {
    NOX_CLASS(Host, NoxBaseUnknown, NoxIInSelect);

    void EnterSelect(NoxFrmEditor*) override { Note("enter "); }
    void LeaveSelect(NoxFrmEditor*) override { Note("leave "); }

private:
    // The text passed in ends with a space, which gives entries such as "enter Assembly".
    void Note(const char* what) { visits.push_back(what + NoxQuery<NoxIAlias>(this)->GetAlias().Str()); }
};

} // namespace

NOX_BIND_CODE_EXTENSION(NoxIInSelect, Host, "ModelComponent");

TEST_F(SelectTest, TheStatusLineFollowsPicksAndTheirUndo) {
    EXPECT_EQ(GetStatus(), kInvitation);
    Click(kScrew);
    EXPECT_EQ(GetStatus(), "Screw/Bracket/Assembly selected");
    Click(kA, kControl);
    Click(kB, kControl);
    EXPECT_EQ(GetStatus(), "3 elements selected");
    // Undo takes back the last pick alone, so three selected elements become two.
    Undo();
    EXPECT_EQ(GetStatus(), "2 elements selected");
    Click(kNowhere);
    EXPECT_EQ(GetStatus(), kInvitation);
    Click(kA);
    EXPECT_EQ(GetStatus(), "1 element selected") << "only two levels have a name";
}

TEST_F(SelectTest, TheKeysChooseHowAPickIsAdded) {
    // Each row starts from the selection that the row before it left. Control toggles, so A leaves
    // {A, B, C} in the fifth row; Control with Shift only adds, so B stays in the third. Shift
    // alone replaces, like no key at all. At the empty place "797,2" Control keeps the selection
    // and Shift empties it.
    const struct {
        const char* place;
        NoxModifiers keys;
        std::vector<std::string> selection;
    } steps[] = {
        {kA, 0, {kA}},
        {kB, kControl, {kA, kB}},
        {kB, kControl | kShift, {kA, kB}},
        {kC, kControl | kShift, {kA, kB, kC}},
        {kA, kControl, {kB, kC}},
        {"797,2", kControl, {kB, kC}},
        {kA, kShift, {kA}},
        {"797,2", kShift, {}},
    };
    for (const auto& [place, keys, selection] : steps) {
        Click(place, keys);
        EXPECT_EQ(GetSelection(), selection) << place << " with keys " << keys;
        // The highlighted set has to keep pace with the selection, also when that becomes empty.
        EXPECT_EQ(GetEditor().GetHSO()->GetSize(), std::ssize(selection));
    }
}

TEST_F(SelectTest, AfterAControlPressInEmptySpacePicksToggleUntilTheRelease) {
    Click(kA);
    PressButton(kNowhere, kControl);
    // The finder brings no mouse event and so no keys. That B is added to A can only come from the
    // Control press still held.
    Send<NoxActivate>(Finder(GetPath(kB)));
    EXPECT_THAT(GetSelection(), ElementsAre(kA, kB));
    ReleaseButton(kNowhere);
    // After the release the same kind of delivery replaces the selection.
    Send<NoxActivate>(Finder(GetPath(kC)));
    EXPECT_THAT(GetSelection(), ElementsAre(kC));

    PressButton(kNowhere, kControl);
    Start("ReverseView"); // A command that comes between may take the release.
    Send<NoxActivate>(Finder(GetPath(kA)));
    EXPECT_THAT(GetSelection(), ElementsAre(kA));
}

// The history keeps differences. Whatever happens between the steps, it must behave as a list of whole copies would.
TEST_F(SelectTest, UndoGivesWhatWasSelectedAfterTheStepBefore) {
    const std::vector<const char*> objects = {kA, kB, kC, kScrew};
    std::vector<NoxPixel> pixels;
    pixels.reserve(objects.size());
    for (const char* const object : objects) {
        pixels.push_back(GetPixel(object));
    }
    std::vector<std::vector<std::string>> copies;
    // A fixed seed repeats the same sequence in each run, so a step number in a failure can be
    // found again.
    std::mt19937 random(7);
    for (int step = 0; step < 400; ++step) {
        const std::size_t object = random() % objects.size();
        const unsigned action = random() % 10;
        if (action < 6) {
            // Of ten actions, 0 is a plain pick, 1 to 3 toggle with Control, and 4 and 5 add with
            // Control and Shift.
            Click(pixels[object], action == 0 ? 0 : action < 4 ? kControl : kControl | kShift);
            copies.push_back(GetSelection());
        } else if (action == 6) {
            // Not a step of the command, so no copy is made. The next pick's copy includes the
            // object if it is still selected then, and an undo before that drops it.
            GetEditor().GetCSO()->AddElement(GetPath(objects[object]).get());
        } else if (!copies.empty()) {
            Undo();
            copies.pop_back();
            // The list without its last copy tells what undo must show; before the first step that
            // is an empty selection.
            ASSERT_EQ(GetSelection(), copies.empty() ? std::vector<std::string>() : copies.back()) << "step " << step;
            // Action 7 redoes the step at once, so the list gets an entry back and stays as long
            // as the history. Actions 8 and 9 leave the step undone.
            if (action == 7) {
                Redo();
                copies.push_back(GetSelection());
            }
        }
    }
}

// Every kind of step, with the undo size of the Performance page changing between them: as far as the undo stack
// reaches, each undo gives the selection as a list of whole copies would.
TEST_F(SelectTest, UndoPastTheLimitGivesWhatWholeCopiesWouldWhateverTheStepsAndTheUndoSize) {
    const std::vector<const char*> objects = {kA, kB, kC, kScrew};
    std::vector<NoxPixel> pixels;
    for (const char* const object : objects) {
        pixels.push_back(GetPixel(object));
    }
    const NoxDiaNoEngine& engine = *GetEditor().GetNoEngine();
    // What the history holds, each entry whole and never dropped.
    std::vector<std::vector<std::string>> entries;
    std::mt19937 random(29);
    for (int step = 0; step < 600; ++step) {
        const std::size_t object = random() % objects.size();
        const NoxModifiers modifiers[] = {0, kControl, kControl | kShift};
        // Three cases in twelve pick, and the default takes the remaining five, so undo comes
        // often enough to reach the limit.
        switch (random() % 12) {
        case 0:
        case 1:
        case 2:
            Click(pixels[object], modifiers[random() % std::size(modifiers)]);
            entries.push_back(GetSelection());
            break;
        case 3:
            // A click in empty space makes an entry only if it has something to empty, so the list
            // must skip it otherwise.
            if (!GetSelection().empty()) {
                Click(kNowhere);
                entries.emplace_back();
            }
            break;
        case 4:
            // Escape makes an entry but no undo step, so the list may grow longer than the undo
            // stack. After a pick of A and an Escape, one undo drops the empty entry and shows A
            // again.
            PressEscape();
            entries.emplace_back();
            break;
        case 5:
            // A search, which finds one object or two; the same two found again share the history's copy.
            Send<NoxSearchNotificationBeforeResults>();
            entries.emplace_back();
            if (random() % 2 == 0) {
                Send<NoxActivate>(Finder(GetPath(objects[object])));
            } else {
                auto found = NoxNew<NoxSO>();
                found->AddElement(GetPath(objects[object]).get());
                // The neighbour in the list, wrapping from the last object to the first, so the
                // two are never the same.
                found->AddElement(GetPath(objects[(object + 1) % objects.size()]).get());
                Send<NoxMultiSel>(Finder(found));
            }
            entries.push_back(GetSelection());
            break;
        case 6:
            // Sizes from 0 to 6, small enough that the steps taken soon exceed them.
            NoxDiaNoEngine::SetCmdUndoMax(static_cast<int>(random() % 7), true);
            break;
        default:
            // The engine's count decides, not the length of the list: once the stack is exhausted,
            // a further undo would throw.
            if (engine.GetUndoCount() > 0) {
                Undo();
                entries.pop_back();
                ASSERT_EQ(GetSelection(), entries.empty() ? std::vector<std::string>() : entries.back())
                    << "step " << step;
            }
        }
    }
}

// Without a bound, every step kept its selection, and the paths in it, for as long as the command lived.
TEST_F(SelectTest, UndoGoesBackAsManyStepsAsTheUndoStackKeepsAndTheOlderOnesLetGo) {
    const auto kept = static_cast<std::size_t>(NoxDiaNoEngine::GetCmdUndoMax());
    const char* const objects[] = {kA, kB, kC, kScrew};
    Click(kA);
    // Elements count from one. The weak reference watches the path without keeping it alive.
    const NoxWeak<NoxBaseUnknown> firstPicked = GetEditor().GetCSO()->GetElement(1);
    std::vector<std::vector<std::string>> selections = {GetSelection()};
    // A picks it again from the fifth step on, so that from then on the selection holds another path to it.
    for (std::size_t step = 1; step < kept + 5; ++step) {
        // Control toggles, so step 4 takes A out again. There are kept + 5 picks in all, and the
        // furthest undo ends at the selection after step 4, which is B, C and the screw. The path
        // first picked for A is in no selection that can still be reached.
        Click(objects[step % std::size(objects)], kControl);
        selections.push_back(GetSelection());
    }
    EXPECT_FALSE(firstPicked) << "no undo can reach the steps that held it";

    for (std::size_t undo = 1; undo <= kept; ++undo) {
        Undo();
        selections.pop_back();
        ASSERT_EQ(GetSelection(), selections.back()) << "undo " << undo;
    }
    // One undo beyond the limit is refused, and the selection stays as the last successful one
    // left it.
    EXPECT_THROW(Undo(), orbex::HostError);
    EXPECT_EQ(GetSelection(), selections.back());
}

// Equal paths may carry different hits, and whoever works on the selection reads them, as the normal view does.
TEST_F(SelectTest, APickAndItsUndoKeepTheHitOfThatPick) {
    // Gives no value if nothing is selected, if the element is no path or if the path has no hit.
    const auto hitOfSelected = [this] {
        const auto* const path = NoxCast<NoxPathElement>(GetEditor().GetCSO()->GetElement(1));
        const NoxHit* const hit = path ? path->GetHit() : nullptr;
        return hit ? std::optional(hit->point) : std::nullopt;
    };
    const NoxPixel centre = GetPixel(kA);
    Click(centre);
    const std::optional<NoxMathPoint> first = hitOfSelected();
    ASSERT_TRUE(first);
    Click(kNowhere);
    // A few pixels from the centre, still on A: the path is equal but the point hit is another.
    Click(NoxPixel{centre.x + 3, centre.y + 2});
    const std::optional<NoxMathPoint> second = hitOfSelected();
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *first) << "the second pick of A is selected, not the first";
    // Picking C replaces A, so the undo has to restore the path from the history with its hit.
    Click(kC);
    Undo();
    EXPECT_THAT(GetSelection(), ElementsAre(kA));
    EXPECT_EQ(hitOfSelected(), second) << "undo brings back the second pick of A";
}

TEST_F(SelectTest, WhatASubscriberAddsToAPickIsPartOfTheStep) {
    Click(kA);
    Click(kScrew, kControl);
    NoxEventSubscriber once;
    AddCallback(&once, GetEditor().GetCSO(), NoxCSOChangeNotification::ClassName(), [&] {
        // Unsubscribes before adding, so that its own change to the selection can't call it again.
        RemoveSubscriberCallbacks(&once);
        GetEditor().GetCSO()->AddElement(GetPath(kC).get());
    });
    Click(kB, kControl);
    // A plain pick replaces all four objects. The undo must bring back C too, although the
    // subscriber and not the pick had added it.
    Click(kA);
    Undo();
    EXPECT_THAT(GetSelection(), ElementsAre(kA, kScrew, kB, kC));
}

TEST_F(SelectTest, EmptyingByAClickIsAStepOnlyWhenSomethingWasSelected) {
    Click(kNowhere);
    EXPECT_EQ(GetEditor().GetNoEngine()->GetUndoCount(), 0U);
    Click(kA);
    Click(kB, kControl);
    Click(kNowhere);
    // The three steps gave {A}, {A, B} and an empty selection. Two undos lead back to {A}, and the
    // two redos go forward through the other two.
    Undo();
    Undo();
    Redo();
    EXPECT_THAT(GetSelection(), ElementsAre(kA, kB));
    Redo();
    EXPECT_THAT(GetSelection(), IsEmpty());
}

// A search made again selects the paths of the history's copy of what it found before, and its entry is that copy. A
// step taken on the selection then leaves the copy whole, for the undo that goes back to the first search.
TEST_F(SelectTest, AStepAfterASearchMadeAgainLeavesWhatBothSearchesSelected) {
    const auto search = [this] {
        Send<NoxSearchNotificationBeforeResults>();
        auto found = NoxNew<NoxSO>();
        for (const char* const object : {kA, kB, kC}) {
            found->AddElement(GetPath(object).get());
        }
        Send<NoxMultiSel>(Finder(found));
    };
    search();
    Click(kScrew);
    search();
    // Control on a selected object takes it out, which leaves A and C. If the entry shared its set
    // with the selection, B would be missing from the history as well.
    Click(kB, kControl);
    // The search empties the selection before it selects, which is an entry of its own.
    const std::vector<std::vector<std::string>> expected = {{kA, kC}, {kA, kB, kC}, {}, {kScrew}, {kA, kB, kC}};
    // Index 0 checks the selection as it stands; each further index follows one more undo.
    for (std::size_t undo = 0; undo < expected.size(); ++undo) {
        if (undo > 0) {
            Undo();
        }
        EXPECT_EQ(GetSelection(), expected[undo]) << "after undo " << undo;
    }
}

TEST_F(SelectTest, EscapeAndASearchEmptyTheSelectionWithoutAnUndoStep) {
    const std::function<void()> ways[] = {[this] { PressEscape(); },
                                          [] { Send<NoxSearchNotificationBeforeResults>(); }};
    for (const auto& empty : ways) {
        // Taken before the pick, to show that emptying the selection doesn't replace the running
        // command.
        const NoxWeak<NoxCommand> select = GetActiveCommand();
        Click(kA);
        empty();
        EXPECT_THAT(GetSelection(), IsEmpty());
        EXPECT_EQ(GetActiveCommand(), select.get());
        Undo();
        EXPECT_THAT(GetSelection(), ElementsAre(kA)) << "the undone step is the pick, but the entry dropped is not";
    }
}

TEST_F(SelectTest, ANewCommandStartsItsHistoryFromWhatIsSelected) {
    Click(kA);
    const NoxWeak<NoxCommand> first = GetActiveCommand();
    // Ends the Select command. The weak reference turns null, while A stays selected for the
    // command that follows.
    Send<NoxExitSelectNotif>();
    EXPECT_FALSE(first);
    EXPECT_EQ(GetStatus(), "1 element selected");
    Click(kB);
    Start("ReverseView"); // Coming back from a shared command adds no entry.
    // Undoing the pick of B leads to A, the selection with which the new command began, and no
    // step of the earlier command remains behind it.
    Undo();
    EXPECT_THAT(GetSelection(), ElementsAre(kA));
    EXPECT_EQ(GetEditor().GetNoEngine()->GetUndoCount(), 0U);
}

TEST_F(SelectTest, NothingIsRecordedOrReplayedWhileUndoIsSuspended) {
    NoxDiaNoEngine& engine = *GetEditor().GetNoEngine();
    Click(kA);
    Click(kB);
    engine.SetSuspended(true);
    // C is selected but not recorded. The history still ends with A and B, so the undo after the
    // suspension goes to A.
    Click(kC);
    engine.SetSuspended(false);
    Undo();
    EXPECT_THAT(GetSelection(), ElementsAre(kA));
    engine.SetSuspended(true);
    // B could be redone here, but while suspended neither redo nor undo changes the selection.
    Redo();
    EXPECT_THAT(GetSelection(), ElementsAre(kA));
    Undo();
    EXPECT_THAT(GetSelection(), ElementsAre(kA));
}

TEST_F(SelectTest, WithoutAnUndoStackPicksMakeNoSteps) {
    // Set before the commands start, so that each of them begins with an undo size of zero.
    NoxDiaNoEngine::SetCmdUndoMax(0, true);
    for (const char* const start : {"Select", "NoxSelect"}) {
        Start(start);
        Click(kA, kControl);
        EXPECT_EQ(GetEditor().GetNoEngine()->GetUndoCount(), 0U) << start;
    }
}

TEST_F(SelectTest, EachDocumentHasItsOwnSelectionAndStatus) {
    Click(kScrew);
    NoxFrmEditor& second = Open(R"(
        Part "Other"
          Box "D")");
    EXPECT_EQ(GetStatus(), kInvitation);
    Click("Other/D");
    // Empties the selection of the second document only; the screw is still selected in the first
    // when that becomes active again.
    PressEscape();
    GetSession().Close(second);
    EXPECT_EQ(GetStatus(), "Screw/Bracket/Assembly selected");
}

TEST_F(SelectTest, TheActiveObjectHearsWhenTheCommandComesAndGoes) {
    // Drops the notices from the start of the test, among them the first entry into the assembly.
    visits.clear();
    // The shared command gives the first two notices, leaving and entering the assembly again. The
    // change of active object gives the next two, and closing the document the last.
    Start("ReverseView");
    GetEditor().SetUIActiveObject(*GetPath("Assembly/Bracket"));
    GetSession().Close(GetEditor());
    EXPECT_THAT(visits,
                ElementsAre("leave Assembly", "enter Assembly", "leave Assembly", "enter Bracket", "leave Bracket"));
    EXPECT_FALSE(NoxInteractiveApplication::MainInteractiveApplication()->GetDragAvailability());
}

TEST_F(SelectTest, TheTranslationHeaderGetsAnAgentListUnlessNothingMoves) {
    const auto& header = *NoxCast<NoxEditTranslateHeader>(NoxCommandHeader::GetHeaderFromList("EditTranslation"));
    EXPECT_NE(header.GetAgentList(), nullptr);
    // With the "NoMove" argument the command is still known to the header, but there is no agent
    // list to move anything with.
    Start("NoxSelect", "NoMove");
    EXPECT_EQ(header.GetSelectCommand(), GetActiveCommand());
    EXPECT_EQ(header.GetAgentList(), nullptr);
}

TEST_F(FrameTest, WithoutADocumentTheCommandDoesNothing) {
    NoxHandle<NoxCommand> command;
    EXPECT_EQ(NoxQuery<NoxICmdSelect>(NoxCommandHeader::GetHeaderFromList("Select"))->GetSelect(command), E_FAIL);

    // The command starts without an editor, so both notifications must get through without a
    // selection to change, and the status line stays empty.
    Start("NoxSelect");
    const NoxInteraction interaction;
    const auto found = NoxNew<NoxObject>("Found");
    EXPECT_TRUE(Finder(NoxNew<NoxPathElement>(found.get())).SendNotification(nullptr, NoxNew<NoxActivate>().get()));
    EXPECT_TRUE(NoxCommand().SendNotification(nullptr, NoxNew<NoxSearchNotificationBeforeResults>().get()));
    EXPECT_EQ(GetStatus(), "");
}

TEST_F(SelectTest, APathsCaptionListsItsNamesAndRenamesNothing) {
    const auto caption = NoxQuery<NoxIVisuAlias>(GetPath(kScrew));
    // Neither call has an effect on the caption, which is made from the names along the path, leaf
    // first. The two numbers passed to GetAlias only form the prefix, and an empty path leaves the
    // prefix alone.
    caption->SetAlias("Other");
    caption->SetOriginalName();
    EXPECT_EQ(caption->GetAlias(1, 3), "  1/3-  Screw/Bracket/Assembly/");
    EXPECT_EQ(NoxQuery<NoxIVisuAlias>(NoxNew<NoxPathElement>())->GetAlias(0, 0), "  0/0-  ");
}
