/*
 * Runs the hide/show command on a small four-object model and checks what it leaves behind: the
 * show state of each object, the journal lines, the undo and redo steps, the transaction events
 * and the number of redraws. Tests either click a selection together and start the command by
 * name, or hand it a set of paths with an imposed state. The result is read back through the
 * graphic properties of the path leaves, not through the command. The journal and the switch
 * between the two routes of the command are global, so a test that sets them relies on the
 * teardown to reset them.
 */
#include "FrameTest.h"
#include "NoxCSO.h"
#include "NoxCallbackManager.h"
#include "NoxCmdShow.h"
#include "NoxFrmEditor.h"
#include "NoxGraphicPropertiesTransactionManager.h"
#include "NoxISelectShow.h"
#include "NoxIVisProperties.h"
#include "NoxInteraction.h"
#include "NoxJournal.h"
#include "NoxSO.h"
#include "NoxViewer.h"
#include "NoxVisSwitches.h"
#include "NoxVizViewer.h"
#include "PreviousGenerationObjects.h"

#include <memory>
#include <vector>

namespace {

using testing::ElementsAre;

// The text gives no show state, and the tests count on each object being shown at the start. A
// test that needs another start sets it first through SetShow.
constexpr const char* kModel = R"(
    Part "Root"
      Box "A" at=-60,0,0 size=40,40,40 color=255,0,0 layer=1
      Box "B" at=0,0,0 size=40,40,40 color=0,255,0 layer=2
      Box "C" at=60,0,0 size=40,40,40 color=0,0,255 layer=5
      Sphere "D" at=0,60,0 size=30,30,30)";

/// An adapter that changes its element itself, after the command: it asks for post-processing and records it.
class PostProcessingAdapter final : public NoxISelectShow {
    NOX_CLASS(PostProcessingAdapter, NoxBaseUnknown, NoxISelectShow);

    explicit PostProcessingAdapter(NoxBaseUnknown* element) : _element(element) {}

    const IID& GetSelectShowInterface() override { return NoxISelectShow::ClassId(); }
    NoxBaseUnknown* GetElement(NoxPathElement* /*path*/) override { return _element.get(); }
    // Answering S_OK with postProcess set is what makes the command call SelectShowPostProcess on
    // this adapter. The default adapter answers E_NOTIMPL here instead and leaves both outputs
    // alone.
    HRESULT GetElementForHideShow(NoxPathElement* /*path*/, NoxBaseUnknown*& element, bool& postProcess) override {
        element = _element.get();
        postProcess = true;
        return S_OK;
    }
    // The state is recorded before it is applied, so the record holds the call even if setting the
    // property fails. The NoxVPShow mask limits the change to the show attribute.
    HRESULT SelectShowPostProcess(NoxPathElement* /*path*/, NoxShowAttribut state) override {
        processed.push_back(state);
        NoxVisPropertiesValues values;
        values.SetShow(state);
        return NoxQuery<NoxIVisProperties>(_element.get())->SetPropertiesAtt(values, NoxVPShow);
    }

    // Holds one entry per post-processing call in call order, so a match against a single value
    // also proves that the adapter was called exactly once.
    std::vector<NoxShowAttribut> processed;

private:
    NoxBaseUnknown_var _element;
};

class HideShowTest : public FrameTest {
protected:
    void SetUp() override { Open(kModel); }

    // The journal and the route switch outlive a single test. Without this reset a later test
    // would write into an old journal or run on the one-by-one route without asking for it.
    void TearDown() override {
        NoxIExecLogEnv::SetJournal(nullptr);
        _NoxVisShowOptimStep2 = 0;
        FrameTest::TearDown();
    }

    // Reads the state from the leaf of the path. If a read fails, the expectation marks the test
    // as failed and the preset Shown is returned, so a Shown result counts only when no such
    // failure is reported.
    NoxShowAttribut ShowOf(std::string_view name) const {
        const auto properties = NoxQuery<NoxIVisProperties>(GetPath(name)->GetLeaf());
        NoxVisPropertiesValues values;
        NoxShowAttribut show = NoxShowAttribut::Shown;
        EXPECT_EQ(properties->GetPropertiesAtt(values, NoxVPShow), S_OK);
        EXPECT_EQ(values.GetShowAttr(show), S_OK);
        return show;
    }

