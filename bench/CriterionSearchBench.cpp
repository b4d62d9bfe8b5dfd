/*
 * Times one search for each kind of criterion over a million objects, a tenth of which are the
 * holes to find. Each benchmark builds its own model in memory, with the kind and keys of its
 * holes chosen so that the query matches them and not the pads. The timed loop then runs a new
 * engine on criteria decoded once and checks the count. Every figure divides a search by the one
 * by name, so the speed of the machine largely cancels out.
 */
#include "Figure.h"
#include "Guarded.h"
#include "NoxMultiselManager.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

constexpr int kObjects = 1'000'000;
constexpr int kGroupSize = 100;
constexpr int kOneHoleIn = 10;
// If the search by name takes 200ms, a search held to this limit may take up to 400ms.
constexpr double kAtMostTwiceTheName = 2;

/// What a hole is: a red box on layer 3, hidden, with 3 holes, 100mm long and in the set Holes.
constexpr const char* kBoxHole = "Box";
// The leading space matters: the keys are written straight after the closing quote of the name.
// Other keys passed to Holes need it too, unless they are empty.
constexpr const char* kBoxHoleKeys = " color=255,0,0 layer=3 hidden Holes=3 Length=100mm set=\"Holes\"";

/// Groups of 100 boxes. Every tenth one is a hole, named "Hole.N", that every criterion below tells from the others. A
/// hole may be another kind, with other keys, for the criteria of what a box is not.
class Holes : public Workload {
public:
    // The base class takes the whole model text, so the document can be opened as soon as this
    // body runs.
    explicit Holes(const char* kind = kBoxHole, const char* keys = kBoxHoleKeys) : Workload(Describe(kind, keys)) {
        Open();
    }

private:
    // Static because it runs while the arguments of the base constructor are made, before there is
    // an object to call it on.
    static Model Describe(const char* kind, const char* keys) {
        std::ostringstream text;
        text << "Part \"Root\"\n";
        for (int i = 0; i < kObjects; ++i) {
            if (i % kGroupSize == 0) {
                text << "  Group \"Group." << i << "\"\n";
            }
            if (i % kOneHoleIn == 0) {
                // With the defaults, index 10 gives: Box "Hole.10" color=255,0,0 layer=3 hidden
                // Holes=3 Length=100mm set="Holes". The name stays the same for every kind of
                // hole.
                text << "    " << kind << " \"Hole." << i << "\"" << keys << "\n";
            } else {
                text << "    Box \"Pad." << i << "\" Holes=0 Length=10mm\n";
            }
        }
        return {text.str()};
    }
};

// The model is built and the query decoded before the loop, so only making the engine, the search
// and the check are timed. The kind and keys must make every hole match the query exactly once, or
// the count is wrong.
void CriterionFind(benchmark::State& state, const char* query, const char* kind = kBoxHole,
                   const char* keys = kBoxHoleKeys) {
    const Holes holes(kind, keys);
    const auto criteria = NoxSearchGrammaticalAnalyser::DecodeStringToCriteria(query, false);
    for ([[maybe_unused]] auto iteration : state) {
        const auto engine = NoxNew<NoxMultiselManager>();
        engine->SetCriteria(criteria.get());
        engine->SearchSO(nullptr);
        // Expects exactly 1,000,000 / 10 = 100,000 objects, whatever kind the holes are.
        if (!engine->GetSO() || engine->GetSO()->GetSize() != kObjects / kOneHoleIn) {
            state.SkipWithError("the query did not find the holes");
        }
    }
}

// Passes neither kind nor keys, so the default box holes apply and all these queries search the
// same model.
#define NOX_CRITERION_BENCHMARK(name, query)                                                                           \
    NOX_BENCHMARK_CAPTURE(CriterionFind, name, query)->Iterations(3)->Unit(benchmark::kMillisecond)

NOX_CRITERION_BENCHMARK(name, "n:Hole*");
NOX_CRITERION_BENCHMARK(color, "col=red");
NOX_CRITERION_BENCHMARK(layer, "l=3");
NOX_CRITERION_BENCHMARK(visibility, "vis=hidden");
// Only the holes are hidden, not the groups above them, so this query has to find the same 100,000
// objects as the one before.
NOX_CRITERION_BENCHMARK(inherited, "vis=invisible");
// Pads have the attribute too, with the value 0, so the search must compare values and not just
// find the key.
NOX_CRITERION_BENCHMARK(integer, "Shapes.Box.Holes>0");
NOX_CRITERION_BENCHMARK(magnitude, "Shapes.Box.Length>50mm");
NOX_CRITERION_BENCHMARK(set, "s:Holes");

// Each hole has one cell of the kind sought, one product that goes by the number, or one class of an older model.
#define NOX_CRITERION_BENCHMARK_ON(name, query, kind, keys)                                                            \
    NOX_BENCHMARK_CAPTURE(CriterionFind, name, query, kind, keys)->Iterations(3)->Unit(benchmark::kMillisecond)

