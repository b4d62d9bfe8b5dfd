#include "CommandFixture.h"
#include "NoxFile.h"
#include "NoxResources.h"
#include "NoxStateCommand.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace {

/// An agent with a value, as a path agent has: the number of the click that valued it.
class CountingAgent : public NoxAcquisitionAgent {
public:
    using NoxAcquisitionAgent::NoxAcquisitionAgent;
    using NoxAcquisitionAgent::SetModified;

    bool AnalyseNotification(NoxCommand* sender, NoxNotification* notification) override {
        if (!NoxAcquisitionAgent::AnalyseNotification(sender, notification)) {
            return false;
        }
        value = ++_clicks;
        return true;
    }

    void InitializeAcquisition() override {
        value = 0;
        NoxAcquisitionAgent::InitializeAcquisition();
    }

    int value = 0;
    bool likesSelection = false;

private:
    void TakeCurrentSelection() override {
        Note("offered:" + GetName());
        if (likesSelection) {
            Accept();
        }
    }
    std::any SaveValue() const override { return value; }
    void RestoreValue(const std::any& saved) override { value = std::any_cast<int>(saved); }

    int _clicks = 0;
};

class Graph : public Noting<NoxStateCommand> {
public:
    using Noting::Noting;

    NoxHandle<NoxCommandGlobalUndo> GetGlobalUndo() override { return globalUndo; }
    NoxString GetResourceFilename(int level) const override { return level == 0 ? "Shared" : level == 1 ? "Base" : ""; }
    NoxString GetResourceClass(int) const override { return "Graph"; }
    bool IsOtherResourceFile(int level) const override { return level == 0; }

    NoxStateAction* Say(const char* word, bool answer = true) { return Action(Saying(word, answer)); }
    NoxStateCondition* Ask(const char* word, bool answer) { return Condition(Saying(word, answer)); }

    /// Notes the value of `click`, and re-arms it.
    bool Pick() {
        Note((IsRedoMode() ? "repick" : "pick") + std::to_string(click.value));
        click.InitializeAcquisition();
        return true;
    }
    bool StepBack() { return Saying("back", true)(); }

    CountingAgent click{"click"};
    CountingAgent ok{"ok"};
    NoxHandle<NoxCommandGlobalUndo> globalUndo;

private:
    static Method Saying(const char* word, bool answer) {
        return [=] {
            Note(word);
            return answer;
        };
    }
};

class StateCommand : public CommandFixture {
protected:
    StateCommand() {
        graph->click.AcceptOnNotify(nullptr, "Click");
        graph->ok.AcceptOnNotify(&dialog, "Ok");
    }

    std::string Start() {
        return Interact([] {});
    }

    void WaitForBoth(NoxDialogState* state) {
        state->AddDialogAgent(&graph->click);
        state->AddDialogAgent(&graph->ok);
    }

    /// The graph of Select: undoable picks in one state, and one way out.
    void BuildPicker() {
        WaitForBoth(first);
        graph->AddTransition(first, first, clicked, graph->Action(&Graph::Pick, &Graph::StepBack, &Graph::Pick));
        graph->AddTransition(first, nullptr, confirmed);
    }

    NoxCommand dialog;
    NoxWeak<Graph> graph = new Graph("G", NoxBehavior::kNone, NoxCommandMode::Shared);
    NoxDialogState* first = graph->GetInitialState("First");
    NoxDialogState* second = graph->AddDialogState("Second");
    NoxStateCondition* clicked = graph->IsOutputSetCondition(&graph->click);
    NoxStateCondition* confirmed = graph->IsOutputSetCondition(&graph->ok);
};

using StateLifecycle = CommandFixture;

} // namespace

