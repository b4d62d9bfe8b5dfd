/*
 * Times one agent gathering a click on every box path, each click in an interaction of its own.
 * Every iteration builds a new command off the clock, sends the activations on the clock, then
 * stops it again to compare the agent's size with the number of paths and to cancel the command.
 */
#include "Figure.h"
#include "Guarded.h"
#include "NoxGestureNotifications.h"
#include "NoxInteraction.h"
#include "NoxPathElementAgent.h"
#include "NoxStateCommand.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

/// Gathers every pick into the set of one agent, with an undo step for each, as a command that takes several objects.
class Gatherer final : public NoxStateCommand {
public:
    // The default initializer of _agent has run before this body starts, so the pointer can
    // already be used here.
    Gatherer() : NoxStateCommand("Gatherer") { _agent->SetFather(this); }

    void BuildGraph() override {
        NoxDialogState* const gathering = GetInitialState();
        gathering->AddDialogAgent(_agent);
        // The transition leads back to its own state, so the command is ready for the next pick
        // after each one.
        AddTransition(gathering, gathering, IsOutputSetCondition(_agent),
                      Action(&Gatherer::Gathered, &Gatherer::Gathered, &Gatherer::Gathered));
    }

    int GetSize() const { return _agent->GetListOfValues()->GetSize(); }

private:
    // Stands for all three parts of the action. It keeps nothing, since the picks are counted in
    // the agent.
    bool Gathered() { return true; }

    NoxPathElementAgent* _agent = new NoxPathElementAgent("Gathered", {}, NoxBehavior::kMultiSelection);
};

/// A click that lands on one path.
class Clicker final : public NoxCommand {
public:
    explicit Clicker(NoxHandle<NoxPathElement> path) : _path(std::move(path)) {}

    NoxBaseUnknown_var SendCommandSpecificObject(const char* className, NoxNotification*) override {
        return className == NoxPathElement::ClassName() ? _path : nullptr;
    }

private:
    NoxHandle<NoxPathElement> _path;
};

void GatherPicks(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    const std::vector<NoxHandle<NoxPathElement>> paths = workload.GetBoxPaths();
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        Gatherer* gatherer = nullptr;
        {
            // The block ends this interaction before the clock resumes, so its end is not counted
            // with the picks.
            const NoxInteraction interaction;
            gatherer = new Gatherer;
        }
        state.ResumeTiming();
        for (const NoxHandle<NoxPathElement>& path : paths) {
            const NoxInteraction interaction;
            Clicker clicker(path);
            NoxActivate click;
            clicker.SendNotification(nullptr, &click);
        }
        state.PauseTiming();
        // A click that went astray would be fast and prove nothing.
        if (std::cmp_not_equal(gatherer->GetSize(), paths.size())) {
            throw std::logic_error("the agent did not gather every pick");
        }
        const NoxInteraction interaction;
        gatherer->RequestCancel();
        state.ResumeTiming();
    }
}
NOX_BENCHMARK(GatherPicks)->Arg(10'000)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);
// Ten times the picks cost ten times as much if the cost is linear and a hundred times if it is
// quadratic; 15 lets the first pass and stops the second.
const Figure kGather("100,000 picks gathered by one agent, against 10,000", "GatherPicks/100000", "GatherPicks/10000",
                     15);

} // namespace
