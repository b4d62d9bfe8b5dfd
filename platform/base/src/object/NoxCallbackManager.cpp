/*
 * Delivers events to the handlers subscribed to them. A subscription is recorded twice: in its
 * event's channel, which holds the handler, and in the subscriber's extras, which map its
 * identifier to that channel. Channel::Remove clears both records, so either side may go first.
 * Publishing finds the manager of the source's whole object, then the channel by event name, and
 * calls the handlers in order of identifier.
 */
#include "NoxCallbackManager.h"

#include "NoxNotification.h"
#include "ObjectExtras.h"

#include <map>
#include <string>

namespace nox {

/// The subscriptions to one event of one manager. A dispatch shares it, and so outlives the manager if it has to.
struct Channel {
    struct Subscription {
        // Not owned: ObjectExtras::Retire ends an object's subscriptions before its extras go.
        ObjectExtras* subscriber;
        NoxEventHandler handler;
        void* data;
    };

    /// Forgets a subscription on both sides before its handler, and whatever that holds, is destroyed.
    void Remove(NoxCallback id) {
        // The extracted node keeps the subscription alive until both maps have dropped the
        // identifier. The identifier must be present, since an empty node has no mapped value.
        const auto removed = subscriptions.extract(id);
        removed.mapped()->subscriber->subscriptions.erase(id);
    }

    const NoxCallbackManager* manager;
    std::string event;

    /// Identifiers only grow, so this is the order of subscription.
    std::map<NoxCallback, std::shared_ptr<Subscription>> subscriptions;
};

} // namespace nox

using nox::Channel;
using nox::ObjectExtras;

namespace {

// Shared by all managers and raised before use, so the first identifier is 1.
constinit NoxCallback lastSubscription = 0;

NoxCallbackManager* FindManager(NoxBaseUnknown& source) {
    NoxBaseUnknown& object = *source.GetImpl();
    const ObjectExtras* const extras = ObjectExtras::Find(object);
    // A manager in the extras goes first; only without one is the object itself asked for the
    // interface.
    return extras && extras->callbackManager ? extras->callbackManager.get() : NoxCast<NoxCallbackManager>(&object);
}

template <class Predicate>
void RemoveCallbacksIf(NoxBaseUnknown* subscriber, Predicate isDropped) {
    // The subscriber is taken as given, not through GetImpl as a source is: an extension's
    // subscriptions are its own and end with it.
    const ObjectExtras* const extras = subscriber ? ObjectExtras::Find(*subscriber) : nullptr;
    if (!extras) {
        return;
    }
    // Collected first: a dying handler may end other subscriptions.
    std::vector<NoxCallback> dropped;
    for (const auto& [id, channel] : extras->subscriptions) {
        if (isDropped(*channel)) {
            dropped.push_back(id);
        }
    }
    // RemoveCallback looks each identifier up again, so one that ended meanwhile is passed over.
    for (const NoxCallback id : dropped) {
        RemoveCallback(subscriber, id);
    }
}

} // namespace

NoxCallbackManager::NoxCallbackManager() = default;

NoxCallbackManager::~NoxCallbackManager() {
    for (const auto& channel : _channels) {
        // Subscribers hold bare channel pointers, so their entries must go before the channels do.
        // The first entry is taken afresh each round, since a dying handler may end others.
        while (!channel->subscriptions.empty()) {
            channel->Remove(channel->subscriptions.begin()->first);
        }
    }
}

NoxCallback NoxCallbackManager::Subscribe(NoxBaseUnknown& subscriber, NoxCallbackEvent event, NoxEventHandler handler,
                                          void* data) {
    std::shared_ptr<Channel> channel = FindChannel(event);
    if (!channel) {
        channel = _channels.emplace_back(std::make_shared<Channel>(Channel{this, std::string(event), {}}));
    }
    ObjectExtras& extras = ObjectExtras::Of(subscriber);
    const NoxCallback id = ++lastSubscription;
    channel->subscriptions.emplace(
        id, std::make_shared<Channel::Subscription>(Channel::Subscription{&extras, std::move(handler), data}));
    extras.subscriptions.emplace(id, channel.get());
    return id;
}

