/*
 * Times selecting in the viewer by trap, undo, Control-click and typed search, and measures the
 * memory that the last two keep. Each benchmark opens a workload of boxes, repeats its gesture and
 * checks the size of the CSO after it, so a gesture that misses ends in an exception instead of a
 * good time. Trap and UndoTrap are two halves of one cycle: each times its own half and does the
 * other with the timer paused, which brings the next iteration back to the same start.
 */
#include "Figure.h"
#include "Guarded.h"
#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxViewer.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

/// A gesture that went astray would be fast and prove nothing.
void RequireSelected(const Workload& workload, std::int64_t count) {
    if (workload.GetEditor().GetCSO()->GetSize() != count) {
        throw std::logic_error("the gesture did not select what the benchmark is about");
    }
}

// Drags from the last pixel to the first. Pixels count from 0, so a view of 800 by 600 is dragged
// from (799, 599) to (0, 0).
void TrapEverything(Workload& workload) {
    const NoxGraphicSize size = workload.GetViewer().GetGraphicSize();
    workload.Drag({{size.width - 1, size.height - 1}, {0, 0}});
}

// Runs work with the timer paused. The memory it freed is released before the timer resumes, so
// that this cost does not fall into the timed part.
template <class Work>
void Untimed(benchmark::State& state, Work work) {
    state.PauseTiming();
    work();
    ReleaseFreeMemory();
    state.ResumeTiming();
}

void Trap(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    for ([[maybe_unused]] auto iteration : state) {
        TrapEverything(workload);
        Untimed(state, [&] {
            RequireSelected(workload, state.range());
            // Without the undo, the next trap would start from a full selection instead of an
            // empty one.
            workload.Undo();
        });
    }
}
NOX_BENCHMARK(Trap)->Arg(10'000)->Arg(100'000)->Iterations(10)->Unit(benchmark::kMillisecond);
const Figure kTrap("a trap that selects 100,000 objects, against 10,000", "Trap/100000", "Trap/10000", 15);

void UndoTrap(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    for ([[maybe_unused]] auto iteration : state) {
        Untimed(state, [&] { TrapEverything(workload); });
        workload.Undo();
        RequireSelected(workload, 0);
    }
}
NOX_BENCHMARK(UndoTrap)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Iterations(10)->Unit(benchmark::kMillisecond);
const Figure kUndo("undoing that trap, against 10,000", "UndoTrap/100000", "UndoTrap/10000", 15);
const Figure kUndoWhole("undoing a trap that selected 1,000,000, against 100,000", "UndoTrap/1000000",
                        "UndoTrap/100000", 15);

void ControlClick(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    // Found before the first reading of memory, so that the list of hits does not count as part of
    // the selection.
    const std::vector<NoxPixel> hits = workload.FindHits();
    const double bytesAtFirst = GetBytesInUse();
    workload.AddEveryBoxToSelection();
    const double bytesWithSelection = GetBytesInUse();

    // Each box leaves the selection, and the next click brings it back.
    std::size_t click = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Two clicks in a row go to the same box: clicks 0 and 1 to hit 0, clicks 2 and 3 to hit
        // 1, and round again after the last hit.
        workload.Click(hits[click / 2 % hits.size()], Workload::kControl);
        // After the first click the counter is 1 and one box is missing; after the second it is 2
        // and the selection is whole. The cast keeps the subtraction signed.
        RequireSelected(workload, state.range() - static_cast<int>(++click % 2));
    }
    state.counters["selection"] = bytesWithSelection - bytesAtFirst;
    // The 1,000 iterations are an even number, so the selection is whole again here and the
    // difference does not come from missing boxes.
    state.counters["kept"] = GetBytesInUse() - bytesWithSelection;
}
NOX_BENCHMARK(ControlClick)->Arg(100'000)->Iterations(1000)->Unit(benchmark::kMicrosecond);
const Figure kHistory("memory kept by 1,000 Control-clicks, against their selection of 100,000",
                      "ControlClick/100000:kept", "ControlClick/100000:selection", 10);

/// Each search selects every box again: the same objects through new paths.
void RepeatedSearch(benchmark::State& state) {
    constexpr int kBoxes = 100'000;
    Workload workload(kBoxes);
    workload.Open();
    const double bytesAtFirst = GetBytesInUse();
    for ([[maybe_unused]] auto iteration : state) {
        // The argument counts the searches inside a single iteration, so "kept" belongs to exactly
        // that many.
        for (std::int64_t search = 0; search < state.range(); ++search) {
            workload.EnterPowerInput("n:Box*");
            RequireSelected(workload, kBoxes);
        }
    }
    ReleaseFreeMemory();
    state.counters["kept"] = GetBytesInUse() - bytesAtFirst;
}
NOX_BENCHMARK(RepeatedSearch)->Arg(1)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
const Figure kRepeatedSearch("memory kept by 100 searches that select 100,000 objects each, against one",
                             "RepeatedSearch/100:kept", "RepeatedSearch/1:kept", 2);

} // namespace
