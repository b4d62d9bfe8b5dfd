/*
 * Times searches of a million boxes by name, by integer, by length and by selection set, all of
 * which must find the same boxes. The model is written to a temporary file and opened before the
 * timed loop. Each iteration runs a new engine on criteria decoded once, and the figures divide
 * each search by the one by name.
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

/// Groups of 100 boxes. Every tenth one is a hole: named "Hole.N", with 3 holes, 100mm long and in the set Holes.
class MeasuredHoles {
public:
    MeasuredHoles() {
        const std::string path = _directory.PathOf("holes.prt");
        std::ofstream file(path);
        file << "Part \"Root\"\n";
        for (int i = 0; i < kObjects; ++i) {
            if (i % kGroupSize == 0) {
                file << "  Group \"Group." << i << "\"\n";
            }
            // The index runs through the whole model, so boxes 0, 10, 20 and so on are holes: ten
            // in each group, 100,000 in all.
            if (i % kOneHoleIn == 0) {
                file << "    Box \"Hole." << i << "\" Holes=3 Length=100mm set=\"Holes\"\n";
            } else {
                file << "    Box \"Pad." << i << "\" Holes=0 Length=10mm\n";
            }
        }
        // Closing writes out what the stream still buffers, so the session opens a complete file.
        file.close();
        _session.Open(path);
    }

private:
    NoxTemporaryDirectory _directory;
    // Declared after the directory and so destroyed before it: the session is gone when the
    // directory of its file goes.
    orbex::Session _session{{}};
};

void AttributeFind(benchmark::State& state, const char* query) {
    const MeasuredHoles holes;
    const auto criteria = NoxSearchGrammaticalAnalyser::DecodeStringToCriteria(query, false);
    for ([[maybe_unused]] auto iteration : state) {
        const auto engine = NoxNew<NoxMultiselManager>();
        engine->SetCriteria(criteria.get());
        engine->SearchSO(nullptr);
        // A missing result is tested first, then the exact count, so a query that finds too much
        // fails as well.
        if (!engine->GetSO() || engine->GetSO()->GetSize() != kObjects / kOneHoleIn) {
            state.SkipWithError("the query did not find the holes");
        }
    }
}
BENCHMARK_CAPTURE(AttributeFind, name, "n:Hole*")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AttributeFind, integer, "Shapes.Box.Holes>0")->Iterations(3)->Unit(benchmark::kMillisecond);
// The limit lies between the 10mm of a pad and the 100mm of a hole.
BENCHMARK_CAPTURE(AttributeFind, magnitude, "Shapes.Box.Length>50mm")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AttributeFind, set, "s:Holes")->Iterations(3)->Unit(benchmark::kMillisecond);

const Figure kInteger("finding by an integer attribute among 1,000,000, against by name", "AttributeFind/integer",
                      "AttributeFind/name", 2);
const Figure kMagnitude("finding by a length attribute among 1,000,000, against by name", "AttributeFind/magnitude",
                        "AttributeFind/name", 2);
const Figure kSet("finding by selection set among 1,000,000, against by name", "AttributeFind/set",
                  "AttributeFind/name", 2);

} // namespace
