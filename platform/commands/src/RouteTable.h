#pragma once

#include "NoxCommand.h"

#include <map>
#include <memory>
#include <vector>

namespace nox {

/// The routed callbacks of one command, by sender, and the commands that name it as a sender. Each link is known at
/// both ends, so that neither a delivery nor a death looks at unrelated commands.
class RouteTable {
public:
    explicit RouteTable(NoxCommand& owner) : _owner(owner) {}
    RouteTable(const RouteTable&) = delete;
    RouteTable& operator=(const RouteTable&) = delete;
    ~RouteTable();

    /// Here and below a sender is given by its table, and null stands for any sender.
    NoxRouteId Add(RouteTable* sender, NoxNotificationClass type, NoxRouteHandler handler);

    /// Makes the owner a listener of `sender`, as a callback would.
    void ListenTo(RouteTable& sender) { LinkTo(&sender); }

    void Remove(NoxRouteId id);
    /// Removes the callbacks of one class, or all of them.
    void Remove(RouteTable* sender, const NoxNotificationClass* type);

    /// The handler of the oldest callback that matches. It is shared, so that it may be removed while it runs.
    std::shared_ptr<const NoxRouteHandler> Find(RouteTable* sender, const NoxNotification& notification,
                                                bool includingAnySender) const;

    /// The listener after `cursor`, which starts at 0 and is advanced; null at the end. The walk survives any change.
    NoxCommand* NextListener(NoxRouteId& cursor) const;

private:
    struct Route {
        NoxRouteId id;
        NoxNotificationClass type;
        std::shared_ptr<const NoxRouteHandler> handler;
    };

    struct Link {
        NoxRouteId id = 0;
        std::vector<Route> routes;
    };

    Link& LinkTo(RouteTable* sender);
    const Route* FindIn(RouteTable* sender, const NoxNotification& notification) const;
    template <class Predicate>
    void RemoveIf(RouteTable* sender, Predicate isDropped);
    void Forget(RouteTable& sender);

    NoxCommand& _owner;
    std::map<RouteTable*, Link> _links;
    std::map<NoxRouteId, RouteTable*> _senderOfRoute;
    std::map<NoxRouteId, RouteTable*> _listeners; ///< By the identifier of their link: oldest first.
};

} // namespace nox
