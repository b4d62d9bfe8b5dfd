/*
 * Times the graphic properties toolbar on large selections: setting a colour, undoing it, and
 * following a selection that grows object by object. The two colour benchmarks mirror each other,
 * as each does off the clock what the other measures. Both read the last box after the step they
 * time, and throw if its colour is not as expected.
 */
#include "Figure.h"
#include "Guarded.h"
#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxIVisProperties.h"
#include "NoxInteraction.h"
#include "NoxPathElement.h"
#include "NoxViewer.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

constexpr unsigned kGreen = 0x00FF00;
constexpr const char* kColorCombo = "ChangeColor/NoxVisComboColor";
constexpr const char* kChosenLine = "Green";

/// A choice that went astray would be fast and prove nothing: the last box must be green, or not.
void RequireGreen(const Workload& workload, bool green) {
    const auto properties = NoxQuery<NoxIVisProperties>(workload.GetBoxPaths().back()->GetLeaf());
    NoxVisPropertiesValues values;
    // Throws if the properties are missing, cannot be read or show the wrong colour. The last test
    // works both ways: with green false, a box that is still green gives true != false and throws.
    if (!properties || Failed(properties->GetPropertiesAtt(values, NoxVPColor, NoxVPMesh)) ||
        (values.Get(NoxVPColor) == kGreen) != green) {
        throw std::logic_error("the toolbar did not change what the benchmark is about");
    }
}

void ColorFromToolbar(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    workload.AddEveryBoxToSelection();
    for ([[maybe_unused]] auto iteration : state) {
        // Only the choice in the toolbar is timed; the selection was made once, before the loop,
        // and serves every iteration.
        workload.CountRedraws([&] { workload.SetWidget(kColorCombo, kChosenLine); },
                              "the toolbar's colour or its undo");
        state.PauseTiming();
        RequireGreen(workload, true);
        // Takes the colour back off the clock, so that the next iteration again changes boxes that
        // are not green.
        workload.Undo();
        ReleaseFreeMemory();
        state.ResumeTiming();
    }
}
NOX_BENCHMARK(ColorFromToolbar)->Arg(10'000)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);
const Figure kChoose("colouring 100,000 selected objects from the toolbar, against 10,000", "ColorFromToolbar/100000",
                     "ColorFromToolbar/10000", 15);

void UndoToolbarColor(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    workload.AddEveryBoxToSelection();
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // The colour has to be set anew each time, since the timed undo below removes it.
        workload.SetWidget(kColorCombo, kChosenLine);
        ReleaseFreeMemory();
        state.ResumeTiming();
        workload.CountRedraws([&] { workload.Undo(); }, "the toolbar's colour or its undo");
        state.PauseTiming();
        RequireGreen(workload, false);
        state.ResumeTiming();
    }
}
NOX_BENCHMARK(UndoToolbarColor)->Arg(10'000)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);
const Figure kUndoChoice("undoing that colour, against 10,000", "UndoToolbarColor/100000", "UndoToolbarColor/10000",
                         15);

/// Selecting objects one by one while the toolbar follows: each addition reads the one path that came.
void SelectOneByOneWithToolbar(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    const std::vector<NoxHandle<NoxPathElement>> paths = workload.GetBoxPaths();
    for ([[maybe_unused]] auto iteration : state) {
        for (const NoxHandle<NoxPathElement>& path : paths) {
            // Constructed inside the loop, so each addition ends its own interaction before the
            // next path comes. One interaction around the loop would measure a single update for
            // the whole set.
            const NoxInteraction interaction;
            workload.GetEditor().GetCSO()->AddElement(path.get());
        }
        state.PauseTiming();
        // Without this, the second iteration would add paths that are already selected.
        workload.GetEditor().GetCSO()->Empty();
        state.ResumeTiming();
    }
}
NOX_BENCHMARK(SelectOneByOneWithToolbar)->Arg(10'000)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);
// With the cost of an addition independent of the size of the selection, the ratio is near 10; a
// toolbar that read the whole selection each time would bring it near 100.
const Figure kOneByOne("100,000 single selections with the toolbar shown, against 10,000",
                       "SelectOneByOneWithToolbar/100000", "SelectOneByOneWithToolbar/10000", 15);

} // namespace
