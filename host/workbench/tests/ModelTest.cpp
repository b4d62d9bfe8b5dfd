/*
 * Drives the workbench as a user would: a test opens a model from its text, clicks, runs command
 * lines, and then checks picked paths, messages, saved files or pixels. The picking tests run a
 * small command that appends each picked path to a list in the fixture, so they open the model
 * first, start that command and only then click. Other tests query the model objects directly for
 * navigation, placement and lifetime. Those on saving close the document and open the file again,
 * so that the answer comes from the file and not from memory.
 */
#include "FrameTest.h"
#include "ModelObject.h"
#include "NoxCSO.h"
#include "NoxCmdWorkshop.h"
#include "NoxDocument.h"
#include "NoxFile.h"
#include "NoxFrmEditor.h"
#include "NoxFrmWindow.h"
#include "NoxIPersistent.h"
#include "NoxInPlaceSite.h"
#include "NoxInteraction.h"
#include "NoxMathTransformation.h"
#include "NoxPathElementAgent.h"
#include "NoxPixelImage.h"
#include "NoxStateCommand.h"
#include "NoxXSO.h"

#include <algorithm>
#include <csignal>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

using namespace orbex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes the path of each body that the user picks.
class PickCommand final : public NoxStateCommand {
public:
    // Only a reference to the vector is kept, so the vector must outlive the command.
    explicit PickCommand(std::vector<std::string>& picked) : NoxStateCommand("Pick"), _picked(picked) {}

    // The only transition leads from the initial state back to itself, and the agent rearms
    // itself, so one command records any number of clicks.
    void BuildGraph() override {
        auto* const agent = new NoxPathElementAgent("Body", "NoxINavigateObject", NoxBehavior::kAutoRearm);
        agent->SetFather(this);
        NoxDialogState* const state = GetInitialState();
        state->AddDialogAgent(agent);
        AddTransition(state, state, IsOutputSetCondition(agent), Action([this, agent] {
                          _picked.push_back(GetPathNames(*agent->GetValue()));
                          return true;
                      }));
    }

private:
    std::vector<std::string>& _picked;
};

// GoogleTest builds a new fixture for each test, so the list of picked paths starts empty every
// time.
class ModelTest : public FrameTest {
protected:
    void StartPicking() {
        // The interaction spans the creation of the command. The last test of this file wraps its
        // change of the selection in the same way.
        const NoxInteraction interaction;
        new PickCommand(_picked);
    }

    std::vector<std::string> _picked;
};

TEST_F(ModelTest, APathAgentIsValuedWithTheWholePathOfWhatIsClicked) {
    Open(R"(
        Part "P"
          Assembly "A" at=0,0,40
            Group "G" at=30,0,0
              Rod "Rod"
              Line "Line" at=30,0,0
          Box "Father" at=-30,0,0
            Sphere "Child" at=0,0,20)");
    StartPicking();
    // Nothing of the model is expected under this pixel, so the click must leave the list empty.
    // Otherwise the comparison of the whole list below would fail as well.
    Click({798, 1});
    EXPECT_THAT(_picked, IsEmpty());

    const std::vector<std::string> paths = {"P/A/G/Rod", "P/A/G/Line", "P/Father/Child"};
    for (const std::string& path : paths) {
        Click(path);
    }
    // Comparing the whole lists checks the order too, and that each click gave exactly one path.
    // The last path shows that a child of a body is picked by itself, not as its father.
    EXPECT_EQ(_picked, paths);
}

// The positions are each other's negatives, so the bodies lie on opposite sides of the origin.
// Reversing the view swaps which of them is in front.
TEST_F(ModelTest, OfTwoBodiesInLineTheNearerIsPicked) {
    Open(R"(
        Part "P"
          Box "Far" at=-50,70,-51
          Box "Near" at=50,-70,51)");
    StartPicking();
    // The pixel is taken once, before the view turns, so that both clicks follow the same line of
    // sight.
    const NoxPixel pixel = GetPixel("P/Near");
    Click(pixel);
    Start("ReverseView");
    Click(pixel);
    EXPECT_THAT(_picked, ElementsAre("P/Near", "P/Far"));
}