    void SetShow(std::string_view name, NoxShowAttribut show) const {
        const auto properties = NoxQuery<NoxIVisProperties>(GetPath(name)->GetLeaf());
        NoxVisPropertiesValues values;
        values.SetShow(show);
        // A failed ASSERT leaves just this helper, not the calling test, which goes on with the
        // state unchanged.
        ASSERT_EQ(properties->SetPropertiesAtt(values, NoxVPShow), S_OK);
    }

    // The first click comes without a modifier and the later ones with Control, so the names end
    // up in one selection in the order given. That order matters, because the first object that
    // can be swapped decides between hiding and showing: A then B is not the same test as B then
    // A.
    void Select(std::initializer_list<std::string_view> names) {
        bool first = true;
        for (const std::string_view name : names) {
            ClickNode(name, first ? 0 : kControl);
            first = false;
        }
    }

    // Tests that prepare states with SetShow call this afterwards, so that the journal covers the
    // command and not the preparation.
    std::shared_ptr<NoxJournal> StartJournal() {
        auto journal = std::make_shared<NoxJournal>();
        NoxIExecLogEnv::SetJournal(journal);
        return journal;
    }

    /// Runs the command on these paths with that state imposed, as another library would, and on those given last.
    void ImposeState(std::initializer_list<std::string_view> names, NoxShowAttribut state,
                     std::initializer_list<NoxBaseUnknown*> last = {}) {
        // Lives until the function returns, so it spans the building of the set and the creation
        // of the command, and has ended before the caller checks a state.
        const NoxInteraction interaction;
        const auto objects = NoxNew<NoxSO>();
        for (const std::string_view name : names) {
            objects->AddElement(GetPath(name).get());
        }
        // These are appended after the named paths, which lets a caller place an unusual object at
        // the very end of the set.
        for (NoxBaseUnknown* const path : last) {
            objects->AddElement(path);
        }
        (new NoxCmdShow())->SetPathAndState(objects.get(), state);
    }
};

TEST_F(HideShowTest, HidingTwoObjectsIsOneStepThatTheJournalRecordsAsOneSelection) {
    const auto journal = StartJournal();
    Select({"Root/A", "Root/B"});
    Start("NoxCmdShow");
    // Both objects are added under their leaf names before a single SetShow, where 1 stands for
    // hidden, and the selection is cleared at the end. Two SetShow lines would mean that the
    // objects were handled as separate steps.
    EXPECT_THAT(journal->GetLines(),
                ElementsAre("OrbexSelection.Add(OrbexBase(\"A\"))", "OrbexSelection.Add(OrbexBase(\"B\"))",
                            "OrbexVisPropertySet.SetShow(1)", "OrbexSelection.Clear()"));
    EXPECT_EQ(ShowOf("Root/A"), NoxShowAttribut::Hidden);
    EXPECT_EQ(ShowOf("Root/B"), NoxShowAttribut::Hidden);
    EXPECT_EQ(ShowOf("Root/C"), NoxShowAttribut::Shown);

    // The expected state picks the action: Shown calls Undo, Hidden calls Redo. The sequence is
    // therefore undo, redo, undo, and both objects must follow each single call, which shows that
    // the hide is one step.
    for (const auto expected : {NoxShowAttribut::Shown, NoxShowAttribut::Hidden, NoxShowAttribut::Shown}) {
        expected == NoxShowAttribut::Hidden ? Redo() : Undo();
        EXPECT_EQ(ShowOf("Root/A"), expected);
        EXPECT_EQ(ShowOf("Root/B"), expected);
    }
    EXPECT_EQ(ShowOf("Root/C"), NoxShowAttribut::Shown);
}

