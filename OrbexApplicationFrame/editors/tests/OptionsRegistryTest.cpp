/*
 * Checks how option pages are sorted into solutions and workbenches, when their editors are made,
 * and how pages are looked up. The fixture writes a catalog for the test pages that need one
 * before the first request to the registry, which scans the catalogs and builds its lists. The
 * tests then address a page by solution, workbench and position, each counted from 1, with
 * workbench 0 for the solution's own pages. Pages without a factory are placed and counted like
 * the others but yield no editor. The registry lives as long as its session, so ending the session
 * forces a new scan.
 */
#include "FrameTest.h"
#include "NoxEditor.h"
#include "NoxEditorFactory.h"
#include "NoxEditorManager2.h"
#include "NoxOptionsPageRegistration.h"
#include "NoxRecord.h"
#include "NoxRegistration.h"
#include "NoxResources.h"
#include "NoxUserSettingsManager.h"
#include "NoxWeak.h"
#include "NoxWorkbenchServices.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TestPage : public NoxEditor {
    NOX_CLASS(TestPage, NoxEditor, NoxIUserSettings);
    // The tests never show a page, so there is nothing to build.
    void BuildEditor(NoxEditorPage* /*page*/) override {}
};

// The name matters beyond the class itself: it is also the name of the page's catalog and the text
// that the registry's lists return.
#define TEST_PAGE(Name)                                                                                                \
    class Name final : public TestPage {                                                                               \
        NOX_CLASS(Name, TestPage, NoxIUserSettings);                                                                   \
    }

// TestUnplaced gets no catalog from the fixture, which is how the tests obtain a page that names
// no solution.
TEST_PAGE(TestUnplaced);
TEST_PAGE(TestHidden);
TEST_PAGE(TestWrongWorkbench);
TEST_PAGE(TestTwice);
TEST_PAGE(TestDrawing);

NOX_DECLARE_INTERFACE(ITestTwiceFactory);
// TestTwice is the one page here with a factory, so it is the one whose editor the tests can ask
// for.
class ITestTwiceFactory : public virtual NoxIGenericFactory {
    NOX_INTERFACE(ITestTwiceFactory, NoxIGenericFactory);
};
class TestTwiceFactory final : public NoxEditorFactoryOf<TestTwice, ITestTwiceFactory> {
    NOX_CLASS(TestTwiceFactory, NoxEditorFactory, ITestTwiceFactory);
};

// Pages without a factory token, which are placed all the same but have no editor.
NOX_BIND(NoxIUserSettings, TestUnplaced);
NOX_BIND(NoxIUserSettings, TestHidden);
NOX_BIND(NoxIUserSettings, TestWrongWorkbench);
NOX_BIND(NoxIUserSettings, TestDrawing);
// Takes the place of the plain bindings above, as it names the interface and the factory along
// with the page.
NOX_REGISTER_OPTIONS_PAGE(TestTwice, ITestTwiceFactory, TestTwiceFactory);

/// The sample workbench's pages and markets, and those of this file, whose catalogs it writes before the first scan.
class OptionsRegistryTest : public FrameTest {
protected:
    OptionsRegistryTest() {
        const std::string catalogs = GetScratchPath("rsccatalog");
        std::filesystem::create_directory(catalogs);
        const auto write = [&](std::string_view page, std::string_view lines) {
            // The temporary stream closes at the end of the statement, so each catalog is complete
            // on disk before the directory is made known below.
            std::ofstream(catalogs + "/" + std::string(page) + ".rsc") << lines;
        };
        // Hide names an environment variable, and the page stays hidden while that variable is not
        // set.
        write("TestHidden", R"(TabPage.Hide = "ORBEX_UNSET_VARIABLE")");
        // General has no workbench "Nowhere", which sends the page to Development instead of
        // General.
        write("TestWrongWorkbench", "TabPage.SolutionName = \"General\"\nTabPage.WorkbenchName = \"Nowhere\"\n");
        // The main place and two extra ones make three, but the second extra place is General once
        // more and adds nothing. The page ends up in two lists, General's own and Infrastructure's
        // Assemblies.
        write("TestTwice", "TabPage.SolutionName = \"General\"\nTabPage.ExtraOccurrenceNb = \"2\"\n"
                           "TabPage.SolutionName.Extra.1 = \"Infrastructure\"\n"
                           "TabPage.WorkbenchName.Extra.1 = \"Assemblies\"\n"
                           "TabPage.SolutionName.Extra.2 = \"General\"\n"
                           "TabPage.LongHelpId = \"TwiceHelp\"\n");
        write("TestDrawing", "TabPage.SolutionName = \"Drafting\"\nTabPage.WorkbenchName = \"Drawings\"\n");
        NoxAddResourceDirectory(GetScratchPath(""));
    }

