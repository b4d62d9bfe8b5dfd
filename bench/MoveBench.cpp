/*
 * Measures selecting and dragging bodies that show bounding boxes, for 100 and for 1,000 of them.
 * BoxedWorkload switches the boxes on when it is made and off when it goes, and keeps the paths of
 * the bodies for selecting them together. SelectWithBoxes times that selection, and DragStep times
 * single mouse moves between one press and one release.
 */
#include "Figure.h"
#include "Guarded.h"
#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxISO.h"
#include "NoxIVisu.h"
#include "NoxInteraction.h"
#include "NoxRep.h"
#include "NoxRepContainer.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

/// A model whose bodies get bounding boxes, for as long as it lives.
class BoxedWorkload : public Workload {
public:
    // The session must be open before the command starts and before the paths are asked for.
    explicit BoxedWorkload(std::int64_t boxCount) : Workload(boxCount) {
        Open();
        Start("BoundingBoxCommand", "On");
        for (const NoxHandle<NoxPathElement>& path : GetBoxPaths()) {
            _bodies.AddElement(path.get());
        }
    }
    // Runs before _bodies and the base class are destroyed, so the session is still there for the
    // command.
    ~BoxedWorkload() { Start("BoundingBoxCommand", "Off"); }

    void SelectAll() {
        const NoxInteraction interaction;
        // Replace, so the result does not depend on what was selected before.
        GetEditor().GetCSO()->AddSO(_bodies, NoxCSO::AddMode::Replace);
        if (GetEditor().GetISO()->GetBag(true).GetContainer()->GetChildCount() != _bodies.GetSize()) {
            throw std::logic_error("not every body has its box");
        }
    }

    /// Where the last body is drawn.
    NoxMathTransformationf GetLastPlacement() {
        // Needs at least one body. The placement is returned as a copy, so a value taken before a
        // drag does not follow it.
        return *NoxQuery<NoxI3DGeoVisu>(_bodies[_bodies.GetSize() - 1])->GiveRep()->GetPlacement();
    }

private:
    NoxSO _bodies;
};

void SelectWithBoxes(benchmark::State& state) {
    BoxedWorkload workload(state.range());
    for ([[maybe_unused]] auto iteration : state) {
        workload.SelectAll();
        state.PauseTiming();
        // Clears the selection off the clock, so that the next round starts from nothing selected.
        workload.PressEscape();
        ReleaseFreeMemory();
        state.ResumeTiming();
    }
}
NOX_BENCHMARK(SelectWithBoxes)->Arg(100)->Arg(1000)->Iterations(20)->Unit(benchmark::kMillisecond);
const Figure kSelect("selecting 1,000 bodies with bounding boxes, against 100", "SelectWithBoxes/1000",
                     "SelectWithBoxes/100", 15);

void DragStep(benchmark::State& state) {
    BoxedWorkload workload(state.range());
    workload.SelectAll();
    const NoxMathTransformationf start = workload.GetLastPlacement();
    // The handle belongs to the boxes, so the selection has to come first.
    NoxPixel pixel = workload.GetPixel("@BoxHandleEdge");
    workload.PressButton(pixel);
    for ([[maybe_unused]] auto iteration : state) {
        // One pixel further each round, so that no move repeats the position before it; 100 rounds
        // go 100 pixels.
        ++pixel.x;
        workload.Move(pixel);
    }
    workload.ReleaseButton(pixel);
    // A press that missed the handle would leave the moves with nothing to drag, and the steps
    // would look cheap.
    if (workload.GetLastPlacement() == start) {
        throw std::logic_error("the drag did not move the selection");
    }
}
NOX_BENCHMARK(DragStep)->Arg(100)->Arg(1000)->Iterations(100)->Unit(benchmark::kMillisecond);
const Figure kDrag("one step of dragging them, against 100", "DragStep/1000", "DragStep/100", 15);

} // namespace
