/*
 * Times the normal display following a growing highlighted set, and the mirror display following
 * the eye across its plane. Both start the display by command, check off the clock that it holds
 * what was expected, and release free memory before the next iteration. A third benchmark links
 * the scene's leaves into new bags without any display, which gives the mirror a floor to be
 * measured against.
 */
#include "Figure.h"
#include "Guarded.h"
#include "Nox3DViewpoint.h"
#include "NoxFrmEditor.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxInteraction.h"
#include "NoxMathPlane.h"
#include "NoxMathTransformation.h"
#include "NoxMirrorDisplayCmd.h"
#include "NoxNormalDisplayCmd.h"
#include "NoxRepContainer.h"
#include "NoxViewer.h"
#include "NoxXSO.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace {

NoxFrmNavigGraphicWindow& GetGraphWindow(const Workload& workload) {
    // A cast to a reference throws std::bad_cast for another kind of window, so callers have no
    // null to test.
    return dynamic_cast<NoxFrmNavigGraphicWindow&>(workload.GetWindow());
}

/// A display that was not built would make the figure meaningless.
void Require(bool built, std::string_view what) {
    if (!built) {
        throw std::logic_error(std::string(what) + " is not what the benchmark is about");
    }
}

/// Every box is highlighted by a call of its own: the set announces them once, and the display rebuilds once.
void HighlightOneByOne(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    workload.Start("NoxFrmStWinCmd", "NormalDisplayOn");
    const auto* const display = NoxCast<NoxNormalDisplayCmd>(GetGraphWindow(workload).GetNormalDisplay());
    Require(display != nullptr, "the normal display");
    NoxHSO& set = *workload.GetEditor().GetHSO();
    const std::vector<NoxHandle<NoxPathElement>> paths = workload.GetBoxPaths();
    for ([[maybe_unused]] auto iteration : state) {
        {
            // One interaction spans all the additions, and it ends inside the timed part, so the
            // work done at its end is measured too.
            const NoxInteraction interaction;
            for (const NoxHandle<NoxPathElement>& path : paths) {
                set.AddElement(path.get());
            }
        }
        state.PauseTiming();
        // Must come before the set is emptied: it expects one segment for each path added.
        Require(display->GetNormalReps().size() == paths.size(), "the set of segments");
        {
            // Emptying gets its own interaction, off the clock, so that every iteration starts
            // from an empty set.
            const NoxInteraction interaction;
            set.Empty();
        }
        ReleaseFreeMemory();
        state.ResumeTiming();
    }
}
NOX_BENCHMARK(HighlightOneByOne)->Arg(10'000)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);
const Figure kHighlight("100,000 single additions to the highlighted set under the normal display, against 10,000",
                        "HighlightOneByOne/100000", "HighlightOneByOne/10000", 15);

/// The eye goes to the other side of the mirror and comes back: the reflection of every box is dropped and made again.
void CrossTheMirror(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    workload.Start("NoxFrmStWinCmd", "MirrorDisplayOn");
    const std::vector<NoxPixel> hits = workload.FindHits();
    Require(!hits.empty(), "a model without a face to pick");
    // The pick is made after the command starts and before the mirror display is read, since the
    // checks below need its copies.
    workload.Click(hits.front());
    const auto* const mirror = NoxCast<NoxMirrorDisplayCmd>(GetGraphWindow(workload).GetMirrorDisplay());
    Require(mirror && !mirror->GetCopies().empty(), "the mirror display");
    const std::size_t copies = mirror->GetCopies().size();
    Nox3DViewpoint& camera = *workload.GetViewer().GetMain3DViewpoint();
    // Computed once from the plane as it stands before the loop; both crossings of every iteration
    // use it.
    const NoxMathTransformation across(NoxMathPlane(mirror->GetOrigin(), mirror->GetEyeNormal()));
    const auto cross = [&] {
        const NoxInteraction interaction;
        // The sight and up directions are reflected along with the position, so the eye keeps
        // facing the plane as it did, from the other side.
        camera.Set(across * camera.GetOrigin(), across * NoxMathVector(camera.GetSightDirection()),
                   across * NoxMathVector(camera.GetUpDirection()));
    };
    for ([[maybe_unused]] auto iteration : state) {
        cross();
        // A reflection undoes itself: an eye 5mm before the plane goes to 5mm behind it and back
        // to 5mm before it. Each iteration thus starts from the same view.
        cross();
        state.PauseTiming();
        // After an even number of crossings the display must be back on its first side with as
        // many copies as at the start.
        Require(!mirror->IsFront() && mirror->GetCopies().size() == copies, "the full display");
        ReleaseFreeMemory();
        state.ResumeTiming();
    }
    state.counters["copies"] = static_cast<double>(copies);
}
NOX_BENCHMARK(CrossTheMirror)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);

/// The least that a reflection needs: a new bag for each bag of the scene, holding the same leaves, made and destroyed.
void RelinkLeaves(benchmark::State& state) {
    Workload workload(state.range());
    workload.Open();
    const std::vector<NoxRep*> top = workload.GetViewer().GetMain3DViewpoint()->GetRepList();
    std::vector<NoxRep*> bags;
    for (NoxRep* const rep : top) {
        if (NoxRepContainer* const children = rep->GetContainer()) {
            for (NoxRep* const child : children->GetChildren()) {
                // Collects containers one level below the top. Leaves that hang directly from a
                // top representation are left out.
                if (child->GetContainer()) {
                    bags.push_back(child);
                }
            }
        }
    }
    Require(!bags.empty(), "a scene without bags");
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<NoxOwnedRep<Nox3DBagRep>> copies;
        for (NoxRep* const bag : bags) {
            Nox3DBagRep& copy = *copies.emplace_back(new Nox3DBagRep);
            for (NoxRep* const leaf : bag->GetContainer()->GetChildren()) {
                // The leaf itself is added, not a copy of it, so the new bag shares it with the
                // bag of the scene.
                copy.AddChild(*leaf);
            }
        }
        // Cleared while the clock runs, so that destroying the bags counts as well as making them.
        copies.clear();
        state.PauseTiming();
        ReleaseFreeMemory();
        state.ResumeTiming();
    }
}
NOX_BENCHMARK(RelinkLeaves)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);
// The measure covers two crossings and the reference one linking, so a limit of 4 allows each
// crossing about two linkings.
const Figure kCrossing("the eye crossing a mirror over 100,000 boxes and back, against linking their leaves into new "
                       "bags once",
                       "CrossTheMirror/100000", "RelinkLeaves/100000", 4);

} // namespace
