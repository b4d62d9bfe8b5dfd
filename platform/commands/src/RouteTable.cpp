#include "RouteTable.h"

#include <algorithm>
#include <utility>

namespace nox {

namespace {

constinit NoxRouteId lastId = 0;

} // namespace

RouteTable::~RouteTable() {
    for (const auto& [sender, link] : _links) {
        if (sender) {
            sender->_listeners.erase(link.id);
        }
    }
    while (!_listeners.empty()) {
        _listeners.extract(_listeners.begin()).mapped()->Forget(*this);
    }
}

NoxRouteId RouteTable::Add(RouteTable* sender, NoxNotificationClass type, NoxRouteHandler handler) {
    Link& link = LinkTo(sender);
    const NoxRouteId id = ++lastId;
    link.routes.push_back({id, std::move(type), std::make_shared<const NoxRouteHandler>(std::move(handler))});
    _senderOfRoute.emplace(id, sender);
    return id;
}

template <class Predicate>
void RouteTable::RemoveIf(RouteTable* sender, Predicate isDropped) {
    const auto link = _links.find(sender);
    if (link == _links.end()) {
        return;
    }
    // Destroyed last: what a handler holds may come back to this table as it goes.
    std::vector<Route> former = std::exchange(link->second.routes, {});
    for (Route& route : former) {
        if (isDropped(route)) {
            _senderOfRoute.erase(route.id);
        } else {
            link->second.routes.push_back(std::move(route));
        }
    }
}

void RouteTable::Remove(NoxRouteId id) {
    if (const auto found = _senderOfRoute.find(id); found != _senderOfRoute.end()) {
        RemoveIf(found->second, [id](const Route& route) { return route.id == id; });
    }
}

void RouteTable::Remove(RouteTable* sender, const NoxNotificationClass* type) {
    RemoveIf(sender, [type](const Route& route) { return !type || route.type == *type; });
}

std::shared_ptr<const NoxRouteHandler> RouteTable::Find(RouteTable* sender, const NoxNotification& notification,
                                                        bool includingAnySender) const {
    const Route* oldest = sender ? FindIn(sender, notification) : nullptr;
    const Route* const unnamed = includingAnySender ? FindIn(nullptr, notification) : nullptr;
    if (unnamed && (!oldest || unnamed->id < oldest->id)) {
        oldest = unnamed;
    }
    return oldest ? oldest->handler : nullptr;
}

NoxCommand* RouteTable::NextListener(NoxRouteId& cursor) const {
    const auto next = _listeners.upper_bound(cursor);
    if (next == _listeners.end()) {
        return nullptr;
    }
    cursor = next->first;
    return &next->second->_owner;
}

RouteTable::Link& RouteTable::LinkTo(RouteTable* sender) {
    Link& link = _links[sender];
    if (sender && link.id == 0) {
        link.id = ++lastId;
        sender->_listeners.emplace(link.id, this);
    }
    return link;
}

const RouteTable::Route* RouteTable::FindIn(RouteTable* sender, const NoxNotification& notification) const {
    const auto link = _links.find(sender);
    if (link == _links.end()) {
        return nullptr;
    }
    const std::vector<Route>& routes = link->second.routes;
    const auto found =
        std::ranges::find_if(routes, [&](const Route& route) { return route.type.Matches(notification); });
    return found == routes.end() ? nullptr : &*found;
}

void RouteTable::Forget(RouteTable& sender) {
    const auto link = _links.extract(&sender);
    for (const Route& route : link.mapped().routes) {
        _senderOfRoute.erase(route.id);
    }
}

} // namespace nox
