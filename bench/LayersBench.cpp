#include "Figure.h"
#include "NoxApplyFilter.h"
#include "NoxFrmEditor.h"
#include "NoxIVisuFilter.h"
#include "NoxLayersFilter.h"
#include "NoxPathElement.h"
#include "NoxVisManager.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kAskedLayer = 7;

// The visibility question that the manager asks for each representation, under a filter of that many layers.
void IsVisible(benchmark::State& state) {
    Workload workload(100);
    NoxDocument* const document = workload.Open().GetDocument();
    NoxRawCollint layers;
    for (int layer = 1; layer <= state.range(); ++layer) {
        layers.Append(layer * 2);
    }
    NoxApplyFilter("Bench", NoxLayersFilter::ListText(layers), document, 0);
    const auto filter = NoxQuery<NoxIVisuFilter>(NoxVisManager::GetVisManager());
    NoxBaseUnknown* const object = workload.GetBoxPaths().front()->GetLeaf();
    filter->IsVisible(object, kAskedLayer); // the first answer makes the filter's table
    const std::uint64_t allocationsBefore = GetAllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(filter->IsVisible(object, kAskedLayer));
    }
    state.counters["allocations"] = static_cast<double>(GetAllocationCount() - allocationsBefore);
    state.counters["calls"] = static_cast<double>(state.iterations());
}
BENCHMARK(IsVisible)->Arg(1)->Arg(500);
const Figure kFilterSize("the visibility of a representation under a filter of 500 layers, against one of 1",
                         "IsVisible/500", "IsVisible/1", 2);
const Figure kNoAllocation("allocations a visibility question", "IsVisible/500:allocations", "IsVisible/500:calls", 0);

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
        filter->SetVisibleLayerList(&layers, 0);
        benchmark::DoNotOptimize(filter->MatchesLayer(kAskedLayer));
    }
    NoxLayersFilter::Remove(filter, 1);
}
BENCHMARK(FilterFromList)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
const Figure kFilterFromList("a filter of 1000 layers made from their list, against one of 100", "FilterFromList/1000",
                             "FilterFromList/100", 15);

} // namespace
