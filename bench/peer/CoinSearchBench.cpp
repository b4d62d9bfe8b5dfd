// Built only when Coin (Debian's libcoin-dev) is installed: the searches are timed beside its own, in one process.
#include "Figure.h"
#include "Guarded.h"
#include "Holes.h"
#include "PeerFigures.h"

#include <Inventor/SoDB.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSphere.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using holes::kObjects;
using holes::kOneHoleIn;

constexpr int kRounds = 3;
constexpr int kFound = kObjects / kOneHoleIn;

template <class Work>
double Seconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The shape of our model in Coin's terms: separators of 100 under one root, one sphere in ten, cubes for the rest.
class CoinModel {
public:
    explicit CoinModel(int count) : _root(new SoSeparator) {
        _root->ref();
        SoSeparator* group = nullptr;
        for (int i = 0; i < count; ++i) {
            if (i % holes::kGroupSize == 0) {
                group = new SoSeparator;
                _root->addChild(group);
            }
            group->addChild(i % kOneHoleIn == 0 ? static_cast<SoNode*>(new SoSphere) : new SoCube);
        }
    }
    CoinModel(const CoinModel&) = delete;
    CoinModel& operator=(const CoinModel&) = delete;
    ~CoinModel() {
        _searches.clear();
        _root->unref();
    }

    /// Finds every path to a sphere with an action made afresh, and answers the seconds that this took. Coin takes
    /// several times as long to free such paths as to find them, so each action and its paths are kept, and freed
    /// untimed with the model: what is timed is the search alone.
    double TimeSearch() {
        auto& search = *_searches.emplace_back(std::make_unique<SoSearchAction>());
        search.setType(SoSphere::getClassTypeId());
        search.setInterest(SoSearchAction::ALL);
        const double seconds = Seconds([&] { search.apply(_root); });
        if (search.getPaths().getLength() != kFound) {
            throw std::logic_error("Coin's search did not find every sphere");
        }
        return seconds;
    }

private:
    SoSeparator* _root;
    std::vector<std::unique_ptr<SoSearchAction>> _searches;
};

/// Takes turns, so that a change of load weighs on both alike; the fastest of the rounds of each counts. Both sides
/// are timed alike: the search alone, its engine made before it and its result freed after.
void SearchPeer(benchmark::State& state) {
    SoDB::init();
    const holes::Holes ours(kObjects);
    CoinModel theirs(kObjects);
    double byType = std::numeric_limits<double>::max();
    double byName = byType;
    double peer = byType;
    for ([[maybe_unused]] auto iteration : state) {
        for (int round = 0; round < kRounds; ++round) {
            byType = std::min(byType, holes::TimeFind("t:Sphere", kFound));
            peer = std::min(peer, theirs.TimeSearch());
            byName = std::min(byName, holes::TimeFind("n:Hole*", kFound));
        }
    }
    state.counters["type"] = byType;
    state.counters["name"] = byName;
    state.counters["peer"] = peer;
}
NOX_BENCHMARK(SearchPeer)->Iterations(1)->Unit(benchmark::kMillisecond);
const Figure kByType(peer::kByTypeTitle, "SearchPeer:type", "SearchPeer:peer", peer::kLimit);
const Figure kByName(peer::kByNameTitle, "SearchPeer:name", "SearchPeer:peer", peer::kLimit);

} // namespace
