#include "Figure.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxInteraction.h"
#include "NoxMultiViewAutoConfig.h"
#include "NoxSupport.h"
#include "NoxViewer.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

/// Applies the automatic split, lets the window show the document in its cells, and goes back to one viewpoint, as
/// often as asked: a split that left its viewpoints behind would make each round dearer than the one before.
void MultiViewRounds(benchmark::State& state) {
    Workload workload(10'000);
    workload.Open();
    NoxMultiViewAutoConfig config(250, 250);
    config.ReadSettings();
    NoxI3DMultiViewpointViewer& split = *NoxQuery<NoxI3DMultiViewpointViewer>(&workload.GetViewer());
    auto& window = dynamic_cast<NoxFrmNavigGraphicWindow&>(workload.GetWindow());
    for ([[maybe_unused]] auto iteration : state) {
        for (int round = 0; round < state.range(); ++round) {
            const NoxInteraction interaction;
            config.ApplyToViewer();
            window.AttachVisuManager();
            if (split.GetViewpointCount() != 4) {
                throw std::logic_error("the split is not what the benchmark is about");
            }
            split.SetViewConfig(nullptr);
        }
    }
    state.counters["viewpoints"] = static_cast<double>(workload.GetViewer().GetSupport().GetViewpoints().size());
}
BENCHMARK(MultiViewRounds)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
const Figure kRounds("a hundred rounds of Apply and Reset of the automatic split, against ten", "MultiViewRounds/100",
                     "MultiViewRounds/10", 12);

} // namespace
