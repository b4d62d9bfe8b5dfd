/*
 * Checks the commands that centre, open and close the specification tree, and the menus that offer
 * them, mostly by comparing the tree's shape written out as text. The structure comes from a
 * sample document, or from Item objects that ShowOnly puts in as the one root. A test then fills
 * the selection by a click or through Select, starts a command and reads the shape with GetShape.
 */
#include "FrameTest.h"
#include "Nox3DViewpoint.h"
#include "NoxApfSpecificationsLevelOnNodeArg.h"
#include "NoxCSO.h"
#include "NoxCenterGraph.h"
#include "NoxCommandHeader.h"
#include "NoxCommandSelector.h"
#include "NoxDlgCombo.h"
#include "NoxDlgMenu.h"
#include "NoxFrmEditor.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxGestureNotifications.h"
#include "NoxInteraction.h"
#include "NoxNavigBox.h"
#include "NoxNavigController.h"
#include "NoxNavigViewer.h"
#include "NoxNavigWndMenuItem.h"
#include "NoxNodeExtension.h"
#include "NoxRecord.h"
#include "NoxSubTreeDlgManager.h"
#include "NoxViewerEvent.h"
#include "NoxVisContextualManager.h"

#include <cstdlib>

using testing::ElementsAre;

namespace {

/// An object of a structure that a sample document cannot have.
class Item final : public NoxINavigateObject {
    NOX_CLASS(Item, NoxBaseUnknown, NoxINavigateObject);

    explicit Item(const char* name) : _name(name) {}

    std::vector<NoxBaseUnknown_var> GetChildren() override {
        ++readCount;
        return {children.begin(), children.end()};
    }
    std::vector<NoxUnicodeString> GetIdentifiers() override { return {_name}; }

    // Not owned: the items are members of the fixture. One item may stand under two parents or
    // below itself.
    std::vector<NoxBaseUnknown*> children;
    // Counts the reads of the children, which tells whether a search came through this item again.
    int readCount = 0;

private:
    const char* _name;
};

class TreeCommandsTest : public FrameTest {
protected:
    void SetUp() override {
        Open(R"(
            Part "Root"
              Group "A"
                Group "B"
                  Box "C"
              Group "D" at=42,30,0
                Box "E")");
    }

    // The variables and the record belong to the process rather than to the document, and left as
    // they are they would change the tests that follow.
    void TearDown() override {
        FrameTest::TearDown();
        unsetenv("NoxTreeManipulationOnContext");
        unsetenv("NoxExpandOneLevel");
        *NoxRecord::GetMain() = NoxRecord();
    }

    NoxFrmNavigGraphicWindow& GetTreeWindow() const { return *NoxCast<NoxFrmNavigGraphicWindow>(&GetWindow()); }
    NoxNavigBox& GetBox() const { return *GetTreeWindow().GetNavigBox(); }
    NoxNavigController& GetController() const { return *GetBox().GetController(); }

    /// As "Root(A(B) D)".
    static std::string Describe(const NoxGraphNode& node) {
        // Works depth first and adds brackets when there is something to enclose. B with its child
        // C gives "B(C)", while a leaf and a closed node both give the bare name.
        std::string text;
        for (const NoxGraphNode* const child : node.GetChildren()) {
            text += (text.empty() ? "" : " ") + Describe(*child);
        }
        return std::string(node.firstLine()) + (text.empty() ? "" : "(" + text + ")");
    }
    std::string GetShape() const { return Describe(*GetTree().GetRootNodes().back()); }

    bool IsInView(const NoxIGraphNode_var& node) const {
        return GetTree().GetNodePixel(NoxQuery<NoxImplNode>(node)->GetGraphNode()).has_value();
    }

    // Select is the command that is active when no other holds the editor, so this tells whether a
    // command has ended.
    bool IsSelectActive() const {
        return GetEditor().GetCommandSelector()->GetActivatedCommand()->GetName() == "Select";
    }

