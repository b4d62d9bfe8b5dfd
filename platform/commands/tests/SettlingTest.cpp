#include "CommandFixture.h"
#include "NoxCleaner.h"

#include <functional>
#include <stdexcept>

namespace {

using enum NoxCommandMode;
using Phase = NoxInteraction::Phase;

class Settling : public CommandFixture {
protected:
    Settling() {
        selector->SetDefaultCommandMaker([this] {
            select = new Plain("Select", Exclusive);
            select->AddAnalyseNotificationCB(&viewer, "Ok", [] { Note("escape"); });
        });
        Interact([] {});
    }

    NoxWeak<NoxCommand> select;
};

} // namespace

TEST_F(Settling, NothingHappensBeforeTheOutermostScopeCloses) {
    EXPECT_EQ(Interact([] {
                  {
                      const NoxInteraction inner;
                      new PlainOfClass<1>("A", Shared);
                  }
                  Note("settling");
              }),
              "settling -Select +A");
}

TEST_F(Settling, AnExclusiveCommandCancelsTheStackTopFirstAndSelectIsMadeAnew) {
    Interact([] { new PlainOfClass<1>("A", Shared); });
    NoxCommand* exclusive = nullptr;
    EXPECT_EQ(Interact([&] { exclusive = new Plain("B", Exclusive); }), "xA xSelect ~A ~Select +B");
    EXPECT_EQ(Interact([&] { exclusive->RequestCancel(); }), "xB ~B +Select");
}

TEST_F(Settling, ASharedCommandSuspendsTheActiveOneAndReplacesItsOwnClass) {
    NoxCommand* last = nullptr;
    EXPECT_EQ(Interact([] { new PlainOfClass<1>("A", Shared); }), "-Select +A");
    EXPECT_EQ(Interact([] { new PlainOfClass<1>("A2", Shared); }), "xA ~A +A2");
    EXPECT_EQ(Interact([] { new PlainOfClass<2>("B", Shared); }), "-A2 +B");
    EXPECT_EQ(Interact([&] { last = new PlainOfClass<1>("A3", Shared); }), "xA2 -B ~A2 +A3");
    EXPECT_EQ(select->GetCommandState(), NoxCommandState::Suspended);
    EXPECT_EQ(Interact([&] { last->RequestDelayedDestruction(); }), "+B ~A3");
}

TEST_F(Settling, ACommandDoomedOrCancelledBeforeItsTurnDisturbsNobody) {
    EXPECT_EQ(Interact([] { (new Plain("A", Exclusive))->RequestDelayedDestruction(); }), "~A");
    EXPECT_EQ(Interact([] { (new Plain("A", Exclusive))->RequestCancel(); }), "~A");
}

TEST_F(Settling, AnUnstackedCommandCanBeCancelledOrJoinTheStack) {
    EXPECT_EQ(Interact([] { (new Plain("Trap"))->RequestCancel(); }), "xTrap ~Trap");

    auto* const dialog = new PlainOfClass<1>(&viewer, "Dialog");
    EXPECT_EQ(Interact([&] { dialog->RequestActivation(); }), "-Select +Dialog");
    EXPECT_EQ(dialog->GetFather(), &viewer);
}

TEST_F(Settling, EscapeCancelsAnyCommandThatDoesNotTakeIt) {
    const auto escape = [&] {
        Ok notification;
        selector->Escape(viewer, notification);
    };
    Interact([] { new PlainOfClass<1>("A", Shared); });
    EXPECT_EQ(Interact(escape), "xA +Select ~A");
    EXPECT_EQ(Interact(escape), "escape");
}

TEST_F(Settling, ItsStepsComeInOrder) {
    NoxCommand* chooser = nullptr;
    Interact([&] { chooser = new PlainOfClass<1>("Chooser", Shared); });
    application.Subscribe(NoxSubscriptionKind::EndOfInteraction, chooser, [&] {
        Note("end");
        application.RemoveSubscribe(NoxSubscriptionKind::EndOfInteraction, chooser);
    });
    application.Subscribe(NoxSubscriptionKind::Idle, chooser, [] { Note("never"); });
    application.Subscribe(NoxSubscriptionKind::Idle, &viewer, [] { Note("idle"); });

    EXPECT_EQ(Interact([&] {
                  NoxInteraction::AtEnd(Phase::Redraws, [] { Note("redraw"); });
                  NoxInteraction::AtEnd(Phase::Redraws, *chooser, [] { Note("never"); });
                  NoxInteraction::AtEnd(Phase::Changes, [] { Note("batch"); });
                  NoxCleaner::DeleteOnTransactionEnd(NoxNew<Plain>("cleaned"));
                  chooser->RequestCancel();
              }),
              "xChooser +Select end ~Chooser batch ~cleaned idle redraw");
}

TEST_F(Settling, WhatLateWorkStartsIsSettledButARedrawThatAsksAgainWaits) {
    int draws = 0;
    std::function<void()> draw = [&] {
        if (++draws == 1) {
            new PlainOfClass<1>("A", Shared);
            NoxInteraction::AtEnd(Phase::Redraws, draw);
        }
    };
    EXPECT_EQ(Interact([&] { NoxInteraction::AtEnd(Phase::Redraws, draw); }), "-Select +A");
    EXPECT_EQ(draws, 1);
    Interact([] {});
    EXPECT_EQ(draws, 2);
}

TEST_F(Settling, ADefaultCommandThatEndsAtOnceDoesNotHang) {
    struct Quitter : NoxCommand {
        Quitter() : NoxCommand("Quitter", Exclusive) {}
        HRESULT Activate(NoxCommand*, NoxNotification*) override {
            RequestDelayedDestruction();
            return S_OK;
        }
    };
    selector->SetDefaultCommandMaker([] { new Quitter; });
    Interact([&] { select->RequestCancel(); });
    EXPECT_EQ(selector->GetActivatedCommand(), nullptr);
}

TEST_F(Settling, AnExceptionLeavesItsWorkToTheNextInteraction) {
    const auto failing = [] {
        new PlainOfClass<1>("A", Shared);
        throw std::runtime_error("failed");
    };
    EXPECT_THROW(Interact(failing), std::runtime_error);
    EXPECT_FALSE(NoxInteraction::IsOpen());
    EXPECT_EQ(Interact([] {}), "-Select +A");
}

TEST_F(Settling, EachEditorKeepsItsOwnStack) {
    auto other = NoxNew<NoxCommandSelector>(EditorAt(&viewer));
    NoxCommand* command = nullptr;
    EXPECT_EQ(Interact([&] {
                  NoxCommandSelector::SetCurrent(other.get());
                  command = new Plain("A", Exclusive);
              }),
              "+A");
    command->AddAnalyseNotificationCB(nullptr, "Click", [] { Note("A"); });
    select->AddAnalyseNotificationCB(nullptr, "Click", [] { Note("Select"); });
    EXPECT_EQ(Send<Click>(viewer), "A");
    viewer.SetFather(selector.get());
    EXPECT_EQ(Send<Click>(viewer), "Select");

    EXPECT_EQ(Interact([&] { other.reset(); }), "~A");
    EXPECT_EQ(NoxCommandSelector::GetDefaultCommandSelectorInstance()->GetEditor(), nullptr);
    EXPECT_EQ(NoxDiaNoEngine::GetNoEngine(), nullptr);
}