// A is shown and comes first, so the command hides, and B, already hidden, simply stays so. An
// undo that merely inverted the command would show B as well; the saved state of each object
// prevents that.
TEST_F(HideShowTest, TheFirstObjectDecidesAndUndoPutsBackWhatEachHad) {
    SetShow("Root/B", NoxShowAttribut::Hidden);
    Select({"Root/A", "Root/B"});
    Start("NoxCmdShow");
    EXPECT_EQ(ShowOf("Root/A"), NoxShowAttribut::Hidden);
    EXPECT_EQ(ShowOf("Root/B"), NoxShowAttribut::Hidden);

    // B was hidden before, so the undo leaves it hidden.
    Undo();
    EXPECT_EQ(ShowOf("Root/A"), NoxShowAttribut::Shown);
    EXPECT_EQ(ShowOf("Root/B"), NoxShowAttribut::Hidden);

    // After the undo A is shown and B hidden, as before. With B first in the selection the same
    // command now shows both.
    Select({"Root/B", "Root/A"});
    Start("NoxCmdShow");
    EXPECT_EQ(ShowOf("Root/A"), NoxShowAttribut::Shown);
    EXPECT_EQ(ShowOf("Root/B"), NoxShowAttribut::Shown);
}

// AlwaysShown is neither hidden nor shown by the command, so A has no say although it was picked
// first. B is shown, hence the command hides, and A gets no Add line in the journal.
TEST_F(HideShowTest, AnObjectThatIsNotSwappedLeavesTheDecisionToTheNext) {
    SetShow("Root/A", NoxShowAttribut::AlwaysShown);
    const auto journal = StartJournal();
    Select({"Root/A", "Root/B"});
    Start("NoxCmdShow");
    EXPECT_EQ(ShowOf("Root/A"), NoxShowAttribut::AlwaysShown);
    EXPECT_EQ(ShowOf("Root/B"), NoxShowAttribut::Hidden);
    EXPECT_THAT(journal->GetLines(), ElementsAre("OrbexSelection.Add(OrbexBase(\"B\"))",
                                                 "OrbexVisPropertySet.SetShow(1)", "OrbexSelection.Clear()"));
}

// An imposed state skips the decision by the first object. A is given twice but appears once in
// the journal, while B is journaled although it was hidden already. The undo still returns B to
// hidden, its own earlier state.
TEST_F(HideShowTest, AnImposedStateReachesEveryObjectAndAnElementChangesOnce) {
    SetShow("Root/B", NoxShowAttribut::Hidden);
    const auto journal = StartJournal();
    ImposeState({"Root/A", "Root/B", "Root/C", "Root/A"}, NoxShowAttribut::Hidden);
    for (const char* const name : {"Root/A", "Root/B", "Root/C"}) {
        EXPECT_EQ(ShowOf(name), NoxShowAttribut::Hidden) << name;
    }
    EXPECT_THAT(journal->GetLines(),
                ElementsAre("OrbexSelection.Add(OrbexBase(\"A\"))", "OrbexSelection.Add(OrbexBase(\"B\"))",
                            "OrbexSelection.Add(OrbexBase(\"C\"))", "OrbexVisPropertySet.SetShow(1)",
                            "OrbexSelection.Clear()"));
    Undo();
    EXPECT_EQ(ShowOf("Root/A"), NoxShowAttribut::Shown);
    EXPECT_EQ(ShowOf("Root/B"), NoxShowAttribut::Hidden);
    EXPECT_EQ(ShowOf("Root/C"), NoxShowAttribut::Shown);
}