TEST_F(StateLifecycle, TheGraphIsBuiltOnceAndAValueGivenInActivateIsEvaluatedAfterIt) {
    struct EndsOnResume : Graph {
        EndsOnResume() : Graph("G") {}
        void BuildGraph() override {
            Note("build");
            GetInitialState()->AddDialogAgent(&ok);
            AddTransition(GetInitialState(), nullptr, IsOutputSetCondition(&ok), Say("exit"));
        }
        HRESULT Activate(NoxCommand*, NoxNotification* notification) override {
            if (NoxCast<NoxStateActivateNotification>(notification)->GetType() !=
                NoxStateActivateNotification::Type::Start) {
                ok.SetValuation();
            }
            Note("activated");
            return S_OK;
        }
    };
    NoxStateCommand* command = nullptr;
    EXPECT_EQ(Interact([&] { command = new EndsOnResume; }), "build activated");
    EXPECT_TRUE(NoxQuery<NoxIInteractiveCommand>(command) && NoxQuery<NoxICCHelp>(command));
    EXPECT_EQ(command->GetEditor(), selector->GetEditor());
    Interact([] { new Plain("A", NoxCommandMode::Shared); });
    EXPECT_EQ(Interact([&] { selector->GetActivatedCommand()->RequestCancel(); }), "xA activated exit ~A xG ~G");
}

TEST_F(StateLifecycle, AGraphWithoutStateEndsAtOnce) {
    EXPECT_EQ(Interact([] { new Graph("G"); }), "+G xG ~G");
}

TEST_F(StateCommand, AStateWithoutAgentsRunsOnEntryAndOneWithAgentsWaits) {
    NoxStateCondition* const ready = graph->Ask("asked", false);
    graph->AddTransition(first, nullptr, ready);
    graph->AddTransition(first, nullptr, graph->AndCondition(ready, graph->Ask("never", true)));
    graph->AddTransition(first, second, graph->NotCondition(ready), graph->Say("entered"));
    WaitForBoth(second);
    graph->AddTransition(second, nullptr, nullptr, graph->Say("failed", false));

    EXPECT_EQ(Start(), "+G asked entered");
    EXPECT_TRUE(second->IsActivated());
    EXPECT_EQ(Interact([&] {
                  Click click;
                  EXPECT_TRUE(viewer.SendNotification(nullptr, &click));
                  EXPECT_FALSE(viewer.SendNotification(nullptr, &click));
                  Note("settling");
              }),
              "failed settling xG ~G");
}

TEST_F(StateCommand, AFailedActionHoldsBackATransitionWithACondition) {
    WaitForBoth(first);
    graph->AddTransition(first, nullptr, clicked, graph->Action([] { return false; }, [] { return true; }));
    graph->AddTransition(first, nullptr, nullptr, graph->Say("never"));
    Start();
    EXPECT_EQ(Send<Click>(viewer), "");
    EXPECT_TRUE(first->IsActivated());
    EXPECT_EQ(engine.GetUndoCount(), 0U);
}

TEST_F(StateCommand, CallbacksComeFirstThenTheFirstLivingAgentThatTakes) {
    auto* const early = new NoxDialogAgent("early", NoxBehavior::kAutoRearm);
    early->AcceptOnNotify(nullptr, "Click");
    first->AddDialogAgent(early);
    BuildPicker();
    graph->AddTransition(first, first, graph->IsOutputSetCondition(early), graph->Say("early"));
    graph->AddAnalyseNotificationCB(nullptr, "DoubleClick", [] { Note("callback"); });
    Start();

    EXPECT_EQ(Send<DoubleClick>(viewer), "callback");
    EXPECT_EQ(Send<Click>(viewer), "early");
    EXPECT_FALSE(early->IsOutputSet());
    early->Release();
    EXPECT_EQ(Send<Click>(viewer), "pick1");
    EXPECT_EQ(Send<Ok>(viewer), "") << "the agent names another sender";
}

