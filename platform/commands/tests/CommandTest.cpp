#include "CommandFixture.h"
#include "NoxCallbackManager.h"
#include "NoxCheck.h"
#include "NoxCommandFactory.h"

#include <optional>
#include <string>

namespace {

using Routing = CommandFixture;
using Death = CommandFixture;
using Creation = CommandFixture;

NoxRouteId NoteWhenRouted(NoxCommand& receiver, NoxCommand* sender, NoxNotificationClass type, const char* word) {
    return receiver.AddAnalyseNotificationCB(sender, type, [word] { Note(word); });
}

class Inspector : public NoxCommand {
public:
    using NoxCommand::NoxCommand;

    bool AnalyseNotification(NoxCommand*, NoxNotification*) override {
        Note("saw:" + GetName());
        return false;
    }

    void Tagged(NoxCommand*, NoxNotification* notification, const char* tag) {
        Note(NoxString(tag) + notification->IsA());
    }
};

class Mortal : public Plain {
public:
    Mortal(NoxCommand* father, const char* name, bool diesWithFather = true)
        : Plain(father, name), _diesWithFather(diesWithFather) {}
    ~Mortal() override {
        RequestDelayedDestruction();
        NoxCommandDeletion(partner.get());
    }

    void LogicalDeath() override { Note("dying:" + GetName()); }

    NoxWeak<NoxCommand> partner;

private:
    bool DiesWithFather() const override { return _diesWithFather; }

    bool _diesWithFather;
};

struct ByText : NoxCommand {
    explicit ByText(const NoxString* text) : NoxCommand(text ? *text : NoxString("none")) {}
};

struct ByLevel : NoxCommand {
    using CreationArgument = unsigned;
    explicit ByLevel(const unsigned* level) : NoxCommand(level ? std::to_string(*level) : "none") {}
};

struct ByNothing : NoxCommand {
    ByNothing() : NoxCommand("plain") {}
};

struct NotACommand : NoxBaseUnknown {};

} // namespace

NOX_REGISTER_COMMAND(ByText);
NOX_REGISTER_COMMAND(ByLevel);
NOX_REGISTER_COMMAND(ByNothing);
NOX_REGISTER_COMMAND(NotACommand);

TEST_F(Routing, ClimbsThenGoesToTheActiveCommandThenToThoseThatNameTheSender) {
    Inspector top(nullptr, "top");
    Inspector middle(&top, "middle");
    NoxCommand sender(&middle);
    NoxCommand anyElsewhere;
    NoxCommand elsewhere;
    NoteWhenRouted(anyElsewhere, nullptr, "Click", "never");
    NoteWhenRouted(elsewhere, &sender, "Click", "elsewhere");
    Interact([] { new Inspector("active", NoxCommandMode::Exclusive); });

    EXPECT_EQ(Send<Click>(sender), "saw:middle saw:top saw:active elsewhere");

    Click click;
    sender.SendLocalNotification(nullptr, &click);
    EXPECT_EQ(TakeHistory(), "elsewhere");

    sender.SetFather(selector->GetActivatedCommand());
    EXPECT_EQ(Send<Ok>(sender), "saw:active");
    sender.SetFather(nullptr);
}

TEST_F(Routing, TheOldestCallbackOfTheSenderAndClassConsumes) {
    Inspector father(nullptr, "father");
    NoxCommand left(&father);
    NoxCommand right(&father);
    const Click example;
    NoteWhenRouted(father, &left, "DoubleClick", "left-double");
    father.AddAnalyseNotificationCB(nullptr, &example, &Inspector::Tagged, "any:");
    NoteWhenRouted(father, &left, "Click", "left-click");

    EXPECT_EQ(Send<DoubleClick>(left), "left-double");
    EXPECT_EQ(Send<DoubleClick>(right), "any:DoubleClick");
    EXPECT_EQ(Send<Click>(left), "any:Click");
    father.RemoveAnalyseNotificationCB(nullptr, "Click");
    EXPECT_EQ(Send<Click>(left), "left-click");
    EXPECT_EQ(Send<Click>(right), "saw:father");
}

TEST_F(Routing, ACallbackMayRemoveItselfOrReleaseBothSides) {
    auto* const father = new Plain(nullptr, "father");
    auto* const sender = new Plain(father, "sender");
    NoxRouteId id = 0;
    id = father->AddAnalyseNotificationCB(sender, "Click", [&, word = std::string(40, 'a')] {
        father->RemoveAnalyseNotificationCB(id);
        Note(word.substr(0, 1));
    });
    father->AddAnalyseNotificationCB(sender, "Ok", [&] {
        sender->Release();
        father->Release();
        Note("released");
    });

    EXPECT_EQ(Send<Click>(*sender), "a");
    EXPECT_EQ(Send<Click>(*sender), "");
    EXPECT_EQ(Send<Ok>(*sender), "released ~father ~sender");
}

