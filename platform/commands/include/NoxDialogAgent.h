#pragma once

#include "NoxCommand.h"

#include <any>
#include <cstdint>
#include <utility>
#include <vector>

class NoxDlgContextualMenu;
class NoxFrmEditor;
class NoxStateCommand;

/// A word of the bits in NoxBehavior.
using NoxBehaviorBits = std::uint64_t;

namespace NoxBehavior {

constexpr NoxBehaviorBits kNone = 0;

// Of any agent.
constexpr NoxBehaviorBits kNoUndo = 0x10;    ///< Its values make no undo step.
constexpr NoxBehaviorBits kAutoRearm = 0x20; ///< It is re-armed after each evaluation that it causes.

// Of a path agent. With none of the three gestures it takes the click.
constexpr NoxBehaviorBits kMultiSelection = 0x40000; ///< It also takes several objects at once.
constexpr NoxBehaviorBits kOnDoubleClick = 0x2000000;
constexpr NoxBehaviorBits kOnRightClick = 0x4000000;
constexpr NoxBehaviorBits kOnDrop = 0x8000000;

// Of a path agent: wishes about feedback and records, which are only stored.
constexpr NoxBehaviorBits kRecorded = 0x4;
constexpr NoxBehaviorBits kMarksCandidate = 0x800;
constexpr NoxBehaviorBits kMarksValue = 0x1000;
constexpr NoxBehaviorBits kMarksTarget = 0x8000;
constexpr NoxBehaviorBits kFollowsPointer = 0x800000;

// Of a state command.
constexpr NoxBehaviorBits kSelectCommand = 0x8000000000; ///< It is Select, to which repeat mode does not apply.
constexpr NoxBehaviorBits kNoLocalUndo = 0x400000000000;
constexpr NoxBehaviorBits kNoLocalUndoByName = 0x80000000000000; ///< The same, for a command created by class name.

} // namespace NoxBehavior

namespace nox {

/// Keeps a notification readable after it was sent. One that lives by value may be gone all the same: it then reads
/// null, where a plain handle would dangle.
class KeptNotification {
public:
    KeptNotification(NoxNotification* notification = nullptr) : _notification(notification) {
        if (notification) {
            notification->AddRef();
        }
    }
    KeptNotification(const KeptNotification& other) : KeptNotification(other.get()) {}
    KeptNotification& operator=(KeptNotification other) {
        std::swap(_notification, other._notification);
        return *this;
    }
    ~KeptNotification() {
        if (NoxNotification* const notification = get()) {
            notification->Release();
        }
    }

    NoxNotification* get() const { return _notification.get(); }

private:
    NoxWeak<NoxNotification> _notification;
};

} // namespace nox

/// Waits, in a state of a NoxStateCommand, for one input from the user. Each time it is valued or modified, the
/// command evaluates that state's transitions.
///
/// Its maker owns it, and dooms or releases it. A dead agent leaves its states.
class NOX_API NoxDialogAgent : public NoxCommand {
    NOX_CLASS(NoxDialogAgent, NoxCommand);

public:
    explicit NoxDialogAgent(NoxString name, NoxBehaviorBits behavior = NoxBehavior::kNone,
                            NoxCommandMode mode = NoxCommandMode::Unstacked);
    ~NoxDialogAgent() override;

    NoxBehaviorBits GetBehavior() const { return _behavior; }
    void SetBehavior(NoxBehaviorBits behavior) { _behavior = behavior; }
    bool HasBehavior(NoxBehaviorBits anyOf) const { return (_behavior & anyOf) != 0; }

    /// The editor of its command; without one, the editor that was current at construction. May be null.
    NoxFrmEditor* GetEditor() const;

    /// The command to one of whose states it was added, or null.
    NoxStateCommand* GetStateCommand() const;

    /// Adds a class of notifications that value the agent when they come from `sender` (null: from any).
    /// Those of a named sender reach the agent even when they do not pass through its command.
    void AcceptOnNotify(NoxCommand* sender, NoxNotificationClass type);

    /// Values the agent. Its command evaluates at once or, if it is busy or suspended, as soon as it is free.
    void Accept(NoxNotification* notification = nullptr);

    /// True from a valuation until `InitializeAcquisition`. A valued agent still listens.
    bool IsOutputSet() const { return _outputSet; }

    /// The notification that last valued or modified the agent, until `InitializeAcquisition`.
    NoxNotification* GetCurrentNotification() const { return _notification.get(); }

    /// Re-arms the agent. An override forgets its own value and calls the base.
    virtual void InitializeAcquisition();

    /// Takes what `AcceptOnNotify` named. An override may take a notification without being valued.
    bool AnalyseNotification(NoxCommand* sender, NoxNotification* notification) override;

    /// The name that starts the keys in the catalog of the same level, when `IsOtherResourceFile` is true there.
    /// Otherwise keys start with the name of the catalog.
    virtual NoxString GetResourceClass(int level) const;
    virtual bool IsOtherResourceFile(int level) const;

protected:
    NoxDialogAgent(NoxString name, NoxBehaviorBits behavior, NoxCommandMode mode, NoxCommandSelector& selector);

    /// Causes an evaluation like `Accept`, but leaves the output as it is.
    void SetModified(NoxNotification* notification);

    /// Called on a client of the current selection when its state is first entered. An agent that can take its value
    /// from the selection of `GetEditor` does so and calls `Accept`.
    virtual void TakeCurrentSelection();

    /// What a redo needs to give the agent its present value again. A local undo step keeps it, and there is no limit
    /// to those, so it should share the value and hold nothing else.
    virtual std::any SaveValue() const;
    /// Takes back what `SaveValue` gave, just after `InitializeAcquisition`. The command sets the output itself.
    virtual void RestoreValue(const std::any& value);

private:
    friend class NoxDialogState;
    friend class NoxStateCommand;

    struct Trigger {
        NoxWeak<NoxCommand> sender;
        bool anySender;
        NoxNotificationClass type;
    };

    bool RunOverhearing(NoxCommand& sender, NoxNotification& notification) override;
    bool IsTriggeredBy(const NoxCommand* sender, const NoxNotification& notification, bool byNameOnly) const;
    void ReportChange(NoxNotification* notification, bool valued);

    NoxBehaviorBits _behavior;
    NoxWeak<NoxCommandSelector> _home;
    NoxWeak<NoxStateCommand> _command;
    std::vector<Trigger> _triggers;
    nox::KeptNotification _notification;
    bool _outputSet = false;
    bool _selectionClient = false;
};

/// The base of the agents that acquire a value.
class NOX_API NoxAcquisitionAgent : public NoxDialogAgent {
    NOX_CLASS(NoxAcquisitionAgent, NoxDialogAgent);

public:
    explicit NoxAcquisitionAgent(NoxString name, NoxBehaviorBits behavior = NoxBehavior::kNone);

    /// Values the agent by code.
    void SetValuation() { Accept(); }

    /// The menu to fill after a right click, until the agent is re-armed; else null.
    NoxDlgContextualMenu* GetContextualMenu() const { return _menu; }

    void InitializeAcquisition() override;

protected:
    void SetContextualMenu(NoxDlgContextualMenu* menu) { _menu = menu; }

private:
    NoxDlgContextualMenu* _menu = nullptr;
};
