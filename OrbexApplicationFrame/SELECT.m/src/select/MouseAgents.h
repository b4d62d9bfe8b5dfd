#pragma once

#include "NoxDialogAgent.h"
#include "NoxMathPoint.h"
#include "NoxMouseEvent.h"

/// Takes the notifications of one class, and remembers where the mouse was. One that comes without a mouse event is
/// taken too, but does not value the agent.
class NoxPositionNotifAgent final : public NoxDialogAgent {
public:
    NoxPositionNotifAgent(NoxString name, const NoxMetaClass* notificationClass);

    /// Re-arming the agent leaves it.
    const NoxMathPoint2Df& GetPosition() const { return _position; }

    bool AnalyseNotification(NoxCommand* sender, NoxNotification* notification) override;

private:
    const NoxMetaClass* _notificationClass;
    NoxMathPoint2Df _position;
};

/// Takes the notifications of one class, and remembers which keys were held: none, without a mouse event.
class NoxModifierNotifAgent final : public NoxDialogAgent {
public:
    NoxModifierNotifAgent(NoxString name, const NoxMetaClass* notificationClass);

    NoxModifiers GetModifiers() const { return _modifiers; }

    /// Forgets the keys and re-arms the agent.
    void Reset();

    bool AnalyseNotification(NoxCommand* sender, NoxNotification* notification) override;

private:
    const NoxMetaClass* _notificationClass;
    NoxModifiers _modifiers = 0;
};
