/*
 * Times single pointer moves of a compass drag over a small and a large model. The button goes
 * down on the dock handle before the loop and up after it, so an iteration holds one move only, to
 * the next of the hits found beforehand.
 */
#include "Figure.h"
#include "Guarded.h"
#include "NoxFrmEditor.h"
#include "NoxGliderAgent.h"
#include "NoxGliderHandle.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

namespace {

/// The compass carried from its dock over the model: each step picks under the pointer and snaps the preview there.
void DockDragStep(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    const std::vector<NoxPixel> hits = workload.FindHits();
    auto* const compass = NoxCast<NoxGliderAgent>(workload.GetEditor().GetCompass());
    if (hits.empty() || !compass || !compass->GetGlider()) {
        throw std::logic_error("no compass, or nothing to drop it on");
    }
    workload.PressButton(workload.GetPixel("@DockHandle"));
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state) {
        workload.Move(hits[next]);
        // Wraps round to the first hit; the test for empty hits above keeps this from dividing by
        // zero.
        next = (next + 1) % hits.size();
    }
    if (!compass->GetGlider()->IsDockDragging()) {
        throw std::logic_error("the dock handle was not dragged");
    }
    workload.ReleaseButton(hits[next]);
}
NOX_BENCHMARK(DockDragStep)->Arg(10'000)->Arg(1'000'000)->Iterations(2'000)->Unit(benchmark::kMicrosecond);
// A hundred times the objects may cost at most three times as much, far less than linear growth.
const Figure kDockDrag("a step of a dock drag over 1,000,000 objects, against 10,000", "DockDragStep/1000000",
                       "DockDragStep/10000", 3);

} // namespace
