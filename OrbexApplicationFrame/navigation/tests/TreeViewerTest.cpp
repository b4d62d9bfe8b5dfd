/*
 * Drives a tree window with clicks, moves, set changes and settings, and checks the marks,
 * selections, menus, sub trees and layouts that follow. The fixture opens a small document whose
 * branch A starts collapsed; Item objects add roots of their own, so that one object can appear in
 * several places. Marks are compared as numbers: 0 is none, 1 preselected, 2 selected and 3 both.
 * Changes to the sets are mostly wrapped in a NoxInteraction, whose end is also when paused marks
 * come back.
 */
#include "FrameTest.h"
#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxIAllowUserInfo.h"
#include "NoxIApfTreeVizManipSettingAtt.h"
#include "NoxIModelEvents.h"
#include "NoxInteraction.h"
#include "NoxModelNotifications.h"
#include "NoxNavigBox.h"
#include "NoxNavigController.h"
#include "NoxNavigParametersValue.h"
#include "NoxNavigViewer.h"
#include "NoxNavigateInterfaces.h"
#include "NoxNoShowBackground.h"
#include "NoxNodeExtensionWithShortHelp.h"
#include "NoxObject.h"
#include "NoxPoolPathElement.h"
#include "NoxRegistration.h"
#include "NoxSubTreeDlgManager.h"
#include "NoxViewpoint.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Settings = NoxIApfTreeVizManipSettingAtt;

// Far from the tree and the geometry, so a move here drops the preselection and a click clears the
// selection.
constexpr NoxPixel kEmptySpace{790, 590};

// A minimal model object with a name, fixed children and an optional note. The same Item may be a
// child of several others, which gives it several nodes.
class Item : public virtual NoxINavigateObject, public virtual NoxIAllowUserInfo {
    NOX_CLASS(Item, NoxBaseUnknown, NoxINavigateObject, NoxIAllowUserInfo);

    explicit Item(const char* name, std::vector<NoxBaseUnknown_var> children = {})
        : _name(name), _children(std::move(children)) {}

    std::vector<NoxBaseUnknown_var> GetChildren() override { return _children; }
    std::vector<NoxUnicodeString> GetIdentifiers() override { return {_name}; }
    NoxUnicodeString GetUserInfo() override { return note; }

    NoxUnicodeString note;

private:
    NoxUnicodeString _name;
    std::vector<NoxBaseUnknown_var> _children;
};

/// Stands for another path, in both directions.
class Shortcut final : public Item, public virtual NoxINavigateObjectModify, public virtual NoxINavigateObjectToGraph {
    NOX_CLASS(Shortcut, Item, NoxINavigateObjectModify, NoxINavigateObjectToGraph);
    using Item::Item;

    NoxHandle<NoxPathElement> GetModifiedPath(int& goOn) override {
        goOn = 0;
        // Recorded during the call, because the pooled path is expected to be gone once the click
        // has been handled.
        pooledSize = NoxPoolPathElement::GetPathElement().GetSize();
        return target;
    }
    // Declines to name a single graph object, so the way from model to tree rests on
    // GetGraphPaths.
    HRESULT GetGraphObject(NoxNavigController*, NoxPathElement*, NoxBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT GetGraphPaths(NoxNavigController*, NoxPathElement*, NoxSO& paths) override {
        paths.AddElement(target.get());
        return S_OK;
    }

    NoxHandle<NoxPathElement> target;
    // A value no path size can have, so a shortcut that was never asked is told apart from one
    // that saw an empty path.
    int pooledSize = -1;
};

class TreeViewerTest : public FrameTest {
protected:
    TreeViewerTest() {
        Open(R"(
            Part "Root"
              Group "A"
                Group "B"
                  Box "C" size=40,40,40
                Box "D" at=60,0,0
              Box "LongName" at=0,60,0
              Box "Spare" hidden)");
        // With A collapsed, B, C and D have no node on view, and a mark for one of them has to
        // settle on A.
        ExpandNode("Root/A", false);
    }

    NoxFrmNavigGraphicWindow& GetTreeWindow() const { return *NoxCast<NoxFrmNavigGraphicWindow>(&GetWindow()); }
    NoxNavigBox& GetBox() const { return *GetTreeWindow().GetNavigBox(); }

