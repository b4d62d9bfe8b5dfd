/*
 * Times commands of the tree as a user starts them, by header name, on 10,000 and 100,000 boxes.
 * ExpandByCommand and CenterGraph share OpenEveryGroup, which runs the command, forces the layout,
 * checks that the boxes have nodes and closes the tree again for the next iteration. CenterGraph
 * and OtherSelections need every box selected first, while OtherSelections leaves the tree alone
 * and times opening and closing its dialog.
 */
#include "Figure.h"
#include "Guarded.h"
#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxGraphViewer.h"
#include "NoxInteraction.h"
#include "NoxNavigController.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

/// Times a command that gives every box a node, from a tree that shows only the groups, with the layout that follows.
void OpenEveryGroup(benchmark::State& state, Workload& workload, const char* header) {
    NoxGraphViewer& tree = workload.GetTree();
    for ([[maybe_unused]] auto iteration : state) {
        workload.Start(header);
        // Asking for the pixel of the first root puts the layout inside the timed part.
        benchmark::DoNotOptimize(tree.GetNodePixel(*tree.GetRootNodes().front()));

        state.PauseTiming();
        // Fewer nodes than boxes means that some box has none. This has to be checked before the
        // next command closes the groups.
        if (tree.GetContainer().GetController()->GetNodeCount() < state.range()) {
            throw std::logic_error("the command did not open the tree");
        }
        workload.Start("SpecificationsLevel1");
        ReleaseFreeMemory();
        state.ResumeTiming();
    }
}

// Collects the boxes in a set of its own and hands them to the CSO in one call, not one by one.
// The interaction is declared first and so ends last, after Gather.
void SelectEveryBox(const Workload& workload) {
    const NoxInteraction interaction;
    NoxSO boxes;
    for (const NoxHandle<NoxPathElement>& path : workload.GetBoxPaths()) {
        boxes.AddElement(path.get());
    }
    workload.GetEditor().GetCSO()->Gather(boxes);
}

void ExpandByCommand(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    OpenEveryGroup(state, workload, "SpecificationsLevelAll");
}
NOX_BENCHMARK(ExpandByCommand)->Arg(10'000)->Arg(100'000)->Iterations(10)->Unit(benchmark::kMillisecond);
const Figure kExpandAll("the command that expands all levels of 100,000 objects, against 10,000",
                        "ExpandByCommand/100000", "ExpandByCommand/10000", 15);

void CenterGraph(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    // Selected once for all iterations: the command that closes the tree between them has to leave
    // the selection as it is.
    SelectEveryBox(workload);
    OpenEveryGroup(state, workload, "CenterGraph");
}
NOX_BENCHMARK(CenterGraph)->Arg(10'000)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);
const Figure kCenterGraph("centring the tree on 100,000 objects, against 10,000", "CenterGraph/100000",
                          "CenterGraph/10000", 15);

void OtherSelections(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    SelectEveryBox(workload);
    for ([[maybe_unused]] auto iteration : state) {
        workload.Start("OtherSelections");
        // Closing is timed together with opening, and lets the next iteration start without a
        // dialog left from this one.
        workload.PressWidget("OtherSelectionsDialog/WindowClose");
    }
}
NOX_BENCHMARK(OtherSelections)->Arg(10'000)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);
const Figure kOtherSelections("Other Selections of 100,000 objects, against 10,000", "OtherSelections/100000",
                              "OtherSelections/10000", 15);

} // namespace
