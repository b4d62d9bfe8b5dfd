/*
 * Times searches by colour, layer and visibility over a million objects and holds each against a
 * search by name. The model is written to a temporary file, then opened in a session, all before
 * the timed loop. Every query has to find the same holes, so the searches differ in the test they
 * make and not in the size of their result.
 */
#include "Figure.h"
#include "NoxFile.h"
#include "NoxMultiselManager.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "Session.h"
#include "User.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

constexpr int kObjects = 1'000'000;
constexpr int kGroupSize = 100;
constexpr int kOneHoleIn = 10;

/// Groups of 100 boxes. Every tenth object is a hole: a red sphere on layer 3, hidden, named "Hole.N".
class ColouredHoles {
public:
    ColouredHoles() {
        const std::string path = _directory.PathOf("holes.prt");
        std::ofstream file(path);
        file << "Part \"Root\"\n";
        for (int i = 0; i < kObjects; ++i) {
            if (i % kGroupSize == 0) {
                file << "  Group \"Group." << i << "\"\n";
            }
            // Every multiple of 100 is also a multiple of 10, so each group begins with a hole and
            // holds ten of them.
            if (i % kOneHoleIn == 0) {
                file << "    Sphere \"Hole." << i << "\" color=255,0,0 layer=3 hidden\n";
            } else {
                // Pads get no colour, layer or visibility of their own, so only the holes carry
                // the values sought.
                file << "    Box \"Pad." << i << "\"\n";
            }
        }
        // The file must be closed before it is opened below, or its last lines could still be in
        // the buffer.
        file.close();
        _session.Open(path);
    }

private:
    NoxTemporaryDirectory _directory;
    // Members are destroyed in reverse order, so the session ends before the directory that holds
    // its file.
    orbex::Session _session{{}};
};

void GraphicFind(benchmark::State& state, const char* query) {
    const ColouredHoles holes;
    const auto criteria = NoxSearchGrammaticalAnalyser::DecodeStringToCriteria(query, false);
    for ([[maybe_unused]] auto iteration : state) {
        // A new engine for each iteration starts without the result of the last one; its creation
        // is part of the time.
        const auto engine = NoxNew<NoxMultiselManager>();
        engine->SetCriteria(criteria.get());
        engine->SearchSO(nullptr);
        // 1,000,000 / 10 gives 100,000 holes; any other count, or no result at all, marks the run
        // as failed.
        if (!engine->GetSO() || engine->GetSO()->GetSize() != kObjects / kOneHoleIn) {
            state.SkipWithError("the query did not find the holes");
        }
    }
}
BENCHMARK_CAPTURE(GraphicFind, name, "n:Hole*")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GraphicFind, color, "col=red")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GraphicFind, layer, "l=3")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GraphicFind, visibility, "vis=hidden")->Iterations(3)->Unit(benchmark::kMillisecond);
// No group is hidden, so the holes' own setting alone must give the 100,000 results.
BENCHMARK_CAPTURE(GraphicFind, inherited, "vis=invisible")->Iterations(3)->Unit(benchmark::kMillisecond);

const Figure kColor("finding by colour among 1,000,000, against by name", "GraphicFind/color", "GraphicFind/name", 2);
const Figure kLayer("finding by layer among 1,000,000, against by name", "GraphicFind/layer", "GraphicFind/name", 2);
const Figure kVisibility("finding by own visibility among 1,000,000, against by name", "GraphicFind/visibility",
                         "GraphicFind/name", 2);
const Figure kInherited("finding by inherited visibility among 1,000,000, against by name", "GraphicFind/inherited",
                        "GraphicFind/name", 2);

} // namespace
