#pragma once

#include "MoveAgents.h"

#include <iterator>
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

    int GetSize() const { return static_cast<int>(_byElement.size()); }
    bool Has(const NoxBaseUnknown& object) const { return _byElement.contains(object.GetImpl()); }

    void Add(const Agent& agent) { _byElement.emplace(agent->GetElement(), _agents.insert(_agents.end(), agent)); }

    void Remove(const NoxBaseUnknown& object) {
        if (const auto entry = _byElement.extract(object.GetImpl())) {
            Drop(entry.mapped());
        }
    }

    void RemoveAll() {
        _byElement.clear();
        std::vector<Agent> leaving;
        for (Agent& agent : _agents) {
            if (agent) {
                leaving.push_back(std::exchange(agent, nullptr));
            }
        }
        if (_deliveries == 0) {
            _agents.clear();
        } else {
            _emptied = true;
        }
        for (const Agent& agent : leaving) {
            agent->Clean();
        }
    }

    bool HasOriginator() const { return static_cast<bool>(_originator); }
    bool IsOriginator(const NoxBaseUnknown* driver) const { return NoxSameObject(driver, _originator.get()); }
    void SetOriginator(NoxBaseUnknown* originator) { _originator = originator; }

    /// Tells all but the originator, of the agents that are there as it starts, until `tell` answers false; answers
    /// whether none did. A move may change the selection: an agent that leaves meanwhile is told no more, and one that
    /// comes is not told.
    template <class Tell>
    bool ForEachFollower(const Tell& tell) {
        if (_agents.empty()) {
            return true;
        }
        const Delivery delivery(*this);
        for (auto place = _agents.begin(), last = std::prev(_agents.end());; ++place) {
            if (const Agent agent = *place; agent && !IsOriginator(agent.get()) && !tell(*agent)) {
                return false;
            }
            if (place == last) {
                return true;
            }
        }
    }

    /// All but the originator, as a copy, for those who go through them more than once.
    std::vector<Agent> GetFollowers() const {
        std::vector<Agent> followers;
        for (const Agent& agent : _agents) {
            if (agent && !IsOriginator(agent.get())) {
                followers.push_back(agent);
            }
        }
        return followers;
    }

private:
    using Place = typename std::list<Agent>::iterator;

    /// While agents are being told, those that leave keep their places, empty, so that the telling can go on.
    class Delivery {
    public:
        explicit Delivery(MoveGroup& group) : _group(group) { ++_group._deliveries; }
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;
        ~Delivery() {
            if (--_group._deliveries == 0 && std::exchange(_group._emptied, false)) {
                std::erase_if(_group._agents, [](const Agent& agent) { return !agent; });
            }
        }

    private:
        MoveGroup& _group;
    };

    void Drop(Place place) {
        const Agent agent = std::exchange(*place, nullptr);
        if (_deliveries == 0) {
            _agents.erase(place);
        } else {
            _emptied = true;
        }
        agent->Clean();
    }

    std::list<Agent> _agents;
    std::unordered_map<const NoxBaseUnknown*, Place> _byElement;
    NoxWeak<NoxBaseUnknown> _originator;
    int _deliveries = 0;
    bool _emptied = false; ///< Whether a place was left empty during the deliveries.
};

} // namespace nox::select