    void TearDown() override {
        NoxRemoveResourceDirectory(GetScratchPath(""));
        FrameTest::TearDown();
    }

    // Asks for the registry at each call and does not store it, so a test that starts another
    // session gets the registry of that session.
    NoxUserSettingsManager& Registry() { return *NoxUserSettingsManager::GetEditorManager("NoxIUserSettings"); }

    /// The classes of the editors, to compare lists.
    static std::vector<std::string> ClassesOf(const NoxListValNoxBaseUnknown_var& editors) {
        std::vector<std::string> classes;
        for (const NoxBaseUnknown_var& editor : editors) {
            // IsA is asked of the implementation behind the interface pointer, which gives the
            // page's own class. Duplicates stay in the result, so a page with two places shows up
            // twice.
            classes.emplace_back(editor->GetImpl()->IsA());
        }
        return classes;
    }

    static std::vector<std::string> Names(const NoxListValNoxString& list) { return {list.begin(), list.end()}; }

    // Positions in the list of solutions, counted from 1 in the order General, Infrastructure,
    // Drafting, Development. They have to change with that order.
    static constexpr int kGeneral = 1;
    static constexpr int kInfrastructure = 2;
    static constexpr int kDrafting = 3;
    static constexpr int kDevelopment = 4;
};

TEST_F(OptionsRegistryTest, PagesSitUnderTheirSolutionsAndWorkbenchesSortedByTheTextOfTheirPriorities) {
    NoxUserSettingsManager& registry = Registry();
    EXPECT_THAT(Names(registry.GetSolutionsList()),
                ElementsAre("General", "Infrastructure", "Drafting", "Development"));

    EXPECT_THAT(Names(registry.GetEditorsList(kGeneral, 0)),
                ElementsAre("NoxGeneralSettings", "ShapesGeneralSettings", "NoxApfSearchPPEditor",
                            "NoxGeneralPerfoSettingsEditor", "NoxStatSettingsEditor", "TestTwice"));
    EXPECT_THAT(Names(registry.GetWorkbenchesList(kGeneral)), ElementsAre("Display"));
    EXPECT_THAT(Names(registry.GetEditorsList(kGeneral, 1)),
                ElementsAre("ShapesShadingSettings", "ShapesEdgesSettings", "NoxTreeVizSettings",
                            "NoxTreeManipSettings", "NoxApfFilterSettingsEditor"))
        << "\"10\" sorts before \"2\"";
    // This list counts from 1, so [1] is the title of the first page, ShapesShadingSettings.
    EXPECT_EQ(registry.GetEditorsTitlesList(kGeneral, 1)[1], "Shading");

    EXPECT_THAT(Names(registry.GetWorkbenchesList(kInfrastructure)), ElementsAre("Shapes", "Assemblies"));
    EXPECT_THAT(Names(registry.GetEditorsList(kInfrastructure, 2)), ElementsAre("TestTwice"));
    EXPECT_THAT(Names(registry.GetEditorsList(kInfrastructure, 0)), IsEmpty());

    // A sub-category is written flat into the list of workbenches, between an opening entry with
    // the marker and a closing one. Both take up a number, so Drawings is 2 and not 1.
    const std::string marker(NoxWorkbenchSubcategory::SubcategoryMarker);
    EXPECT_THAT(Names(registry.GetWorkbenchesList(kDrafting)),
                ElementsAre(marker + "Sheets", "Drawings", std::string(NoxUserSettingsManager::kSubcategoryEnd)));
    EXPECT_THAT(Names(registry.GetEditorsList(kDrafting, 2)), ElementsAre("TestDrawing"));

    EXPECT_THAT(Names(registry.GetEditorsList(kDevelopment, 0)), ElementsAre("TestUnplaced", "TestWrongWorkbench"))
        << "a page without solution falls back to Development, and so does one whose workbench is missing";
    // General has 6 pages of its own and 5 in Display, Infrastructure 1 in each of its two
    // workbenches, Drafting 1 and Development 2, which makes 16.
    EXPECT_EQ(registry.GetNbOfEditors(), 16) << "TestHidden is hidden, and TestTwice counts twice";
}