bool NoxCallbackManager::HasSubscribers(NoxCallbackEvent event) const {
    const std::shared_ptr<Channel> channel = FindChannel(event);
    // A channel stays when its last subscription ends, so finding one is not enough.
    return channel && !channel->subscriptions.empty();
}

void NoxCallbackManager::DispatchCallbacks(NoxCallbackEvent event, NoxBaseUnknown* publisher,
                                           NoxNotification* notification) {
    const std::shared_ptr<Channel> channel = FindChannel(event);
    if (!channel) {
        return;
    }
    // Any callback may destroy this manager, the notification's owner or the map's nodes: go on by identifier alone.
    const NoxCallback newest = lastSubscription;
    auto& subscriptions = channel->subscriptions;
    // Say 3, 5 and 8 are subscribed and newest is 8. If the handler of 3 removes 5 and adds 9,
    // upper_bound(3) gives 8, and upper_bound(8) gives 9, which is past newest and waits for the
    // next dispatch.
    for (auto next = subscriptions.begin(); next != subscriptions.end() && next->first <= newest;) {
        // Copies, not references: a handler that removes its own subscription stays alive until it
        // returns, and its identifier still finds the next one.
        const auto [id, subscription] = *next;
        subscription->handler({channel->event, publisher, notification, subscription->data, id});
        next = subscriptions.upper_bound(id);
    }
}

void NoxCallbackManager::DispatchCallbacks(NoxNotification& notification, NoxBaseUnknown* publisher) {
    DispatchCallbacks(notification.IsA(), publisher, &notification);
}

std::shared_ptr<Channel> NoxCallbackManager::FindChannel(NoxCallbackEvent event) const {
    for (const auto& channel : _channels) {
        if (channel->event == event) {
            return channel;
        }
    }
    return nullptr;
}

NoxCallbackManager& GetDefaultCallbackManager(NoxBaseUnknown& object) {
    if (NoxCallbackManager* const manager = FindManager(object)) {
        return *manager;
    }
    // Kept in the extras of the whole object, so an extension and its object share one manager.
    return *(ObjectExtras::Of(*object.GetImpl()).callbackManager = NoxNew<NoxCallbackManager>());
}

void NoxPublish(NoxBaseUnknown& source, NoxCallbackEvent event, NoxNotification* notification) {
    // No manager means no subscribers, so none is made just to publish.
    if (NoxCallbackManager* const manager = FindManager(source)) {
        manager->DispatchCallbacks(event, &source, notification);
    }
}

void NoxPublish(NoxBaseUnknown& source, NoxNotification& notification) {
    NoxPublish(source, notification.IsA(), &notification);
}

void RemoveCallback(NoxBaseUnknown* subscriber, NoxCallback id) {
    if (const ObjectExtras* const extras = subscriber ? ObjectExtras::Find(*subscriber) : nullptr) {
        // Only the subscriber's own identifiers are searched, so one that has ended, or belongs to
        // another subscriber, is ignored.
        if (const auto found = extras->subscriptions.find(id); found != extras->subscriptions.end()) {
            found->second->Remove(id);
        }
    }
}

void RemoveCallbacksOn(NoxBaseUnknown* subscriber, NoxBaseUnknown* source) {
    if (const NoxCallbackManager* const manager = source ? FindManager(*source) : nullptr) {
        RemoveCallbacksIf(subscriber, [manager](const Channel& channel) { return channel.manager == manager; });
    }
}

void RemoveSubscriberCallbacks(NoxBaseUnknown* subscriber) {
    RemoveCallbacksIf(subscriber, [](const Channel&) { return true; });
}