TEST_F(StateCommand, WhatAnActionValuesIsEvaluatedAfterItsTransition) {
    WaitForBoth(first);
    second->AddDialogAgent(&graph->ok);
    graph->AddTransition(first, second, clicked, graph->Action([&] {
        graph->ok.Accept();
        Note("valued");
        return true;
    }));
    graph->AddTransition(second, nullptr, confirmed, graph->Say("exit"));
    Start();
    EXPECT_EQ(Send<Click>(viewer), "valued exit xG ~G");
}

TEST_F(StateCommand, AModifiedAgentIsLastModifiedOnlyInItsOwnEvaluation) {
    WaitForBoth(first);
    graph->AddTransition(first, nullptr, clicked);
    graph->AddTransition(first, first, graph->IsLastModifiedAgentCondition(&graph->click), graph->Say("over"));
    Start();

    EXPECT_EQ(Interact([&] { graph->click.SetModified(NoxNew<Click>().get()); }), "over");
    EXPECT_STREQ(graph->GetLastNotification()->IsA(), "Click");
    EXPECT_STREQ(graph->click.GetCurrentNotification()->IsA(), "Click");
    EXPECT_EQ(Send<Ok>(dialog), "");
    EXPECT_EQ(graph->ok.GetCurrentNotification(), nullptr) << "that notification lived on the stack";
}

TEST_F(StateCommand, ACommandThatDoomsItselfInAnActionGetsNoCancel) {
    WaitForBoth(first);
    graph->globalUndo = Change("global");
    graph->AddTransition(first, second, clicked, graph->Action([&] {
        graph->RequestDelayedDestruction();
        return true;
    }));
    graph->AddTransition(second, nullptr, nullptr, graph->Say("never"));
    Start();
    EXPECT_EQ(Send<Click>(viewer), "~G");
    EXPECT_EQ(engine.GetUndoCount(), 0U);
}

TEST_F(StateCommand, ItsOwnDialogWakesASuspendedCommand) {
    BuildPicker();
    Interact([] { new Plain("Chooser", NoxCommandMode::Shared); });
    EXPECT_FALSE(first->IsActivated());
    EXPECT_EQ(Send<Click>(viewer), "");
    EXPECT_EQ(Send<Ok>(dialog), "xChooser +G xG ~Chooser ~G");
}

TEST_F(StateCommand, TheSelectionFeedsTheFirstRunOnlyAndEachRunIsOneStep) {
    WaitForBoth(first);
    graph->AddCSOClient(&graph->click);
    graph->AddCSOClient(&graph->ok);
    graph->click.likesSelection = true;
    graph->globalUndo = Change("run");
    graph->SetRepeatMode(true);
    graph->AddTransition(first, nullptr, clicked, graph->Say("run"));

    EXPECT_EQ(Start(), "+G offered:click run");
    EXPECT_FALSE(graph->click.IsOutputSet());
    EXPECT_EQ(Send<Click>(viewer), "run");
    EXPECT_EQ(engine.GetUndoCount(), 2U);

    graph->SetBehavior(NoxBehavior::kSelectCommand);
    EXPECT_EQ(Send<Click>(viewer), "run xG ~G");
}

TEST_F(StateCommand, EveryClientOfTheSelectionIsOfferedItUntilATransitionFires) {
    WaitForBoth(first);
    graph->AddCSOClient(&graph->click);
    graph->AddCSOClient(&graph->ok);
    graph->click.likesSelection = true;
    graph->ok.likesSelection = true;
    graph->AddTransition(first, nullptr, graph->AndCondition(clicked, confirmed), graph->Say("both"));
    EXPECT_EQ(Start(), "+G offered:click offered:ok both xG ~G");
}

TEST_F(StateCommand, AnAgentThatRearmsItselfHearsAValueGivenInItsOwnAction) {
    auto* const early = new NoxDialogAgent("early", NoxBehavior::kAutoRearm);
    early->AcceptOnNotify(nullptr, "Click");
    first->AddDialogAgent(early);
    int firings = 0;
    graph->AddTransition(first, first, graph->IsOutputSetCondition(early), graph->Action([&] {
        Note("early");
        if (++firings == 1) {
            early->Accept();
        }
        return true;
    }));
    Start();
    EXPECT_EQ(Send<Click>(viewer), "early early");
    EXPECT_FALSE(early->IsOutputSet());
    early->Release();
}