TEST_F(OptionsRegistryTest, AnEditorIsMadeAtItsFirstRequestAndReleasedWithTheLists) {
    NoxUserSettingsManager& registry = Registry();
    // Solution 0 with workbench 0 covers the whole registry. This call lists editors that exist
    // already and makes none.
    EXPECT_THAT(ClassesOf(registry.GetListOfBuiltEditors(0, 0)), IsEmpty());

    // TestTwice is the sixth and last of General's own pages.
    const NoxBaseUnknown_var twice = registry.GetEditor(kGeneral, 0, 6);
    ASSERT_TRUE(twice);
    EXPECT_TRUE(NoxQuery<NoxIUserSettings>(twice.get()));
    EXPECT_EQ(registry.GetEditor(kGeneral, 0, 6).get(), twice.get());
    EXPECT_NE(registry.GetEditor(kInfrastructure, 2, 1).get(), twice.get()) << "each place has an editor of its own";
    EXPECT_THAT(ClassesOf(registry.GetListOfBuiltEditors(0, 0)), ElementsAre("TestTwice", "TestTwice"));

    EXPECT_FALSE(registry.GetEditor(kDevelopment, 0, 1)) << "TestUnplaced has no factory token";
    // Position 7 is one past the end, and solution 0 below is no solution. Both give a null editor
    // instead of an error.
    EXPECT_FALSE(registry.GetEditor(kGeneral, 0, 7));
    EXPECT_FALSE(registry.GetEditor(0, 0, 1));

    // The weak reference does not keep the editor alive; "twice" does. After the release the
    // registry has dropped its own reference, and this one shows that the object was not destroyed
    // under its caller.
    const NoxWeak<NoxBaseUnknown> first = twice;
    registry.ReleaseEditorsLists();
    EXPECT_THAT(ClassesOf(registry.GetListOfBuiltEditors(0, 0)), IsEmpty());
    EXPECT_TRUE(first) << "the caller's reference keeps it";
}

TEST_F(OptionsRegistryTest, TheNextSessionScansAgainAndMakesEditorsOfItsOwn) {
    // Only a weak reference is kept here, so the editor survives this statement because the
    // registry holds it. That makes the registry's end visible two lines further down.
    const NoxWeak<NoxBaseUnknown> editor = Registry().GetEditor(kGeneral, 0, 6).get();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(GetSession().End());
    EXPECT_FALSE(editor) << "the session's editors go with it";

    // The new session has to start after the old one has ended. The same position is then filled
    // by a fresh scan of the same catalogs.
    const orbex::Session next({GetScratchPath("next")});
    EXPECT_TRUE(Registry().GetEditor(kGeneral, 0, 6));
}

TEST_F(OptionsRegistryTest, AnOldRecordReplayedInOneSessionLeavesTheTreePagesOfTheNextAlone) {
    // Mode and level are set before the first request, because the scan reads them. At this level
    // the replay leaves out the two tree pages.
    NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Replay);
    NoxRecord::GetMain()->SetSoftwareRecordLevel(NoxRecord::kViewerLevelName, 6);
    EXPECT_THAT(Names(Registry().GetEditorsList(kGeneral, 1)),
                ElementsAre("ShapesShadingSettings", "ShapesEdgesSettings", "NoxApfFilterSettingsEditor"));
    *NoxRecord::GetMain() = NoxRecord();
    // The record is back to its default by now, and ending the session drops the lists that were
    // scanned under the old level.
    ASSERT_TRUE(GetSession().End());

    const orbex::Session next({GetScratchPath("next")});
    EXPECT_THAT(Names(Registry().GetEditorsList(kGeneral, 1)),
                ElementsAre("ShapesShadingSettings", "ShapesEdgesSettings", "NoxTreeVizSettings",
                            "NoxTreeManipSettings", "NoxApfFilterSettingsEditor"));
}

