/*
 * Measures the layer filter and the layers dialog. The first benchmarks ask one visibility
 * question over and over, under filters of different length and beside a second editor, and count
 * allocations as well as time. The next one rebuilds a filter from its list, and the last two
 * drive the dialog and check the size of the highlight set after each step. The Figure objects
 * compare two benchmarks, or two counters of one benchmark in the form "name:counter".
 */
#include "Figure.h"
#include "Guarded.h"
#include "NoxApplyFilter.h"
#include "NoxCSO.h"
#include "NoxDlgMultiList.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxIDocumentLayersDefinition.h"
#include "NoxIVisuFilter.h"
#include "NoxLayer.h"
#include "NoxLayersCmd.h"
#include "NoxLayersFilter.h"
#include "NoxPathElement.h"
#include "NoxVisManager.h"
#include "NoxXSO.h"
#include "Workload.h"

#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Odd on purpose for IsVisible, whose filters list even layers only, while FilterFromList lists
// every layer from 1 up and so contains it.
constexpr int kAskedLayer = 7;

// The visibility question that the manager asks for each representation, under a filter of that many layers.
void IsVisible(benchmark::State& state) {
    Workload workload(100);
    NoxDocument* const document = workload.Open().GetDocument();
    NoxRawCollint layers;
    // An argument of 1 lists layer 2, and 500 lists 2, 4, up to 1000. Layer 7 is in neither list,
    // so both sizes are asked about a layer that is missing.
    for (int layer = 1; layer <= state.range(); ++layer) {
        layers.Append(layer * 2);
    }
    NoxApplyFilter("Bench", NoxLayersFilter::ListText(layers), document, 0);
    const auto filter = NoxQuery<NoxIVisuFilter>(NoxVisManager::GetVisManager());
    NoxBaseUnknown* const object = workload.GetBoxPaths().front()->GetLeaf();
    filter->IsVisible(object, kAskedLayer); // the first answer makes the filter's table
    // Read after the first answer, so that the allocations for the table are not counted.
    const std::uint64_t allocationsBefore = GetAllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(filter->IsVisible(object, kAskedLayer));
    }
    // A total over all rounds, which only means something beside the number of calls below.
    state.counters["allocations"] = static_cast<double>(GetAllocationCount() - allocationsBefore);
    state.counters["calls"] = static_cast<double>(state.iterations());
}
NOX_BENCHMARK(IsVisible)->Arg(1)->Arg(500);
const Figure kFilterSize("the visibility of a representation under a filter of 500 layers, against one of 1",
                         "IsVisible/500", "IsVisible/1", 2);
// Allocations divided by calls, with 0 as the last value: a single allocation in the loop already
// lifts the ratio above it.
const Figure kNoAllocation("allocations a visibility question", "IsVisible/500:allocations", "IsVisible/500:calls", 0);

// The same question with two editors open, for an object of the one that is not current: the lookup keeps no answer
// then, and finds the editor that shows the object at every call.
void IsVisibleBesideAnotherEditor(benchmark::State& state) {
    Workload workload(100);
    NoxDocument* const document = workload.Open().GetDocument();
    // The same single layer that IsVisible/1 lists, so that the two benchmarks differ by the
    // second editor.
    NoxApplyFilter("Bench", "layer=2", document, 0);
    // Path and object are taken before the other editor opens, so they belong to the first one.
    // The handle holds the path for the rest of the benchmark.
    const NoxHandle<NoxPathElement> path = workload.GetBoxPaths().front();
    NoxBaseUnknown* const object = path->GetLeaf();
    // Has to come before the first question, or that question would be answered with one editor
    // open.
    workload.OpenOther();
    const auto filter = NoxQuery<NoxIVisuFilter>(NoxVisManager::GetVisManager());
    filter->IsVisible(object, kAskedLayer);
    const std::uint64_t allocationsBefore = GetAllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(filter->IsVisible(object, kAskedLayer));
    }
    state.counters["allocations"] = static_cast<double>(GetAllocationCount() - allocationsBefore);
    state.counters["calls"] = static_cast<double>(state.iterations());
}
NOX_BENCHMARK(IsVisibleBesideAnotherEditor);
// The bound of 2 is on time: finding the editor at every call may cost as much again as the plain
// question.
const Figure kTwoEditors("the visibility of a representation beside a second editor, against one editor",
                         "IsVisibleBesideAnotherEditor", "IsVisible/1", 2);
