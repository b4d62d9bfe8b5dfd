/*
 * Tests queries that select the faces, edges and vertices of objects, and the criteria behind
 * them. Most tests type a query and compare the selection, either by name or as a count for each
 * implementation class. The last two build the topology criterion and the one for older model
 * types directly, to check their texts, their refusals and which objects they select. Two global
 * flags change how searches treat cells, and the tests that set them restore them through a guard.
 */
#include "NoxCSO.h"
#include "NoxFrmEditor.h"
#include "NoxScopeGuard.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSearchState.h"
#include "NoxTypeCriteriaForTopology.h"
#include "SearchTest.h"

#include <algorithm>
#include <map>

namespace {

using Analyser = NoxSearchGrammaticalAnalyser;
using Comparison = NoxSearchCriteria::Comparison;

/// A box, a plane and a line with their cells, each in a part of its own under one father, and a box without cells.
/// Between them they have cells of every class. Bin is a group, which has no knowledge type.
class Topology : public SearchTest {
protected:
    Topology() {
        Open(R"(
            Part "Frame"
              Part "Left"
                Box "Plate" topology
              Part "Right" at=50,0,0
                Plane "Wall" topology
                Line "Axis" topology
              Box "Top Plate" at=100,0,0
              Group "Bin")");
    }

    /// How many cells of each class the query selects.
    /// How many cells of each class the query selects, everywhere.
    std::map<std::string, int> Classes(const std::string& query) {
        // The suffix widens the search to the whole model, so cells of both parts are counted.
        // Queries passed in must not carry a scope of their own.
        EnterPowerInput(query + ",all");
        std::map<std::string, int> classes;
        for (const NoxHandle<NoxPathElement>& path : NoxFrmEditor::GetCurrentEditor()->GetCSO()->GetPaths()) {
            // A class gets an entry only once a cell of it is met, so comparing the maps also
            // proves that no other class was selected.
            ++classes[path->GetLeaf()->IsA()];
        }
        return classes;
    }
};

TEST_F(Topology, AKindSelectsTheCellsOfItsClassesInEveryPartAndTheOtherKindsWithADifferenceInBothTexts) {
    // Plate gives 6 faces and Wall 1. The edges are 12 of the box, 4 around the plane and 1 of the
    // line; the vertices are 8, 4 and 2 in the same order.
    const std::map<std::string, int> faces{{"NoxRSurImpl", 7}};
    const std::map<std::string, int> edges{{"NoxREdgeImpl", 12}, {"NoxBorderREdgeImpl", 4}, {"NoxWireREdgeImpl", 1}};
    const std::map<std::string, int> points{
        {"NoxFVertexImpl", 8}, {"NoxBorderFVertexImpl", 4}, {"NoxWireFVertexImpl", 2}};
    std::map<std::string, int> all = faces;
    all.insert(edges.begin(), edges.end());
    all.insert(points.begin(), points.end());
    // Excluding faces leaves the other cells, not ordinary objects such as Bin.
    std::map<std::string, int> notFaces = edges;
    notFaces.insert(points.begin(), points.end());

    const std::pair<const char*, std::map<std::string, int>> cases[] = {
        {"Topology.Face", faces},
        {"Topology.VmxEdge", edges},
        {"Topology.Vertex", points},
        {"Topology.Cell", all},
        {"Type!=VmxFace", notFaces},
        {"Topology.Face - Topology.Face", {}},
        {"Q7Model.ModelGroup", {{"ModelGroup", 1}}},
    };
    for (const auto& [query, classes] : cases) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Classes(query), classes);
        EXPECT_EQ(TakeMessage(), "");
        NoxUnicodeString written;
        // The converted text is run as a query again and must give the same counts.
        ASSERT_EQ(Analyser::ConvertFromNLSToTransFormat(query, written), S_OK);
        EXPECT_EQ(Classes(written.Str()), classes) << written.Str();
    }
}

TEST_F(Topology, ACellIsReportedBelowItsObjectAndHandedOutOnce) {
    // Selected first because the ",sel" query that follows searches only within the selection.
    // This yields the 6 faces of Plate and not the one of Wall.
    EnterPowerInput("n:Plate,all");
    EnterPowerInput("Topology.Face,sel");
    EXPECT_EQ(GetSelection().size(), 6U);
    EXPECT_EQ(GetSelection().front(), "Frame/Left/Plate/Face.6");
    EnterPowerInput("Topology.Face + n:Top*,all");
    EXPECT_EQ(GetSelection().size(), 8U) << "faces of two parts, and Top Plate";
    // The same query is run twice. The second run must still give one Face.1 for Plate and one for
    // Wall, with none added by the first.
    EnterPowerInput("Topology.Cell & n:Face.1,all");
    EXPECT_EQ(Type("Topology.Cell & n:Face.1,all"), "Face.1,Face.1");
}

TEST_F(Topology, ObjectsWithCellsOutsideAnyPartEachGiveTheirOwn) {
    Open(R"(
        Assembly "Kit"
          Box "Lid" topology
          Box "Base" at=50,0,0 topology)");
    // Two boxes of 6 faces each, though neither lies in a part.
    EXPECT_EQ(Classes("Topology.Face"), (std::map<std::string, int>{{"NoxRSurImpl", 12}}));
}

TEST_F(Topology, ADeepSearchHandsOutEveryCellBelowTheStartObjectAtOnce) {
    __ApfDeepSearch = true;
    // The flag is global and would carry over into later tests. The guard clears it however this
    // test is left.
    const NoxScopeGuard shallowAgain([] { __ApfDeepSearch = false; });
    EnterPowerInput("Topology.Face,all");
    EXPECT_EQ(GetSelection().size(), 7U);
    EXPECT_EQ(Type("n:Wall,all"), "Wall");
    // Searches within Wall, which the line before selected, so that line must stay in front. The
    // four corners come in descending order.
    EXPECT_EQ(Type("Topology.Vertex,sel"), "Vertex.4,Vertex.3,Vertex.2,Vertex.1");
}