TEST_F(OptionsRegistryTest, ScopesCoverEveryPageASolutionOrOneList) {
    NoxUserSettingsManager& registry = Registry();
    // A workbench of -1 takes a solution with all its workbenches, 0 its own pages and a higher
    // number one workbench. Solution 0 is valid only together with workbench 0. The full scope has
    // 13 editors, the 16 places less the three pages without a factory, and the invalid scopes at
    // the end give empty lists.
    const struct {
        int solution;
        int workbench;
        std::vector<std::string> classes;
    } scopes[] = {
        {0,
         0,
         {"NoxGeneralSettings", "ShapesGeneralSettings", "NoxApfSearchPPEditor", "NoxGeneralPerfoSettingsEditor",
          "NoxStatSettingsEditor", "TestTwice", "ShapesShadingSettings", "ShapesEdgesSettings", "NoxTreeVizSettings",
          "NoxTreeManipSettings", "NoxApfFilterSettingsEditor", "ShapesPickingSettings", "TestTwice"}},
        {kGeneral,
         -1,
         {"NoxGeneralSettings", "ShapesGeneralSettings", "NoxApfSearchPPEditor", "NoxGeneralPerfoSettingsEditor",
          "NoxStatSettingsEditor", "TestTwice", "ShapesShadingSettings", "ShapesEdgesSettings", "NoxTreeVizSettings",
          "NoxTreeManipSettings", "NoxApfFilterSettingsEditor"}},
        {kGeneral,
         1,
         {"ShapesShadingSettings", "ShapesEdgesSettings", "NoxTreeVizSettings", "NoxTreeManipSettings",
          "NoxApfFilterSettingsEditor"}},
        {kGeneral, 2, {}},
        {0, 1, {}},
        {-1, 0, {}},
        {kDevelopment + 1, 0, {}},
    };
    for (const auto& [solution, workbench, classes] : scopes) {
        // The scope is printed on failure, since all the rows share this one line.
        EXPECT_EQ(ClassesOf(registry.GetListOfEditors(solution, workbench)), classes) << solution << ", " << workbench;
    }
}

TEST_F(OptionsRegistryTest, APageIsFoundByNameOrByLongHelp) {
    NoxUserSettingsManager& registry = Registry();
    int solution = 0;
    int workbench = 0;
    int page = 0;
    EXPECT_EQ(registry.GetEditorParametersFromName("ShapesEdgesSettings", solution, workbench, page), S_OK);
    // Solution 1, workbench 1, page 2: ShapesEdgesSettings is the second page of Display.
    EXPECT_EQ(std::tie(solution, workbench, page), std::make_tuple(kGeneral, 1, 2));
    EXPECT_EQ(registry.GetEditorParametersFromName("TestHidden", solution, workbench, page), E_FAIL);
    // A failed search does not leave the earlier result in place: the three numbers now point to
    // the first of General's own pages.
    EXPECT_EQ(std::tie(solution, workbench, page), std::make_tuple(1, 0, 1));

    NoxString help;
    EXPECT_EQ(registry.GetEditorLongHelpId("TestTwice", help), S_OK);
    EXPECT_EQ(help, "TwiceHelp");
    // TestDrawing is placed, but its catalog has no LongHelpId, and that counts as a failure.
    EXPECT_EQ(registry.GetEditorLongHelpId("TestDrawing", help), E_FAIL);
    NoxBaseUnknown_var editor;
    EXPECT_EQ(registry.GetEditorFromLongHelpId("TwiceHelp", editor), S_OK);
    EXPECT_TRUE(editor);

    EXPECT_EQ(registry.GetEditorName(kGeneral, 0, 6), "TestTwice");
    EXPECT_EQ(registry.GetEditorName(kGeneral, 0, 7), "");
    EXPECT_EQ(registry.GetEditorName(kDevelopment + 1, 0, 1), "");
    // Positions that do not exist give an empty name. Of all the requests so far, exactly one has
    // recorded a failed check.
    EXPECT_EQ(TakeFailedChecks().size(), 1U);
    // Another interface name does not create a second registry.
    EXPECT_EQ(NoxUserSettingsManager::GetEditorManager("Other"), &registry);
}

