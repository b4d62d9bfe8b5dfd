#include "Figure.h"
#include "Guarded.h"
#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxGraphViewer.h"
#include "NoxINavigateObject.h"
#include "NoxInteraction.h"
#include "NoxNavigBox.h"
#include "NoxNavigController.h"
#include "Workload.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

// Trees in which one object has many nodes, or one node many fathers: shapes that a sample document cannot have. They
// are shown in the window of a small document, in place of its model.

namespace {

void Require(bool condition) {
    if (!condition) {
        throw std::logic_error("the tree is not what the benchmark is about");
    }
}

class Item final : public NoxINavigateObject {
    NOX_CLASS(Item, NoxBaseUnknown, NoxINavigateObject);

    std::vector<NoxBaseUnknown_var> GetChildren() override { return {children.begin(), children.end()}; }
    std::vector<NoxUnicodeString> GetIdentifiers() override { return {"Item"}; }

    std::vector<Item*> children;
};

/// The items outlive the workload, whose tree holds them.
class Scene {
public:
    explicit Scene(std::int64_t count) : count(count) { _workload.Open(); }

    Item& Make(std::vector<Item*> children = {}) {
        Item& item = _items.emplace_back();
        item.children = std::move(children);
        return item;
    }

    /// A root, and below it `count` items that each have the one item given.
    Item& MakeFan(Item& shared) {
        std::vector<Item*> fathers;
        for (std::int64_t father = 0; father < count; ++father) {
            fathers.push_back(&Make({&shared}));
        }
        return Make(std::move(fathers));
    }

    Workload& GetWorkload() { return _workload; }

    NoxNavigBox& GetBox() const { return *NoxCast<NoxFrmNavigGraphicWindow>(&_workload.GetWindow())->GetNavigBox(); }
    NoxGraphViewer& GetTree() const { return _workload.GetTree(); }
    NoxNavigController& GetController() const { return *GetBox().GetController(); }

    void Show(Item& root, int depth, bool noDuplicate = false) {
        const NoxInteraction interaction;
        GetBox().RemoveAllRoots();
        GetController().SetNoDuplicate(noDuplicate);
        GetController().SetDepth(depth);
        GetBox().AddRoot(&root);
    }

    void Select(const std::vector<NoxPathElement>& paths) const {
        const NoxInteraction interaction;
        NoxSO chosen;
        for (const NoxPathElement& path : paths) {
            chosen.AddElement(path.Clone().get());
        }
        _workload.GetEditor().GetCSO()->Gather(chosen);
    }

    /// The paths from the root through each of its children to the leaf.
    static std::vector<NoxPathElement> GetFanPaths(Item& root, Item& leaf) {
        std::vector<NoxPathElement> paths;
        for (Item* const father : root.children) {
            NoxPathElement& path = paths.emplace_back(&root);
            path.AddChildElement(father);
            path.AddChildElement(&leaf);
        }
        return paths;
    }

