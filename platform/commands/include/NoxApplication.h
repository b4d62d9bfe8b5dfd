#pragma once

#include "NoxCommand.h"

#include <functional>
#include <memory>
#include <vector>

/// When a subscription to the application runs while an interaction settles.
enum class NoxSubscriptionKind {
    EndOfInteraction = 1, ///< Commands have ended or resumed, and the doomed are not yet freed. May run several times.
    Idle = 2,             ///< Once, when commands have settled and the cleaner has run.
};

/// The root object of the program. The host makes one.
class NOX_API NoxApplication : public NoxCommand {
    NOX_CLASS(NoxApplication, NoxCommand);

public:
    explicit NoxApplication(NoxString name);
    ~NoxApplication() override;

    /// The application that was made last; null when it is gone or none was made.
    static NoxApplication* MainApplication();

    /// Runs `callback` at every settling until it is removed or `command` dies. Being doomed does not stop it.
    void Subscribe(NoxSubscriptionKind kind, NoxCommand* command, std::function<void()> callback);

    /// Removes every subscription of that kind of the command. Works inside the callback.
    void RemoveSubscribe(NoxSubscriptionKind kind, NoxCommand* command);

private:
    friend class nox::Settling;
    struct Subscription;

    void RunSubscriptions(NoxSubscriptionKind kind);

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

/// An application with a user in front of it.
class NOX_API NoxInteractiveApplication : public NoxApplication {
    NOX_CLASS(NoxInteractiveApplication, NoxApplication);

public:
    /// While this is the last command's argument, commands that start are not noted for repeating.
    static constexpr const char* kNoRepeat = "#NoxAfrNoRepeat#";

    explicit NoxInteractiveApplication(NoxString name);

    /// The main application if it is an interactive one, else null.
    static NoxInteractiveApplication* MainInteractiveApplication();

    /// How rich the user interface is, from 1 to 3.
    int GetUIClass() const { return _uiClass; }
    void SetUIClass(int uiClass) { _uiClass = uiClass; }

    /// The look within class 1, from 1 up.
    int L1LookLevel() const { return _l1LookLevel; }
    void SetL1LookLevel(int level) { _l1LookLevel = level; }

    int GetDialogLook() const { return _dialogLook; }
    void SetDialogLook(int look) { _dialogLook = look; }

    /// Whether the active command lets the user drag things out of a viewer.
    bool GetDragAvailability() const { return _dragAvailable; }
    void SetDragAvailability(bool available) { _dragAvailable = available; }

    /// What dropping here would do, as the drop target last answered; 0 for nothing.
    int GetDropEffect() const { return _dropEffect; }
    void SetDropEffect(int effect) { _dropEffect = effect; }

    const NoxString& GetLastCommandName() const { return _lastCommandName; }
    void SetLastCommandName(NoxString name) { _lastCommandName = std::move(name); }
    const NoxString& GetLastCommandArgument() const { return _lastCommandArgument; }
    void SetLastCommandArgument(NoxString argument) { _lastCommandArgument = std::move(argument); }

    /// Notes a command that is being started as the one to repeat, unless `kNoRepeat` is in force.
    void NoteLastCommand(NoxString name, NoxString argument);

private:
    int _uiClass = 2;
    int _l1LookLevel = 1;
    int _dialogLook = 0;
    int _dropEffect = 0;
    bool _dragAvailable = false;
    NoxString _lastCommandName;
    NoxString _lastCommandArgument;
};
