/*
 * Lets an agent take notifications and pass them on to the state command it belongs to.
 * AcceptOnNotify sets up triggers, AnalyseNotification tests a notification against them, and
 * Accept marks the output as set before reporting, while SetModified reports without marking.
 * RunOverhearing is a second way in, for named senders whose notification comes while the command
 * waits for this agent; it brings the command back to the top before offering it the notification.
 */
#include "NoxDialogAgent.h"

#include "NoxCommandSelector.h"
#include "NoxStateCommand.h"
#include "RouteTable.h"

#include <algorithm>

NoxDialogAgent::NoxDialogAgent(NoxString name, NoxBehaviorBits behavior, NoxCommandMode mode)
    : NoxDialogAgent(std::move(name), behavior, mode, *NoxCommandSelector::GetDefaultCommandSelectorInstance()) {}

NoxDialogAgent::NoxDialogAgent(NoxString name, NoxBehaviorBits behavior, NoxCommandMode mode,
                               NoxCommandSelector& selector)
    : NoxCommand(std::move(name), mode, selector), _behavior(behavior), _home(&selector) {}

NoxDialogAgent::~NoxDialogAgent() = default;

NoxFrmEditor* NoxDialogAgent::GetEditor() const {
    if (_command) {
        return _command->GetEditor();
    }
    return _home ? _home->GetEditor() : nullptr;
}

NoxStateCommand* NoxDialogAgent::GetStateCommand() const {
    return _command.get();
}

void NoxDialogAgent::AcceptOnNotify(NoxCommand* sender, NoxNotificationClass type) {
    // Whether any sender will do is stored apart from the sender. Otherwise a named sender that
    // dies would leave a null reference, and its trigger would then match everybody.
    _triggers.push_back({sender, sender == nullptr, std::move(type)});
    if (sender) {
        Routes().ListenTo(sender->Routes());
    }
}

void NoxDialogAgent::Accept(NoxNotification* notification) {
    _outputSet = true;
    ReportChange(notification, true);
}

void NoxDialogAgent::SetModified(NoxNotification* notification) {
    ReportChange(notification, false);
}

void NoxDialogAgent::ReportChange(NoxNotification* notification, bool valued) {
    // Kept even when no command holds the agent yet, in which case nobody is told.
    _notification = notification;
    if (_command) {
        _command->NoteAgentChange(*this, notification, valued);
    }
}

void NoxDialogAgent::InitializeAcquisition() {
    _outputSet = false;
    _notification = nullptr;
}

bool NoxDialogAgent::IsTriggeredBy(const NoxCommand* sender, const NoxNotification& notification,
                                   bool byNameOnly) const {
    return std::ranges::any_of(_triggers, [&](const Trigger& trigger) {
        // When overhearing, a trigger for any sender does not count: an agent that names button A
        // reacts to A, but one that named nobody stays silent. A sender that is null matches no
        // named trigger.
        const bool senderMatches = trigger.anySender ? !byNameOnly : sender && trigger.sender.get() == sender;
        return senderMatches && trigger.type.Matches(notification);
    });
}

bool NoxDialogAgent::AnalyseNotification(NoxCommand* sender, NoxNotification* notification) {
    if (!notification || !IsTriggeredBy(sender, *notification, false)) {
        return false;
    }
    Accept(notification);
    return true;
}

bool NoxDialogAgent::RunOverhearing(NoxCommand& sender, NoxNotification& notification) {
    if (NoxCommand::RunOverhearing(sender, notification)) {
        return true;
    }
    // Locked for the rest of the method, since BringToTop ends other commands and resumes this
    // one, and either may release it.
    const NoxHandle<NoxStateCommand> command = _command.lock();
    if (!command || !command->IsWaitingFor(*this) || !IsTriggeredBy(&sender, notification, true)) {
        return false;
    }
    // The user has gone back to the dialog of a suspended command, and so has given up the commands above it.
    NoxCommandSelector::GetCommandSelectorInstance(command.get())->BringToTop(*command);
    return command->OfferToAgent(*this, sender, notification);
}

NoxString NoxDialogAgent::GetResourceClass(int) const {
    return {};
}

bool NoxDialogAgent::IsOtherResourceFile(int) const {
    return false;
}

void NoxDialogAgent::TakeCurrentSelection() {}

std::any NoxDialogAgent::SaveValue() const {
    return {};
}

void NoxDialogAgent::RestoreValue(const std::any&) {}

NoxAcquisitionAgent::NoxAcquisitionAgent(NoxString name, NoxBehaviorBits behavior)
    : NoxDialogAgent(std::move(name), behavior) {}

void NoxAcquisitionAgent::InitializeAcquisition() {
    _menu = nullptr;
    NoxDialogAgent::InitializeAcquisition();
}
