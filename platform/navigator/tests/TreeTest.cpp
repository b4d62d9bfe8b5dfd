/*
 * Runs a graph viewer, its container and a controller through whole scenarios and reads the
 * outcome back as text, counts, marks and pixels. Make builds named objects into a store owned by
 * the fixture, Show hands a root to the container with a depth, and NodeOf and ElementOf lead from
 * an object to its node. Outline puts the shown structure into one string. The binding at the end
 * attaches ThingNode, through which a test can step in while a node is being updated.
 */
#include "Nox2DViewer.h"
#include "NoxDlgDialog.h"
#include "NoxGraphViewer.h"
#include "NoxInteraction.h"
#include "NoxNavigController.h"
#include "NoxNodeExtension.h"
#include "NoxRegistration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

namespace {

/// It does not count its children, so that a test can make a loop.
class Thing final : public virtual NoxINavigateObject {
    NOX_CLASS(Thing, NoxBaseUnknown, NoxINavigateObject);

    explicit Thing(std::string title) : name(std::move(title)) {}

    // The counted handles exist only in the returned list; the object itself keeps plain pointers,
    // which may be null.
    std::vector<NoxBaseUnknown_var> GetChildren() override { return {children.begin(), children.end()}; }
    std::vector<NoxUnicodeString> GetIdentifiers() override { return {name}; }

    std::string name;
    std::vector<Thing*> children;
    // Empty unless a test sets it, and then run during each update of a node of this object.
    std::function<void()> onUpdate;
};

class ThingNode final : public NoxNodeExtension {
    NOX_CLASS(ThingNode, NoxNodeExtension);

    void UpdateElem(NoxNavigInstance* instance) override {
        // An empty function tests as false, so objects without a callback pass through untouched.
        if (const auto& react = NoxCast<Thing>(instance->GetReference())->onUpdate) {
            react();
        }
    }
};

class TreeTest : public testing::Test {
protected:
    TreeTest() { dialog->SetVisibility(NoxDialog::Visibility::Shown); }

    ~TreeTest() override {
        const NoxInteraction interaction;
        // The dialog is not deleted here, only asked to go. The interaction ends with this body,
        // before the members are destroyed, so the controller and the things still exist at that
        // moment.
        dialog->RequestDelayedDestruction();
    }

    // Nested calls are evaluated first, so children stand before their father in the store.
    Thing& Make(const std::string& name, std::vector<Thing*> children = {}) {
        things.emplace_back(name).children = std::move(children);
        return things.back();
    }

    void Show(Thing& root, int depth = NoxNavigController::kAllLevels) {
        // Must precede AddRoot, which makes the nodes down to this depth.
        controller.SetDepth(depth);
        container.AddRoot(&root);
    }

    template <class Interface = NoxIGraphNode>
    NoxHandle<Interface> NodeOf(Thing& thing) {
        // The sequence counts from 1, so this is the first node of an object that may have
        // several. The object must have one.
        return NoxQuery<Interface>(controller.GetAssociatedElements(&thing)[1]);
    }

    NoxGraphNode& ElementOf(Thing& thing) { return NodeOf<NoxImplNode>(thing)->GetGraphNode(); }

    /// "Root(A(B) C)".
    std::string Outline() const { return Outline(graph->GetRootNodes()); }
    // Recurses once per level, so it suits only shallow trees.
    std::string Outline(std::span<NoxGraphNode* const> nodes) const {
        std::string text;
        for (const NoxGraphNode* const node : nodes) {
            text += (text.empty() ? "" : " ") + graph->GetShownText(*node);
            text += node->GetChildren().empty() ? "" : "(" + Outline(node->GetChildren()) + ")";
        }
        return text;
    }