    int GetMark(std::string_view path) const { return static_cast<int>(GetNode(path)->GetMark()); }
    // Levels between a marked node and the selected object it stands for: 2 for A when C is
    // selected, by way of B; 0 when the node stands for nothing below it.
    int GetDistance(std::string_view path) const {
        return NoxQuery<NoxINavigElement>(GetNode(path))->GetAssociatedInstance()->GetUpdateSelect();
    }

    // One number for each node of the object, in the controller's order, so the length of the list
    // also tells how many nodes there are.
    std::vector<int> GetMarks(NoxBaseUnknown& object) const {
        std::vector<int> marks;
        for (const NoxBaseUnknown_var& node : GetBox().GetController()->GetAssociatedElements(&object)) {
            marks.push_back(static_cast<int>(NoxQuery<NoxIGraphNode>(node)->GetMark()));
        }
        return marks;
    }

    NoxPixel GetPixelOf(NoxBaseUnknown& object) const {
        // The list counts from 1, so this is the object's first node.
        const auto node = NoxQuery<NoxImplNode>(GetBox().GetController()->GetAssociatedElements(&object)[1]);
        return GetTree().GetNodePixel(node->GetGraphNode()).value();
    }

    void AddOpenRoot(const NoxBaseUnknown_var& root) const {
        // Set before the root is added, because the depth in force at that moment decides how far
        // the root is opened. It stays in force for roots added later.
        GetBox().GetController()->SetDepth(NoxNavigController::kAllLevels);
        GetBox().AddRoot(root);
    }

    void Highlight(const NoxPathElement& path, bool on = true) const {
        const NoxInteraction interaction;
        NoxHSO& highlighted = *GetEditor().GetHSO();
        // The set receives a copy, so the caller's path may be a temporary. Removal passes a fresh
        // copy too and relies on the set comparing paths by content, not by address.
        on ? highlighted.AddElement(path.Clone().get()) : highlighted.RemoveElement(path.Clone().get());
    }