TEST_F(ModelTest, TheDeepestModelCanBePickedSavedAndClosed) {
    std::string model;
    std::string path = "B";
    // Builds kMaxDepth containers, one inside the other, and puts the box below the last, at the
    // greatest depth allowed. With a limit of 2 this would be a part, a group indented by 2 and a
    // box indented by 4, with the path G/G/B.
    for (int depth = 0; depth < ModelObject::kMaxDepth; ++depth) {
        model +=
            std::string(static_cast<std::size_t>(2 * depth), ' ') + (depth == 0 ? "Part \"G\"\n" : "Group \"G\"\n");
        path.insert(0, "G/");
    }
    Open(model + std::string(static_cast<std::size_t>(2 * ModelObject::kMaxDepth), ' ') + "Box \"B\"");
    StartPicking();
    Click(path);
    EXPECT_THAT(_picked, ElementsAre(path));
    Execute(".save");
}

TEST_F(ModelTest, SavingKeepsWhatTheUserHasChanged) {
    NoxDocument& document = *Open("Part \"P\"\n  Box \"B\" Holes=4").GetDocument();
    const auto persistent = NoxQuery<NoxIPersistent>(&document);
    EXPECT_FALSE(persistent->IsModified());

    const auto path = GetPath("P/B");
    NoxVisPropertiesValues values;
    values.SetColor(1, 2, 3);
    values.SetShow(NoxShowAttribut::Hidden);
    // SetProperties is told one kind of property at a time, so colour and visibility need a call
    // each, though both come from the same values.
    for (const NoxVisPropertyType type : {NoxVPColor, NoxVPShow}) {
        path->FindElement<NoxIVisProperties>()->SetProperties(values, type, *path, /*undoable=*/false);
    }
    // A line feed and quotes in the name must be escaped on writing and restored on reading, or
    // the lookup in the copy further down would fail.
    path->FindElement<NoxIAlias>()->SetAlias("New\n\"name\"");
    EXPECT_TRUE(persistent->IsModified());

    const std::string copy = GetScratchPath("copy.prt");
    GetSession().SaveAs(document, copy);
    EXPECT_FALSE(persistent->IsModified());
    GetSession().Close(GetEditor());
    GetSession().Open(copy);
    const auto reread = GetPath("P/New\n\"name\"");
    // Renamed back so that the command line below can name the object by a plain path. The layer
    // was never set and must still be none.
    reread->FindElement<NoxIAlias>()->SetAlias("B");
    EXPECT_THAT(Execute(".show P/B"), HasSubstr("color=1,2,3\nlayer=none\nhidden=1\n"));
}