    // A deque leaves its elements in place when it grows at the end, so the references from Make
    // stay good. Declared first, it is destroyed last and outlives the controller.
    std::deque<Thing> things;
    // The members from here on are initialised in this order, and each is built from the one
    // before it.
    NoxDlgDialog* dialog = new NoxDlgDialog(nullptr, "Dialog");
    NoxViewer* viewer = new Nox2DViewer(dialog, "Viewer", 0, 400, 200);
    NoxGraphViewer* graph = new NoxGraphViewer(viewer, "Graph");
    NoxINavigContainer& container = graph->GetContainer();
    NoxNavigController controller{container};
};

TEST_F(TreeTest, NodesExistOnlyBelowExpandedNodesAndADroppedOneIsInert) {
    Thing& b = Make("B", {&Make("C")});
    // The null child must be passed over: the outlines show B alone below A.
    Thing& a = Make("A", {nullptr, &b});
    Show(Make("Root", {&a}), 1);
    EXPECT_EQ(Outline(), "Root(A)");

    // One click opens one level, so B appears but C does not.
    viewer->GetMouse().Click(graph->GetExpanderPixel(ElementOf(a)).value());
    EXPECT_EQ(Outline(), "Root(A(B))");
    const NoxIGraphNode_var kept = NodeOf(b);
    EXPECT_EQ(NodeOf(a)->FindChild(b), kept);
    kept->SetMark(NoxNodeMark::Both);

    // On an open node this closes it again, which drops B while the handle above keeps the node
    // itself alive.
    NodeOf<NoxINavigElement>(a)->ProcessAfterExpand();
    // Neither expanding nor marking the dropped node may have an effect: two nodes remain, Root
    // and A, and no mark is found.
    NoxQuery<NoxINavigNodeCtrl>(kept)->Expand();
    kept->SetMark(NoxNodeMark::Selected);
    EXPECT_EQ(controller.GetNodeCount(), 2);
    EXPECT_EQ(NodeOf(a)->FindChild(b), nullptr);
    EXPECT_EQ(NoxQuery<NoxINavigElement>(kept)->GetAssociatedInstance(), nullptr);
    EXPECT_TRUE(graph->GetMarkedNodes(NoxNodeMark::Selected).empty());
    // AddRef returns the new count, so 2 means that one reference was left before it. The Release
    // below takes the extra one back.
    EXPECT_EQ(b.AddRef(), 2U) << "the dropped node still holds its object";
    b.Release();

    // In fixed depth mode the depth counts from the node being expanded: A opens B, and B shows C.
    controller.SetDepth(2);
    controller.SetFixedDepthMode(true);
    NodeOf<NoxINavigNodeCtrl>(a)->Expand();
    EXPECT_EQ(Outline(), "Root(A(B(C)))");
}

/// Enough nodes come and go for the tree's index of the objects that have nodes to be filled again several times.
TEST_F(TreeTest, EveryObjectIsFoundToHaveItsNodesWhileManyComeAndGo) {
    constexpr int kBrothers = 300;
    const auto makeFather = [&](const std::string& name) -> Thing& {
        std::vector<Thing*> children;
        children.reserve(kBrothers);
        for (int child = 0; child < kBrothers; ++child) {
            children.push_back(&Make(name + std::to_string(child)));
        }
        return Make(name, std::move(children));
    };
    Thing& a = makeFather("A");
    Thing& b = makeFather("B");
    Show(Make("Root", {&a, &b}), 1);
    const auto expectShown = [&](Thing& father, bool shown) {
        for (Thing* const child : father.children) {
            // Count, list and version must agree for each child. A failed ASSERT leaves only this
            // lambda, so the test goes on with the next step.
            ASSERT_EQ(controller.CountAssociatedElements(child), shown ? 1 : 0) << child->name;
            ASSERT_EQ(controller.GetAssociatedElements(child).Size(), shown ? 1 : 0) << child->name;
            ASSERT_EQ(controller.GetNodesVersion(child) != 0, shown) << child->name;
        }
    };
    // Each group is opened and closed both with and without the other present. The order ends with
    // A open and B closed, which the last two checks confirm for both groups.
    for (const auto& [father, expanded] : std::vector<std::pair<Thing*, bool>>{
             {&a, true}, {&b, true}, {&a, false}, {&b, false}, {&b, true}, {&a, true}, {&b, false}}) {
        const auto node = NodeOf<NoxINavigNodeCtrl>(*father);
        expanded ? node->Expand() : node->Collapse();
        expectShown(*father, expanded);
    }
    expectShown(a, true);
    expectShown(b, false);
}

TEST_F(TreeTest, ADepthSetWhileANodeIsUpdatedHoldsForThatNodeOnly) {
    Thing& closed = Make("Closed", {&Make("X")});
    // The depth is changed in the middle of the walk. Closed keeps X hidden, while its brother
    // Open still shows Y, and afterwards the controller reports its former depth.
    closed.onUpdate = [this] { controller.SetDepth(0); };
    Show(Make("Root", {&closed, &Make("Open", {&Make("Y")})}));
    EXPECT_EQ(Outline(), "Root(Closed Open(Y))");
    EXPECT_EQ(controller.GetDepth(), NoxNavigController::kAllLevels);
}

TEST_F(TreeTest, AnExtensionMayRemoveTheTreeThatIsBeingMade) {
    Thing& b = Make("B", {&Make("X")});
    // The roots vanish while B is being updated, so the walk has to cope with losing the tree
    // under it and must leave no node behind.
    b.onUpdate = [this] { container.RemoveAllRoots(); };
    Show(Make("Root", {&Make("A", {&Make("Y")}), &b, &Make("C")}));
    EXPECT_EQ(controller.GetNodeCount(), 0);
}

TEST_F(TreeTest, ASharedObjectHasOneNodeWithoutDuplicatesAndLoopsStayClosed) {
    Thing& b = Make("B");
    Thing& a = Make("A", {&b});
    // Closes the loop: A holds B and B holds A.
    b.children = {&a};
    Thing& root = Make("Root", {&a, &b});
    Show(root);
    // An object that is its own ancestor is shown once more but not opened, so each branch ends
    // there.
    EXPECT_EQ(Outline(), "Root(A(B(A)) B(A(B)))");

    // The tree is taken away first, so that it is built afresh under the new mode.
    container.RemoveRoot(&root);
    controller.SetNoDuplicate();
    Show(root);
    // B is now one node, printed below both A and Root with the same child. The A below it closes
    // the loop and has no children.
    EXPECT_EQ(Outline(), "Root(A(B(A)) B(A))");
    EXPECT_EQ(controller.GetAssociatedElements(&b).Size(), 1);

    root.children = {&a};
    container.Refresh();
    // Root no longer holds B directly, so the father of its instance has to be A.
    EXPECT_EQ(NodeOf<NoxINavigElement>(b)->GetAssociatedInstance()->GetFather()->GetReference(), a.GetImpl());
    NodeOf<NoxINavigNodeCtrl>(a)->Collapse();
    // Closing A drops B and the A below it, which leaves Root and the first A.
    EXPECT_EQ(controller.GetNodeCount(), 2);
}

/// All the nodes go at once, so the tree forgets them in one step: nothing of them may linger.
TEST_F(TreeTest, RemovingAllRootsLeavesNoNodeNorMarkAndTheSameObjectsCanBeShownAgain) {
    Thing& shared = Make("Shared", {&Make("X")});
    Thing& root = Make("Root", {&Make("A", {&shared}), &Make("B", {&shared})});
    controller.SetNoDuplicate();
    Show(root);
    Show(Make("Other", {&Make("Y")}));
    // The handle outlives the removal, so the state of a dropped node can still be examined.
    const NoxIGraphNode_var kept = NodeOf(shared);
    kept->SetMark(NoxNodeMark::Both);
    NodeOf(root)->SetMark(NoxNodeMark::Selected);

    container.RemoveAllRoots();
    EXPECT_EQ(controller.GetNodeCount(), 0);
    // The store also holds the objects below the second root, so both trees are covered.
    for (Thing& thing : things) {
        EXPECT_EQ(controller.CountAssociatedElements(&thing), 0) << thing.name;
        EXPECT_EQ(controller.GetNodesVersion(&thing), 0U) << thing.name;
    }
    EXPECT_TRUE(graph->GetMarkedNodes(NoxNodeMark::Selected).empty());
    EXPECT_TRUE(graph->GetMarkedNodes(NoxNodeMark::Preselected).empty());
    EXPECT_EQ(kept->GetMark(), NoxNodeMark::None);
    EXPECT_EQ(NoxQuery<NoxINavigElement>(kept)->GetAssociatedInstance(), nullptr);
    EXPECT_TRUE(NoxQuery<NoxImplNode>(kept)->GetGraphNode().GetFathers().empty());

    Show(root);
    EXPECT_EQ(Outline(), "Root(A(Shared(X)) B(Shared(X)))");
    EXPECT_EQ(controller.CountAssociatedElements(&shared), 1);
    // Root, A, B, Shared and X: the shared node counts once although the outline prints it twice.
    EXPECT_EQ(controller.GetNodeCount(), 5);
}

/// Fathers leave from the front, the middle and the back, below and above the count at which they are indexed.
TEST_F(TreeTest, AFatherThatLeavesASharedNodeKeepsTheOrderOfTheOthers) {
    for (const int fatherCount : {5, 40}) {
        Thing& shared = Make("Shared");
        Thing& root = Make("Root");
        for (int father = 0; father < fatherCount; ++father) {
            root.children.push_back(&Make(std::to_string(father), {&shared}));
        }
        controller.SetNoDuplicate();
        Show(root);
        NoxGraphNode& element = ElementOf(shared);
        // Reads the list anew at each call, so it follows the fathers as they leave.
        const auto namesOfFathers = [this, &element] {
            std::vector<std::string> names;
            for (const NoxGraphNode* const father : element.GetFathers()) {
                names.push_back(graph->GetShownText(*father));
            }
            return names;
        };
        std::vector<std::string> expected = namesOfFathers();
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(fatherCount));

        const NoxIGraphNode_var node = NodeOf(shared);
        // With 5 fathers these are 0, 2, 4 and 1, which leaves only 3. By the time 1 leaves it is
        // the front, since 0 has gone.
        for (const int leaving : {0, fatherCount / 2, fatherCount - 1, 1}) {
            NodeOf<NoxINavigNodeCtrl>(*root.children[leaving])->Collapse();
            std::erase(expected, std::to_string(leaving));
            EXPECT_EQ(namesOfFathers(), expected);
            const NoxNavigInstance* const father =
                NoxQuery<NoxINavigElement>(node)->GetAssociatedInstance()->GetFather();
            // The father of the instance must always be the first of those that remain.
            EXPECT_EQ(NoxCast<Thing>(father->GetReference())->name, expected.front());
        }
        // Some of these are closed already. When the last open one closes, the shared node loses
        // its final father and goes.
        for (Thing* const father : root.children) {
            NodeOf<NoxINavigNodeCtrl>(*father)->Collapse();
        }
        EXPECT_EQ(controller.CountAssociatedElements(&shared), 0);
        EXPECT_EQ(NoxQuery<NoxINavigElement>(node)->GetAssociatedInstance(), nullptr);
        // Clears the tree for the next round; the objects stay in the store.
        container.RemoveAllRoots();
    }
}

