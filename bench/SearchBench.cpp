/*
 * Times searches in a model of holes and sets them against a plain recursive walk over a tree of
 * names built here. The walk compares each name and copies the path of every match, with no query
 * to parse. SearchFind also records memory around its searches, while SearchSelect and
 * SearchSelection time searches that end in a selection. The figures name benchmarks and counters
 * by string, as in SearchFind/name:kept, so a renamed benchmark or counter needs its strings
 * changed too.
 */
#include "Figure.h"
#include "Guarded.h"
#include "Holes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using holes::Holes;
using holes::kObjects;
using holes::kOneHoleIn;

// Children are held by pointer, so a node keeps its address when its father's vector grows.
struct Node {
    std::string name;
    std::vector<std::unique_ptr<Node>> children = {};
};

// The path is one stack shared by the whole recursion: each call pushes its node and pops it
// again, so the caller gets the path back unchanged. A hit stores a copy, which for a hole in a
// group is three pointers: root, group, hole. They are valid only as long as the tree.
void WalkBare(const Node& node, std::vector<const Node*>& path, std::vector<std::vector<const Node*>>& hits) {
    path.push_back(&node);
    if (node.name.starts_with("Hole")) {
        hits.push_back(path);
    }
    for (const auto& child : node.children) {
        WalkBare(*child, path, hits);
    }
    path.pop_back();
}

void BareWalk(benchmark::State& state) {
    Node root{"Root"};
    for (int i = 0; i < kObjects; ++i) {
        // Index 0 opens the first group, so back() below has a group to return.
        if (i % holes::kGroupSize == 0) {
            root.children.push_back(std::make_unique<Node>(Node{"Group"}));
        }
        root.children.back()->children.push_back(std::make_unique<Node>(Node{holes::NameOf(i)}));
    }
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<const Node*> path;
        std::vector<std::vector<const Node*>> hits;
        WalkBare(root, path, hits);
        benchmark::DoNotOptimize(hits);
    }
}
NOX_BENCHMARK(BareWalk)->Unit(benchmark::kMillisecond);

void SearchFind(benchmark::State& state, const char* query) {
    const Holes model(kObjects);
    const double bytesAtFirst = GetBytesInUse();
    // One search runs before the loop and gives "kept"; the three timed ones follow, so "later"
    // covers four.
    holes::Find(query);
    state.counters["kept"] = GetBytesInUse() - bytesAtFirst;
    state.counters["objects"] = kObjects;
    for ([[maybe_unused]] auto iteration : state) {
        holes::Find(query);
    }
    state.counters["later"] = GetBytesInUse() - bytesAtFirst;
}
NOX_BENCHMARK_CAPTURE(SearchFind, name, "n:Hole*")->Iterations(3)->Unit(benchmark::kMillisecond);
NOX_BENCHMARK_CAPTURE(SearchFind, type, "t:Sphere")->Iterations(3)->Unit(benchmark::kMillisecond);
const Figure kByName("finding by name among 1,000,000, against a bare walk", "SearchFind/name", "BareWalk", 15);
const Figure kByType("finding by type among 1,000,000, against a bare walk", "SearchFind/type", "BareWalk", 15);
const Figure kKept("bytes that a search leaves, for each object", "SearchFind/name:kept", "SearchFind/name:objects",
                   150);
const Figure kLater("bytes left by four searches, against one", "SearchFind/name:later", "SearchFind/name:kept", 1.01);

void SearchSelect(benchmark::State& state) {
    Holes holes(kObjects);
    holes.Select("n:Hole*", kObjects / kOneHoleIn);
    for ([[maybe_unused]] auto iteration : state) {
        holes.Select("n:Hole*", kObjects / kOneHoleIn);
    }
}
NOX_BENCHMARK(SearchSelect)->Iterations(3)->Unit(benchmark::kMillisecond);
const Figure kSelect("finding and selecting them, against a bare walk", "SearchSelect", "BareWalk", 15);

void SearchSelection(benchmark::State& state) {
    Holes holes(state.range());
    // Selected before the loop, so that the first timed search already has state.range() objects
    // to search below.
    holes.Select("t:Solid", state.range());
    for ([[maybe_unused]] auto iteration : state) {
        holes.Select("t:Solid,sel", state.range());
    }
}
NOX_BENCHMARK(SearchSelection)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Iterations(3)->Unit(benchmark::kMillisecond);
const Figure kSelection("a search below 100,000 selected objects, against 10,000", "SearchSelection/100000",
                        "SearchSelection/10000", 15);
const Figure kWholeSelection("a search below 1,000,000 selected objects, against 100,000", "SearchSelection/1000000",
                             "SearchSelection/100000", 15);

} // namespace
