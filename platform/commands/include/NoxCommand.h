#pragma once

#include "NoxBaseUnknown.h"
#include "NoxHandle.h"
#include "NoxNotification.h"
#include "NoxString.h"
#include "NoxWeak.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class NoxCommand;
class NoxCommandSelector;

namespace nox {
class RouteTable;
class Settling;
} // namespace nox

/// How a command shares the user with the other commands of its editor.
enum class NoxCommandMode {
    Exclusive = 0, ///< Cancels every stacked command, Select included.
    Shared = 1,    ///< Suspends the active command until it has ended itself.
    Unstacked = 3, ///< Stays off the stack and disturbs nobody.
};

/// Where a command stands on its selector.
enum class NoxCommandState : std::uint8_t { Unstacked, Queued, Active, Suspended, Ended };

/// Identifies a routed callback. It is never 0 and never used twice.
using NoxRouteId = std::uint64_t;

using NoxRouteHandler = std::function<void(NoxCommand* sender, NoxNotification* notification)>;

/// A class of notifications, derived classes included: given by name, or by any notification of that class.
/// A null notification gives a class that matches nothing.
class NOX_API NoxNotificationClass {
public:
    NoxNotificationClass(const char* name);
    NoxNotificationClass(const NoxNotification* example);

    bool Matches(const NoxNotification& notification) const;
    bool operator==(const NoxNotificationClass& other) const { return _name == other._name; }

private:
    NoxString _name;
};

/// A node of the command tree, through which notifications climb from father to father.
///
/// Make a command with `new`. The reference that it is born with is released when it dies: after it was doomed, or
/// after its father died. Whoever made it may instead release that reference directly, but must not count on a handle
/// that adopted it once the command can be doomed. To keep an eye on a command, hold a NoxWeak.
///
/// Commands start, end and die only when the interaction settles: see NoxInteraction.
class NOX_API NoxCommand : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxCommand, NoxBaseUnknown);

public:
    /// An unstacked command.
    explicit NoxCommand(NoxCommand* father = nullptr, NoxString name = {});

    /// An exclusive or shared command queues itself on the current selector, which becomes its father.
    explicit NoxCommand(NoxString name, NoxCommandMode mode = NoxCommandMode::Unstacked);

    NoxCommand(const NoxCommand&) = delete;
    NoxCommand& operator=(const NoxCommand&) = delete;
    ~NoxCommand() override;

    /// The event published on a command's callback manager when it dies, with the command as publisher.
    static const char* Delete();

    static bool IsCapture();
    static bool IsReplay();

    const NoxString& GetName() const { return _name; }
    void SetName(NoxString name) { _name = std::move(name); }
    NoxCommandMode GetMode() const { return _mode; }
    NoxCommandState GetCommandState() const { return _state; }

    NoxCommand* GetFather() const { return _father; }
    /// A father that would close a loop is refused.
    void SetFather(NoxCommand* father);

    /// Offers a notification, with this command as its sender, until somebody takes it:
    /// - to `to` and its fathers;
    /// - to the active command of the selector met on the way, else of the current one;
    /// - to the callbacks and agents that name this sender, wherever they are.
    /// Answers whether it was taken. The notification stays the sender's.
    bool SendNotification(NoxCommand* to, NoxNotification* notification);

    /// The same, but the current selector is never tried: for senders that are no part of an editor, such as the
    /// preview viewer of a dialog. With `to` null, only those that name this sender hear it.
    bool SendLocalNotification(NoxCommand* to, NoxNotification* notification);

    /// Routes to `handler` the notifications of a class that reach this command from `sender` (null: from any).
    /// Of the callbacks that match, the oldest takes the notification. A callback goes when either side dies.
    NoxRouteId AddAnalyseNotificationCB(NoxCommand* sender, NoxNotificationClass type, NoxRouteHandler handler);
    NoxRouteId AddAnalyseNotificationCB(NoxCommand* sender, NoxNotificationClass type, std::function<void()> handler);

    /// The same with a method of this command, which takes (sender, notification, data...) or just (data...).
    template <std::derived_from<NoxCommand> Self, class Method, class... Data>
    NoxRouteId AddAnalyseNotificationCB(NoxCommand* sender, NoxNotificationClass type, Method Self::*method,
                                        Data... data) {
        Self* self = static_cast<Self*>(this);
        NoxRouteHandler handler = [=]([[maybe_unused]] NoxCommand* from, [[maybe_unused]] NoxNotification* sent) {
            if constexpr (std::is_invocable_v<Method Self::*, Self*, Data...>) {
                (self->*method)(data...);
            } else {
                (self->*method)(from, sent, data...);
            }
        };
        return AddAnalyseNotificationCB(sender, std::move(type), std::move(handler));
    }

    /// A callback may be removed while it runs.
    void RemoveAnalyseNotificationCB(NoxRouteId id);
    /// Removes the callbacks that were added with this very sender (or null) and class.
    void RemoveAnalyseNotificationCB(NoxCommand* sender, const NoxNotificationClass& type);
    /// Removes the callbacks that were added with this very sender (or null).
    void RemoveAnalyseNotificationCBs(NoxCommand* sender);

    /// Sees what no callback took; answers true to take it.
    virtual bool AnalyseNotification(NoxCommand* sender, NoxNotification* notification);

    /// Gives the receiver of a notification the data of a class that goes with it; null when there is none.
    /// Pass the pointer that `ClassName()` gives: a sender may compare addresses.
    virtual NoxHandle<NoxBaseUnknown> SendCommandSpecificObject(const char* className, NoxNotification* notification);

    NoxHandle<NoxBaseUnknown> SendObject(const char* className, NoxNotification* notification) {
        return SendCommandSpecificObject(className, notification);
    }

    template <class T>
    NoxHandle<T> SendObject(NoxNotification* notification) {
        return NoxCast<T>(SendObject(T::ClassName(), notification).get());
    }

    /// Called by the selector when the command comes to the top of the stack, is covered by a shared command, and
    /// ends. They do nothing here, so an override need not call them. The selector ignores their result.
    virtual HRESULT Activate(NoxCommand* sender, NoxNotification* notification);
    virtual HRESULT Desactivate(NoxCommand* sender, NoxNotification* notification);
    virtual HRESULT Cancel(NoxCommand* sender, NoxNotification* notification);

    /// Queues an unstacked command as a shared one. It keeps its father if it has one.
    void RequestActivation();

    /// When the interaction settles the command gets `Cancel` and is doomed, whether it is stacked or not.
    /// One that still waits for its turn is only doomed.
    void RequestCancel();

    /// Dooms the command: from now on it receives nothing and is off the stack (without `Cancel`), and it dies when
    /// the interaction settles. May be repeated, and called from a constructor, a destructor or a callback.
    void RequestDelayedDestruction();

    /// True from the moment it is doomed or starts to die.
    bool IsDoomed() const { return _life != Life::Alive; }

    /// Runs once when the command dies, while it is still whole and before `Delete` is published.
    virtual void LogicalDeath();

    /// The catalogs that hold the command's texts, the most derived class's at level 0; empty past the last.
    virtual NoxString GetResourceFilename(int level) const;

