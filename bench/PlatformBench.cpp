/*
 * Measures the basic operations of the platform: picking, aiming the mouse, opening a model,
 * selecting paths and converting between interfaces. Most of them run at two sizes, and a Figure
 * sets the larger against the smaller; the interface query is set against dynamic_cast instead.
 * Preparation and clearing up are done before the loop or with the timer paused. MeasureSelecting
 * and MeasureConversion hold the loops shared by benchmarks that differ in one operation.
 */
#include "Figure.h"
#include "Guarded.h"
#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxInteraction.h"
#include "NoxPathElement.h"
#include "NoxViewer.h"
#include "NoxViewerMouse.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

namespace {

/// With the whole model in view, as it is after opening.
void Pick(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    const NoxViewer& viewer = workload.GetViewer();
    const std::vector<NoxPixel> hits = workload.FindHits();
    // Counts a whole pass over the hits as that many iterations, so the time reported is that of
    // one pick. The last pass is always finished: 64 hits and 50,000 iterations would make 782
    // passes, or 50,048 picks.
    while (state.KeepRunningBatch(static_cast<benchmark::IterationCount>(hits.size()))) {
        for (const NoxPixel pixel : hits) {
            benchmark::DoNotOptimize(viewer.PickModel(pixel));
        }
    }
}
NOX_BENCHMARK(Pick)->Arg(10'000)->Arg(1'000'000)->Iterations(50'000)->Unit(benchmark::kMicrosecond);
// The model is 100 times as large, so a pick that looked at every object would come near 100, far
// above 3.
const Figure kPick("a pick among 1,000,000 objects, against 10,000", "Pick/1000000", "Pick/10000", 3);

/// Aiming the mouse at the whole model: at its middle, or nowhere when every box of it is hidden.
void AimAtModel(benchmark::State& state) {
    constexpr int kBoxes = 10'000;
    // The argument is a switch, not a size: 0 shows the boxes and 1 hides them.
    const bool hidden = state.range() == 1;
    Workload workload(kBoxes, hidden ? " hidden" : "");
    workload.Open();
    const NoxViewerMouse mouse(workload.GetViewer());
    const NoxHandle<NoxPathElement> model = workload.GetPath("Root");
    for ([[maybe_unused]] auto iteration : state) {
        // Equal means wrong: a hidden model must give no point, and a shown one must give one.
        if (mouse.Aim(*model).has_value() == hidden) {
            throw std::logic_error("the model is not shown as the benchmark is about");
        }
    }
}
NOX_BENCHMARK(AimAtModel)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);
const Figure kAimHidden("aiming at a model whose every box is hidden, against at one shown", "AimAtModel/1",
                        "AimAtModel/0", 10);

