#include "Figure.h"
#include "Guarded.h"
#include "Nox2DReps.h"
#include "NoxDialog.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxI3DMultiViewpointViewer.h"
#include "NoxInteraction.h"
#include "NoxMultiViewAutoConfig.h"
#include "NoxMultiViewManualConfig.h"
#include "NoxSupport.h"
#include "NoxViewer.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

/// Applies the configuration's split, lets the window show the document in its cells, and goes back to one viewpoint,
/// as often as asked: a split that left its viewpoints behind would make each round dearer than the one before.
template <class Config>
void SplitRounds(benchmark::State& state, Workload& workload, Config& config) {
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

/// The automatic split.
void MultiViewRounds(benchmark::State& state) {
    Workload workload(10'000);
    workload.Open();
    NoxMultiViewAutoConfig config(250, 250);
    config.ReadSettings();
    SplitRounds(state, workload, config);
}
NOX_BENCHMARK(MultiViewRounds)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
const Figure kRounds("a hundred rounds of Apply and Reset of the automatic split, against ten", "MultiViewRounds/100",
                     "MultiViewRounds/10", 12);

/// The same with the manual layout of four views, whose first cell is the viewer's main viewpoint.
void ManualViewRounds(benchmark::State& state) {
    Workload workload(10'000);
    workload.Open();
    NoxMultiViewManualConfig config(250, 250);
    SplitRounds(state, workload, config);
}
NOX_BENCHMARK(ManualViewRounds)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
const Figure kManualRounds("a hundred rounds of Apply and Reset of the manual split, against ten",
                           "ManualViewRounds/100", "ManualViewRounds/10", 12);

/// Redraws the nine pictures of the Auto page's preview, each of which makes a hidden viewer and reads the sample
/// model: the document open beside it, of as many boxes as asked, must cost nothing.
void PreviewRedraw(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    NoxMultiViewAutoConfig config(250, 250);
    for ([[maybe_unused]] auto iteration : state) {
        {
            const NoxInteraction interaction;
            const NoxOwnedRep<Nox2DBagRep> views(new Nox2DBagRep);
            config.DrawViews(views.get());
            if (views->GetChildCount() != 29) {
                throw std::logic_error("the preview has no pictures: the sample model is not found");
            }
        }
        // Each picture's viewer and dialog go when the interaction ends.
        if (NoxDialog::FindWidget("PsudoDialog")) {
            throw std::logic_error("a hidden dialog of the pictures was left behind");
        }
    }
}
NOX_BENCHMARK(PreviewRedraw)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
const Figure kPreview("a redraw of the Auto preview beside a document of 10,000 boxes, against 1,000",
                      "PreviewRedraw/10000", "PreviewRedraw/1000", 1.5);

} // namespace
