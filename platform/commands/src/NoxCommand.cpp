/*
 * Carries a command from its queueing on a selector to its death, and carries notifications
 * between commands. A notification climbs from its addressee through the fathers, then goes to the
 * active command of a selector, then to the sender's listeners, and stops at the first taker.
 * Ending a command runs its closing work and dooms it; the settling of the interaction destroys it
 * later. Every way out of life passes a one-time switch to Dead, so the death notice goes out
 * once.
 */
#include "NoxCommand.h"

#include "NoxCallbackManager.h"
#include "NoxCheck.h"
#include "NoxCommandSelector.h"
#include "NoxDiaNoEngine.h"
#include "NoxRecord.h"
#include "RouteTable.h"
#include "ScopedValue.h"
#include "Settling.h"

namespace {

/// A delivery in progress; those that it is nested in follow through `outer`.
struct Delivery {
    const NoxCommand* receiver;
    const NoxNotification* notification;
    const Delivery* outer;
};

// Points into the stack frames of Receive and OfferToListeners, so it must be set back before they
// return.
constinit const Delivery* innermostDelivery = nullptr;

/// A command that relays a notification must not get it back from the top of the tree, or it would relay it for ever.
bool IsHandling(const NoxCommand& command, const NoxNotification& notification) {
    // Both have to match: a command in the middle of one notification may still receive a
    // different one.
    for (const Delivery* delivery = innermostDelivery; delivery; delivery = delivery->outer) {
        if (delivery->receiver == &command && delivery->notification == &notification) {
            return true;
        }
    }
    return false;
}

// A command counts as below itself, and null is below nothing.
bool IsAtOrBelow(const NoxCommand* command, const NoxCommand& ancestor) {
    while (command && command != &ancestor) {
        command = command->GetFather();
    }
    return command != nullptr;
}

} // namespace

NoxNotificationClass::NoxNotificationClass(const char* name) : _name(name) {}

NoxNotificationClass::NoxNotificationClass(const NoxNotification* example)
    : _name(example ? example->IsA() : nullptr) {}

bool NoxNotificationClass::Matches(const NoxNotification& notification) const {
    // A class with an empty name matches nothing.
    return !_name.IsEmpty() && notification.IsAKindOf(_name.View());
}

NoxCommand::NoxCommand(NoxCommand* father, NoxString name) : _name(std::move(name)) {
    SetFather(father);
}

// The default selector must exist even for an unstacked command, since it is dereferenced before
// the mode is looked at.
NoxCommand::NoxCommand(NoxString name, NoxCommandMode mode)
    : NoxCommand(std::move(name), mode, *NoxCommandSelector::GetDefaultCommandSelectorInstance()) {}

NoxCommand::NoxCommand(NoxString name, NoxCommandMode mode, NoxCommandSelector& selector)
    : _name(std::move(name)), _mode(mode) {
    if (mode != NoxCommandMode::Unstacked) {
        selector.Enqueue(*this);
    }
}

NoxCommand::~NoxCommand() {
    // Only a command that lives by value comes here alive.
    if (std::exchange(_life, Life::Dead) != Life::Dead) {
        LeaveSelector();
        NoxPublish(*this, Delete());
    }
    Unlink();
    // Unlinking the first child moves the next one up, so the loop ends. It also clears the
    // child's pointer to this father, which a surviving child would otherwise keep.
    while (NoxCommand* const child = _firstChild) {
        child->Unlink();
        if (child->DiesWithFather()) {
            child->RequestDelayedDestruction();
        }
    }
    _routes.reset();
}

const char* NoxCommand::Delete() {
    return "NoxCommandDeleteEvt";
}

bool NoxCommand::IsCapture() {
    return NoxRecord::GetMain()->IsCapture();
}

bool NoxCommand::IsReplay() {
    return NoxRecord::GetMain()->IsReplay();
}

void NoxCommand::SetFather(NoxCommand* father) {
    // A father at or below this command would close a ring, and each climb through the fathers
    // would run for ever. Null passes the check and just detaches.
    if (!NOX_CHECK(!IsAtOrBelow(father, *this))) {
        return;
    }
    Unlink();
    if (father) {
        _father = father;
        // A new child goes to the front: adding A, B and C leaves the list as C, B, A.
        _nextSibling = std::exchange(father->_firstChild, this);
        if (_nextSibling) {
            _nextSibling->_previousSibling = this;
        }
    }
}

void NoxCommand::Unlink() {
    // Having no father marks a command as unlinked, so a second call, as from Die and then the
    // destructor, does nothing.
    if (!_father) {
        return;
    }
    (_previousSibling ? _previousSibling->_nextSibling : _father->_firstChild) = _nextSibling;
    if (_nextSibling) {
        _nextSibling->_previousSibling = _previousSibling;
    }
    _father = _previousSibling = _nextSibling = nullptr;
}

