#pragma once

#include "NoxBaseUnknown.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class NoxNotification;

namespace nox {
struct Channel;
}

/// Identifies a subscription. It is never 0 and never used twice.
using NoxCallback = std::uint64_t;

/// The name of an event: a notification's class name, or class + event + "Evt".
using NoxCallbackEvent = std::string_view;

/// What a callback receives.
struct NoxEvent {
    NoxCallbackEvent name;
    NoxBaseUnknown* publisher;     ///< What the dispatcher passed: may be null, often not the object subscribed on.
    NoxNotification* notification; ///< May be null.
    void* data;                    ///< What the subscriber gave.
    NoxCallback id;
};

using NoxEventHandler = std::function<void(const NoxEvent&)>;

/// Delivers events to their subscribers: at once, in the order of subscription, and re-entrantly. A callback may
/// unsubscribe anyone, delete its subscriber or have the publisher destroyed. A subscription removed meanwhile is not
/// called; one added waits for the next dispatch. Subscriptions end by themselves when either side dies.
class NOX_API NoxCallbackManager : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxCallbackManager, NoxBaseUnknown);

    NoxCallbackManager();
    NoxCallbackManager(const NoxCallbackManager&) = delete;
    NoxCallbackManager& operator=(const NoxCallbackManager&) = delete;
    ~NoxCallbackManager() override;

    /// AddCallback is the convenient form.
    NoxCallback Subscribe(NoxBaseUnknown& subscriber, NoxCallbackEvent event, NoxEventHandler handler, void* data);

    bool HasSubscribers(NoxCallbackEvent event) const;

    void DispatchCallbacks(NoxCallbackEvent event, NoxBaseUnknown* publisher, NoxNotification* notification = nullptr);

    /// The event is the notification's exact class.
    void DispatchCallbacks(NoxNotification& notification, NoxBaseUnknown* publisher);

private:
    std::shared_ptr<nox::Channel> FindChannel(NoxCallbackEvent event) const;

    std::vector<std::shared_ptr<nox::Channel>> _channels;
};

/// The manager of an object, made at first need. An object, its interfaces and its manager all lead to the same one.
NOX_API NoxCallbackManager& GetDefaultCallbackManager(NoxBaseUnknown& object);

/// Dispatches on the default manager of `source`, with `source` as publisher. Nearly free when nobody ever subscribed.
NOX_API void NoxPublish(NoxBaseUnknown& source, NoxCallbackEvent event, NoxNotification* notification = nullptr);
NOX_API void NoxPublish(NoxBaseUnknown& source, NoxNotification& notification);

/// Subscribes to an event of `source`; a null source gives 0. The handler is a member function of the subscriber or any
/// callable, and takes a `const NoxEvent&` or nothing.
template <class Subscriber, class Handler>
NoxCallback AddCallback(Subscriber* subscriber, NoxBaseUnknown* source, NoxCallbackEvent event, Handler handler,
                        void* data = nullptr) {
    if (!source) {
        return 0;
    }
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return AddCallback(subscriber, source, event, std::bind_front(handler, subscriber), data);
    } else if constexpr (std::is_invocable_v<Handler&, const NoxEvent&>) {
        return GetDefaultCallbackManager(*source).Subscribe(*subscriber, event, std::move(handler), data);
    } else {
        auto ignoringEvent = [handler = std::move(handler)](const NoxEvent&) mutable { handler(); };
        return AddCallback(subscriber, source, event, std::move(ignoringEvent), data);
    }
}

/// Harmless for 0 and for a subscription that has ended.
NOX_API void RemoveCallback(NoxBaseUnknown* subscriber, NoxCallback id);
NOX_API void RemoveCallbacksOn(NoxBaseUnknown* subscriber, NoxBaseUnknown* source);
NOX_API void RemoveSubscriberCallbacks(NoxBaseUnknown* subscriber);

/// Any object or extension can subscribe; this is the base of those that do little else. Held by value, it scopes a
/// group of subscriptions.
class NOX_API NoxEventSubscriber : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxEventSubscriber, NoxBaseUnknown);
};