protected:
    /// Queues an exclusive or shared command on `selector`.
    NoxCommand(NoxString name, NoxCommandMode mode, NoxCommandSelector& selector);

    /// Whether the death of the father dooms this command. If not, the father is only forgotten.
    virtual bool DiesWithFather() const;

    /// Dies now, doomed or not, and releases the reference that it was born with; nothing happens a second time.
    /// For an owner's destructor: anywhere else, doom it.
    void DestroyNow();

    /// Gives the notification to the oldest callback that matches; false when there is none.
    bool RunCallback(NoxCommand& sender, NoxNotification& notification);

    /// Dies, if it has not yet. An override calls the base.
    void OnLastRelease() override;

private:
    friend class NoxCommandSelector;
    friend class NoxDialogAgent;
    friend class NoxStateCommand;
    friend class nox::Settling;

    enum class Life : std::uint8_t { Alive, Doomed, Dead };

    // What the engine does at each turn of a command's life. It is kept apart from the public virtuals, whose
    // overrides rarely call the base.
    virtual void RunStart();
    virtual void RunResume();
    virtual void RunEnd(bool withCancel);
    virtual bool RunDelivery(NoxCommand& sender, NoxNotification& notification);
    virtual bool RunOverhearing(NoxCommand& sender, NoxNotification& notification);
    /// Whether it may yet undo the records handed in while it runs, rather than leave them as a step.
    virtual bool MayUndoItsRecords() const;

    bool Send(NoxCommand* to, NoxNotification& notification, bool orToCurrentSelector);
    bool Receive(NoxCommand& sender, NoxNotification& notification);
    bool OfferToListeners(NoxNotification& notification);
    void Unlink();
    void End();
    void Die();
    void LeaveSelector();
    nox::RouteTable& Routes();

    NoxString _name;
    NoxCommand* _father = nullptr;
    NoxCommand* _firstChild = nullptr;
    NoxCommand* _previousSibling = nullptr;
    NoxCommand* _nextSibling = nullptr;
    NoxWeak<NoxCommandSelector> _selector;
    std::unique_ptr<nox::RouteTable> _routes;
    NoxCommandMode _mode = NoxCommandMode::Unstacked;
    NoxCommandState _state = NoxCommandState::Unstacked;
    Life _life = Life::Alive;
    bool _running = false; ///< Between RunStart and RunEnd.
};

/// Dooms a command that the caller owns; null is allowed.
NOX_API void NoxCommandDeletion(NoxCommand* command);
