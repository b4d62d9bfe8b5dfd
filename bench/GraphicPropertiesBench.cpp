#include "Figure.h"
#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxIVisProperties.h"
#include "NoxInteraction.h"
#include "NoxPathElement.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

// The toolbar's opacity combo stands for all its combos: they share the reading, the writing and the undo step.

namespace {

constexpr unsigned kChosen = 63;
constexpr const char* kChosenLine = "25%";

void SelectEverything(const Workload& workload) {
    const NoxInteraction interaction;
    for (const NoxHandle<NoxPathElement>& path : workload.GetBoxPaths()) {
        workload.GetEditor().GetCSO()->AddElement(path.get());
    }
}

/// A choice that went astray would be fast and prove nothing: the last box must carry what was chosen, or not.
void RequireOpacity(const Workload& workload, bool chosen) {
    const auto properties = NoxQuery<NoxIVisProperties>(workload.GetBoxPaths().back()->GetLeaf());
    NoxVisPropertiesValues values;
    unsigned opacity = 0;
    if (!properties || Failed(properties->GetPropertiesAtt(values, NoxVPOpacity, NoxVPMesh)) ||
        Failed(values.GetOpacity(opacity)) || (opacity == kChosen) != chosen) {
        throw std::logic_error("the toolbar did not change what the benchmark is about");
    }
}

void ChooseFromToolbar(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    SelectEverything(workload);
    for ([[maybe_unused]] auto iteration : state) {
        workload.SetWidget("ComboOpacity", kChosenLine);
        state.PauseTiming();
        RequireOpacity(workload, true);
        workload.Undo();
        ReleaseFreeMemory();
        state.ResumeTiming();
    }
}
BENCHMARK(ChooseFromToolbar)->Arg(10'000)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);
const Figure kChoose("a toolbar choice on 100,000 selected objects, against 10,000", "ChooseFromToolbar/100000",
                     "ChooseFromToolbar/10000", 15);

void UndoToolbarChoice(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    SelectEverything(workload);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        workload.SetWidget("ComboOpacity", kChosenLine);
        ReleaseFreeMemory();
        state.ResumeTiming();
        workload.Undo();
        state.PauseTiming();
        RequireOpacity(workload, false);
        state.ResumeTiming();
    }
}
BENCHMARK(UndoToolbarChoice)->Arg(10'000)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);
const Figure kUndoChoice("undoing that choice, against 10,000", "UndoToolbarChoice/100000", "UndoToolbarChoice/10000",
                         15);

/// Selecting objects one by one while the toolbar follows: each addition reads the one path that came.
void SelectOneByOneWithToolbar(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    const std::vector<NoxHandle<NoxPathElement>> paths = workload.GetBoxPaths();
    for ([[maybe_unused]] auto iteration : state) {
        for (const NoxHandle<NoxPathElement>& path : paths) {
            const NoxInteraction interaction;
            workload.GetEditor().GetCSO()->AddElement(path.get());
        }
        state.PauseTiming();
        workload.GetEditor().GetCSO()->Empty();
        state.ResumeTiming();
    }
}
BENCHMARK(SelectOneByOneWithToolbar)->Arg(10'000)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);
const Figure kOneByOne("100,000 single selections with the toolbar shown, against 10,000", "SelectOneByOneWithToolbar/100000",
                       "SelectOneByOneWithToolbar/10000", 15);

} // namespace