TEST_F(ModelTest, ASaveThatFailsMidwayLeavesTheFileAsItWasAndTheChangesToSave) {
    NoxDocument& document = *Open("Part \"P\"\n  Box \"B\"").GetDocument();
    const std::string file = document.GetStoragePath();
    std::string saved;
    // The result is false when the file was read, here and below.
    ASSERT_FALSE(NoxReadFile(file, saved));
    Execute(".add P Group G");

    // A disk that fills up after a few bytes of the new file.
    rlimit former{};
    getrlimit(RLIMIT_FSIZE, &former);
    // Only the soft limit is lowered. The hard limit keeps its value, since an ordinary process
    // that lowers it could not raise it again.
    const rlimit fullDisk{4, former.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write fails with an error instead, whose text holds the words looked for below.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THAT([&] { Execute(".save"); }, testing::ThrowsMessage<std::exception>(HasSubstr("too large")));
    // The limit holds for the whole process, so it is lifted before anything else is written,
    // above all before the second save.
    setrlimit(RLIMIT_FSIZE, &former);

    std::string after;
    ASSERT_FALSE(NoxReadFile(file, after));
    EXPECT_EQ(after, saved);
    EXPECT_TRUE(NoxQuery<NoxIPersistent>(&document)->IsModified());
    Execute(".save");
    GetSession().Close(GetEditor());
    GetSession().Open(file);
    EXPECT_TRUE(GetPath("P/G"));
}

TEST_F(ModelTest, TheHostAddsOnlyWhatASavedFileCanHold) {
    Open("Part \"P\"\n  Box \"B\"");
    // Each row holds a command line and a part of the message that it must raise.
    const char* const refused[][2] = {
        {".add P Rectangle R", R"("Rectangle" cannot be a child of "Part")"},
        {".add P Drawing D", R"("Drawing" cannot be a child of "Part")"},
        {".add P/B Sphere S", R"("P/B" cannot take a child)"},
        {".add P Sphere S Nothing", R"(unknown type "Nothing")"},
        {".add P Group G Box", R"(an object of the kind "Group" has no type)"},
    };
    for (const auto& refusal : refused) {
        const char* const line = refusal[0];
        EXPECT_THAT([&] { Execute(line); }, testing::ThrowsMessage<std::exception>(HasSubstr(refusal[1]))) << line;
    }
    Execute(".add P Group G");
    // The last word is the type: a sphere may have the type Box, while the table above shows an
    // unknown type refused, and any type refused for a group.
    Execute(".add P/G Sphere S Box");
    Execute(".save");
    const std::string file = GetEditor().GetDocument()->GetStoragePath();
    GetSession().Close(GetEditor());
    GetSession().Open(file);
    EXPECT_TRUE(GetPath("P/G/S"));
}

TEST_F(ModelTest, AnAddedObjectIsShownInTheTreeWhereItsFatherIsOpen) {
    Open("Part \"P\"\n  Box \"B\"");
    Execute(".add P Sphere S");
    // Selects the new object by its name, which the tree then marks.
    Execute("n:S");
    EXPECT_EQ(Execute(".tree"), "P\n  B\n  S [selected]\n");
}

TEST_F(ModelTest, ChildrenReachedInPlaceAreThoseOfTheListInItsOrder) {
    Open("Part \"P\"\n  Box \"B\"\n  Sphere \"S\"\n  Group \"G\"");
    const auto father = NoxQuery<NoxINavigateObject>(GetPath("P")->GetLeaf());
    const int count = father->CountChildrenInPlace();
    ASSERT_EQ(count, 3);
    std::vector<NoxBaseUnknown*> inPlace;
    inPlace.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        inPlace.push_back(father->GetChildInPlace(index));
    }
    std::vector<NoxBaseUnknown*> listed;
    std::ranges::transform(father->GetChildren(), std::back_inserter(listed), &NoxBaseUnknown_var::get);
    // Pointers are compared, so both ways must give the very same objects and not merely equal
    // ones. Valid indices run from 0 to 2; the checks below take the first value outside on either
    // side and expect null.
    EXPECT_EQ(inPlace, listed);
    EXPECT_EQ(father->GetChildInPlace(-1), nullptr);
    EXPECT_EQ(father->GetChildInPlace(3), nullptr);
    EXPECT_EQ(father->GetChildNavigationInPlace(-1), nullptr);
    EXPECT_EQ(father->GetChildNavigationInPlace(3), nullptr);
}

// A walk takes the navigation that a father lends in place of a query of the child: both must give the same, whatever
// the kind of the child.
TEST_F(ModelTest, AFatherLendsTheNavigationThatAQueryOfEachKindOfChildGives) {
    const char* const kinds[] = {"Part",
                                 "Assembly",
                                 "Group",
                                 "Body",
                                 "HybridBody",
                                 "GeometricalSet",
                                 "Sketch",
                                 "Box",
                                 "Sphere",
                                 "Rod",
                                 "OlderBox",
                                 "Line",
                                 "Plane",
                                 "Point",
                                 "Circle",
                                 "AxisSystem",
                                 "LeftHandedAxisSystem",
                                 "Drawing",
                                 "Rectangle",
                                 "Segment",
                                 "Ellipse"};
    const NoxHandle<ModelObject> father = ModelObject::Create("Group");
    for (const char* const kind : kinds) {
        const NoxHandle<ModelObject> child = ModelObject::Create(kind);
        // Stops the test before a kind that cannot be created is added as a null child.
        ASSERT_TRUE(child) << kind;
        father->AddChild(child);
    }
    // The children were added in the order of the kinds, so one index serves both lists.
    for (int index = 0; index < std::ssize(kinds); ++index) {
        const NoxINavigateObject* const lent = father->GetChildNavigationInPlace(index);
        EXPECT_NE(lent, nullptr) << kinds[index];
        EXPECT_EQ(lent, NoxQuery<NoxINavigateObject>(father->GetChildInPlace(index)).get()) << kinds[index];
    }
}

TEST_F(ModelTest, AnObjectThatIsHeldOutlivesItsDocumentAsRemoved) {
    NoxFrmEditor& editor = Open("Part \"P\"\n  Group \"G\"\n    Box \"B\"");
    EXPECT_EQ(NoxCmdWorkshop::GetCurrent()->GetCurrentWorkbench()->GetName(), "Shapes");
    // The handle is taken before the document closes and keeps the object alive. After the close
    // the object must answer that it is removed, without document or father.
    const NoxHandle<ModelObject> box = NoxCast<ModelObject>(GetPath("P/G/B")->GetLeaf());
    EXPECT_EQ(box->GetDocument(), editor.GetDocument());
    EXPECT_EQ(*box->GetPath(), *GetPath("P/G/B"));

    GetSession().Close(editor);
    EXPECT_TRUE(box->IsNull());
    EXPECT_EQ(box->GetDocument(), nullptr);
    EXPECT_EQ(box->GetFather(), nullptr);
}