TEST_F(Routing, ANewSenderAtADeadOnesAddressInheritsNoCallback) {
    NoxCommand receiver;
    std::optional<NoxCommand> sender(&receiver);
    NoteWhenRouted(receiver, &*sender, "Click", "stale");
    sender.emplace(&receiver);
    EXPECT_EQ(Send<Click>(*sender), "");
}

TEST_F(Routing, ARelayToTheTopDoesNotComeBack) {
    NoxCommand* active = nullptr;
    Interact([&] { active = new NoxCommand("active", NoxCommandMode::Exclusive); });
    active->AddAnalyseNotificationCB(&viewer, "Click", [&](NoxCommand* sender, NoxNotification* notification) {
        Note("relay");
        sender->SendNotification(active->GetFather(), notification);
    });
    EXPECT_EQ(Send<Click>(viewer), "relay");
}

TEST_F(Routing, AFatherThatWouldCloseALoopIsRefused) {
    NoxCommand child(&viewer);
    viewer.SetFather(&child);
    EXPECT_EQ(viewer.GetFather(), nullptr);
    EXPECT_EQ(NoxTakeCheckFailures().size(), 1U);
}

TEST_F(Death, ACommandDoomedTwiceFromItsOwnCallbackIsFreedOnceAndHearsNoMore) {
    auto* const victim = new Mortal(nullptr, "victim");
    AddCallback(&viewer, victim, NoxCommand::Delete(), [] { Note("deleted"); });
    victim->AddAnalyseNotificationCB(&viewer, "Click", [&] {
        victim->RequestDelayedDestruction();
        NoxCommandDeletion(victim);
        Note("doomed");
    });

    EXPECT_EQ(Interact([&] {
                  Click click;
                  viewer.SendNotification(victim, &click);
                  viewer.SendNotification(victim, &click);
                  Note("settling");
              }),
              "doomed settling dying:victim deleted ~victim");
}

TEST_F(Death, TheLastReleaseIsAWholeDeathEvenWhenDoomed) {
    auto* const victim = new Mortal(nullptr, "victim");
    AddCallback(&viewer, victim, NoxCommand::Delete(), [] { Note("deleted"); });
    EXPECT_EQ(Interact([&] {
                  victim->RequestDelayedDestruction();
                  victim->Release();
                  Note("settling");
              }),
              "dying:victim deleted ~victim settling");
}

TEST_F(Death, AHolderDelaysOnlyTheFreeing) {
    NoxHandle<NoxCommand> held = new Mortal(nullptr, "held");
    EXPECT_EQ(Interact([&] { held->RequestDelayedDestruction(); }), "dying:held");
    EXPECT_EQ(Interact([&] { held->RequestDelayedDestruction(); }), "");
    EXPECT_EQ(Interact([&] { held.reset(); }), "~held");
}

TEST_F(Death, ChildrenFollowTheirFatherAndMayDoomHimBack) {
    auto* const father = new Mortal(nullptr, "father");
    auto* const child = new Mortal(father, "child");
    const auto widget = NoxNew<Mortal>(father, "widget", false);
    father->partner = child;
    child->partner = father;

    EXPECT_EQ(Interact([&] { father->RequestDelayedDestruction(); }), "dying:father ~father dying:child ~child");
    EXPECT_EQ(widget->GetFather(), nullptr);
}

TEST_F(Death, AWideAndDeepTreeGoesWithoutRecursion) {
    constexpr int kCount = 20000;
    auto* const root = new NoxCommand;
    NoxWeak<NoxCommand> deepest = new NoxCommand;
    NoxCommand* top = deepest.get();
    for (int index = 0; index < kCount; ++index) {
        root->AddAnalyseNotificationCB(new NoxCommand(root), "Click", [] {});
        auto* const above = new NoxCommand;
        std::exchange(top, above)->SetFather(above);
    }
    top->SetFather(root);
    Interact([&] { root->RequestDelayedDestruction(); });
    EXPECT_FALSE(deepest);
}

TEST_F(Creation, AClassGetsTheArgumentOnlyWhenItIsOfItsType) {
    const NoxString text = "text";
    const unsigned level = 3;
    const struct {
        const char* className;
        NoxCreationArgument argument;
        const char* name;
    } cases[] = {
        {"ByText", &text, "text"},     {"ByText", nullptr, "none"}, {"ByText", &level, "none"},
        {"ByLevel", &level, "3"},      {"ByLevel", &text, "none"},  {"ByLevel", static_cast<const void*>(&level), "3"},
        {"ByNothing", &text, "plain"},
    };
    for (const auto& [className, argument, name] : cases) {
        EXPECT_EQ(NoxAdopt(NoxCreateCommand(className, argument))->GetName(), name) << className;
    }
    EXPECT_EQ(NoxCreateCommand("Unknown"), nullptr);
    EXPECT_EQ(NoxCreateCommand("NotACommand"), nullptr);
    EXPECT_TRUE(NoxAdopt(NoxCreateExternalObject("NotACommand")));
}