TEST_F(Topology, AnotherLibraryCanHaveAnyCriterionAskedAboutCellsToo) {
    // By default a name query asks only objects, so no cell is found until the flag below is set.
    EXPECT_EQ(Type("n:Face.1,all"), "");
    __ApfIncludeTopology = true;
    const NoxScopeGuard objectsOnlyAgain([] { __ApfIncludeTopology = false; });
    EXPECT_EQ(Type("n:Face.1,all"), "Face.1,Face.1");
    // Objects are still found, each of them once, while cells are asked too.
    EXPECT_EQ(Type("n:*Plate,all"), "Plate,Top Plate");
}

TEST_F(Topology, TheCriterionWritesItsKindAndTakesOnlyEqualityOrDifference) {
    NoxTypeCriteriaForTopology faces("VmxFace", "Face", Comparison::Equal);
    EXPECT_EQ(Text(faces, true), "Topology.Face");
    EXPECT_EQ(Text(faces, false), "Topology.VmxFace");
    // S_FALSE means that a kind is set. Setting the wildcard turns this into S_OK and the alias
    // into VmxTopology, the one for cells of every kind.
    EXPECT_EQ(faces.NoType(), S_FALSE);
    EXPECT_EQ(faces.SetWildCard(), S_OK);
    EXPECT_EQ(faces.NoType(), S_OK);
    EXPECT_EQ(Text(faces, false), "Topology.VmxTopology");

    NoxTypeCriteriaForTopology other("VmxEdge", "Edge Kind", Comparison::Different);
    EXPECT_EQ(Text(other, true), "Type!='Edge Kind'");
    EXPECT_EQ(Text(other, false), "Type!=VmxEdge");
    // Greater is refused, but the alias is replaced and the comparison becomes equality, while the
    // displayed name stays "Edge Kind".
    EXPECT_EQ(other.SetParameters(NoxString("VmxPoint"), Comparison::Greater, "Vertex"), E_FAIL);
    EXPECT_EQ(other.GetTypeAlias().Str(), "VmxPoint");
    EXPECT_EQ(Text(other, true), "Topology.'Edge Kind'") << "the former name, and no difference";
    EXPECT_EQ(other.SetParameters(NoxString(), Comparison::Equal, "None"), E_FAIL);
    EXPECT_THAT(TakeFailedChecks(), testing::ElementsAre("ExpressionCheck:NULL"));

    const NoxTypeCriteriaForTopology unnamed;
    EXPECT_EQ(Text(const_cast<NoxTypeCriteriaForTopology&>(unnamed), true), "none");
    EXPECT_EQ(Text(const_cast<NoxTypeCriteriaForTopology&>(unnamed), false), "Topology.");
}

TEST_F(Topology, AnOlderModelTypeGoesByClassOrByDerivationAndADifferenceTakesTheRest) {
    const auto plate = GetPath("Frame/Left/Plate")->GetLeaf();
    const auto wall = GetPath("Frame/Right/Wall")->GetLeaf();
    const NoxListValNoxString planes({"ModelPlane"});
    // The criterion receives a pointer to the list, so the list is kept in a local variable that
    // outlives it.
    EXPECT_EQ(NoxTypeCriteriaForQ7Model(&planes, "Planes", Comparison::Equal).IsSelected(wall), S_OK);
    EXPECT_EQ(NoxTypeCriteriaForQ7Model(&planes, "Planes", Comparison::Equal).IsSelected(plate), E_FAIL);
    EXPECT_EQ(NoxTypeCriteriaForQ7Model(&planes, "Planes", Comparison::Different).IsSelected(plate), S_OK);
    const NoxListValNoxString derived({"Nox_UGE", "SpatialObject"});
    // Plate is accepted for this list although it was refused as a ModelPlane. One fitting entry
    // is enough.
    EXPECT_EQ(NoxTypeCriteriaForQ7Model(&derived, "Solids", Comparison::Equal).IsSelected(plate), S_OK);
    EXPECT_EQ(NoxTypeCriteriaForQ7Model(&derived, "Solids", Comparison::Equal).MoreThanOneType(), S_OK);

    NoxTypeCriteriaForQ7Model unset;
    // Without types the question fails and records a check, instead of counting as no match.
    EXPECT_EQ(unset.IsSelected(wall), E_FAIL);
    EXPECT_THAT(TakeFailedChecks(), testing::ElementsAre("ExpressionCheck:_Q7Types"));
    EXPECT_EQ(unset.NoType(), S_OK);
    EXPECT_EQ(unset.SetParameters(NoxListValNoxUnicodeString(), Comparison::Equal, "None"), E_FAIL);
    EXPECT_EQ(
        unset.SetParameters(NoxListValNoxUnicodeString({"ModelSketch", "Nox_UGE"}), Comparison::Different, "Sketches"),
        S_OK);
    // Wall fits neither type in the list, so the difference selects it.
    EXPECT_EQ(unset.IsSelected(wall), S_OK);
    EXPECT_EQ(Text(unset, true), "Type!=Sketches");

    EXPECT_EQ(Type("Q7Model.ModelGroup,all"), "Bin");
    // Adding the faces and taking them away again must leave the group alone.
    EXPECT_EQ(Type("Q7Model.ModelGroup + Topology.Face - Topology.Face,all"), "Bin");
}

} // namespace
