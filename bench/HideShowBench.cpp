#include "Figure.h"
#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxIVisProperties.h"
#include "NoxInteraction.h"
#include "NoxViewer.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>

namespace {

void SelectEverything(const Workload& workload) {
    const NoxInteraction interaction;
    for (const NoxHandle<NoxPathElement>& path : workload.GetBoxPaths()) {
        workload.GetEditor().GetCSO()->AddElement(path.get());
    }
}

/// A command that went astray would be fast and prove nothing: the last box must have the state expected.
void RequireHidden(const Workload& workload, bool hidden) {
    const auto properties = NoxQuery<NoxIVisProperties>(workload.GetBoxPaths().back()->GetLeaf());
    NoxVisPropertiesValues values;
    NoxShowAttribut show = NoxShowAttribut::Shown;
    if (!properties || Failed(properties->GetPropertiesAtt(values, NoxVPShow)) || Failed(values.GetShowAttr(show)) ||
        NoxIsHidden(show) != hidden) {
        throw std::logic_error("the hide/show command did not change what the benchmark is about");
    }
}

template <class Work>
void Untimed(benchmark::State& state, Work work) {
    state.PauseTiming();
    work();
    ReleaseFreeMemory();
    state.ResumeTiming();
}

/// How many redraws the viewer was asked for during the work.
template <class Work>
double CountRedraws(const Workload& workload, Work work) {
    const std::uint64_t before = workload.GetViewer().GetVizViewer().GetDrawRequestCount();
    work();
    return static_cast<double>(workload.GetViewer().GetVizViewer().GetDrawRequestCount() - before);
}

void HideSelection(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    SelectEverything(workload);
    double redraws = 0;
    for ([[maybe_unused]] auto iteration : state) {
        redraws = CountRedraws(workload, [&] { workload.Start("NoxCmdShow"); });
        Untimed(state, [&] {
            RequireHidden(workload, true);
            workload.Undo();
        });
    }
    state.counters["redraws"] = redraws;
}
BENCHMARK(HideSelection)->Arg(10'000)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);
const Figure kHide("hiding 100,000 selected objects, against 10,000", "HideSelection/100000", "HideSelection/10000",
                   15);

void UndoHide(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    SelectEverything(workload);
    double redraws = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Untimed(state, [&] { workload.Start("NoxCmdShow"); });
        redraws = CountRedraws(workload, [&] { workload.Undo(); });
        RequireHidden(workload, false);
    }
    state.counters["redraws"] = redraws;
}
BENCHMARK(UndoHide)->Arg(10'000)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);
const Figure kUndoHide("undoing that hide, against 10,000", "UndoHide/100000", "UndoHide/10000", 15);

} // namespace