TEST_F(HideShowTest, APostProcessedObjectLeavesTheDecisionToTheNextAndUndoPutsItBack) {
    SetShow("Root/A", NoxShowAttribut::AlwaysShown);
    SetShow("Root/C", NoxShowAttribut::Hidden);
    // The adapters wrap the real leaves of A and C, so ShowOf on those names sees what
    // post-processing did to them.
    const auto fixed = NoxNew<PostProcessingAdapter>(GetPath("Root/A")->GetLeaf());
    const auto hidden = NoxNew<PostProcessingAdapter>(GetPath("Root/C")->GetLeaf());
    NoxCSO& selection = *GetEditor().GetCSO();
    // The selection is filled by hand here because a click would select the model's own path, not
    // one that ends in an adapter.
    selection.Empty();
    for (PostProcessingAdapter* const adapter : {fixed.get(), hidden.get()}) {
        selection.AddElement(NoxNew<NoxPathElement>(adapter).get());
    }
    selection.AddElement(GetPath("Root/B").get());
    const auto journal = StartJournal();
    Start("NoxCmdShow");

    // A stays as it is, told so at once; C would be shown, but B decides for hiding, and C hears that at the end.
    EXPECT_THAT(fixed->processed, ElementsAre(NoxShowAttribut::AlwaysShown));
    EXPECT_THAT(hidden->processed, ElementsAre(NoxShowAttribut::Hidden));
    EXPECT_EQ(ShowOf("Root/A"), NoxShowAttribut::AlwaysShown);
    EXPECT_EQ(ShowOf("Root/B"), NoxShowAttribut::Hidden);
    EXPECT_EQ(ShowOf("Root/C"), NoxShowAttribut::Hidden);
    // C is journaled because the command's state was applied to it, even though it did not decide.
    // A kept its own state and has no line.
    EXPECT_THAT(journal->GetLines(),
                ElementsAre("OrbexSelection.Add(OrbexBase(\"C\"))", "OrbexSelection.Add(OrbexBase(\"B\"))",
                            "OrbexVisPropertySet.SetShow(1)", "OrbexSelection.Clear()"));

    // C was hidden before the command, so only B comes back.
    Undo();
    EXPECT_EQ(ShowOf("Root/B"), NoxShowAttribut::Shown);
    EXPECT_EQ(ShowOf("Root/C"), NoxShowAttribut::Hidden);
    EXPECT_EQ(ShowOf("Root/A"), NoxShowAttribut::AlwaysShown);
}

TEST_F(HideShowTest, EveryBeginOfATransactionGetsItsEndOnBothRoutes) {
    int depth = 0;
    int begun = 0;
    NoxBaseUnknown* const publisher = NoxGraphicPropertiesTransactionManager::GetPublisher();
    const auto watcher = NoxNew<NoxCallbackManager>();
    // The callbacks change local counters by reference, so they must not fire after the test body
    // has ended.
    AddCallback(watcher.get(), publisher, NoxGraphicPropertiesTransactionManager::BEGIN_TRANSACTION, [&] {
        ++depth;
        ++begun;
    });
    AddCallback(watcher.get(), publisher, NoxGraphicPropertiesTransactionManager::END_TRANSACTION, [&] { --depth; });
    // The two values of the global switch send the command along its two routes. The undo at the
    // end of a pass shows the objects again, so the second pass also starts with a hide.
    for (const int oneByOne : {0, 1}) {
        _NoxVisShowOptimStep2 = oneByOne;
        Select({"Root/A", "Root/B", "Root/C"});
        Start("NoxCmdShow");
        EXPECT_EQ(ShowOf("Root/C"), NoxShowAttribut::Hidden);
        EXPECT_EQ(depth, 0);
        Undo();
        EXPECT_EQ(depth, 0);
    }
    // Two routes, each with one command and one undo, give 2 x 2 = 4 transactions. Depth alone
    // would also be 0 if no event had ever been sent.
    EXPECT_EQ(begun, 4);

    // An element without model events can carry neither the begin nor the end.
    const auto space = NoxNew<Nox_28_1>();
    const auto spacePath = NoxNew<NoxPathElement>(space.get());
    for (const int oneByOne : {0, 1}) {
        _NoxVisShowOptimStep2 = oneByOne;
        ImposeState({"Root/D"}, NoxShowAttribut::Hidden, {spacePath.get()});
        EXPECT_EQ(ShowOf("Root/D"), NoxShowAttribut::Hidden);
        EXPECT_EQ(depth, 0);
        Undo();
        EXPECT_EQ(ShowOf("Root/D"), NoxShowAttribut::Shown);
        EXPECT_EQ(depth, 0);
    }
}