    // Keeps the entries of the window, in menu order, and drops those that others add to the same
    // menu. With no menu open the list is empty.
    static std::vector<std::string> GetWindowItems() {
        std::vector<std::string> names;
        if (!NoxDlgContextualMenu::GetOpen()) {
            return names;
        }
        for (const NoxDialog* const item : NoxDlgContextualMenu::GetOpen()->GetChildren()) {
            if (dynamic_cast<const NoxNavigWndMenuItem*>(item) || NoxCast<NoxDlgSubMenu>(item)) {
                names.push_back(item->GetName().Str());
            }
        }
        return names;
    }

    // Depth and duplicate mode are set before the root is added, so that it opens with them. At
    // depth 1 a Top over Left and Right reads "Top(Left Right)".
    void ShowOnly(Item& root, bool noDuplicate = false) {
        const NoxInteraction interaction;
        GetBox().RemoveAllRoots();
        GetController().SetNoDuplicate(noDuplicate);
        GetController().SetDepth(1);
        GetBox().AddRoot(&root);
    }

    // Replaces the selection. A path holds the way down from the root and not just the object, so
    // that one item under two parents can be named at either place.
    void Select(std::initializer_list<NoxPathElement> paths) {
        const NoxInteraction interaction;
        GetEditor().GetCSO()->Empty();
        for (const NoxPathElement& path : paths) {
            GetEditor().GetCSO()->AddElement(path.Clone().get());
        }
    }

