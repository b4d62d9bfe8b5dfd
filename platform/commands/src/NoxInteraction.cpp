/*
 * Puts work off until the outermost interaction closes, then runs it until none is left.
 * NoxInteraction counts nested scopes, and the last to close starts Settling. That works in rounds
 * which end, suspend, resume, destroy and start commands, then turns to queued changes, idle
 * subscriptions and redraws, going back to the commands whenever one of these makes new work. The
 * agenda and the scope count are shared by all scopes.
 */
#include "NoxInteraction.h"

#include "NoxApplication.h"
#include "NoxCleaner.h"
#include "NoxCommandSelector.h"
#include "NoxImmortal.h"
#include "ScopedValue.h"
#include "Settling.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <vector>

namespace {

/// What waits for the settling. Commands are held weakly: their last reference may go first.
struct Agenda {
    std::deque<NoxWeak<NoxCommand>> ending;
    std::deque<NoxWeak<NoxCommand>> doomed;
    std::deque<std::function<void()>> changes;
    std::deque<std::function<void()>> redraws;
};

Agenda& TheAgenda() {
    return NoxImmortal<Agenda>();
}

constinit int openScopes = 0;

template <class T>
T TakeFirst(std::deque<T>& queue) {
    // Taken out before it is used, since running it may add to the same queue.
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

/// By index and through a handle, since a visit may make or destroy selectors: the list is the live one, and an
/// iterator over it would not outlive a selector added or removed.
template <class Visit>
void ForEach(const std::vector<NoxCommandSelector*>& selectors, Visit visit) {
    for (std::size_t index = 0; index < selectors.size(); ++index) { // NOLINT(modernize-loop-convert)
        visit(*NoxHandle(selectors[index]));
    }
}

} // namespace

namespace nox {

void Settling::EndLater(NoxCommand& command) {
    TheAgenda().ending.emplace_back(&command);
}

void Settling::DestroyLater(NoxCommand& command) {
    TheAgenda().doomed.emplace_back(&command);
}

void Settling::DestroyDoomed() {
    while (!TheAgenda().doomed.empty()) {
        if (NoxCommand* const command = TakeFirst(TheAgenda().doomed).get()) {
            command->DestroyNow();
        }
    }
}

void Settling::Run() {
    SettleCommands();
    SettleRest();

    if (NoxApplication* const application = NoxApplication::MainApplication()) {
        application->RunSubscriptions(NoxSubscriptionKind::Idle);
        SettleRest();
    }

    // The number is fixed beforehand, so a redraw that asks for another leaves it to the next
    // settling and cannot keep this one going forever.
    for (std::size_t due = TheAgenda().redraws.size(); due > 0; --due) {
        TakeFirst(TheAgenda().redraws)();
    }
    SettleRest();
}

void Settling::SettleRest() {
    std::deque<std::function<void()>>& changes = TheAgenda().changes;
    do {
        // A change runs when no command work is left, so a command launched by one change is
        // settled before the next change runs.
        while (HasCommandWork() || !changes.empty()) {
            if (HasCommandWork()) {
                SettleCommands();
            } else {
                TakeFirst(changes)();
            }
        }
        // Ending the transaction may itself bring new work, hence the outer loop.
        NoxCleaner::EndTransaction();
    } while (HasCommandWork() || !changes.empty());
}

void Settling::SettleCommands() {
    // At least one round runs, even without work, so the end-of-interaction subscriptions in it
    // are served.
    while (RunRound() || HasCommandWork()) {
    }
}

/// Answers whether a command started.
bool Settling::RunRound() {
    const std::vector<NoxCommandSelector*>& selectors = NoxCommandSelector::All();

    while (!TheAgenda().ending.empty()) {
        if (NoxCommand* const command = TakeFirst(TheAgenda().ending).get()) {
            command->End();
        }
    }
    ForEach(selectors, [](NoxCommandSelector& selector) { selector.MakeRoom(); });

    ForEach(selectors, [](NoxCommandSelector& selector) { selector.ResumeTop(); });
    if (OwesDefaultCommand()) {
        const bool made = NoxCommandSelector::GetDefaultCommandSelectorInstance()->MakeDefaultCommand();
        // The allowance falls with each default command made, so one that ends at once cannot be
        // remade endlessly. A maker that queued nothing uses it up entirely.
        _defaultCommandsLeft = made ? _defaultCommandsLeft - 1 : 0;
    }

    if (NoxApplication* const application = NoxApplication::MainApplication()) {
        application->RunSubscriptions(NoxSubscriptionKind::EndOfInteraction);
    }
    // Before anything starts, so that a newcomer does not meet commands that are already given up.
    DestroyDoomed();

    bool started = false;
    // Once one selector has started a command the others are not asked, so a round starts at most
    // one, and the next begins only after another full round.
    ForEach(selectors, [&](NoxCommandSelector& selector) { started = started || selector.StartNext(); });
    return started;
}

bool Settling::HasCommandWork() const {
    return !TheAgenda().ending.empty() || !TheAgenda().doomed.empty() || OwesDefaultCommand() ||
           std::ranges::any_of(NoxCommandSelector::All(), &NoxCommandSelector::HasWork);
}

bool Settling::OwesDefaultCommand() const {
    return _defaultCommandsLeft > 0 && NoxCommandSelector::GetDefaultCommandSelectorInstance()->LacksDefaultCommand();
}

} // namespace nox

NoxInteraction::NoxInteraction() : _exceptionsAtOpening(std::uncaught_exceptions()) {
    ++openScopes;
}

NoxInteraction::~NoxInteraction() noexcept(false) {
    // A scope left by an exception does not settle. Comparing with the count at opening, rather
    // than with zero, lets a scope opened during unwinding still settle when it closes normally.
    if (--openScopes == 0 && std::uncaught_exceptions() == _exceptionsAtOpening) {
        // Held at 1 during the run, so that scopes opened by the work go from 1 to 2 and back and
        // never start a second settling inside the first.
        const nox::ScopedValue stillOpen(openScopes, 1);
        nox::Settling().Run();
    }
}

bool NoxInteraction::IsOpen() {
    return openScopes > 0;
}

void NoxInteraction::AtEnd(Phase phase, std::function<void()> work) {
    (phase == Phase::Changes ? TheAgenda().changes : TheAgenda().redraws).push_back(std::move(work));
}

void NoxInteraction::AtEnd(Phase phase, NoxBaseUnknown& owner, std::function<void()> work) {
    // The owner is held weakly, so waiting work does not prolong its life. If it has gone the work
    // is skipped; otherwise the lock keeps it alive until the work is done.
    AtEnd(phase, [watched = NoxWeak(&owner), work = std::move(work)] {
        if (const NoxBaseUnknown_var alive = watched.lock()) {
            work();
        }
    });
}

void NoxInteraction::DestroyDoomed() {
    nox::Settling::DestroyDoomed();
}