TEST_F(OptionsRegistryTest, TheFlatListKeepsItsFirstPageFirstAndSortsTheOthersByTitle) {
    NoxEditorManager2& list = *NoxEditorManager2::GetEditorManager("NoxIUserSettings");
    EXPECT_EQ(NoxEditorManager2::GetEditorManager("Other"), &list);
    // Each page counts once here, however many places it has: 6 of the library, 4 of the sample
    // workbench and the 5 test pages.
    ASSERT_EQ(list.GetEditorNbr(), 15) << "hidden pages are listed too, and the statistics page is not";
    EXPECT_EQ(list.GetEditorClassName(1), "NoxGeneralSettings") << "the General page comes first";
    EXPECT_EQ(list.GetEditorClassName(2), "NoxApfSearchPPEditor") << "then the library's own pages";
    EXPECT_EQ(list.GetEditorClassName(7), "ShapesGeneralSettings");
    EXPECT_EQ(list.GetEditorClassName(16), "");
    EXPECT_EQ(list.GetEditorNLSTitle(1), "General , NoxGeneralSettings") << "the first stays";
    // Titles are asked for by position in the sorted order, classes by position in the unsorted
    // list, so number 2 means different pages in the two calls.
    EXPECT_EQ(list.GetEditorNLSTitle(2), "Edges , ShapesEdgesSettings");
    EXPECT_EQ(list.GetEditorNLSTitle(13), "TestWrongWorkbench , TestWrongWorkbench");
    // The first entry is the number of pages. After it comes, for each sorted position, the number
    // in the unsorted list: position 2 holds 8, which is ShapesEdgesSettings, and position 13
    // holds 13, which is TestWrongWorkbench.
    EXPECT_THAT(list.GetIndexArray(), ElementsAre(15, 1, 8, 3, 6, 10, 2, 9, 7, 14, 12, 15, 11, 13, 5, 4));

    // Editors are fetched by the unsorted number, in which the test pages are 11 to 15 and
    // TestTwice is the last.
    EXPECT_TRUE(list.GetEditor(15)) << "TestTwice, through its factory";
    EXPECT_FALSE(list.GetEditor(11)) << "TestUnplaced has no factory token";
    EXPECT_FALSE(list.GetEditor(0));
}

// These six are bound inside the test below and not at namespace scope, so they do not disturb the
// counts and lists of the other tests.
TEST_PAGE(TestLookTwo);
TEST_PAGE(TestLookThree);
TEST_PAGE(TestLookThreeOr);
TEST_PAGE(TestOnVariable);
TEST_PAGE(TestOnUnsetVariable);
TEST_PAGE(TestHiddenUnlessSet);

/// At user-interface class 2, the pages that the presence keys let through.
TEST_F(OptionsRegistryTest, ThePresenceKeysFollowTheUserInterfaceClassAndTheEnvironment) {
    // The fixture has already created this directory and made it known, so writing the files is
    // enough.
    const std::string catalogs = GetScratchPath("rsccatalog");
    const auto page = [&](std::string_view name, std::string_view lines) {
        std::ofstream(catalogs + "/" + std::string(name) + ".rsc") << "TabPage.SolutionName = \"Drafting\"\n" << lines;
    };
    page("TestLookTwo", "TabPage.MinLookPresence = \"2\"\n");
    page("TestLookThree", "TabPage.MinLookPresence = \"3\"\n");
    // The same minimum as above keeps TestLookThree out at class 2, while OrPresence lets this
    // page through.
    page("TestLookThreeOr", "TabPage.MinLookPresence = \"3\"\nTabPage.OrPresence = \"yes\"\n");
    page("TestOnVariable", "TabPage.PresenceOnEnvVariable = \"ORBEX_TEST_PAGE\"\n");
    page("TestOnUnsetVariable", "TabPage.PresenceOnEnvVariable = \"ORBEX_UNSET_VARIABLE\"\n");
    page("TestHiddenUnlessSet", "TabPage.Hide = \"ORBEX_TEST_PAGE\"\n");
    // Catalogs, variable and bindings all have to be in place before Registry() is first asked, as
    // that is when the pages are scanned.
    setenv("ORBEX_TEST_PAGE", "", 1);
    // The bindings last as long as this list, that is to the end of the test.
    std::list<NoxRegistration> bindings;
    const auto bind = [&bindings](NoxMetaClass& type) {
        // The last argument turns an object into the interface asked for. The page implements the
        // interface itself, so the object is handed back as it is.
        bindings.emplace_back("", type, *NoxIUserSettings::MetaObject(),
                              [](NoxBaseUnknown& object) { return &object; });
    };
    for (NoxMetaClass* const type :
         {TestLookTwo::MetaObject(), TestLookThree::MetaObject(), TestLookThreeOr::MetaObject(),
          TestOnVariable::MetaObject(), TestOnUnsetVariable::MetaObject(), TestHiddenUnlessSet::MetaObject()}) {
        bind(*type);
    }
    // TestLookThree and TestOnUnsetVariable are missing. The others come in the order of their
    // names and not in that of their binding.
    EXPECT_THAT(Names(Registry().GetEditorsList(kDrafting, 0)),
                ElementsAre("TestHiddenUnlessSet", "TestLookThreeOr", "TestLookTwo", "TestOnVariable"));
}

} // namespace