bool NoxCommand::SendNotification(NoxCommand* to, NoxNotification* notification) {
    return notification && Send(to, *notification, true);
}

bool NoxCommand::SendLocalNotification(NoxCommand* to, NoxNotification* notification) {
    return notification && Send(to, *notification, false);
}

bool NoxCommand::Send(NoxCommand* to, NoxNotification& notification, bool orToCurrentSelector) {
    // Handlers may release the last outside reference, yet the sender is still needed for its
    // listeners at the end.
    const NoxHandle<NoxCommand> sender(this);
    const NoxHandle<NoxCommand> start(to);
    NoxHandle<NoxCommandSelector> selector;
    // The father is read after the receiver was asked. If a handler moves the receiver, the climb
    // follows its new father; if the receiver died, it is unlinked and the climb stops.
    for (NoxHandle<NoxCommand> receiver = start; receiver; receiver = receiver->_father) {
        if (receiver->Receive(*this, notification)) {
            return true;
        }
        // The nearest selector on the way up counts, and any above it are ignored.
        if (!selector) {
            selector = NoxCast<NoxCommandSelector>(receiver.get());
        }
    }
    // A selector without an editor is replaced like a missing one. A local notification takes no
    // such fallback, and without a selector goes straight to the listeners.
    if (orToCurrentSelector && !(selector && selector->GetEditor())) {
        selector = NoxCommandSelector::GetDefaultCommandSelectorInstance();
    }
    if (const NoxHandle<NoxCommand> active = selector ? selector->GetActivatedCommand() : nullptr) {
        // If the addressee is a panel under the active command, the climb has already asked that
        // command, so it is not asked twice.
        const bool hasSeenIt = IsAtOrBelow(to, *active) || IsHandling(*active, notification);
        if (!hasSeenIt && active->Receive(*this, notification)) {
            return true;
        }
    }
    return OfferToListeners(notification);
}

bool NoxCommand::Receive(NoxCommand& sender, NoxNotification& notification) {
    const Delivery delivery{this, &notification, innermostDelivery};
    const nox::ScopedValue delivering(innermostDelivery, &delivery);
    // A doomed receiver takes nothing, but the climb goes on to its father.
    return !IsDoomed() && RunDelivery(sender, notification);
}

bool NoxCommand::OfferToListeners(NoxNotification& notification) {
    if (!_routes) {
        return false;
    }
    NoxRouteId cursor = 0;
    while (const NoxHandle<NoxCommand> listener = _routes->NextListener(cursor)) {
        // A listener that is passed over does not end the search; the ones after it are still
        // asked.
        if (listener->IsDoomed() || IsHandling(*listener, notification)) {
            continue;
        }
        const Delivery delivery{listener.get(), &notification, innermostDelivery};
        const nox::ScopedValue delivering(innermostDelivery, &delivery);
        if (listener->RunOverhearing(*this, notification)) {
            return true;
        }
    }
    return false;
}

bool NoxCommand::RunDelivery(NoxCommand& sender, NoxNotification& notification) {
    // Routes win: AnalyseNotification is asked only when no route matches.
    return RunCallback(sender, notification) || AnalyseNotification(&sender, &notification);
}

bool NoxCommand::RunOverhearing(NoxCommand& sender, NoxNotification& notification) {
    // The listener must have a route table here, whereas RunCallback accepts a command without
    // one.
    const auto handler = _routes->Find(sender._routes.get(), notification, false);
    if (handler) {
        (*handler)(&sender, &notification);
    }
    return handler != nullptr;
}

bool NoxCommand::RunCallback(NoxCommand& sender, NoxNotification& notification) {
    // A matching route is enough to take the notification, since its handler returns no verdict.
    const auto handler = _routes ? _routes->Find(sender._routes.get(), notification, true) : nullptr;
    if (handler) {
        (*handler)(&sender, &notification);
    }
    return handler != nullptr;
}

nox::RouteTable& NoxCommand::Routes() {
    if (!_routes) {
        _routes = std::make_unique<nox::RouteTable>(*this);
    }
    return *_routes;
}

NoxRouteId NoxCommand::AddAnalyseNotificationCB(NoxCommand* sender, NoxNotificationClass type,
                                                NoxRouteHandler handler) {
    return Routes().Add(sender ? &sender->Routes() : nullptr, std::move(type), std::move(handler));
}

NoxRouteId NoxCommand::AddAnalyseNotificationCB(NoxCommand* sender, NoxNotificationClass type,
                                                std::function<void()> handler) {
    return AddAnalyseNotificationCB(sender, std::move(type),
                                    [handler = std::move(handler)](NoxCommand*, NoxNotification*) { handler(); });
}

