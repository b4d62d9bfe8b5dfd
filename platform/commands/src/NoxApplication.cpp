/*
 * Records the latest application constructed as the main one and runs the callbacks that commands
 * subscribe with it. Removing a subscription only clears its command; the entry stays listed until
 * the next run, of whatever kind, sweeps it out. A run therefore tolerates callbacks that
 * subscribe or unsubscribe.
 */
#include "NoxApplication.h"

#include "NoxCheck.h"

namespace {

constinit NoxApplication* mainApplication = nullptr;

} // namespace

struct NoxApplication::Subscription {
    NoxSubscriptionKind kind;
    NoxWeak<NoxCommand> command; ///< Null once the subscription has ended.
    std::function<void()> callback;
};

NoxApplication::NoxApplication(NoxString name) : NoxCommand(nullptr, std::move(name)) {
    mainApplication = this;
}

NoxApplication::~NoxApplication() {
    // A newer application may have taken the place, and then it must stay.
    if (mainApplication == this) {
        mainApplication = nullptr;
    }
}

NoxApplication* NoxApplication::MainApplication() {
    return mainApplication;
}

void NoxApplication::Subscribe(NoxSubscriptionKind kind, NoxCommand* command, std::function<void()> callback) {
    if (NOX_CHECK(command)) {
        _subscriptions.push_back(std::make_shared<Subscription>(Subscription{kind, command, std::move(callback)}));
    }
}

void NoxApplication::RemoveSubscribe(NoxSubscriptionKind kind, NoxCommand* command) {
    for (const auto& subscription : _subscriptions) {
        if (subscription->kind == kind && subscription->command.get() == command) {
            subscription->command.reset();
        }
    }
}

void NoxApplication::RunSubscriptions(NoxSubscriptionKind kind) {
    std::erase_if(_subscriptions, [](const auto& subscription) { return !subscription->command; });
    // The loop walks a copy because callbacks may change the list. The entries are shared, so one
    // removed meanwhile is skipped, while one added waits for the next run.
    const std::vector<std::shared_ptr<Subscription>> due = _subscriptions;
    for (const auto& subscription : due) {
        const NoxHandle<NoxCommand> command = subscription->command.lock();
        if (command && subscription->kind == kind) {
            subscription->callback();
        }
    }
}

NoxInteractiveApplication::NoxInteractiveApplication(NoxString name) : NoxApplication(std::move(name)) {}

NoxInteractiveApplication* NoxInteractiveApplication::MainInteractiveApplication() {
    return NoxCast<NoxInteractiveApplication>(MainApplication());
}

void NoxInteractiveApplication::NoteLastCommand(NoxString name, NoxString argument) {
    // While the stored argument is kNoRepeat, both fields keep their values.
    if (_lastCommandArgument != kNoRepeat) {
        _lastCommandName = std::move(name);
        _lastCommandArgument = std::move(argument);
    }
}
