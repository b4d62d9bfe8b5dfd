/*
 * Measures how hiding, undoing a hide and activating a viewer scale with the number of selected
 * objects. The benchmarks open a model of state.range() boxes, select them all and then time one
 * step a round, with the way back to the starting state kept off the clock. A check that fails
 * throws, and RunGuarded turns that into a failed benchmark. The Figure objects pair two results
 * by name, so their strings have to follow the function names and arguments registered here.
 */
#include "Figure.h"
#include "Guarded.h"
#include "NoxCSO.h"
#include "NoxCallbackManager.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxIVisProperties.h"
#include "NoxInteraction.h"
#include "NoxViewer.h"
#include "NoxXSO.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

/// A command that went astray would be fast and prove nothing: the last box must have the state expected.
void RequireHidden(const Workload& workload, bool hidden) {
    // The conditions are tried in order: an object without the interface or a failed read throws
    // just as a wrong state does. The initial Shown is never judged, because GetShowAttr must
    // succeed before NoxIsHidden looks at the value.
    const auto properties = NoxQuery<NoxIVisProperties>(workload.GetBoxPaths().back()->GetLeaf());
    NoxVisPropertiesValues values;
    NoxShowAttribut show = NoxShowAttribut::Shown;
    if (!properties || Failed(properties->GetPropertiesAtt(values, NoxVPShow)) || Failed(values.GetShowAttr(show)) ||
        NoxIsHidden(show) != hidden) {
        throw std::logic_error("the hide/show command did not change what the benchmark is about");
    }
}

// Runs work with the timer stopped. Memory is released before the timer starts again, so that this
// cost does not fall on the next timed step.
template <class Work>
void Untimed(benchmark::State& state, Work work) {
    state.PauseTiming();
    work();
    ReleaseFreeMemory();
    state.ResumeTiming();
}

// Times the hide alone. Each round has to start with the boxes shown, so the undo is part of the
// round although it is not timed.
void HideSelection(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    workload.AddEveryBoxToSelection();
    double redraws = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Overwritten each round: the counter reports the redraws of the last one.
        redraws = workload.CountRedraws([&] { workload.Start("NoxCmdShow"); }, "the hide/show command or its undo");
        Untimed(state, [&] {
            // The check has to come before the undo, which takes away the state that it looks for.
            RequireHidden(workload, true);
            workload.Undo();
        });
    }
    state.counters["redraws"] = redraws;
}
NOX_BENCHMARK(HideSelection)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Iterations(5)->Unit(benchmark::kMillisecond);
// Ten times the objects give a ratio near 10 if the work is linear and near 100 if it is
// quadratic; 15 lies between.
const Figure kHide("hiding 100,000 selected objects, against 10,000", "HideSelection/100000", "HideSelection/10000",
                   15);
const Figure kHideWhole("hiding 1,000,000 selected objects, against 100,000", "HideSelection/1000000",
                        "HideSelection/100000", 15);

// The mirror of HideSelection: the hide is preparation here, and the undo is timed.
void UndoHide(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    workload.AddEveryBoxToSelection();
    double redraws = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Untimed(state, [&] { workload.Start("NoxCmdShow"); });
        redraws = workload.CountRedraws([&] { workload.Undo(); }, "the hide/show command or its undo");
        // This runs on the clock, but looks at one box only, whatever the size of the model.
        RequireHidden(workload, false);
    }
    state.counters["redraws"] = redraws;
}
NOX_BENCHMARK(UndoHide)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Iterations(5)->Unit(benchmark::kMillisecond);
const Figure kUndoHide("undoing that hide, against 10,000", "UndoHide/100000", "UndoHide/10000", 15);
const Figure kUndoHideWhole("undoing the hide of 1,000,000, against 100,000", "UndoHide/1000000", "UndoHide/100000",
                            15);

/// Each activation of a viewer highlights the selected paths again and looks for dead ones among them.
void ActivateViewer(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    // Taken before the second window opens, since GetViewer is asked again afterwards for the
    // other viewer.
    NoxViewer* const first = &workload.GetViewer();
    workload.Start("NewWindow");
    NoxViewer* const viewers[] = {first, &workload.GetViewer()};
    workload.AddEveryBoxToSelection();
    NoxCallbackManager& layout = *NoxFrmLayout::GetCurrentLayout()->GetCallbackManager();
    std::size_t activation = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Lives for one round, so what its end sets off is timed with the activation.
        const NoxInteraction interaction;
        // The index goes 1, 0, 1, 0, so each round activates the viewer that the round before did
        // not.
        layout.DispatchCallbacks(NoxFrmWindow::VIEWER_ACTIVATED(), viewers[++activation % 2]);
    }
    if (workload.GetEditor().GetCSO()->GetSize() != state.range()) {
        throw std::logic_error("the activation changed the selection");
    }
}
NOX_BENCHMARK(ActivateViewer)->Arg(100'000)->Iterations(50)->Unit(benchmark::kMillisecond);

/// The least that an activation does: find each selected path in the highlight set, and look at its elements.
void FindSelectedInHighlight(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    workload.AddEveryBoxToSelection();
    const NoxCSO& selection = *workload.GetEditor().GetCSO();
    const NoxHSO& highlight = *workload.GetEditor().GetHSO();
    for ([[maybe_unused]] auto iteration : state) {
        std::int64_t found = 0;
        for (NoxBaseUnknown* const path : selection) {
            const auto* const elements = NoxCast<NoxPathElement>(path);
            found += highlight.IsMember(path) && !elements->GetLeaf()->IsNull() ? 1 : 0;
        }
        // Keeps the compiler from dropping the loop, whose count nothing else uses.
        benchmark::DoNotOptimize(found);
    }
}
NOX_BENCHMARK(FindSelectedInHighlight)->Arg(100'000)->Iterations(50)->Unit(benchmark::kMillisecond);
// Against 10,000 the ratio says more of the caches than of the code: 100,000 paths do not fit, and even the bare loop
// costs 16 times as much.
const Figure kActivate("activating a viewer with 100,000 selected objects, against finding each in the highlight",
                       "ActivateViewer/100000", "FindSelectedInHighlight/100000", 4);

} // namespace