TEST_F(StateCommand, ThePromptIsTheMessageElseTheFirstCatalogThatHasOne) {
    const NoxTemporaryDirectory resources;
    std::filesystem::create_directory(resources.PathOf("msgcatalog"));
    ASSERT_FALSE(NoxReplaceFile(resources.PathOf("msgcatalog/Shared.msg"), "Graph.First.Message = \"One\"\n"));
    ASSERT_FALSE(NoxReplaceFile(resources.PathOf("msgcatalog/Base.msg"),
                                "Base.First.Message = \"Hidden\"\nBase.Second.Message = \"Two\"\n"));
    NoxAddResourceDirectory(resources.GetPath());
    WaitForBoth(first);
    WaitForBoth(second);
    graph->AddTransition(first, second);

    Start();
    EXPECT_EQ(selector->GetPrompt(), "One");
    Send<Click>(viewer);
    EXPECT_EQ(selector->GetPrompt(), "Two");
    second->SetMessage("Live");
    EXPECT_EQ(selector->GetPrompt(), "Live");

    NoxCommand* above = nullptr;
    Interact([&] { above = new Plain("Above", NoxCommandMode::Shared); });
    second->SetMessage("Later");
    EXPECT_EQ(selector->GetPrompt(), "");
    Interact([&] { above->RequestCancel(); });
    EXPECT_EQ(selector->GetPrompt(), "Later");
    NoxRemoveResourceDirectory(resources.GetPath());
}

TEST_F(StateCommand, LocalStepsMixWithLastingOnesAndGoWithTheirCommand) {
    BuildPicker();
    Start();
    Send<Click>(viewer);
    Interact([&] {
        new Plain("Hide", NoxCommandMode::Shared);
        engine.AddPendingRecord(Change("hide"));
    });
    Interact([&] { selector->GetActivatedCommand()->RequestCancel(); });
    Send<Click>(viewer);

    EXPECT_EQ(Undo(), "back");
    EXPECT_EQ(Undo(), "undo:hide");
    EXPECT_EQ(Undo(), "back");
    EXPECT_EQ(Redo(), "repick1");
    EXPECT_EQ(Redo(), "redo:hide");
    EXPECT_EQ(Redo(), "repick2");

    Send<Ok>(dialog);
    EXPECT_EQ(Undo(), "undo:hide");
    EXPECT_EQ(Undo(), "");
}

TEST_F(StateCommand, LocalStepsAreLimitedLikeLastingOnesAndCanBeTurnedOff) {
    BuildPicker();
    Start();
    const auto limit = static_cast<std::size_t>(NoxDiaNoEngine::GetCmdUndoMax());
    for (std::size_t index = 0; index < limit + 5; ++index) {
        Send<Click>(viewer);
    }
    EXPECT_EQ(engine.GetUndoCount(), limit) << "the oldest go first";
    EXPECT_TRUE(engine.Undo());
    graph->click.SetBehavior(NoxBehavior::kNoUndo);
    Send<Click>(viewer);
    graph->click.SetBehavior(NoxBehavior::kNone);
    graph->SetBehavior(NoxBehavior::kNoLocalUndo);
    Send<Click>(viewer);
    EXPECT_EQ(engine.GetUndoCount(), limit - 1);
}