    Item _top{"Top"};
    Item _left{"Left"};
    Item _right{"Right"};
    Item _shared{"Shared"};
    Item _leaf{"Leaf"};
    Item _stray{"Stray"};
    Item _first{"First"};
    Item _second{"Second"};
    Item _third{"Third"};
};

TEST_F(TreeCommandsTest, CentringOpensTheWayToTheSelection) {
    Click("Root/A/B/C");
    Move({790, 2});
    // C has no node while A is closed, so A carries the mark in its place.
    EXPECT_EQ(GetNode("Root/A")->GetMark(), NoxNodeMark::Selected);
    EXPECT_EQ(NoxQuery<NoxINavigElement>(GetNode("Root/A"))->GetAssociatedInstance()->GetUpdateSelect(), 2);

    Start("NoxCenterGraphCmd", "Elsewhere");
    EXPECT_EQ(GetShape(), "Root(A D)");
    Start("NoxCenterGraphCmd", "OnCSO");
    EXPECT_EQ(GetShape(), "Root(A(B(C)) D)");
    EXPECT_EQ(GetNode("Root/A")->GetMark(), NoxNodeMark::None);
    EXPECT_EQ(GetNode("Root/A/B/C")->GetMark(), NoxNodeMark::Selected);

    ClickNode("Root/A/B");
    EXPECT_THAT(GetSelection(), ElementsAre("Root/A/B"));
}

TEST_F(TreeCommandsTest, CentringOpensEveryBranchAndScrollsToTheLastObject) {
    std::string model = "Part \"Root\"\n  Group \"First\"\n    Box \"One\"\n";
    // A hundred groups between them keep the first and the last object from being in view at the
    // same time.
    for (int i = 0; i < 100; ++i) {
        model += "  Group \"Filler\"\n";
    }
    Open(model + "  Group \"Last\"\n    Box \"Two\"");
    // The order counts: both ways are opened, but the tree scrolls to the path given last.
    Select({*GetPath("Root/First/One"), *GetPath("Root/Last/Two")});

    Start("NoxCenterGraphCmd");
    EXPECT_TRUE(GetNode("Root/First")->IsExpanded());
    const auto nodesOf = [this](const char* names) {
        return NoxQuery<NoxIGraphNode>(GetController().GetAssociatedElements(GetPath(names)->GetLeaf())[1]);
    };
    EXPECT_TRUE(IsInView(nodesOf("Root/Last/Two")));
    EXPECT_FALSE(IsInView(nodesOf("Root/First/One")));
}

TEST_F(TreeCommandsTest, CentringChoosesTheUseThatThePathNames) {
    _top.children = {&_left, &_right};
    _left.children = _right.children = {&_shared};
    _shared.children = {&_leaf};
    ShowOnly(_top);

    Select({{&_top, &_left, &_shared}});
    Start("NoxCenterGraphCmd", "OnCSO");
    // Shared already has a node under Left. This path goes through Right, so Leaf has to appear
    // there instead.
    Select({{&_top, &_right, &_shared, &_leaf}});
    Start("NoxCenterGraphCmd", "OnCSO");
    EXPECT_EQ(GetShape(), "Top(Left(Shared) Right(Shared(Leaf)))");
}

TEST_F(TreeCommandsTest, CentringFindsTheUseBelowALevelThatThePathSkips) {
    // The selected path goes from Right straight to Shared and leaves out the level between, so
    // the use has to be looked for below Right.
    _top.children = {&_left, &_right};
    _left.children = {&_first};
    _first.children = _second.children = _third.children = {&_shared};
    _shared.children = {&_leaf};
    struct Case {
        std::vector<NoxBaseUnknown*> rightChildren;
        /// Once the tree is open, so that the oldest use comes last.
        std::vector<NoxBaseUnknown*> rightChildrenLater;
        const char* shape;
    };
    const Case cases[] = {
        {{&_second}, {&_second}, "Top(Left(First(Shared)) Right(Second(Shared(Leaf))))"},
        {{&_second, &_third},
         {&_third, &_second},
         "Top(Left(First(Shared)) Right(Third(Shared) Second(Shared(Leaf))))"},
    };
    for (const Case& test : cases) {
        _right.children = test.rightChildren;
        ShowOnly(_top);
        // Level 3 reaches Shared in both branches and makes its nodes in the first order of the
        // children. The refresh then takes the later order: in the second case Third comes before
        // Second, yet Leaf opens under Second, whose use of Shared was made first.
        Start("SpecificationsLevel3");
        _right.children = test.rightChildrenLater;
        GetBox().GetContainer()->Refresh();
        Select({{&_top, &_right, &_shared, &_leaf}});
        Start("NoxCenterGraphCmd", "OnCSO");
        EXPECT_EQ(GetShape(), test.shape);
    }
}

TEST_F(TreeCommandsTest, ASearchClosesWhatItOpenedInVainAndIsNotRepeated) {
    _top.children = {&_left, &_right};
    _left.children = {&_shared};
    _right.children = {&_leaf};
    ShowOnly(_top);

    // Stray is no child of anything here, so both paths fail and the branches opened on the way
    // have to be closed again.
    Select({{&_top, &_stray, &_top}, {&_top, &_stray}});
    Start("NoxCenterGraphCmd", "OnCSO");
    EXPECT_EQ(GetShape(), "Top(Left Right)");
    // Reads the count and sets it back to zero. The second search, for one path, has to cost as
    // many reads as the first did for two; a separate search for each path would have cost more.
    const int readsOfTwoPaths = std::exchange(_shared.readCount, 0);
    Select({{&_top, &_stray}});
    Start("NoxCenterGraphCmd", "OnCSO");
    EXPECT_EQ(_shared.readCount, readsOfTwoPaths);

    Select({{&_top, &_leaf}});
    Start("NoxCenterGraphCmd", "OnCSO");
    EXPECT_EQ(GetShape(), "Top(Left Right(Leaf))");
}

TEST_F(TreeCommandsTest, NoWalkGoesRoundALoop) {
    _top.children = {&_left};
    _left.children = {&_right};
    _right.children = {&_left, &_leaf};
    for (const bool noDuplicate : {false, true}) {
        ShowOnly(_top, noDuplicate);
        Select({{&_top, &_stray}});
        Start("NoxCenterGraphCmd", "OnCSO");
        EXPECT_EQ(GetShape(), "Top(Left)");

        Start("SpecificationsLevelAll");
        // Top, Left, Right, the second Left and Leaf make five.
        EXPECT_EQ(GetController().GetNodeCount(), 5) << "the loop ends at a second, closed node of Left";
        Start("SpecificationsLevel1");
        EXPECT_EQ(GetShape(), "Top(Left)");
    }
}

TEST_F(TreeCommandsTest, TheMenusItemCentresOnTheObjectUnderIt) {
    Click("Root/A/B/C");
    // C was clicked before, so an item that followed the selection would open A. The menu's own
    // object, E, opens D instead.
    RightClick("Root/D/E");
    PressWidget("Center Graph");
    EXPECT_EQ(GetShape(), "Root(A D(E))");

    RightClick("Root/A/B/C");
    // After the menu is closed "OnPSO" finds nothing to centre on here, while "OnCtxMenu" still
    // goes to C, the object the menu was opened on.
    PressEscape();
    NoxApfCenterGraph::CenterGraph("OnPSO", &GetBox());
    EXPECT_EQ(GetShape(), "Root(A D(E))");
    NoxApfCenterGraph::CenterGraph("OnCtxMenu", &GetBox());
    EXPECT_EQ(GetShape(), "Root(A(B(C)) D(E))");
}

TEST_F(TreeCommandsTest, ALevelAppliesToTheRootsAndCollapsesWhatLiesDeeper) {
    Click("Root/D/E");
    Start("SpecificationsLevelAll");
    EXPECT_EQ(GetShape(), "Root(A(B(C)) D(E))");
    // Levels count from below the root: A and D are the first, B and E the second, so C is closed
    // away.
    Start("NoxApfSpecificationsLevelCmd", "2");
    EXPECT_EQ(GetShape(), "Root(A(B) D(E))");

    GetController().SetDepth(4);
    Start("SpecificationsLevel1");
    EXPECT_EQ(GetController().GetDepth(), 4);
    EXPECT_FALSE(GetController().GetFixedDepthMode());
    setenv("NoxExpandOneLevel", "1", 1);
    Start("SpecificationsLevel1");
    EXPECT_EQ(GetController().GetDepth(), 1);
}

TEST_F(TreeCommandsTest, TheDialogServesTheSelectionAndRemembersItsLevel) {
    ClickNode("Root/A");
    Start("NoxApfSpecificationsLevelCmd");
    EXPECT_THAT(GetWidget("level_combo").GetLineTexts(), ElementsAre("All Levels", "1", "2", "3", "4", "5"));
    EXPECT_EQ(GetWidget("level_combo").GetValueText(), "1");
    SetWidget("level_combo", "All Levels");
    PressWidget("SpecificationsLevel/OK");
    EXPECT_EQ(GetShape(), "Root(A(B(C)) D)");

    // The escape drops the selection, so level 1 counts from the root and closes A. Counted from A
    // it would have left B shown.
    PressEscape();
    Start("NoxApfSpecificationsLevelCmd");
    EXPECT_EQ(GetWidget("level_combo").GetValueText(), "All Levels");
    SetWidget("level_combo", "1");
    PressWidget("SpecificationsLevel/OK");
    EXPECT_EQ(GetShape(), "Root(A D)");
}

TEST_F(TreeCommandsTest, EachSelectedUseOfAnObjectIsBroughtToTheLevelAfterWhatCameBetween) {
    _top.children = {&_left, &_right};
    _left.children = _right.children = {&_shared};
    _shared.children = {&_leaf};
    ShowOnly(_top);
    Start("SpecificationsLevel2");
    // The paths are brought to level 1 in turn. Right at level 1 leaves the Shared below it
    // closed, and Shared's own turn then opens it to show Leaf; the other way round that Leaf
    // would be lost.
    Select({{&_top, &_left, &_shared}, {&_top, &_right}, {&_top, &_right, &_shared}});
    Start("NoxApfSpecificationsLevelCmd");
    SetWidget("level_combo", "1");
    PressWidget("SpecificationsLevel/OK");
    EXPECT_EQ(GetShape(), "Top(Left(Shared(Leaf)) Right(Shared(Leaf)))");
}

TEST_F(TreeCommandsTest, TheLevelCommandEndsOnEveryWayOut) {
    const std::function<void()> waysOut[] = {
        [this] { PressWidget("SpecificationsLevel/Cancel"); },
        [this] { PressWidget("SpecificationsLevel/WindowClose"); },
        [this] { PressEscape(); },
        [this] { Start("ReverseView"); },
    };
    for (const auto& leave : waysOut) {
        Start("NoxApfSpecificationsLevelCmd");
        EXPECT_FALSE(IsSelectActive());
        leave();
        EXPECT_TRUE(IsSelectActive());
        EXPECT_EQ(NoxDialog::FindWidget("SpecificationsLevel"), nullptr);
    }
    Execute(".close");
    Start("NoxApfSpecificationsLevelCmd");
    EXPECT_EQ(NoxDialog::FindWidget("SpecificationsLevel"), nullptr);
}

TEST_F(TreeCommandsTest, TheSubmenuCountsTheNodeAsALevel) {
    setenv("NoxTreeManipulationOnContext", "1", 1);
    // The node itself is level 1 here: "2" on A shows B, and "3" on Root shows B and E. "1" closes
    // A, but Root keeps its children shown. The steps go on from one another, so their order
    // matters.
    const struct {
        const char* node;
        const char* item;
        const char* shape;
    } steps[] = {
        {"Root/A", "All", "Root(A(B(C)) D)"}, {"Root/A", "2", "Root(A(B) D)"}, {"Root/A", "1", "Root(A D)"},
        {"Root", "3", "Root(A(B) D(E))"},     {"Root", "1", "Root(A D)"},
    };
    for (const auto& [node, item, shape] : steps) {
        RightClickNode(node);
        PressWidget(std::string("TreeExpansion/SpecificationsLevelOnNode") + item);
        EXPECT_EQ(GetShape(), shape) << node << " " << item;
    }

    // The header holds the argument made for the last menu. The weak handle turns empty at the
    // next right click, which shows that the old argument was replaced and that nothing else kept
    // it.
    const NoxCommandHeader& header = *NoxCommandHeader::GetHeaderFromList("SpecificationsLevelOnNodeSelect");
    const NoxWeak formerArgument = header.GetPtrArgument().As<NoxApfSpecificationsLevelOnNodeArg>();
    ASSERT_TRUE(formerArgument);
    RightClickNode("Root/D");
    EXPECT_FALSE(formerArgument);
    PressWidget("SpecificationsLevelOnNodeSelect");
    PressWidget("SpecificationsLevel/OK");
    EXPECT_EQ(GetShape(), "Root(A D(E))");
}

TEST_F(TreeCommandsTest, SubTreesAreCentredOnlyOnRequest) {
    // The sub-tree has A as its root. Centring on C opens just the main tree at first, and the
    // sub-tree follows once the variable is set.
    GetTreeWindow().AddSubTree(GetPath("Root/A").get());
    const NoxGraphViewer& subTree = *NoxSubTreeDlgManager::GetManagerFromWindow(&GetWindow())->GetGraph(0);
    Click("Root/A/B/C");
    Start("NoxCenterGraphCmd");
    EXPECT_EQ(Describe(*subTree.GetRootNodes().front()), "A(B)");
    setenv("NoxTreeManipulationOnContext", "1", 1);
    Start("NoxCenterGraphCmd");
    EXPECT_EQ(Describe(*subTree.GetRootNodes().front()), "A(B(C))");
}

TEST_F(TreeCommandsTest, TheWindowsItemsFollowItsFlagsTheHeadersAndTheRecord) {
    // The menu takes these commands from their headers, so missing ones are made, and existing
    // ones are not made twice.
    for (const char* const id : {"SwapHideShow", "ImmediatSwapHideShow", "OpenProperty"}) {
        if (!NoxCommandHeader::GetHeaderFromList(id)) {
            new NoxCommandHeader(id);
        }
    }
    constexpr const char* kCenter = "NoxApfCenterGraphOnPSOHdr";
    RightClickNode("Root/A");
    EXPECT_THAT(GetSelection(), ElementsAre("Root/A"));
    EXPECT_THAT(GetWindowItems(),
                ElementsAre(kCenter, "ReframeOnHSO", "SwapHideShow", "OpenProperty", "OpenNewSubTree"));

    // Only the geometry's menu keeps an unavailable item for the object under the pointer.
    GetTreeWindow().ActivateShowOnContext(false);
    NoxCommandHeader::GetHeaderFromList(kCenter)->BecomeUnavailable();
    RightClickNode("Root/A");
    EXPECT_THAT(GetWindowItems(), ElementsAre("ReframeOnHSO", "OpenProperty", "OpenNewSubTree"));
    PressEscape();
    Move("Root/D/E");
    RightClick("Root/D/E");
    EXPECT_THAT(GetWindowItems(), ElementsAre(kCenter, "ReframeOnHSO", "OpenProperty"));

    NoxCommandHeader::GetHeaderFromList(kCenter)->BecomeAvailable();
    // In replay at viewer record level 0 the geometry's menu loses OpenProperty, and the tree's
    // menu offers ImmediatSwapHideShow.
    NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Replay);
    NoxRecord::GetMain()->SetSoftwareRecordLevel(NoxRecord::kViewerLevelName, 0);
    RightClick("Root/D/E");
    EXPECT_THAT(GetWindowItems(), ElementsAre(kCenter, "ReframeOnHSO"));
    RightClickNode("Root/A");
    EXPECT_THAT(GetWindowItems(), testing::Contains("ImmediatSwapHideShow"));
}