void NoxCommand::RemoveAnalyseNotificationCB(NoxRouteId id) {
    Routes().Remove(id);
}

void NoxCommand::RemoveAnalyseNotificationCB(NoxCommand* sender, const NoxNotificationClass& type) {
    // Looking up routes makes missing tables, so even a removal can leave both commands with a new
    // table.
    Routes().Remove(sender ? &sender->Routes() : nullptr, &type);
}

void NoxCommand::RemoveAnalyseNotificationCBs(NoxCommand* sender) {
    Routes().Remove(sender ? &sender->Routes() : nullptr, nullptr);
}

bool NoxCommand::AnalyseNotification(NoxCommand*, NoxNotification*) {
    return false;
}

NoxHandle<NoxBaseUnknown> NoxCommand::SendCommandSpecificObject(const char*, NoxNotification*) {
    return nullptr;
}

HRESULT NoxCommand::Activate(NoxCommand*, NoxNotification*) {
    return S_OK;
}

HRESULT NoxCommand::Desactivate(NoxCommand*, NoxNotification*) {
    return S_OK;
}

HRESULT NoxCommand::Cancel(NoxCommand*, NoxNotification*) {
    return S_OK;
}

void NoxCommand::LogicalDeath() {}

NoxString NoxCommand::GetResourceFilename(int) const {
    return {};
}

bool NoxCommand::DiesWithFather() const {
    return true;
}

void NoxCommand::RunStart() {
    Activate(_selector.get(), nullptr);
}

void NoxCommand::RunResume() {
    Activate(_selector.get(), nullptr);
}

bool NoxCommand::MayUndoItsRecords() const {
    return false;
}

void NoxCommand::RunEnd(bool withCancel) {
    // Cancel comes before the commit, so that records it writes are still included.
    if (withCancel) {
        Cancel(_selector.get(), nullptr);
    }
    if (NoxDiaNoEngine* const engine = _selector ? _selector->GetNoEngine() : nullptr) {
        engine->TakeBackParkedRecords(this);
        engine->CommitPendingRecords();
    }
}

void NoxCommand::RequestActivation() {
    // Works only for a command that is on no selector. Whatever mode it had, it is queued as
    // Shared.
    if (_state == NoxCommandState::Unstacked && !IsDoomed()) {
        _mode = NoxCommandMode::Shared;
        NoxCommandSelector::GetDefaultCommandSelectorInstance()->Enqueue(*this);
    }
}

void NoxCommand::RequestCancel() {
    // A queued command has not started, so it is doomed without a Cancel. Any other is ended
    // later, not inside this call.
    if (_state == NoxCommandState::Queued) {
        RequestDelayedDestruction();
    } else if (!IsDoomed()) {
        nox::Settling::EndLater(*this);
    }
}

void NoxCommand::End() {
    if (IsDoomed() || _state == NoxCommandState::Ended) {
        return;
    }
    const NoxHandle<NoxCommand> self(this);
    // Read now, because the state is overwritten below. Leaving the selector must also come first,
    // as LeaveSelector ignores an ended command.
    const bool waitsForItsTurn = _state == NoxCommandState::Queued;
    LeaveSelector();
    _state = NoxCommandState::Ended;
    if (!waitsForItsTurn) {
        // Cleared before the closing work, so that a death during Cancel does not make Die run
        // RunEnd again.
        _running = false;
        RunEnd(true);
    }
    RequestDelayedDestruction();
}

void NoxCommand::RequestDelayedDestruction() {
    if (!IsDoomed()) {
        // Marked before the selector is left, so a repeated request from there finds the command
        // doomed and returns.
        _life = Life::Doomed;
        nox::Settling::DestroyLater(*this);
        LeaveSelector();
    }
}

void NoxCommand::DestroyNow() {
    if (_life != Life::Dead) {
        // Takes over the reference the command was born with and drops it on leaving. Other
        // holders keep the memory, but the command is already dead for them.
        const NoxHandle<NoxCommand> birthReference = NoxAdopt(this);
        Die();
    }
}

void NoxCommand::OnLastRelease() {
    Die();
}

void NoxCommand::Die() {
    if (std::exchange(_life, Life::Dead) == Life::Dead) {
        return;
    }
    LeaveSelector();
    // Still running means that End never came, as when a command dooms itself. Its records are
    // then committed without a Cancel.
    if (std::exchange(_running, false)) {
        RunEnd(false);
    }
    LogicalDeath();
    // Published before unlinking, so the father is still known to whoever handles it.
    NoxPublish(*this, Delete());
    Unlink();
}

void NoxCommand::LeaveSelector() {
    if (_selector && _state != NoxCommandState::Ended) {
        _selector->Remove(*this);
    }
}

void NoxCommandDeletion(NoxCommand* command) {
    if (command) {
        command->RequestDelayedDestruction();
    }
}
