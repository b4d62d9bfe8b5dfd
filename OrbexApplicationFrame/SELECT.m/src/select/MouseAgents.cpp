/*
 * Two dialog agents that take notifications of a given class, derived ones included, and keep one
 * fact from the mouse event behind them. Returning true takes the notification, whereas Accept
 * values the agent and so lets a transition fire.
 */
#include "MouseAgents.h"

#include "NoxNotification.h"

#include <utility>

NoxPositionNotifAgent::NoxPositionNotifAgent(NoxString name, const NoxMetaClass* notificationClass)
    : NoxDialogAgent(std::move(name)), _notificationClass(notificationClass) {}

bool NoxPositionNotifAgent::AnalyseNotification(NoxCommand* sender, NoxNotification* notification) {
    if (!sender || !notification || !notification->IsAKindOf(_notificationClass)) {
        return false;
    }
    // Without an event the former position stays.
    if (const auto event = sender->SendObject<NoxMouseEvent>(notification)) {
        _position = event->GetPosition();
        Accept();
    }
    return true;
}

NoxModifierNotifAgent::NoxModifierNotifAgent(NoxString name, const NoxMetaClass* notificationClass)
    : NoxDialogAgent(std::move(name)), _notificationClass(notificationClass) {}

void NoxModifierNotifAgent::Reset() {
    _modifiers = 0;
    InitializeAcquisition();
}

bool NoxModifierNotifAgent::AnalyseNotification(NoxCommand* sender, NoxNotification* notification) {
    if (!sender || !notification || !notification->IsAKindOf(_notificationClass)) {
        return false;
    }
    const auto event = sender->SendObject<NoxMouseEvent>(notification);
    // Set to 0 without an event, so that the keys of an earlier click do not count for this one.
    _modifiers = event ? event->GetModifiers() : 0;
    Accept();
    return true;
}