/// The memory is taken after some picks, which build what opening has put off.
void Open(benchmark::State& state) {
    constexpr double kKilobyte = 1000;
    Workload workload(state.range());
    for ([[maybe_unused]] auto iteration : state) {
        // The timer runs only around Open below. It has to be running again at the end of the
        // round, hence the last ResumeTiming.
        state.PauseTiming();
        ReleaseFreeMemory();
        // Taken after the free memory is released and before the model opens, so the difference is
        // what the open model holds.
        const double bytesBefore = GetBytesInUse();
        state.ResumeTiming();
        workload.Open();
        state.PauseTiming();
        workload.FindHits();
        state.counters["kilobytes"] = (GetBytesInUse() - bytesBefore) / kKilobyte;
        // The next round must open the model from a closed state, and its memory reading starts
        // from there too.
        workload.Close();
        state.ResumeTiming();
    }
    // Reported only as the divisor for the memory figure.
    state.counters["objects"] = static_cast<double>(state.range());
}
NOX_BENCHMARK(Open)->Arg(100'000)->Arg(1'000'000)->Iterations(3)->Unit(benchmark::kMillisecond);
const Figure kOpen("opening 1,000,000 objects, against 100,000", "Open/1000000", "Open/100000", 15);
// Kilobytes divided by objects: at a ratio of 1, the 1,000,000 objects take 1,000,000 kilobytes,
// or 1,000 bytes each.
const Figure kMemory("kilobytes an object, shown and picked", "Open/1000000:kilobytes", "Open/1000000:objects", 1);

// Times add, which puts the prepared paths into an empty selection. The paths are collected once,
// so walking the model is not in the time.
template <class Add>
void MeasureSelecting(benchmark::State& state, Add add) {
    Workload workload(state.range());
    NoxCSO& selection = *workload.Open().GetCSO();
    NoxSO paths;
    for (const NoxHandle<NoxPathElement>& path : workload.GetBoxPaths()) {
        paths.AddElement(path.get());
    }
    for ([[maybe_unused]] auto iteration : state) {
        {
            // The inner block ends the interaction while the timer runs, so work put off until
            // then is counted.
            const NoxInteraction interaction;
            add(selection, paths);
        }
        state.PauseTiming();
        {
            // Emptying has an interaction of its own, which ends before the memory is released and
            // the timer resumes.
            const NoxInteraction interaction;
            selection.Empty();
        }
        ReleaseFreeMemory();
        state.ResumeTiming();
    }
}

void SelectAtOnce(benchmark::State& state) {
    MeasureSelecting(state,
                     [](NoxCSO& selection, const NoxSO& paths) { selection.AddSO(paths, NoxCSO::AddMode::Add); });
}
NOX_BENCHMARK(SelectAtOnce)->Arg(10'000)->Arg(100'000)->Iterations(20)->Unit(benchmark::kMillisecond);
const Figure kAtOnce("selecting 100,000 paths in one call, against 10,000", "SelectAtOnce/100000", "SelectAtOnce/10000",
                     15);

// One call for each path, all within the one interaction that MeasureSelecting opens.
void SelectOneByOne(benchmark::State& state) {
    MeasureSelecting(state, [](NoxCSO& selection, const NoxSO& paths) {
        for (NoxBaseUnknown* const path : paths) {
            selection.AddElement(path);
        }
    });
}
NOX_BENCHMARK(SelectOneByOne)->Arg(10'000)->Arg(100'000)->Iterations(20)->Unit(benchmark::kMillisecond);
const Figure kOneByOne("selecting 100,000 paths one by one, against 10,000", "SelectOneByOne/100000",
                       "SelectOneByOne/10000", 15);

// A class as small as can be, on which dynamic_cast is at its fastest.

NOX_DECLARE_INTERFACE(IFirst);
class IFirst : public virtual NoxBaseUnknown {
    NOX_INTERFACE(IFirst, NoxBaseUnknown);
};

NOX_DECLARE_INTERFACE(ISecond);
class ISecond : public virtual NoxBaseUnknown {
    NOX_INTERFACE(ISecond, NoxBaseUnknown);
};

// IFirst and ISecond are unrelated except through this class and their shared virtual base, so
// getting from one to the other needs a run-time lookup.
class Siblings final : public IFirst, public ISecond {
    NOX_CLASS(Siblings, NoxBaseUnknown, IFirst, ISecond);
};

// From is named by the callers, so that the handle of a Siblings converts to one of an IFirst. The
// handle lives until the call returns, and so does the object.
template <class From, class Convert>
void MeasureConversion(benchmark::State& state, const NoxHandle<From>& object, Convert convert) {
    for ([[maybe_unused]] auto iteration : state) {
        From* from = object.get();
        // Hides from the compiler where the pointer comes from. It could otherwise use the known
        // type of the object and settle the conversion without doing it.
        benchmark::DoNotOptimize(from);
        benchmark::DoNotOptimize(convert(from));
    }
}

void Query(benchmark::State& state) {
    MeasureConversion<IFirst>(state, NoxNew<Siblings>(), [](IFirst* first) { return NoxQuery<ISecond>(first); });
}
NOX_BENCHMARK(Query);

void DynamicCast(benchmark::State& state) {
    MeasureConversion<IFirst>(state, NoxNew<Siblings>(), [](IFirst* first) { return dynamic_cast<ISecond*>(first); });
}
NOX_BENCHMARK(DynamicCast);
// Each round asks the same object for the same interface, so this says nothing of the first query.
const Figure kQuery("a repeated interface query, against a dynamic_cast to a sibling base", "Query", "DynamicCast", 2);

} // namespace
