/*
 * Checks which element of a path the select-show adapters offer for hiding and showing. The
 * default adapter takes the leaf, a space object answers with itself, and masters and workspaces
 * search the path for a space object before they fall back to the leaf or its father. The objects
 * are bare instances without a document, and paths are written from root to leaf.
 */
#include "NoxExtISelectShow.h"
#include "NoxPathElement.h"
#include "PreviousGenerationObjects.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

class SelectShowTest : public testing::Test {
protected:
    static NoxPathElement PathOf(std::initializer_list<NoxBaseUnknown*> elements) { return NoxPathElement(elements); }

    NoxHandle<Nox_28_1> _space = NoxNew<Nox_28_1>();
    NoxHandle<Nox_1000_1> _master = NoxNew<Nox_1000_1>();
    NoxHandle<Nox_1000_4> _workspace = NoxNew<Nox_1000_4>();
    // Held through the base type, but it is a NoxElement without graphic properties, in contrast
    // to the shape.
    NoxHandle<NoxBaseUnknown> _plain = NoxNew<NoxElement>();
    NoxHandle<OlderShape> _shape = NoxNew<OlderShape>();
};

TEST_F(SelectShowTest, TheDefaultAdapterGivesTheLeafAndNeverPostProcesses) {
    const auto adapter = NoxNew<NoxExtISelectShow>();
    NoxPathElement path = PathOf({_master.get(), _shape.get()});
    EXPECT_EQ(adapter->GetElement(&path), _shape.get());
    EXPECT_EQ(adapter->GetElement(nullptr), nullptr);
    EXPECT_EQ(adapter->GetSelectShowInterface(), IID_NoxISelectShow);
    // Both outputs start with values that a careless reset would change, so the checks below show
    // that the unimplemented call leaves them alone.
    NoxBaseUnknown* element = _plain.get();
    bool postProcess = true;
    EXPECT_EQ(adapter->GetElementForHideShow(&path, element, postProcess), E_NOTIMPL);
    EXPECT_EQ(element, _plain.get());
    EXPECT_TRUE(postProcess);
    EXPECT_EQ(adapter->SelectShowPostProcess(&path, NoxShowAttribut::Hidden), E_FAIL);
}

TEST_F(SelectShowTest, ASpaceObjectAnswersForItselfWhateverThePath) {
    const auto adapter = NoxQuery<NoxISelectShow>(_space.get());
    ASSERT_TRUE(adapter);
    // The path does not contain the space object at all, and still the adapter returns the object
    // it was queried from.
    NoxPathElement other = PathOf({_master.get(), _shape.get()});
    EXPECT_EQ(adapter->GetElement(&other), _space.get());
    EXPECT_EQ(adapter->GetElement(nullptr), _space.get());
}

TEST_F(SelectShowTest, MastersAndWorkspacesGiveTheSpaceObjectNearestTheLeaf) {
    const auto derived = NoxNew<DerivedSpace>();
    const auto second = NoxNew<Nox_28_1>();
    // The casts give both entries one common type, which the braced list of the loop needs.
    for (NoxBaseUnknown* const root :
         {static_cast<NoxBaseUnknown*>(_master.get()), static_cast<NoxBaseUnknown*>(_workspace.get())}) {
        const auto adapter = NoxQuery<NoxISelectShow>(root);
        ASSERT_TRUE(adapter) << root->IsA();
        // Two space objects lie on this path, and the one nearer the leaf wins over the one below
        // the root.
        NoxPathElement leaf = PathOf({root, _space.get(), _shape.get(), second.get()});
        EXPECT_EQ(adapter->GetElement(&leaf), second.get()) << root->IsA();
        // The derived object is nearer the leaf but is passed over, because the match is on the
        // exact type and not on inheritance.
        NoxPathElement middle = PathOf({root, _space.get(), derived.get(), _shape.get()});
        EXPECT_EQ(adapter->GetElement(&middle), _space.get()) << root->IsA();
        EXPECT_EQ(adapter->GetElement(nullptr), nullptr);
    }
}

TEST_F(SelectShowTest, WithoutSpaceObjectTheLeafOrItsFatherIsGiven) {
    struct Case {
        const char* what;
        NoxBaseUnknown* root;
        std::initializer_list<NoxBaseUnknown*> path;
        NoxBaseUnknown* expected;
    };
    NoxBaseUnknown* const master = _master.get();
    NoxBaseUnknown* const workspace = _workspace.get();
    // A leaf that is not a NoxElement, for the workspace cases.
    const NoxHandle<NoxBaseUnknown> bare = NoxNew<Nox_1000_1>();
    // A master accepts a leaf that has the older graphic properties, a workspace one that is an
    // element. Otherwise the father is given, and a lone leaf has none, hence null. The plain
    // element shows the difference: below a master the result is the master, below a workspace the
    // element itself.
    const Case cases[] = {
        {"a leaf with older properties", master, {master, _shape.get()}, _shape.get()},
        {"a leaf without them", master, {master, _plain.get()}, master},
        {"a lone leaf without them", master, {_plain.get()}, nullptr},
        {"an element", workspace, {workspace, _plain.get()}, _plain.get()},
        {"another leaf", workspace, {workspace, bare.get()}, workspace},
        {"another lone leaf", workspace, {bare.get()}, nullptr},
    };
    for (const Case& test : cases) {
        NoxPathElement path(test.path);
        EXPECT_EQ(NoxQuery<NoxISelectShow>(test.root)->GetElement(&path), test.expected) << test.what;
    }
}

} // namespace