TEST_F(TreeTest, ARefreshRereadsChildrenAndTextsAndKeepsWhatWasExpanded) {
    Thing& a = Make("A", {&Make("X")});
    Thing& root = Make("Root", {&a, &Make("Gone")});
    Show(root);
    const NoxIGraphNode_var node = NodeOf(a);
    // One child is dropped, one is new, and A moves from first to second place.
    root.children = {&Make("New", {&Make("Y")}), &a};
    a.name = "Renamed";
    container.Refresh();
    EXPECT_EQ(Outline(), "Root(New Renamed(X))");
    // A keeps the very same node through its new name and position.
    EXPECT_EQ(NodeOf(a), node);
    // The new node arrives closed, so the four are Root, New, Renamed and X, without Y.
    EXPECT_EQ(controller.GetNodeCount(), 4);
}

TEST_F(TreeTest, InEveryLayoutEachNodeCanBeScrolledToAndPicked) {
    Thing& root = Make("Root");
    for (int group = 0; group < 8; ++group) {
        root.children.push_back(&Make("A rather long name", {&Make("X"), &Make("Y", {&Make("Z")})}));
    }
    Show(root);
    for (const auto layout : {&NoxGraphViewer::setHorizontalIndented, &NoxGraphViewer::setHorizontalUp,
                              &NoxGraphViewer::setHorizontalCentered, &NoxGraphViewer::setVerticalCentered}) {
        std::invoke(layout, *graph);
        for (Thing& thing : things) {
            // New texts in each round, so a short help left over from the former layout cannot
            // match.
            thing.name += '.';
        }
        container.Refresh();
        const std::uint64_t layoutsBefore = graph->GetLayoutCount();
        for (Thing& thing : things) {
            // Leaves are centred and the others scrolled no further than needed, so both ways of
            // revealing are used.
            graph->makeVisible(ElementOf(thing), thing.children.empty());
            // A node outside the view has no pixel, and value() then throws and fails the test.
            viewer->GetMouse().Move(graph->GetNodePixel(ElementOf(thing)).value());
            EXPECT_EQ(viewer->GetShortHelp(), thing.name);
        }
        // All the scrolling and picking of a round must share the one layout built after the
        // refresh.
        EXPECT_EQ(graph->GetLayoutCount(), layoutsBefore + 1);
    }
}