NOX_CRITERION_BENCHMARK_ON(topology, "Topology.Edge", "Line", " topology");
// The number H1 fits the pattern, and pads are written without a part number.
NOX_CRITERION_BENCHMARK_ON(product, "PartNumber=H*", "Assembly", " part-number=\"H1\"");
NOX_CRITERION_BENCHMARK_ON(q7model, "Q7Model.ModelSketch", "Sketch", "");
NOX_CRITERION_BENCHMARK_ON(linetype, "d=3", "Line", " dashed=3");
NOX_CRITERION_BENCHMARK_ON(weight, "w=5", "Line", " weight=5");
NOX_CRITERION_BENCHMARK_ON(symbol, "symb=7", "Point", " symbol=7");
// Holes and pads are both boxes here; only the holes are given the key, as in the four benchmarks
// that follow.
NOX_CRITERION_BENCHMARK_ON(boolean, "Shapes.Box.Hollow=true", kBoxHole, " Hollow=true");
NOX_CRITERION_BENCHMARK_ON(real, "Shapes.Box.Ratio>2", kBoxHole, " Ratio=2.5");
NOX_CRITERION_BENCHMARK_ON(enumeration, "Shapes.Box.Finish=Polished", kBoxHole, " Finish=Polished");
// The pattern is in lower case and the value is "Steel", so the count is right only if the match
// ignores case.
NOX_CRITERION_BENCHMARK_ON(string, "Shapes.Box.Material=st*", kBoxHole, " Material=\"Steel\"");
// Asks by way of Solid although the holes are written as Box, so the query must reach boxes
// through that class.
NOX_CRITERION_BENCHMARK_ON(user, "Shapes.Solid.Maker=Smith", kBoxHole, " Maker=\"Smith\"");

// Made of the function's name and the capture's name; renaming either means changing this string
// and those in the figures.
constexpr const char* kByName = "CriterionFind/name";

const Figure kColor("finding by colour among 1,000,000, against by name", "CriterionFind/color", kByName,
                    kAtMostTwiceTheName);
const Figure kLayer("finding by layer among 1,000,000, against by name", "CriterionFind/layer", kByName,
                    kAtMostTwiceTheName);
const Figure kVisibility("finding by own visibility among 1,000,000, against by name", "CriterionFind/visibility",
                         kByName, kAtMostTwiceTheName);
const Figure kInherited("finding by inherited visibility among 1,000,000, against by name", "CriterionFind/inherited",
                        kByName, kAtMostTwiceTheName);
const Figure kInteger("finding by an integer attribute among 1,000,000, against by name", "CriterionFind/integer",
                      kByName, kAtMostTwiceTheName);
const Figure kMagnitude("finding by a length attribute among 1,000,000, against by name", "CriterionFind/magnitude",
                        kByName, kAtMostTwiceTheName);
const Figure kSet("finding by selection set among 1,000,000, against by name", "CriterionFind/set", kByName,
                  kAtMostTwiceTheName);
// Ours: besides its test, the walk looks up the cells of each object, and the service lists those of the whole part.
constexpr double kCellsAtMost = 3;
// The reference still searches the default model, where the holes are boxes. Both models have as
// many objects and as many holes, but the holes differ in kind.
const Figure kTopology("finding the edges of 100,000 lines among 1,000,000 objects, against by name",
                       "CriterionFind/topology", kByName, kCellsAtMost);
const Figure kProduct("finding by part number among 1,000,000, against by name", "CriterionFind/product", kByName,
                      kAtMostTwiceTheName);
const Figure kQ7Model("finding by the class of an older model among 1,000,000, against by name",
                      "CriterionFind/q7model", kByName, kAtMostTwiceTheName);

const Figure kLineType("finding by line type among 1,000,000, against by name", "CriterionFind/linetype", kByName,
                       kAtMostTwiceTheName);
const Figure kWeight("finding by line weight among 1,000,000, against by name", "CriterionFind/weight", kByName,
                     kAtMostTwiceTheName);
const Figure kSymbol("finding by point symbol among 1,000,000, against by name", "CriterionFind/symbol", kByName,
                     kAtMostTwiceTheName);
const Figure kBoolean("finding by a boolean attribute among 1,000,000, against by name", "CriterionFind/boolean",
                      kByName, kAtMostTwiceTheName);
const Figure kReal("finding by a real attribute among 1,000,000, against by name", "CriterionFind/real", kByName,
                   kAtMostTwiceTheName);
const Figure kEnumeration("finding by an enumerated attribute among 1,000,000, against by name",
                          "CriterionFind/enumeration", kByName, kAtMostTwiceTheName);
const Figure kString("finding by a text attribute among 1,000,000, against by name", "CriterionFind/string", kByName,
                     kAtMostTwiceTheName);
const Figure kUser("finding by an attribute of the user's among 1,000,000, against by name", "CriterionFind/user",
                   kByName, kAtMostTwiceTheName);

} // namespace