const Figure kTwoEditorsNoAllocation("allocations a visibility question beside a second editor",
                                     "IsVisibleBesideAnotherEditor:allocations", "IsVisibleBesideAnotherEditor:calls",
                                     0);

} // namespace

namespace {

// A filter made from a list of layers, up to the answers that the visibility question reads.
void FilterFromList(benchmark::State& state) {
    Workload workload(1);
    workload.Open();
    NoxRawCollint layers;
    for (int layer = 1; layer <= state.range(); ++layer) {
        layers.Append(layer);
    }
    NoxListPtrNoxLayersFilter list;
    NoxLayersFilter* const filter = new NoxLayersFilter(&list, "Bench", {}, NoxLayersFilter::kKeep, 0);
    for ([[maybe_unused]] auto iteration : state) {
        // Setting the list and asking once belong together: the question makes sure that the work
        // of turning the list into answers falls inside the round.
        filter->SetVisibleLayerList(&layers, 0);
        benchmark::DoNotOptimize(filter->MatchesLayer(kAskedLayer));
    }
    // The filter was made with new and is given up through Remove, not through delete.
    NoxLayersFilter::Remove(filter, 1);
}
NOX_BENCHMARK(FilterFromList)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
// Ten times the layers should take about ten times as long; looking through the whole list for
// each layer would come near 100.
const Figure kFilterFromList("a filter of 1000 layers made from their list, against one of 100", "FilterFromList/1000",
                             "FilterFromList/100", 15);

} // namespace

namespace {

// Looked up anew at each use. The result is dereferenced at once, so the dialog must have a
// descendant of that name and type.
NoxDlgMultiList& LayersList(const NoxLayersCmd& dialog) {
    return *NoxCast<NoxDlgMultiList>(dialog.FindDescendant("LayersList"));
}

// Selecting rows of the layers dialog highlights the objects of their layers: one search, whatever their count.
void HighlightLayers(benchmark::State& state) {
    // All 10,000 boxes are on layer 1, so the expected highlight is the same whether 1 row or 20
    // are selected.
    Workload workload(10'000, " layer=1");
    NoxFrmEditor& editor = workload.Open();
    const auto layers = NoxQuery<NoxIDocumentLayersDefinition>(editor.GetDocument());
    constexpr int kLayerCount = 20;
    for (int number = 1; number <= kLayerCount; ++number) {
        NoxLayer* layer = nullptr;
        layers->AddLayer(layer, number, {}, {});
    }
    auto* const dialog = new NoxLayersCmd(nullptr, nullptr, editor.GetDocument());
    std::vector<int> rows;
    // Rows count from 1 here, and the range must not exceed kLayerCount.
    for (int row = 1; row <= state.range(); ++row) {
        rows.push_back(row);
    }
    for ([[maybe_unused]] auto iteration : state) {
        LayersList(*dialog).SelectRows(rows, true);
        if (editor.GetHSO()->GetSize() != 10'000) {
            state.SkipWithError("the objects of layer 1 are not all highlighted");
        }
        // Timed along with the selection, and needed so that the next round selects the rows
        // afresh.
        LayersList(*dialog).ClearSelection();
    }
    dialog->CloseCB();
}
NOX_BENCHMARK(HighlightLayers)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);
// One search for each row would bring the ratio near 20; one search for all of them keeps it near
// 1.
const Figure kHighlightLayers("highlighting the objects of 20 selected layers, against 1", "HighlightLayers/20",
                              "HighlightLayers/1", 2);

// The end of the layers dialog highlights the selection again: constant time a selected path.
void HighlightSelectionAgain(benchmark::State& state) {
    Workload workload(state.range());
    NoxFrmEditor& editor = workload.Open();
    // The selection is filled once, before the timing: only the dialogs are measured.
    for (const NoxHandle<NoxPathElement>& path : workload.GetBoxPaths()) {
        editor.GetCSO()->AddElement(path.get());
    }
    for ([[maybe_unused]] auto iteration : state) {
        // A new dialog each round, since OkCB ends it; making it is therefore part of the time.
        auto* const dialog = new NoxLayersCmd(nullptr, nullptr, editor.GetDocument());
        dialog->OkCB();
        if (editor.GetHSO()->GetSize() != state.range()) {
            state.SkipWithError("the selection is not highlighted");
        }
    }
}
NOX_BENCHMARK(HighlightSelectionAgain)->Arg(10'000)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);
const Figure kHighlightSelection("OK of the layers dialog under a selection of 100,000 objects, against 10,000",
                                 "HighlightSelectionAgain/100000", "HighlightSelectionAgain/10000", 15);

} // namespace