TEST_F(HideShowTest, AHideAndItsUndoEachRedrawOnceOnBothRoutes) {
    int redraws = 0;
    const auto watcher = NoxNew<NoxCallbackManager>();
    AddCallback(watcher.get(), &GetViewer().GetVizViewer(), NoxVizViewer::VIEWER_UPDATE, [&] { ++redraws; });
    // Sets the counter to zero right before the work, so redraws caused by the clicks of the
    // selection are not counted.
    const auto redrawsOf = [&](const auto& work) {
        redraws = 0;
        work();
        return redraws;
    };
    for (const int oneByOne : {0, 1}) {
        _NoxVisShowOptimStep2 = oneByOne;
        Select({"Root/A", "Root/B", "Root/C", "Root/D"});
        EXPECT_EQ(redrawsOf([&] { Start("NoxCmdShow"); }), 1) << "one by one: " << oneByOne;
        EXPECT_EQ(redrawsOf([&] { Undo(); }), 1) << "one by one: " << oneByOne;
        EXPECT_EQ(redrawsOf([&] { Redo(); }), 1) << "one by one: " << oneByOne;
        EXPECT_EQ(ShowOf("Root/D"), NoxShowAttribut::Hidden);
        // Runs outside the count. It undoes the redo, so that the next route again finds four
        // shown objects to hide.
        Undo();
    }
}

// Started on an empty selection, the command stays active and prompts in the status line. The
// first pick is then applied at once, without a further confirmation.
TEST_F(HideShowTest, WithoutSelectionTheCommandChangesNothingUntilAnObjectIsPicked) {
    Start("NoxCmdShow");
    EXPECT_EQ(GetStatus(), "Select the objects to hide or show");
    EXPECT_EQ(ShowOf("Root/D"), NoxShowAttribut::Shown);
    Click("Root/D");
    EXPECT_EQ(ShowOf("Root/D"), NoxShowAttribut::Hidden);
}

TEST_F(HideShowTest, RepeatedTheCommandHidesEachPickAsAStepOfItsOwn) {
    {
        // The braces end this interaction before the clicks that follow, so the picks are not part
        // of the one that started the command.
        const NoxInteraction interaction;
        NoxQuery<NoxIRepeatableCommand>(new NoxCmdShow())->RepeatCommand();
    }
    Click("Root/A");
    Click("Root/C");
    EXPECT_EQ(ShowOf("Root/A"), NoxShowAttribut::Hidden);
    EXPECT_EQ(ShowOf("Root/C"), NoxShowAttribut::Hidden);
    PressEscape();
    // A single undo brings back C, the last pick, and leaves A hidden. If both picks shared a
    // step, A would be shown as well.
    Undo();
    EXPECT_EQ(ShowOf("Root/A"), NoxShowAttribut::Hidden);
    EXPECT_EQ(ShowOf("Root/C"), NoxShowAttribut::Shown);
}

// Nothing is selected beforehand; the right click alone provides the object, and A shows that no
// other object is affected.
TEST_F(HideShowTest, TheContextualEntryHidesTheObjectUnderTheMenu) {
    RightClick("Root/C");
    PressWidget("NoxCmdShow");
    EXPECT_EQ(ShowOf("Root/C"), NoxShowAttribut::Hidden);
    EXPECT_EQ(ShowOf("Root/A"), NoxShowAttribut::Shown);
    Undo();
    EXPECT_EQ(ShowOf("Root/C"), NoxShowAttribut::Shown);
}

// The model opened in SetUp provides the editor in which the precondition answers 1.
TEST_F(HideShowTest, TheShowCommandsApplyInTheModelEditorOnly) {
    EXPECT_EQ(NoxPreCondShow(), 1);
}

} // namespace
