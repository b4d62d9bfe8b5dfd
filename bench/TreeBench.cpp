/*
 * Times the tree beside the model: how many nodes it makes, how selection marks reach collapsed
 * fathers, how long a full expansion takes and what open nodes add to a mouse move. OpenRoot
 * brings the tree to a known number of open levels, and the benchmarks start from there. Each
 * timed loop except that of TreeNodes is backed by a check of the tree's nodes or marks, while
 * TreeNodes reports its counts as counters.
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

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

/// A job that went astray would be fast and prove nothing.
void Require(bool condition) {
    if (!condition) {
        throw std::logic_error("the tree is not what the benchmark is about");
    }
}

NoxNavigController& GetController(const Workload& workload) {
    return *workload.GetTree().GetContainer().GetController();
}

/// Lays the tree out too.
void OpenRoot(const Workload& workload, int levels) {
    const NoxINavigNodeCtrl_var root = NoxQuery<NoxINavigNodeCtrl>(workload.GetNode("Root"));
    // Collapsing first gives the same start whatever was open before. The depth has to be set
    // before Expand, which is what opens the levels.
    root->Collapse();
    GetController(workload).SetFixedDepthMode(true);
    GetController(workload).SetDepth(levels);
    root->Expand();
    // The pixel itself is not used; asking for it is what makes the tree lay itself out.
    workload.GetNodePixel("Root");
}

void TreeNodes(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    for ([[maybe_unused]] auto iteration : state) {
        OpenRoot(workload, 1);
    }
    state.counters["nodes"] = GetController(workload).GetNodeCount();
    // The root's own row and one for each of its children, which are all that one open level
    // shows.
    state.counters["shown"] = static_cast<double>(1 + workload.GetNode("Root")->GetChildren().size());
}
NOX_BENCHMARK(TreeNodes)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);
const Figure kNodes("the nodes of a tree on 1,000,000 objects, against the rows that it shows",
                    "TreeNodes/1000000:nodes", "TreeNodes/1000000:shown", 1);

/// The objects leave by name, since emptying the set is the easy case.
void MarkCollapsed(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    OpenRoot(workload, 1);
    const std::vector<NoxHandle<NoxPathElement>> paths = workload.GetBoxPaths();
    // Applies one change of the set to every path within a single interaction. It ends when the
    // lambda returns, so the marks are checked after it has closed.
    const auto forAll = [&](bool (NoxSO::*change)(NoxBaseUnknown*)) {
        const NoxInteraction interaction;
        for (const NoxHandle<NoxPathElement>& path : paths) {
            (workload.GetEditor().GetCSO()->*change)(path.get());
        }
    };
    for ([[maybe_unused]] auto iteration : state) {
        forAll(&NoxSO::AddElement);
        // The boxes lie below the collapsed groups, so the group's node has to carry the mark for
        // them.
        Require(workload.GetNode("Root/Group.0")->GetMark() == NoxNodeMark::Selected);
        forAll(&NoxSO::RemoveElement);
        Require(workload.GetTree().GetMarkedNodes(NoxNodeMark::Selected).empty());
    }
}
NOX_BENCHMARK(MarkCollapsed)->Arg(10'000)->Arg(100'000)->Iterations(10)->Unit(benchmark::kMillisecond);
const Figure kMarks("selecting and deselecting 100,000 objects under collapsed fathers, against 10,000",
                    "MarkCollapsed/100000", "MarkCollapsed/10000", 15);

void ExpandAll(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // Back to one level with the timer paused, or every iteration after the first would expand
        // a tree that had been open already.
        OpenRoot(workload, 1);
        ReleaseFreeMemory();
        state.ResumeTiming();
        OpenRoot(workload, NoxNavigController::kAllLevels);
        // The boxes alone would make state.range() nodes; the root and the groups come on top,
        // hence more and not equal.
        Require(GetController(workload).GetNodeCount() > state.range());
    }
}
NOX_BENCHMARK(ExpandAll)->Arg(10'000)->Arg(100'000)->Iterations(10)->Unit(benchmark::kMillisecond);
const Figure kExpansion("expanding all levels of 100,000 objects, against 10,000", "ExpandAll/100000",
                        "ExpandAll/10000", 15);

/// The argument is the levels that are open.
void HoverWithTree(benchmark::State& state) {
    // The model has the same size for both arguments, so the runs differ only in how much of the
    // tree is open.
    Workload workload(100'000);
    workload.Open();
    OpenRoot(workload, static_cast<int>(state.range()));
    const std::vector<NoxPixel> hits = workload.FindHits();
    std::size_t move = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Each move goes to the next hit and starts over after the last, so that the pointer does
        // not rest on one box.
        workload.Move(hits[move++ % hits.size()]);
    }
    Require(!workload.GetTree().GetMarkedNodes(NoxNodeMark::Preselected).empty());
}
NOX_BENCHMARK(HoverWithTree)->Arg(1)->Arg(2)->Iterations(5000)->Unit(benchmark::kMicrosecond);
const Figure kHover("a mouse move over the model with 100,000 nodes in the tree, against 1,000", "HoverWithTree/2",
                    "HoverWithTree/1", 1.5);

} // namespace