    const std::int64_t count;

private:
    std::deque<Item> _items;
    Workload _workload{100};
};

/// Roots that all show one object, each collapsed: every selected child of it is marked on all of them.
void MarkBelowRoots(benchmark::State& state) {
    Scene scene(state.range());
    std::vector<Item*> children;
    for (std::int64_t child = 0; child < scene.count; ++child) {
        children.push_back(&scene.Make());
    }
    Item& top = scene.Make(children);
    scene.Show(scene.Make(), 1);
    scene.GetController().SetDepth(0);
    for (std::int64_t root = 0; root < scene.count; ++root) {
        const NoxInteraction interaction;
        scene.GetBox().AddRoot(&top);
    }
    std::vector<NoxPathElement> paths;
    for (Item* const child : children) {
        paths.emplace_back(&top).AddChildElement(child);
    }
    for ([[maybe_unused]] auto iteration : state) {
        scene.Select(paths);
        Require(static_cast<std::int64_t>(scene.GetTree().GetMarkedNodes(NoxNodeMark::Selected).size()) == scene.count);
        scene.Select({});
    }
}
NOX_BENCHMARK(MarkBelowRoots)->Arg(300)->Arg(3'000)->Iterations(10)->Unit(benchmark::kMillisecond);
const Figure kMarkBelowRoots("marking the children of one object under its 3,000 collapsed roots, against 300",
                             "MarkBelowRoots/3000", "MarkBelowRoots/300", 15);

/// An object that a node shows below each of its fathers.
void HoverShared(benchmark::State& state) {
    Scene scene(state.range());
    Item& shared = scene.Make();
    Item& root = scene.MakeFan(shared);
    scene.Show(root, NoxNavigController::kAllLevels);
    const std::vector<NoxPathElement> paths = Scene::GetFanPaths(root, shared);
    NoxPSO& preselection = *scene.GetWorkload().GetEditor().GetPSO();
    std::size_t next = 0;
    const auto hover = [&] {
        const NoxInteraction interaction;
        preselection.Empty();
        preselection.AddElement(paths[next++ % paths.size()].Clone().get());
    };
    // The first move reads the nodes.
    hover();
    for ([[maybe_unused]] auto iteration : state) {
        hover();
    }
    Require(scene.GetTree().GetMarkedNodes(NoxNodeMark::Preselected).size() == 1);
}
NOX_BENCHMARK(HoverShared)->Arg(1'000)->Arg(10'000)->Iterations(5000)->Unit(benchmark::kMicrosecond);
const Figure kHoverShared("preselecting an object shown by 10,000 nodes, against 1,000", "HoverShared/10000",
                          "HoverShared/1000", 1.5);

/// Each selected instance of the object brings all of its nodes to one level.
void ExpandInstances(benchmark::State& state) {
    Scene scene(state.range());
    Item& shared = scene.Make({&scene.Make()});
    Item& root = scene.MakeFan(shared);
    scene.Show(root, 2);
    scene.Select(Scene::GetFanPaths(root, shared));
    Workload& user = scene.GetWorkload();
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        user.Start("SpecificationsLevel2");
        user.Start("SpecificationsLevelSelect");
        user.SetWidget("level_combo", "1");
        state.ResumeTiming();
        user.PressWidget("SpecificationsLevel/OK");
        Require(scene.GetController().GetNodeCount() == 1 + 3 * scene.count);
    }
}
NOX_BENCHMARK(ExpandInstances)->Arg(1'000)->Arg(10'000)->Iterations(3)->Unit(benchmark::kMillisecond);
const Figure kExpandInstances("expanding 10,000 selected instances of one object by a level, against 1,000",
                              "ExpandInstances/10000", "ExpandInstances/1000", 15);

/// The paths skip a level of the tree, below which the object has a node for each of them.
void CenterInstances(benchmark::State& state) {
    Scene scene(state.range());
    Item& shared = scene.Make();
    std::vector<Item*> fathers;
    for (std::int64_t father = 0; father < scene.count; ++father) {
        fathers.push_back(&scene.Make({&scene.Make({&shared})}));
    }
    Item& root = scene.Make(std::move(fathers));
    scene.Show(root, NoxNavigController::kAllLevels);
    scene.Select(Scene::GetFanPaths(root, shared));
    for ([[maybe_unused]] auto iteration : state) {
        scene.GetWorkload().Start("CenterGraph");
    }
    Require(scene.GetController().GetAssociatedElements(&shared).Size() == scene.count);
}
NOX_BENCHMARK(CenterInstances)->Arg(10'000)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond);
const Figure kCenterInstances("centring the tree on 100,000 instances of one object below a level that the paths skip, "
                              "against 10,000",
                              "CenterInstances/100000", "CenterInstances/10000", 15);

/// The object of the path's leaf has as many nodes elsewhere as its father has children, and its father has more
/// nodes still: centring searches below that father, and asks after each child that it opens.
void SearchBelowFather(benchmark::State& state) {
    Scene scene(state.range());
    Item& shared = scene.Make();
    std::vector<Item*> children;
    for (std::int64_t child = 1; child < scene.count; ++child) {
        children.push_back(&scene.Make());
    }
    children.push_back(&scene.Make({&shared}));
    Item& father = scene.Make(std::move(children));
    std::vector<Item*> uses = {&father};
    for (std::int64_t use = 0; use < scene.count; ++use) {
        uses.push_back(&scene.Make({&father}));
        uses.push_back(&scene.Make({&shared}));
    }
    Item& root = scene.Make(std::move(uses));
    NoxPathElement path(&root);
    path.AddChildElement(&father);
    path.AddChildElement(&shared);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        scene.Show(root, 2);
        scene.Select({path});
        state.ResumeTiming();
        scene.GetWorkload().Start("CenterGraph");
    }
    Require(scene.GetController().GetAssociatedElements(&shared).Size() == scene.count);
}
NOX_BENCHMARK(SearchBelowFather)->Arg(100)->Arg(1'000)->Iterations(10)->Unit(benchmark::kMillisecond);
const Figure kSearchBelowFather("centring the tree on an object below a father with 1,000 children, against 100",
                                "SearchBelowFather/1000", "SearchBelowFather/100", 15);

/// Collapsing the fathers of one node, one after the other.
void CollapseShared(benchmark::State& state) {
    Scene scene(state.range());
    Item& root = scene.MakeFan(scene.Make());
    scene.Show(root, 1, true);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        scene.GetWorkload().Start("SpecificationsLevelAll");
        Require(scene.GetController().GetNodeCount() == 2 + scene.count);
        state.ResumeTiming();
        scene.GetWorkload().Start("SpecificationsLevel1");
        Require(scene.GetController().GetNodeCount() == 1 + scene.count);
    }
}
NOX_BENCHMARK(CollapseShared)->Arg(2'000)->Arg(20'000)->Iterations(10)->Unit(benchmark::kMillisecond);
const Figure kCollapseShared("collapsing the 20,000 fathers of one node, against 2,000", "CollapseShared/20000",
                             "CollapseShared/2000", 15);

/// Adding roots in one interaction while as many objects are selected.
void AddRoots(benchmark::State& state) {
    Scene scene(state.range());
    std::vector<Item*> roots;
    std::vector<NoxPathElement> paths;
    for (std::int64_t root = 0; root < scene.count; ++root) {
        paths.emplace_back(roots.emplace_back(&scene.Make()));
    }
    scene.Show(scene.Make(), 1);
    scene.Select(paths);
    for ([[maybe_unused]] auto iteration : state) {
        {
            const NoxInteraction interaction;
            for (Item* const root : roots) {
                scene.GetBox().AddRoot(root);
            }
        }
        Require(static_cast<std::int64_t>(scene.GetTree().GetMarkedNodes(NoxNodeMark::Selected).size()) == scene.count);
        state.PauseTiming();
        scene.Show(scene.Make(), 1);
        state.ResumeTiming();
    }
}
NOX_BENCHMARK(AddRoots)->Arg(300)->Arg(3'000)->Iterations(10)->Unit(benchmark::kMillisecond);
const Figure kAddRoots("adding 3,000 roots in one interaction while as many objects are selected, against 300",
                       "AddRoots/3000", "AddRoots/300", 15);

} // namespace
