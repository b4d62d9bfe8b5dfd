/*
 * Builds the tree behind the Options dialog from plain lists and checks the nodes it gets. A
 * solution's workbenches come as one flat list in which a marker entry opens a sub-category and an
 * end entry closes it, and the tree turns each known group into a node with children. Titles and
 * icons come in lists that run parallel to the names.
 */
#include "FrameTest.h"
#include "NoxSettingsTree.h"
#include "NoxUserSettingsManager.h"
#include "NoxWorkbenchServices.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> NamesOf(const NoxSettingsTreeNode::Children& nodes) {
    std::vector<std::string> names;
    for (const NoxHandle<NoxSettingsTreeNode>& node : nodes) {
        names.push_back(node->GetNodeName().Str());
    }
    return names;
}

class OptionsTreeTest : public FrameTest {};

TEST_F(OptionsTreeTest, ASubcategoryBecomesOneNodeAndAnUnknownOneIsPassedOver) {
    // Only "Known" is declared. "Unknown" appears in the entries below without a declaration, so
    // its marker gives no node and U moves up to the solution.
    const NoxWorkbenchSubcategory known("Known", "Known group", "", {"Q", "R"});
    const std::string marker(NoxWorkbenchSubcategory::SubcategoryMarker);
    const std::string end(NoxUserSettingsManager::kSubcategoryEnd);
    const NoxListValNoxString entries{"P", marker + "Known", "Q", "R", end, marker + "Unknown", "U", end, "T"};
    NoxListValNoxUnicodeString titles;
    NoxListValNoxString icons;
    for (const NoxString& entry : entries) {
        // The markers need a title and an icon too, or the three lists would no longer match by
        // position.
        titles.Append(NoxUnicodeString(entry));
        icons.Append(entry == "P" ? NoxString() : NoxString("I_GreenTest"));
    }
    // The outer lists are indexed by solution number, so element 0 stays empty, 1 belongs to
    // General and 2 to Infrastructure.
    const auto tree = NoxNew<NoxSettingsTree>(
        NoxListValNoxString{"General", "Infrastructure"}, NoxListValNoxUnicodeString{"General", "Infrastructure"},
        NoxListValNoxString{"I_AllSolutions", "I_AllSolutions"}, std::vector<NoxListValNoxString>{{}, entries, {}},
        std::vector<NoxListValNoxUnicodeString>{{}, titles, {}}, std::vector<NoxListValNoxString>{{}, icons, {}});
    EXPECT_EQ(tree->GetTopNode()->GetNodeName(), "TopNode");
    EXPECT_THAT(NamesOf(tree->GetSolutionNodes()), ElementsAre("General_Solution", "Infrastructure_Solution"));

    const NoxSettingsTreeNode& general = *tree->GetSolutionNodes().front();
    EXPECT_THAT(NamesOf(general.GetChildList()),
                ElementsAre("P_Workbench", marker + "Known_Subcategory", "U_Workbench", "T_Workbench"));
    const NoxSettingsTreeNode& group = *general.GetChildList()[1];
    // The title and the icon of a group come from its declaration, not from the parallel lists.
    EXPECT_EQ(group.GetTitle(), "Known group");
    EXPECT_EQ(group.GetIconName(), "I_RedTest") << "an empty icon";
    EXPECT_THAT(NamesOf(group.GetChildList()), ElementsAre("Q_Workbench", "R_Workbench"));
    EXPECT_EQ(general.GetChildList()[0]->GetIconName(), "I_RedTest");
}

} // namespace
