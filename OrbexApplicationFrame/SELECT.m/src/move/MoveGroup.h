#pragma once

#include "MoveAgents.h"

#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nox::select {

/// The move agents of one dimension, in the order of selection. Finding and removing one take constant time.
template <int N>
class MoveGroup {
public:
    using Agent = NoxHandle<MoveAgent<N>>;

    int GetSize() const { return static_cast<int>(_agents.size()); }
    bool Has(const NoxBaseUnknown& object) const { return _byElement.contains(object.GetImpl()); }

    void Add(const Agent& agent) { _byElement.emplace(agent->GetElement(), _agents.insert(_agents.end(), agent)); }

    void Remove(const NoxBaseUnknown& object) {
        if (const auto entry = _byElement.extract(object.GetImpl())) {
            const Agent agent = *entry.mapped();
            _agents.erase(entry.mapped());
            agent->Clean();
        }
    }

    void RemoveAll() {
        _byElement.clear();
        for (const Agent& agent : std::exchange(_agents, {})) {
            agent->Clean();
        }
    }

    bool HasOriginator() const { return static_cast<bool>(_originator); }
    bool IsOriginator(const NoxBaseUnknown* driver) const { return NoxSameObject(driver, _originator.get()); }
    void SetOriginator(NoxBaseUnknown* originator) { _originator = originator; }

    /// All but the originator. It is a copy, since a move may change the selection; an agent that was removed meanwhile
    /// tells nobody any more.
    std::vector<Agent> GetFollowers() const {
        std::vector<Agent> followers(_agents.begin(), _agents.end());
        std::erase_if(followers, [this](const Agent& agent) { return IsOriginator(agent.get()); });
        return followers;
    }

private:
    std::list<Agent> _agents;
    std::unordered_map<const NoxBaseUnknown*, typename std::list<Agent>::iterator> _byElement;
    NoxWeak<NoxBaseUnknown> _originator;
};

} // namespace nox::select