    /// In one change, in this order, with paths that share the father's elements, as those that a search finds do.
    void HighlightChildren(const NoxPathElement& father, std::initializer_list<NoxBaseUnknown*> children) const {
        const NoxInteraction interaction;
        for (NoxBaseUnknown* const child : children) {
            const NoxHandle<NoxPathElement> path = father.Clone();
            path->AddChildElement(child);
            GetEditor().GetHSO()->AddElement(path.get());
        }
    }
};

TEST_F(TreeViewerTest, AMarkStaysOnTheNearestNodeAsTheBranchOpensAndCloses) {
    Click("Root/A/B/C");
    // Takes the pointer off C; otherwise the preselection would add 1 to the mark.
    Move(kEmptySpace);
    EXPECT_EQ(GetMark("Root/A"), 2);
    EXPECT_EQ(GetDistance("Root/A"), 2);

    // B now has a node and is nearer to C, so the mark moves from A to B while the selection
    // itself stays the same.
    ExpandNode("Root/A");
    EXPECT_EQ(GetMark("Root/A"), 0);
    EXPECT_EQ(GetDistance("Root/A"), 0);
    EXPECT_EQ(GetMark("Root/A/B"), 2);
    EXPECT_THAT(GetSelection(), ElementsAre("Root/A/B/C"));

    ExpandNode("Root/A", false);
    EXPECT_EQ(GetMark("Root/A"), 2);
    Click(kEmptySpace);
    EXPECT_EQ(GetMark("Root/A"), 0);
}

TEST_F(TreeViewerTest, EachSetKeepsItsOwnMark) {
    ClickNode("Root/LongName");
    // Preselecting the node that is already selected gives 2 + 1 = 3.
    Move(GetNodePixel("Root/LongName"));
    EXPECT_EQ(GetMark("Root/LongName"), 3);

    GetTree().ActivateHighlight(false);
    EXPECT_EQ(GetMark("Root/LongName"), 0);
    GetTree().ActivateHighlight(true);
    EXPECT_EQ(GetMark("Root/LongName"), 3);

    // Emptying one set takes away its own part: 3 becomes 2.
    GetEditor().GetPSO()->Empty();
    EXPECT_EQ(GetMark("Root/LongName"), 2);
    // D is preselected in the geometry but has no node while A is collapsed, so A carries the 1,
    // which must survive the emptying of the selection.
    Move("Root/A/D");
    GetEditor().GetHSO()->Empty();
    EXPECT_EQ(GetMark("Root/LongName"), 0);
    EXPECT_EQ(GetMark("Root/A"), 1);
}

TEST_F(TreeViewerTest, ACollapsedAncestorKeepsItsMarkWhileItOrAnObjectBelowItIsSelected) {
    const auto a = GetPath("Root/A");
    const auto c = GetPath("Root/A/B/C");
    const auto d = GetPath("Root/A/D");
    // D is added and removed below A, first with A itself selected, then without, then with it
    // again. In the second pass nothing else holds the mark, so it must go.
    for (const bool fatherToo : {true, false, true}) {
        Highlight(*a, fatherToo);
        Highlight(*d);
        Highlight(*d, false);
        EXPECT_EQ(GetMark("Root/A"), fatherToo ? 2 : 0);
    }
    // The last pass left A selected. Without this, A would hold its own mark and the check on C
    // and D would prove nothing.
    Highlight(*a, false);
    Highlight(*c);
    Highlight(*d);
    // C is still selected below A, so the mark stays until C goes as well.
    Highlight(*d, false);
    EXPECT_EQ(GetMark("Root/A"), 2);
    Highlight(*c, false);
    EXPECT_EQ(GetMark("Root/A"), 0);
}

TEST_F(TreeViewerTest, OnlyTheNodesWhoseAncestryAgreesWithThePathAreMarked) {
    const auto screw = NoxNew<Item>("Screw");
    const auto left = NoxNew<Item>("Left", std::vector<NoxBaseUnknown_var>{screw});
    const auto right = NoxNew<Item>("Right", std::vector<NoxBaseUnknown_var>{screw});
    const auto top = NoxNew<Item>("Top", std::vector<NoxBaseUnknown_var>{left, right});
    // Selected before the tree has a node for it; the marks appear when AddRoot turns highlighting
    // on again.
    Highlight({top.get(), right.get(), screw.get()});
    AddOpenRoot(top);
    // The screw has a node below Left and one below Right. The path runs through Right, so the
    // second is marked.
    EXPECT_THAT(GetMarks(*screw), ElementsAre(0, 2));
    AddOpenRoot(screw);
    // As a root the screw has no ancestor that could contradict the path, so its third node is
    // marked too.
    EXPECT_THAT(GetMarks(*screw), ElementsAre(0, 2, 2));
    // A path of the screw alone says nothing about ancestors and so agrees with all three nodes.
    Highlight({screw.get()});
    EXPECT_THAT(GetMarks(*screw), ElementsAre(2, 2, 2));
}

/// Enough uses for the nodes of the screw to be kept from one notification to the next.
TEST_F(TreeViewerTest, AnObjectShownManyTimesIsMarkedWhereTheAncestryAgreesAfterEveryChange) {
    const auto screw = NoxNew<Item>("Screw");
    constexpr int kUses = 9;
    std::vector<NoxBaseUnknown_var> uses;
    uses.reserve(kUses);
    for (int use = 0; use < kUses; ++use) {
        uses.emplace_back(NoxNew<Item>("Use", std::vector<NoxBaseUnknown_var>{screw}));
    }
    const auto top = NoxNew<Item>("Top", uses);
    AddOpenRoot(top);
    const auto preselect = [&](int use) {
        const NoxInteraction interaction;
        // Emptied and refilled in one interaction, so the former mark has to go in the same round
        // in which the new one appears.
        GetEditor().GetPSO()->Empty();
        GetEditor().GetPSO()->AddElement(NoxPathElement{top.get(), uses[use].get(), screw.get()}.Clone().get());
    };
    preselect(3);
    // Use 3 counts from 0, so the fourth node is marked.
    EXPECT_THAT(GetMarks(*screw), ElementsAre(0, 0, 0, 1, 0, 0, 0, 0, 0));
    preselect(5);
    EXPECT_THAT(GetMarks(*screw), ElementsAre(0, 0, 0, 0, 0, 1, 0, 0, 0));

    {
        const NoxInteraction interaction;
        // Closing use 5 removes the screw's node below it: nine nodes become eight, and anything
        // remembered about the former nine is out of date.
        NoxQuery<NoxINavigNodeCtrl>(GetBox().GetController()->GetAssociatedElements(uses[5].get())[1])->Collapse();
    }
    preselect(5);
    EXPECT_THAT(GetMarks(*screw), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
    // The path through use 5 now ends at the collapsed use, which takes the mark in place of the
    // screw.
    EXPECT_THAT(GetMarks(*uses[5]), ElementsAre(1));
    preselect(8);
    // With one node gone before it, the screw below use 8 has moved from index 8 to index 7.
    EXPECT_THAT(GetMarks(*screw), ElementsAre(0, 0, 0, 0, 0, 0, 0, 1));

    // Collapsed roots of one object stand in for every path below it.
    const auto bolt = NoxNew<Item>("Bolt");
    const auto nut = NoxNew<Item>("Nut");
    const auto box = NoxNew<Item>("Box", std::vector<NoxBaseUnknown_var>{bolt, nut});
    // Depth 0 keeps the new roots closed, so the bolt and the nut have no nodes of their own.
    GetBox().GetController()->SetDepth(0);
    for (int root = 0; root < 3; ++root) {
        GetBox().AddRoot(box);
    }
    {
        const NoxInteraction interaction;
        Highlight({box.get(), bolt.get()});
        Highlight({box.get(), nut.get()});
    }
    EXPECT_THAT(GetMarks(*box), ElementsAre(2, 2, 2));
    Highlight({box.get(), nut.get()}, false);
    // The bolt is still selected below each of the three roots, so removing the nut changes
    // nothing.
    EXPECT_THAT(GetMarks(*box), ElementsAre(2, 2, 2));
    Highlight({box.get(), bolt.get()}, false);
    EXPECT_THAT(GetMarks(*box), ElementsAre(0, 0, 0));
}

TEST_F(TreeViewerTest, EachBrotherMarksItsOwnNodeOrElseItsFathers) {
    const auto screw = NoxNew<Item>("Screw");
    const auto nut = NoxNew<Item>("Nut");
    const auto left = NoxNew<Item>("Left", std::vector<NoxBaseUnknown_var>{screw, nut});
    const auto top = NoxNew<Item>("Top", std::vector<NoxBaseUnknown_var>{left});
    // Top opens by one level: Left gets a node, but its children do not. The screw then gets a
    // node as a root of its own, while the nut has none.
    GetBox().GetController()->SetDepth(1);
    GetBox().AddRoot(top);
    GetBox().GetController()->SetDepth(0);
    GetBox().AddRoot(screw);
    // Both orders are tried because the two paths share their father: what was found for one
    // brother must not be used for the other.
    for (const bool screwFirst : {true, false}) {
        SCOPED_TRACE(screwFirst);
        HighlightChildren({top.get(), left.get()},
                          {screwFirst ? screw.get() : nut.get(), screwFirst ? nut.get() : screw.get()});
        EXPECT_THAT(GetMarks(*screw), ElementsAre(2));
        // Marked on behalf of the nut, whose nearest node this is.
        EXPECT_THAT(GetMarks(*left), ElementsAre(2));
        GetEditor().GetHSO()->Empty();
    }
}

TEST_F(TreeViewerTest, RootsAddedInOneInteractionAreMarkedWhenItEnds) {
    const auto first = NoxNew<Item>("First");
    const auto second = NoxNew<Item>("Second");
    Highlight({first.get()});
    Highlight({second.get()});
    // In the second pass highlighting is switched off by hand within the interaction. That cancels
    // the planned resumption, so the marks must stay away after the end.
    for (const bool switchedOff : {false, true}) {
        {
            const NoxInteraction interaction;
            GetBox().AddRoot(first);
            GetBox().AddRoot(second);
            EXPECT_FALSE(GetTree().IsHighlightActive());
            if (switchedOff) {
                GetTree().ActivateHighlight(false);
            }
        }
        EXPECT_EQ(GetTree().IsHighlightActive(), !switchedOff);
        EXPECT_THAT(GetMarks(*first), ElementsAre(switchedOff ? 0 : 2));
        EXPECT_THAT(GetMarks(*second), ElementsAre(switchedOff ? 0 : 2));
        // Changes nothing after the first pass; after the second it undoes the manual switch.
        GetTree().ActivateHighlight(true);
        GetBox().RemoveRoot(first);
        GetBox().RemoveRoot(second);
    }
    // Outside an interaction the marks are back as soon as AddRoot returns.
    GetBox().AddRoot(first);
    EXPECT_THAT(GetMarks(*first), ElementsAre(2));
}

TEST_F(TreeViewerTest, AnObjectCanStandForAnotherPath) {
    const auto inner = NoxNew<Item>("Inner");
    const auto shortcut = NoxNew<Shortcut>("Shortcut", std::vector<NoxBaseUnknown_var>{inner});
    shortcut->target = GetPath("Root/LongName");
    AddOpenRoot(NoxNew<Item>("Top", std::vector<NoxBaseUnknown_var>{shortcut}));

    // The shortcut names LongName as its place in the graph, so the mark goes there and its own
    // node stays bare.
    Highlight({shortcut.get()});
    EXPECT_EQ(GetMark("Root/LongName"), 2);
    EXPECT_THAT(GetMarks(*shortcut), ElementsAre(0));

    Click(GetPixelOf(*inner));
    // A click below the shortcut selects a path in which the target replaces Top and the shortcut:
    // Root, LongName, Inner.
    NoxPathElement expected = *shortcut->target;
    expected.AddChildElement(inner.get());
    EXPECT_TRUE(GetEditor().GetCSO()->IsMember(&expected));
    EXPECT_THAT(GetMarks(*inner), ElementsAre(2));
    // The pooled path held one element while the shortcut was asked, and nothing may be left in
    // the pool afterwards.
    EXPECT_EQ(shortcut->pooledSize, 1);
    EXPECT_EQ(NoxPoolPathElement::GetPathElementPtr(), nullptr);
}

TEST_F(TreeViewerTest, EveryBrotherBelowAnObjectThatStandsForAnotherPathIsLookedForThere) {
    const auto first = NoxNew<Item>("First");
    const auto second = NoxNew<Item>("Second");
    const auto shortcut = NoxNew<Shortcut>("Shortcut", std::vector<NoxBaseUnknown_var>{first, second});
    shortcut->target = GetPath("Root/LongName");
    const auto top = NoxNew<Item>("Top", std::vector<NoxBaseUnknown_var>{shortcut});
    AddOpenRoot(top);

    HighlightChildren({top.get(), shortcut.get()}, {first.get(), second.get()});
    // Neither brother has a node below LongName, so LongName itself is the nearest one. The nodes
    // that both have below the shortcut must stay unmarked, as checked next.
    EXPECT_EQ(GetMark("Root/LongName"), 2);
    for (NoxBaseUnknown* const object :
         std::initializer_list<NoxBaseUnknown*>{top.get(), shortcut.get(), first.get(), second.get()}) {
        EXPECT_THAT(GetMarks(*object), ElementsAre(0));
    }
}

TEST_F(TreeViewerTest, ClicksAndTrapsSelectAndAnExpanderDoesNot) {
    ClickNode("Root/A");
    ClickNode("Root/Spare", kControl);
    // Opening A must leave the selection alone; it also gives B and D the nodes that the drag
    // needs.
    ExpandNode("Root/A");
    EXPECT_THAT(GetSelection(), ElementsAre("Root/A", "Root/Spare"));

    // From the blank to the right of "B" and "D", which is still the tree's.
    const NoxPixel b = GetNodePixel("Root/A/B");
    const NoxPixel d = GetNodePixel("Root/A/D");
    // The rectangle runs from the right of B and above it to the left of D and below it, so it
    // takes in both nodes. The former selection is replaced, not extended.
    Drag({{b.x + 35, b.y - 11}, {d.x - 12, d.y + 11}});
    EXPECT_THAT(GetSelection(), ElementsAre("Root/A/B", "Root/A/D"));
}

TEST_F(TreeViewerTest, OnlyTheBackgroundOfTheTreeOffersItsMenu) {
    RightClickNode("Root/A");
    EXPECT_THAT(GetSelection(), ElementsAre("Root/A"));
    EXPECT_THAT(Execute(".dialog"), Not(HasSubstr("NavigReframe")));
    // This point lies in the window but not on the tree, so the tree's menu is not offered here
    // either.
    RightClick(kEmptySpace);
    EXPECT_THAT(Execute(".dialog"), Not(HasSubstr("NavigReframe")));

    const NoxPixel a = GetNodePixel("Root/A");
    // Slides the tree by 50 pixels both ways, which gives the reframing below something to undo.
    Navigate(a, {a.x + 50, a.y + 50});
    const NoxPixel slid = GetNodePixel("Root/A");
    EXPECT_EQ(slid, (NoxPixel{a.x + 50, a.y + 50}));
    // Forty pixels to the right of the node is blank but still belongs to the tree.
    RightClick({slid.x + 40, slid.y});
    // Printing the visible part needs the classic UI together with the plain look, so it must be
    // absent here.
    EXPECT_THAT(Execute(".dialog"), testing::AllOf(HasSubstr("Print Whole"), Not(HasSubstr("Print Visible"))));
    PressWidget("Reframe Graph");
    EXPECT_EQ(GetNodePixel("Root/A"), a);
}

TEST_F(TreeViewerTest, TheShortHelpIsTheUsersNoteWhenThereIsOne) {
    const auto plain = NoxNew<Item>("Plain");
    const auto annotated = NoxNew<Item>("Annotated", std::vector<NoxBaseUnknown_var>{plain});
    annotated->note = "Check the torque";
    AddOpenRoot(annotated);
    Move(GetPixelOf(*annotated));
    EXPECT_EQ(GetViewer().GetShortHelp(), "Check the torque");
    Move(GetPixelOf(*plain));
    // Without a note the short help stays the object's own name.
    EXPECT_EQ(GetViewer().GetShortHelp(), "Plain");
}

TEST_F(TreeViewerTest, ASubTreeSelectsWholePathsAndSharesMarksAndShowLooks) {
    EXPECT_FALSE(NoxQuery<NoxImplNode>(GetNode("Root/Spare"))->GetShowLook());
    GetTreeWindow().AddSubTree(GetPath("Root/A").get());
    const NoxSubTreeDlgManager& manager = *NoxSubTreeDlgManager::GetManagerFromWindow(&GetWindow());
    NoxGraphViewer& subTree = *manager.GetGraph(0);
    // A is the root of the sub tree and shows its children there although it is collapsed in the
    // main tree; the second child is D.
    const NoxGraphNode& d = *subTree.GetRootNodes().at(0)->GetChildren()[1];

    subTree.getAssociatedViewer()->GetMouse().Click(subTree.GetNodePixel(d).value());
    // The path starts at the document's root, not at the root of the sub tree.
    EXPECT_THAT(GetSelection(), ElementsAre("Root/A/D"));
    EXPECT_EQ(NoxQuery<NoxIGraphNode>(d.GetComponent())->GetMark(), NoxNodeMark::Selected);

    // Gives D a node in the main tree as well, so the show changes below can be checked in both
    // places.
    ExpandNode("Root/A");
    NoxBaseUnknown* const object = GetPath("Root/A/D")->GetLeaf();
    for (const NoxShowAttribut show : {NoxShowAttribut::Hidden, NoxShowAttribut::Shown}) {
        NoxShowNotif change(object, show);
        NoxQuery<NoxIModelEvents>(object)->Dispatch(change);
        EXPECT_EQ(NoxQuery<NoxImplNode>(GetNode("Root/A/D"))->GetShowLook(), !NoxIsHidden(show));
        EXPECT_EQ(NoxQuery<NoxImplNode>(d.GetComponent())->GetShowLook(), !NoxIsHidden(show));
    }
    PressWidget("SubTreeDlg/WindowClose");
    EXPECT_EQ(manager.GetNumSubTree(), 0);
}

TEST_F(TreeViewerTest, TheTreeIsLaidOutAgainOnlyWhenItsLayoutOrTextLengthChanged) {
    const auto settings = NoxInstantiateComponent<Settings>(Settings::kComponent);
    // One object serves all the rounds, since a change is found by comparing a reading with the
    // one before.
    NoxNavigParametersValue parameters;
    const auto countLayouts = [&] {
        // A position is asked for before each reading of the counter, so that a layout still due
        // is counted on the right side.
        GetNodePixel("Root");
        const std::uint64_t before = GetTree().GetLayoutCount();
        parameters.FillWithSetting();
        parameters.ApplySettings(&GetTree(), false);
        GetNodePixel("Root");
        return GetTree().GetLayoutCount() - before;
    };
    settings->SetLeavesDependant(0);
    // One more than a byte can hold: the length must become 255 and not wrap round to 0.
    settings->SetLeavesSize(256);
    settings->SetStructState(Settings::kRelational);
    // Layout and text length both change here, yet the graph is laid out once.
    EXPECT_EQ(countLayouts(), 1U);
    EXPECT_EQ(GetTree().getTextMaxLength(), 255);
    EXPECT_EQ(GetTree().GetLayout(), NoxGraphLayout::VerticalCentered);
    EXPECT_FALSE(GetTree().HasSquareArcs());

    // Also limited to 255, the length already in force, so the new value causes no layout.
    // Automatic scrolling must still be applied.
    settings->SetLeavesSize(999);
    settings->SetAutoScroll(0);
    EXPECT_EQ(countLayouts(), 0U);
    EXPECT_FALSE(GetTree().GetOptions().autoScroll);

    settings->SetLeavesDependant(1);
    EXPECT_EQ(countLayouts(), 1U);
    EXPECT_EQ(GetTree().getTextMaxLength(), NoxGraphViewer::kNoTextLimit);
}

TEST_F(TreeViewerTest, InTheNoShowSpaceTheBackgroundWaitsForTheWayBack) {
    NoxViewer& viewer = *GetTree().getAssociatedViewer();
    NoxNavigParametersValue parameters;
    parameters.FillWithSetting();
    // Whole 255ths, because the background is kept in bytes and divided by 255 on the way out; 51
    // gives 0.2. This lets the colours be compared exactly.
    const NoxBackgroundColor chosen{51 / 255.0F, 51 / 255.0F, 102 / 255.0F};
    for (const bool showSpace : {true, false}) {
        SCOPED_TRACE(showSpace);
        viewer.GetMainViewpoint()->SetShowSpace(showSpace);
        // Wipes the saved colour as well as the visible one, so the second pass cannot succeed on
        // what the first left behind.
        viewer.SetBackgroundColor({}, true);
        parameters.ApplySettings(&GetTree(), true);
        EXPECT_EQ(viewer.GetSaveBackgroundColor(), chosen);
        EXPECT_EQ(viewer.GetBackgroundColor(), showSpace ? chosen : NoxGetNoShowBackgroundColor());
    }
}

TEST_F(TreeViewerTest, ABoxOfAnUnknownStyleHasNoTree) {
    const NoxInteraction interaction;
    // Style 2 is neither Indented nor Plain, so the constructor returns before it makes a tree.
    auto* const box = new NoxNavigBox(&GetWindow(), "Box", &GetEditor(), NoxGraphStyle{2}, "Graph", 100, 100);
    // Must get through without a tree or a container; the root still goes to the editor's
    // document.
    box->AddRoot(GetPath("Root")->GetLeaf());
    EXPECT_EQ(box->GetBoxFrame(), nullptr);
    EXPECT_EQ(box->GetController(), nullptr);
    EXPECT_TRUE(box->GetAllRoots().IsEmpty());
}

} // namespace

// Binds the extension to the nodes of Item objects; without it the note would not reach their
// short help.
NOX_BIND_DATA_EXTENSION(NoxINavigModify, NoxNodeExtensionWithShortHelp, "Item_node");
