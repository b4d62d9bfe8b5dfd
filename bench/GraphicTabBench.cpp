#include "Figure.h"
#include "Guarded.h"
#include "NoxFrmEditor.h"
#include "NoxIVisProperties.h"
#include "NoxPathElement.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>

// The fill colour of the Graphic tab stands for all its properties: they share the reading, the writing and the undo.

namespace {

/// Boxes are solids, whose main page takes those that have holes; "More" adds the Graphic tab.
constexpr std::string_view kHoles = " Holes=2";
constexpr unsigned kBlue = 0x0000FF;

/// A document of boxes with holes, every one of them selected.
class SelectedBoxes : public Workload {
public:
    explicit SelectedBoxes(std::int64_t count) : Workload(count, kHoles) {
        Open();
        SelectEveryBox();
    }
};

/// The Properties dialog on every box, at the Graphic tab, with blue chosen as the fill colour.
void ChooseBlue(Workload& workload) {
    workload.Start("OpenProperty");
    workload.PressWidget("More/More");
    workload.SetWidget("PropertiesEditor", "Graphic");
    workload.SetWidget("CTFrame/NoxVisComboColor", "Blue");
}

/// A commit that went astray would be fast and prove nothing: the last box must be blue, or not.
void RequireBlue(const Workload& workload, bool blue) {
    const auto properties = NoxQuery<NoxIVisProperties>(workload.GetBoxPaths().back()->GetLeaf());
    NoxVisPropertiesValues values;
    if (!properties || Failed(properties->GetPropertiesAtt(values, NoxVPColor, NoxVPMesh)) ||
        (values.Get(NoxVPColor) == kBlue) != blue) {
        throw std::logic_error("the Graphic tab did not change what the benchmark is about");
    }
}

void ColorFromGraphicTab(benchmark::State& state) {
    SelectedBoxes workload(state.range());
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        ChooseBlue(workload);
        ReleaseFreeMemory();
        state.ResumeTiming();
        workload.PressWidget("NoxPropertyDialog/OK");
        state.PauseTiming();
        RequireBlue(workload, true);
        workload.Undo();
        state.ResumeTiming();
    }
}
NOX_BENCHMARK(ColorFromGraphicTab)->Arg(10'000)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);
const Figure kColor("colouring 100,000 selected objects from the Graphic tab, against 10,000",
                    "ColorFromGraphicTab/100000", "ColorFromGraphicTab/10000", 15);

void UndoGraphicTabColor(benchmark::State& state) {
    SelectedBoxes workload(state.range());
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        ChooseBlue(workload);
        workload.PressWidget("NoxPropertyDialog/OK");
        ReleaseFreeMemory();
        state.ResumeTiming();
        workload.Undo();
        state.PauseTiming();
        RequireBlue(workload, false);
        state.ResumeTiming();
    }
}
NOX_BENCHMARK(UndoGraphicTabColor)->Arg(10'000)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);
const Figure kUndo("undoing that colour, against 10,000", "UndoGraphicTabColor/100000", "UndoGraphicTabColor/10000",
                   15);

} // namespace