TEST_F(TreeTest, ADeepTreeIsWalkedWithoutRecursionAndScrolledOnlyAtTheLastUnlock) {
    Thing& leaf = Make("Leaf");
    Thing* top = &leaf;
    // Wraps the tree in one more level each time. At this depth a walk that recursed per level
    // could exhaust the stack.
    for (int level = 0; level < 20'000; ++level) {
        top = &Make("Level", {top});
    }
    Show(*top);
    {
        const NoxGraphUpdateLock lock(*graph);
        graph->makeVisible(ElementOf(leaf));
        // Under the lock the request is only remembered, and no layout has been built yet.
        EXPECT_EQ(graph->GetLayoutCount(), 0U);
    }
    // There is a pixel only for a node in view, so the remembered scroll did happen when the lock
    // ended.
    EXPECT_TRUE(graph->GetNodePixel(ElementOf(leaf)));
    graph->ReframeGraph();
    const std::optional<NoxPixel> atFirst = graph->GetNodePixel(ElementOf(*top));
    viewer->SetRectDimensions(0, 0, 500, 700);
    // The top left of the view stays put when the size changes, so the top node keeps its pixel.
    EXPECT_EQ(graph->GetNodePixel(ElementOf(*top)).value(), atFirst.value());
}

} // namespace

// Lets the update of a node that shows a Thing reach ThingNode, and so the callback of the test.
NOX_BIND_DATA_EXTENSION(NoxINavigModify, ThingNode, "Thing_node");
