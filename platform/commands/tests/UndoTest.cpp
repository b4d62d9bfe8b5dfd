#include "CommandFixture.h"
#include "NoxCallbackManager.h"
#include "NoxEnvironment.h"

namespace {

class Request : public NoxUndoRequest {
public:
    Request() : NoxUndoRequest("Undo colour", "Redo colour") { Note("built"); }
    ~Request() override { Note("~request"); }

private:
    void AfterUndoCommand() override { Note("reload"); }
    void AfterRedoCommand() override { Note("reload"); }
};

class UndoEngine : public CommandFixture {
protected:
    ~UndoEngine() override { NoxDiaNoEngine::SetCmdUndoMax(_undoMax, true); }

    void Step(const char* name) {
        engine.AddPendingRecord(Change(name));
        engine.CommitPendingRecords();
    }

private:
    int _undoMax = NoxDiaNoEngine::GetCmdUndoMax();
};

} // namespace

TEST_F(UndoEngine, ARequestTakesThePendingRecordsAndReplaysThemBetweenTheEvents) {
    for (const char* event : {"NoxBeforeUndoNotif", "NoxAfterUndoNotif", "NoxBeforeRedoNotif", "NoxAfterRedoNotif"}) {
        AddCallback(&viewer, &engine, event, [event] { Note(event); });
    }
    Interact([&] {
        engine.AddPendingRecord(Change("a"));
        engine.AddPendingRecord(Change("b"));
        new Request;
    });
    EXPECT_EQ(Undo(), "NoxBeforeUndoNotif undo:b undo:a reload NoxAfterUndoNotif");
    EXPECT_EQ(Undo(), "");
    EXPECT_EQ(Redo(), "NoxBeforeRedoNotif redo:a redo:b reload NoxAfterRedoNotif");
}

TEST_F(UndoEngine, TheMenusShowTheTitlesOfTheRequestThatWouldRunNext) {
    const auto titles = [&] { return engine.GetNextUndoTitle().Str() + "|" + engine.GetNextRedoTitle().Str(); };
    Step("untitled");
    Interact([&] {
        engine.AddPendingRecord(Change("a"));
        new Request;
    });
    EXPECT_EQ(titles(), "Undo colour|");
    Undo();
    EXPECT_EQ(titles(), "|Redo colour");
    Undo();
    EXPECT_EQ(titles(), "|");
    Redo();
    Redo();
    EXPECT_EQ(titles(), "Undo colour|");
    engine.AddPendingRecord(Change("b"));
    EXPECT_EQ(titles(), "|");
}

TEST_F(UndoEngine, ARequestThatCannotBeKeptLivesUntilTheSettling) {
    const auto request = [] {
        new Request;
        Note("settling");
    };
    NoxDiaNoEngine::SetCmdUndoMax(0, true);
    EXPECT_EQ(Interact(request), "built settling ~request");
    NoxCommandSelector::SetCurrent(nullptr);
    EXPECT_EQ(Interact(request), "built settling ~request");
}

TEST_F(UndoEngine, TheLimitDropsTheOldestAndANewStepDropsTheUndone) {
    for (const char* name : {"a", "b", "c"}) {
        Step(name);
    }
    NoxDiaNoEngine::SetCmdUndoMax(2, true);
    Step("d");
    EXPECT_EQ(Undo(), "undo:d");
    engine.AddPendingRecord(Change("e"));
    EXPECT_EQ(Redo(), "");
    EXPECT_EQ(Undo(), "undo:e");
    EXPECT_EQ(Undo(), "undo:c");
    EXPECT_EQ(Undo(), "");
}

TEST_F(UndoEngine, ALimitSetForLaterDropsNothingUntilTheNextStep) {
    for (const char* name : {"a", "b", "c"}) {
        Step(name);
    }
    NoxDiaNoEngine::SetCmdUndoMax(1, false);
    EXPECT_EQ(NoxDiaNoEngine::GetCmdUndoMax(), 1);
    EXPECT_EQ(engine.GetUndoCount(), 3U);
    Step("d");
    EXPECT_EQ(Undo(), "undo:d");
    EXPECT_EQ(Undo(), "");
}

TEST_F(UndoEngine, TheNextSessionStartsFromTheFirstLimits) {
    NoxDiaNoEngine::SetCmdUndoMax(0, true);
    NoxDiaNoEngine::SetStackFullWarningRequestedByUser(NoxStackFullWarning::Dialog);
    NoxRunSessionEndFunctions();
    EXPECT_EQ(NoxDiaNoEngine::GetCmdUndoMax(), 10);
    EXPECT_EQ(NoxDiaNoEngine::GetStackFullWarningRequestedByUser(), NoxStackFullWarning::None);
}

TEST_F(UndoEngine, ARunningStepMayWriteUndoOrEmpty) {
    Step("older");
    const auto meddle = [&] {
        EXPECT_FALSE(engine.Undo());
        engine.AddPendingRecord(Change("echo"));
        EXPECT_FALSE(engine.HasPendingRecords());
        engine.Empty();
        Note("whole");
    };
    engine.AddPendingRecord(NoxNew<NoxCommandGlobalUndo>(meddle, nullptr));
    EXPECT_EQ(Undo(), "whole");
    EXPECT_EQ(engine.GetUndoCount(), 0U);
    EXPECT_FALSE(engine.Redo());
}

TEST_F(UndoEngine, AGlobalUndoRunsWhatItHasAndCleansOnce) {
    char data[] = "data";
    const auto saying = [](const char* word) {
        return [word](void* given) { Note(NoxString(word) + static_cast<const char*>(given)); };
    };
    auto step = NoxNew<NoxCommandGlobalUndo>(nullptr, saying("never:"), data, saying("clean:"));
    step->SetAfterUndoMeth(saying("after-undo:"));
    step->SetAfterRedoMeth(saying("after-redo:"));
    step->SetRedoObject(Change("other"));
    engine.AddPendingRecord(step);

    EXPECT_EQ(Undo(), "after-undo:data");
    EXPECT_EQ(Redo(), "redo:other after-redo:data");
    EXPECT_EQ(Interact([&] { engine.Empty(); }), "");
    EXPECT_EQ(Interact([&] { step.reset(); }), "clean:data");
}
