#pragma once

#include "NoxBaseUnknown.h"

#include <string_view>

class NoxCallbackManager;
class NoxNotification;

NOX_DECLARE_INTERFACE(NoxIModelEvents);

/// How the changes of a model object reach the visualization and whoever watches the model.
class NOX_API NoxIModelEvents : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIModelEvents, NoxBaseUnknown);

    /// The event under which a dispatcher publishes every notification.
    static constexpr std::string_view GetConnexion() { return "NoxIModelEventsDISPATCHEDEvt"; }

    /// Commits the notification through the visualization manager, then publishes it on the dispatcher of this object
    /// and on those of its ancestors, up to the root.
    virtual void Dispatch(NoxNotification& notification) = 0;

    virtual NoxCallbackManager& GetDispatcher() = 0;
};

/// Derive a model object, or an extension of it, from this class. It has no field, and the dispatcher is the object's
/// default callback manager, which exists only once somebody subscribes.
class NOX_API NoxModelEvents : public virtual NoxIModelEvents {
    NOX_CLASS(NoxModelEvents, NoxBaseUnknown, NoxIModelEvents);

    void Dispatch(NoxNotification& notification) override;
    NoxCallbackManager& GetDispatcher() override;

protected:
    /// Null for a root. An object that is used in several places gives any one of its fathers.
    virtual NoxModelEvents* GetEventFather() = 0;

private:
    void PublishUpwards(NoxNotification& notification);
};
