/*
 * Drives several options pages through script commands, as a user would, and checks that they
 * open, accept an edit and leave no failed check behind. One test walks through a table of pages;
 * the other dumps a page to a script file and verifies that the stored settings stay as they were.
 */
#include "OptionsPageTest.h"

#include <fstream>
#include <sstream>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class AllPagesTest : public OptionsPageTest {};

TEST_F(AllPagesTest, FromEmptySettingsEveryPageOpensAndCanBeEdited) {
    const struct {
        const char* branch;
        const char* tab;
        const char* widget;
        const char* value;
    } pages[] = {
        {"General", "Search", "MaxDisplaySlider", "200"},
        {"General/Display", "Layer Filter", "DocumentMode", "on"},
        {"General/Display", "Tree Manipulation", "AutoExpandCheckButton", "on"},
        {"General/Display", "Tree Appearance", "TypeHistorical", "on"},
        {"General", "General", "LogoffCheck", "on"},
        {"General", "Performance", "UndoMaxSpn", "12"},
        {"General", "Statistics", "FileSizeCheck", "on"},
    };
    // Each edit is read back from the widget and then confirmed with OK, which ends the dialog
    // before the next page is shown. The trace names the tab in a failure, since all pages share
    // these lines.
    for (const auto& [branch, tab, widget, value] : pages) {
        SCOPED_TRACE(tab);
        ShowPage(branch, tab);
        EXPECT_TRUE(Find(widget).IsSensitive());
        Execute(std::string(".set ") + widget + " " + value);
        EXPECT_EQ(Value(widget), value);
        Execute(".press NoxUserSettingsDialog/OK");
    }
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());

    ShowPage("General", "Search");
    EXPECT_EQ(Value("DPIPrefixCmb"), "none");
    EXPECT_EQ(Value("DPISCScopeCmb"), "in as In the element");
    EXPECT_EQ(Value("MaxPSOSlider"), "1000");
}

TEST_F(AllPagesTest, ADumpWritesThePageAsAScriptAndChangesNoSetting) {
    ShowPage("General/Display", "Tree Appearance");
    Execute(".set TypeRelational on");
    Execute(".press NoxUserSettingsDialog/OK");
    ShowPage("General/Display", "Tree Appearance");
    const std::string directory = GetScratchPath("");
    Execute(".press DumpButton");
    Execute(".set Radio0 on");
    Execute(".set DirEditor \"" + directory + "\"");
    Execute(".press DumpBox/OK");

    std::ostringstream script;
    // The file name comes from the page's path and tab: the slash and the join become hyphens, and
    // the space becomes an underscore.
    script << std::ifstream(GetScratchPath("General-Display-Tree_Appearance.noxvbs")).rdbuf();
    EXPECT_THAT(script.str(), HasSubstr("StructState"));
    // TypeRelational was stored as 4 by the OK before the dump, so the same 4 here shows that
    // dumping did not alter it.
    EXPECT_EQ(Stored("Tree", "StructState"), "4");
    EXPECT_EQ(Value("TypeRelational"), "on");
    EXPECT_THAT(Stored("DumpVB", "Historic"), testing::StartsWith("\"" + directory + "\""));
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
}

} // namespace
