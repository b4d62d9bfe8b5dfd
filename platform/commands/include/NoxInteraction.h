#pragma once

#include "NoxBaseUnknown.h"

#include <functional>

/// The scope of one user event: open one around every gesture and every call from the host. Scopes nest, and closing
/// the outermost one settles the interaction.
///
/// Settling repeats these steps for as long as they change anything:
/// - end the commands that finished, and cancel or suspend those that a queued command displaces;
/// - with none queued, resume the top suspended command, or else make the default command;
/// - run the application's end-of-interaction subscriptions;
/// - destroy the doomed commands;
/// - start the first queued command.
/// Then come the `Changes` work, the cleaner, the application's idle subscriptions and the `Redraws` work. Commands
/// that any of these queue or doom are settled too.
class NOX_API NoxInteraction {
public:
    enum class Phase {
        Changes, ///< Repeated until none is left: closing a batch, closing a document.
        Redraws, ///< Last, and once: what is asked for during this phase waits for the next interaction.
    };

    NoxInteraction();
    NoxInteraction(const NoxInteraction&) = delete;
    NoxInteraction& operator=(const NoxInteraction&) = delete;

    /// A scope left by an exception does not settle; the next interaction makes up for it.
    ~NoxInteraction() noexcept(false);

    /// True inside a scope and while it settles.
    static bool IsOpen();

    /// Runs `work` once when the interaction settles (the next one, if none is open), in the order of asking.
    static void AtEnd(Phase phase, std::function<void()> work);

    /// The same, unless `owner` has died by then.
    static void AtEnd(Phase phase, NoxBaseUnknown& owner, std::function<void()> work);

    /// Destroys the doomed commands now. For closing an editor: never call it from inside a command's callback.
    static void DestroyDoomed();

private:
    int _exceptionsAtOpening;
};