TEST_F(StateCommand, UndoAndRedoMoveBetweenStatesAndLeaveTheAgentAsItWas) {
    WaitForBoth(first);
    WaitForBoth(second);
    const auto rearming = [&] {
        graph->click.InitializeAcquisition();
        return true;
    };
    const auto nothing = [] { return true; };
    graph->AddTransition(first, second, graph->AndCondition(clicked, graph->Condition(rearming)),
                         graph->Action(nothing, nothing, nothing));
    Start();
    Send<Click>(viewer);

    Undo();
    EXPECT_TRUE(first->IsActivated());
    Redo();
    EXPECT_TRUE(second->IsActivated());
    EXPECT_FALSE(graph->click.IsOutputSet());
}

TEST_F(StateCommand, PendingRecordsBecomeAStepWhenAnAgentFiresNothingAndAtTheEnd) {
    WaitForBoth(first);
    graph->AddTransition(first, nullptr, confirmed);
    graph->globalUndo = Change("global");
    Start();

    engine.AddPendingRecord(Change("move"));
    graph->click.SetBehavior(NoxBehavior::kNoUndo);
    Send<Click>(viewer);
    EXPECT_TRUE(engine.HasPendingRecords());
    graph->click.SetBehavior(NoxBehavior::kNone);
    Send<Click>(viewer);

    engine.AddPendingRecord(Change("late"));
    Interact([] { new Plain("Other", NoxCommandMode::Exclusive); });
    EXPECT_EQ(Undo(), "undo:global undo:late");
    EXPECT_EQ(Undo(), "undo:move");
}

TEST_F(StateCommand, TheCancelStateUndoesThePendingRecords) {
    WaitForBoth(first);
    graph->AddTransition(first, graph->GetCancelState(), confirmed);
    graph->SetRepeatMode(true);
    Start();
    engine.AddPendingRecord(Change("up"));
    engine.AddPendingRecord(Change("down"));
    EXPECT_EQ(Send<Ok>(dialog), "undo:down undo:up xG ~G");
    EXPECT_EQ(engine.GetUndoCount(), 0U);
}

TEST_F(StateCommand, ASharedCommandLeavesThePendingRecordsToTheCommandBeneath) {
    WaitForBoth(first);
    graph->AddTransition(first, graph->GetCancelState(), confirmed);
    Start();
    engine.AddPendingRecord(Change("drag"));
    Interact([] { (new Plain("Doomed", NoxCommandMode::Shared))->RequestDelayedDestruction(); });
    EXPECT_TRUE(engine.HasPendingRecords()) << "a command doomed before its turn disturbs nobody";
    Interact([] { new Plain("View", NoxCommandMode::Shared); });
    Interact([&] { selector->GetActivatedCommand()->RequestCancel(); });
    EXPECT_EQ(Send<Ok>(dialog), "undo:drag xG ~G");
    EXPECT_EQ(engine.GetUndoCount(), 0U);
}

TEST_F(StateCommand, OnlyACommandThatMayUndoItsRecordsKeepsThemWhileSuspended) {
    WaitForBoth(first);
    Start();
    engine.AddPendingRecord(Change("kept"));
    Interact([] { new Plain("View", NoxCommandMode::Shared); });
    EXPECT_EQ(engine.GetUndoCount(), 1U) << "a step, in its place in time";
    Interact([&] { selector->GetActivatedCommand()->RequestCancel(); });

    graph->ExecuteUndoAtEnd();
    engine.AddPendingRecord(Change("drag"));
    Interact([] { new Plain("View", NoxCommandMode::Shared); });
    EXPECT_THAT(Interact([] { new Plain("Other", NoxCommandMode::Exclusive); }), testing::HasSubstr("undo:drag"));
    EXPECT_EQ(engine.GetUndoCount(), 1U);
}

TEST_F(StateLifecycle, AbandoningACommandSparesWhatWasWrittenBeforeIt) {
    engine.AddPendingRecord(Change("before"));
    EXPECT_EQ(Interact([&] {
                  (new Graph("G"))->ExecuteUndoAtEnd();
                  engine.AddPendingRecord(Change("own"));
              }),
              "+G undo:own xG ~G");
    EXPECT_EQ(Undo(), "undo:before");
}