TEST_F(TreeCommandsTest, TheSingleItemsOfAnotherWindowNeedAnObjectUnderTheMenu) {
    for (const char* const id : {"ImmediatSwapHideShow", "OpenProperty"}) {
        if (!NoxCommandHeader::GetHeaderFromList(id)) {
            new NoxCommandHeader(id);
        }
    }
    // As the window of another library fills the menu of its viewer.
    const auto offer = [this](NoxPathElement* underMenu) {
        // Sets the object the menu stands on, null for none, before the menu is filled, since the
        // items decide from it whether they appear.
        NoxVisContextualManager::GetContextualManager()->SetSelection(underMenu);
        NoxDlgContextualMenu& menu = GetViewer().GetContextualMenu();
        menu.Open(
            [&] {
                const auto event = NoxNew<NoxViewerEvent>(&GetViewer(), GetViewer().GetMainViewpoint(), nullptr);
                const auto context = NoxNew<NoxContext>(*event);
                context->SetContextualMenu(&menu);
                NoxNavigWndMenuItem::AddCenterGraphItem(context.get());
                NoxNavigWndMenuItem::AddReframeOnItem(context.get());
                NoxNavigWndMenuItem::AddHideShowItem(context.get());
                NoxNavigWndMenuItem::AddPropertiesItem(context.get());
            },
            [] {});
        return GetWindowItems();
    };
    Click("Root/D/E");
    EXPECT_THAT(offer(GetPath("Root/D/E").get()),
                ElementsAre("NoxApfCenterGraphOnPSOHdr", "ReframeOnHSO", "ImmediatSwapHideShow", "OpenProperty"));
    // E is still selected, so the empty list shows that the items go by the object under the menu
    // and not by the selection.
    EXPECT_THAT(offer(nullptr), testing::IsEmpty());
}

TEST_F(TreeCommandsTest, UnderAnotherCommandTheMenuReframesOnItsOwnObject) {
    Start("NoxReorderChildrenGraphCmd");
    // D is placed at (42, 30, 0), and E, which has no placement of its own, is centred there. A
    // reframe on the whole model would end nearer to the origin, where C lies.
    RightClickNode("Root/D");
    PressWidget("NoxAfrReframeOnPSOHdr");
    EXPECT_LT((GetViewer().GetMain3DViewpoint()->GetTarget() - NoxMathPoint(42, 30, 0)).Norm(), 1e-3);
}

} // namespace
