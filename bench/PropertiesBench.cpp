#include "Figure.h"
#include "Guarded.h"
#include "NoxDlgContainers.h"
#include "NoxFrmEditor.h"
#include "NoxPathElement.h"
#include "NoxPropertyDialog.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

namespace {

/// Boxes are solids, which name the sample's holes page as their main one; it takes those that have holes.
constexpr std::string_view kHoles = " Holes=2";
/// The main page, and the library's Graphic tab, which "More" adds since it takes every object.
constexpr int kMainPages = 1;
constexpr int kAllPages = 2;

/// A dialog without the pages that the benchmark is about measures nothing: the run says so, and the other benchmarks
/// still run.
bool HasPages(benchmark::State& state, NoxPropertyDialog& dialog, int pages) {
    if (dialog.NbrPropertyEditors() == pages) {
        return true;
    }
    state.SkipWithError("the dialog does not show the pages that the benchmark is about");
    return false;
}

void OpenProperties(benchmark::State& state) {
    Workload workload(state.range(), kHoles);
    workload.Open();
    workload.SelectEveryBox();
    for ([[maybe_unused]] auto iteration : state) {
        auto* const dialog = new NoxPropertyDialog();
        state.PauseTiming();
        const bool measured = HasPages(state, *dialog, kMainPages);
        NoxCommandDeletion(dialog);
        if (!measured) {
            break;
        }
        state.ResumeTiming();
    }
}
NOX_BENCHMARK(OpenProperties)->Arg(10'000)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);
const Figure kOpen("opening Properties on 100,000 selected objects, against 10,000", "OpenProperties/100000",
                   "OpenProperties/10000", 15);

/// Between the main page, built at the opening, and the Graphic tab that "More" added, built at its first showing.
void ChangePropertiesTab(benchmark::State& state) {
    Workload workload(state.range(), kHoles);
    workload.Open();
    workload.SelectEveryBox();
    NoxPropertyDialog& dialog = *new NoxPropertyDialog();
    dialog.SetVisibility(NoxDialog::Visibility::Shown);
    workload.PressWidget("More/More");
    if (HasPages(state, dialog, kAllPages)) {
        auto* const tabs = NoxCast<NoxDlgTabContainer>(dialog.FindDescendant("PropertiesEditor"));
        for ([[maybe_unused]] auto iteration : state) {
            tabs->SelectPosition(dialog.GetCurrentPage() == 1 ? 1 : 0, true);
        }
    }
    NoxCommandDeletion(&dialog);
}
NOX_BENCHMARK(ChangePropertiesTab)->Arg(10'000)->Arg(100'000)->Iterations(10)->Unit(benchmark::kMillisecond);
const Figure kTab("changing the tab of Properties on 100,000 selected objects, against 10,000",
                  "ChangePropertiesTab/100000", "ChangePropertiesTab/10000", 15);

} // namespace