TEST_F(ModelTest, AComponentIsPlacedFromTheEnclosingOneOrFromAnAncestor) {
    Open(R"(
        Part "Root" at=1000,0,0
          Assembly "Outer" at=100,0,0
            Group "G" at=10,0,0
              Part "Inner" at=1,0,0)");
    // With no reference given, the placement is relative to the nearest enclosing component,
    // Outer. The group is not a component, but its offset counts: 10 + 1 = 11. Relative to Root it
    // is 100 + 10 + 1 = 111, without the 1000 of Root itself. The editor is no ancestor, so that
    // call must fail.
    const auto site = GetPath("Root/Outer/G/Inner")->FindElement<NoxInPlace3DSite>();
    NoxMathTransformation placement;
    ASSERT_EQ(site->GetPlacement(placement, nullptr), S_OK);
    EXPECT_EQ(placement.GetVector().x, 11);
    ASSERT_EQ(site->GetPlacement(placement, GetPath("Root")->GetLeaf()), S_OK);
    EXPECT_EQ(placement.GetVector().x, 111);
    EXPECT_TRUE(Failed(site->GetPlacement(placement, &GetEditor())));
}

} // namespace

// A cell that a search selects, or that is preselected, is drawn in the highlight colour: a face alone, an edge even
// where the edges are not drawn, and also on a body that has children of its own.
TEST_F(ModelTest, SelectedAndPreselectedCellsAreDrawnHighlighted) {
    using Picture = NoxHandle<NoxPixelImage>;
    // Below the tree, whose node of the object is highlighted too.
    constexpr int kBelowTree = 160;
    // Counts the pixels that differ. The size is taken from the first picture, so both must come
    // from a window of the same size.
    const auto countChanged = [](const Picture& from, const Picture& to) {
        int count = 0;
        for (int row = 0; row < from->GetHeight() - kBelowTree; ++row) {
            for (int x = 0; x < from->GetWidth(); ++x) {
                count += from->GetPixel(x, row) != to->GetPixel(x, row) ? 1 : 0;
            }
        }
        return count;
    };
    for (const char* const model : {R"(
            Part "P"
              Box "B" size=100,100,20 topology)",
                                    R"(
            Part "P"
              Box "B" size=100,100,20 topology
                Sphere "S" at=200,0,0)"}) {
        Open(model);
        // Taken before anything is selected, as the base of the comparisons that follow.
        const Picture plain = GetWindow().TakeSnapshot();
        Execute("Topology.Face & n:Face.6");
        const Picture top = GetWindow().TakeSnapshot();
        // A filled face changes many pixels. The edge below is held between 20 and the count of
        // the face, which shows that a line is drawn and not an area.
        EXPECT_GT(countChanged(plain, top), 1000) << model;
        Execute("Topology.Face");
        EXPECT_GT(countChanged(plain, GetWindow().TakeSnapshot()), countChanged(plain, top)) << "the sides too";
        Execute("Topology.Edge & n:Edge.4");
        const Picture edge = GetWindow().TakeSnapshot();
        EXPECT_GT(countChanged(plain, edge), 20) << model;
        EXPECT_LT(countChanged(plain, edge), countChanged(plain, top));

        // The handle keeps the cell while the selection that holds it is emptied.
        const NoxHandle<NoxBaseUnknown> cell(GetEditor().GetCSO()->GetElement(1));
        ASSERT_TRUE(cell);
        {
            const NoxInteraction interaction;
            // The selection is emptied first, so that the next picture shows the preselection
            // alone. It must differ both from the plain picture and from that of the selected
            // edge.
            GetEditor().GetCSO()->Empty();
            GetEditor().GetPSO()->AddElement(cell.get());
        }
        const Picture preselected = GetWindow().TakeSnapshot();
        EXPECT_GT(countChanged(plain, preselected), 20) << model;
        EXPECT_GT(countChanged(edge, preselected), 20) << "in another colour";
        // Closes this model, so that the next one is not compared with this window.
        Execute(".close");
    }
}
