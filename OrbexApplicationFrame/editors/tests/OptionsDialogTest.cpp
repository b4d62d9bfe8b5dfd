/*
 * Drives the Options dialog through text commands and checks the tabs, the marked tree node, the
 * help and the stored settings that result. A test that needs pages of its own writes their
 * catalogs and registers them first, then runs OpenSettings2, because the registry reads the
 * catalogs once. From there Execute clicks nodes, sets values and presses buttons, while Dialog()
 * and Tabs() look the dialog up afresh to read its state. Solutions and workbenches count from 1,
 * and workbench 0 stands for the pages that a solution holds itself.
 */
#include "FrameTest.h"
#include "NoxCommandInterfaces.h"
#include "NoxCommandSelector.h"
#include "NoxDlgButtons.h"
#include "NoxDlgContainers.h"
#include "NoxDlgDialog.h"
#include "NoxDlgEditor.h"
#include "NoxDlgLayout.h"
#include "NoxEditor.h"
#include "NoxEditorFactory.h"
#include "NoxEnvironment.h"
#include "NoxIReporter.h"
#include "NoxInteraction.h"
#include "NoxOptionsPageRegistration.h"
#include "NoxRecord.h"
#include "NoxResources.h"
#include "NoxSession.h"
#include "NoxSettingRepository.h"
#include "NoxUserSettingsDialog.h"
#include "NoxUserSettingsManager.h"
#include "NoxWeak.h"
#include "NoxWorkbenchServices.h"

#include <filesystem>
#include <fstream>
#include <list>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

/// The tabs of the General solution's own pages, and those of its Display workbench.
const std::vector<std::string> kGeneralTabs{
    "SettingsContainerNoxGeneralSettings", "SettingsContainerShapesGeneralSettings",
    "SettingsContainerNoxApfSearchPPEditor", "SettingsContainerNoxGeneralPerfoSettingsEditor",
    "SettingsContainerNoxStatSettingsEditor"};
const std::vector<std::string> kDisplayTabs{
    "SettingsContainerShapesShadingSettings", "SettingsContainerShapesEdgesSettings",
    "SettingsContainerNoxTreeVizSettings", "SettingsContainerNoxTreeManipSettings",
    "SettingsContainerNoxApfFilterSettingsEditor"};

/// A page that reports two incidents each time it commits.
class ReportingPage final : public NoxEditor {
    NOX_CLASS(ReportingPage, NoxEditor, NoxIUserSettings);

    void BuildEditor(NoxEditorPage* /*page*/) override {}
    // The incidents go to the session's reporter while the commit is still running, x before y,
    // and the incident report lists them in that order.
    void CommitModification(NoxSettingRepository* /*repository*/) override {
        const NoxIReporter_var reporter = NoxQuery<NoxIReporter>(NoxSession::GetPtrSession());
        reporter->Publish(NoxError("x", "NoSuchCatalog"));
        reporter->Publish(NoxError("y", "NoSuchCatalog"));
    }
    using NoxEditor::CommitModification;
};

NOX_DECLARE_INTERFACE(IReportingPageFactory);
// A page needs a factory interface of its own, because its registration takes three types: the
// page, this interface and the factory that implements it.
class IReportingPageFactory : public virtual NoxIGenericFactory {
    NOX_INTERFACE(IReportingPageFactory, NoxIGenericFactory);
};
class ReportingPageFactory final : public NoxEditorFactoryOf<ReportingPage, IReportingPageFactory> {
    NOX_CLASS(ReportingPageFactory, NoxEditorFactory, IReportingPageFactory);
};

/// A page that only shows where the registry placed it.
#define PLACED_PAGE(Name)                                                                                              \
    class Name final : public NoxEditor {                                                                              \
        NOX_CLASS(Name, NoxEditor, NoxIUserSettings);                                                                  \
        void BuildEditor(NoxEditorPage* /*page*/) override {}                                                          \
    };                                                                                                                 \
    NOX_DECLARE_INTERFACE(I##Name##Factory);                                                                           \
    class I##Name##Factory : public virtual NoxIGenericFactory {                                                       \
        NOX_INTERFACE(I##Name##Factory, NoxIGenericFactory);                                                           \
    };                                                                                                                 \
    class Name##Factory final : public NoxEditorFactoryOf<Name, I##Name##Factory> {                                    \
        NOX_CLASS(Name##Factory, NoxEditorFactory, I##Name##Factory);                                                  \
    }

// Each use yields three classes, here SecondShapesPage, ISecondShapesPageFactory and
// SecondShapesPageFactory, which are the template arguments that AddPage takes.
PLACED_PAGE(SecondShapesPage);
PLACED_PAGE(DrawingsPage);
PLACED_PAGE(LostPage);

class OptionsDialogTest : public FrameTest {
protected:
    OptionsDialogTest() { Open(R"(Part "Frame")"); }

    /// Shows the reporting page first under "General".
    void AddReportingPage() {
        // Priorities are compared as text, and "0" comes before those of the other pages of
        // General. As no workbench is named, the page joins the solution's own tabs.
        AddPage<ReportingPage, IReportingPageFactory, ReportingPageFactory>(
            "TabPage.SolutionName = \"General\"\nTabPage.PriorityNb = \"0\"\n");
    }

    /// Writes the page's catalog and makes the page known. The registry scans once: call it before the dialog opens.
    template <class Editor, class FactoryInterface, class Factory>
    void AddPage(std::string_view catalog) {
        const std::string catalogs = GetScratchPath("rsccatalog");
        // A directory that is already there is no error, so a test may add several pages.
        std::filesystem::create_directory(catalogs);
        // The catalog bears the class name of the page, which ties its keys to that page. The
        // stream is a temporary that closes at the end of the statement, so the text is on disk
        // before the page is registered.
        std::ofstream(catalogs + "/" + Editor::ClassName() + ".rsc") << catalog;
        // The directory is added with the first page and not again. This check has to come before
        // the registration below, which makes the list non-empty.
        if (_pages.empty()) {
            NoxAddResourceDirectory(GetScratchPath(""));
        }
        _pages.emplace_back(NoxOptionsPage<Editor, FactoryInterface, Factory>{});
    }

    void TearDown() override {
        // Runs after each test, also after one that added no page. The registrations in _pages are
        // still alive here, since members go only with the fixture itself.
        NoxRemoveResourceDirectory(GetScratchPath(""));
        FrameTest::TearDown();
    }

    // Searches by widget name at each call and keeps nothing, because a command may have ended the
    // dialog since the last call. A missing dialog throws, so the test fails with a message
    // instead of following a null pointer.
    static NoxUserSettingsDialog& Dialog() {
        auto* const dialog = dynamic_cast<NoxUserSettingsDialog*>(NoxDialog::FindWidget("NoxUserSettingsDialog"));
        if (!dialog) {
            throw std::runtime_error("no Options dialog");
        }
        return *dialog;
    }

    /// The names of the tabs shown, in order.
    static std::vector<std::string> Tabs() {
        std::vector<std::string> names;
        // The names are "SettingsContainer" followed by the page's class, not the titles on the
        // tabs: the page titled "Edges" appears as SettingsContainerShapesEdgesSettings.
        for (const NoxDlgTabPage* const page :
             NoxCast<NoxDlgTabContainer>(Dialog().FindDescendant("container"))->GetPages()) {
            names.push_back(page->GetName().Str());
        }
        return names;
    }

private:
    // Keeps the pages registered until the fixture is destroyed. A list never moves its elements,
    // so a registration keeps its address when another one is added.
    std::list<NoxOptionsPageRegistration> _pages;
};

TEST_F(OptionsDialogTest, ItOpensOnTheGeneralSolutionAndAWorkbenchShowsItsPagesInTheOrderOfTheirPriorities) {
    // The screen is set before the dialog starts, because the dialog's size depends on it. This is
    // the base screen, on which nothing is enlarged.
    Execute(".screen 1280 1024");
    Execute(".start OpenSettings2");
    const NoxDlgRect rect = Dialog().GetRectDimensions();
    EXPECT_EQ(std::make_pair(rect.height, rect.width), std::make_pair(500, 700));
    EXPECT_THAT(Execute(".tree SettingsTreegraph"), HasSubstr("  General [selected]\n"));
    EXPECT_THAT(Tabs(), ElementsAreArray(kGeneralTabs));
    // Taken from the command that is active while the dialog is up. The same pointer is asked
    // again after the page has changed, so the command itself has to follow the tabs.
    const auto help =
        NoxQuery<NoxICCHelp>(NoxCommandSelector::GetDefaultCommandSelectorInstance()->GetActivatedCommand());
    ASSERT_TRUE(help);

    Execute(".node click SettingsTreegraph:Options/General/Display");
    EXPECT_THAT(Tabs(), ElementsAreArray(kDisplayTabs)) << "\"10\" sorts before \"2\"";
    EXPECT_THAT(Execute(".tree SettingsTreegraph"), HasSubstr("    Display [selected]\n"));
    // Display is the first workbench of General, hence 1; the solution's own pages are list 0.
    EXPECT_EQ(Dialog().GetCurrentWorkbench(), 1);
    Execute(".set container Edges");
    EXPECT_EQ(help->GetHelpId(), "ShapesEdgesSettings.Help") << "help follows the page shown";

    // The weak reference goes empty when this container is destroyed, even if one of the same name
    // replaces it. It therefore proves that the two clicks below did not rebuild the tabs, which
    // the names alone could not show.
    const NoxWeak<NoxDialog> shown = Dialog().FindDescendant("SettingsContainerShapesShadingSettings");
    Execute(".node click SettingsTreegraph:Options");
    Execute(".node click SettingsTreegraph:Options/General/Display");
    EXPECT_TRUE(shown) << "neither the top node nor the node marked already raises the event";
    EXPECT_THAT(Execute(".tree SettingsTreegraph"), HasSubstr("    Display [selected]\n"));
}

TEST_F(OptionsDialogTest, TheSizeGrowsWithAScreenLargerThanTheBaseOne) {
    Execute(".screen 2560 1440 roomy");
    Execute(".start OpenSettings2");
    const NoxDlgRect rect = Dialog().GetRectDimensions();
    // The factor is the smaller of 2560/1280 = 2 and 1440/1024 = 1.40625, and fractions are cut
    // off: 250 gives 351.56 and so 351, 600 gives 843.75 and so 843, 840 gives 1181.25 and so
    // 1181.
    EXPECT_EQ(std::make_tuple(rect.x, rect.height, rect.width), std::make_tuple(351, 843, 1181))
        << "600 by 840 at 250, times min(2, 1.40625)";
}

TEST_F(OptionsDialogTest, APageThatReportsWhileCommittingKeepsTheCommandUntilTheIncidentsAreClosed) {
    AddReportingPage();
    Execute(".start OpenSettings2");
    ASSERT_THAT(Tabs(), ElementsAre("SettingsContainerReportingPage", "SettingsContainerNoxGeneralSettings",
                                    "SettingsContainerShapesGeneralSettings", "SettingsContainerNoxApfSearchPPEditor",
                                    "SettingsContainerNoxGeneralPerfoSettingsEditor",
                                    "SettingsContainerNoxStatSettingsEditor"));
    Execute(".press NoxUserSettingsDialog/OK");

    // The dialog is hidden but can still be found, since the command lives on while the incident
    // report is open.
    EXPECT_FALSE(Dialog().IsShown());
    const auto* const incidents = NoxCast<NoxDlgDialog>(NoxDialog::FindWidget("warning"));
    ASSERT_NE(incidents, nullptr);
    EXPECT_TRUE(incidents->IsShown());
    EXPECT_EQ(incidents->GetTitle(), "Incident Report");
    const auto* const text = NoxCast<NoxDlgEditor>(incidents->FindDescendant("edt"));
    EXPECT_THAT(text->GetLines(), ElementsAre("- x", "- y"));
    // The report shows two lines in a text field of five, so its height is not the number of
    // incidents.
    EXPECT_EQ(text->GetLayout().visibleTextHeight, 5);

    Execute(".press warning/Close");
    EXPECT_FALSE(incidents->IsShown());
    // Closing the report lets the command finish, and only now does the lookup that succeeded
    // above find nothing.
    EXPECT_EQ(NoxDialog::FindWidget("NoxUserSettingsDialog"), nullptr) << "the command has ended";
}

TEST_F(OptionsDialogTest, CancelRollsBackAndTheNextDialogOpensWhereTheLastOneStopped) {
    Execute(".start OpenSettings2");
    Execute(".node click SettingsTreegraph:Options/Infrastructure");
    EXPECT_THAT(Tabs(), ElementsAre("SettingsContainerShapesPickingSettings")) << "its first workbench";
    Execute(".set PickFaces on");
    // The value reaches the repository as soon as it is set, before OK or Cancel. With 0 as the
    // default, a reading of 0 covers a setting that is off as well as one that is missing.
    EXPECT_EQ(NoxSettingRepository::GetRepository("ShapesOptions")->ReadSettingOr("PickFaces", 0), 1);
    Execute(".press NoxUserSettingsDialog/Cancel");
    EXPECT_EQ(NoxSettingRepository::GetRepository("ShapesOptions")->ReadSettingOr("PickFaces", 0), 0);

    Execute(".start OpenSettings2");
    // No node was clicked this time. The place is remembered although the last dialog was
    // cancelled, so Cancel takes back settings but not the position in the tree.
    EXPECT_THAT(Tabs(), ElementsAre("SettingsContainerShapesPickingSettings"));
    EXPECT_THAT(Execute(".tree SettingsTreegraph"), HasSubstr("    Shapes [selected]\n"));
    Execute(".set PickFaces on");
    Execute(".press NoxUserSettingsDialog/OK");
    EXPECT_EQ(NoxSettingRepository::GetRepository("ShapesOptions")->ReadSettingOr("PickFaces", 0), 1);
}

TEST_F(OptionsDialogTest, ForOldRecordsTheFirstSolutionIsChosenAndTabsGoAtOnce) {
    Execute(".start OpenSettings2");
    const NoxWeak<NoxDialog> general = Dialog().FindDescendant("SettingsContainerShapesGeneralSettings");
    {
        // RetourAuDebut is called directly rather than through Execute, so the test opens an
        // interaction itself. The check stands inside its scope, where work left for the
        // interaction's end cannot have satisfied it.
        const NoxInteraction interaction;
        Dialog().RetourAuDebut("ShapesGeneralSettings");
        EXPECT_FALSE(general) << "destroyed at once";
    }
    EXPECT_THAT(Tabs(), ElementsAreArray(kDisplayTabs))
        << "a page of the first solution's own leads to its Display workbench";

    Execute(".node click SettingsTreegraph:Options/Infrastructure");
    EXPECT_THAT(Tabs(), ElementsAre("SettingsContainerShapesPickingSettings"));
}

TEST_F(OptionsDialogTest, ABranchWithoutPagesLeadsToTheFirstThatHasSomeAndEachNodeIsFoundUnderItsOwnSolution) {
    // "Extra" has a workbench of the same name as one of "Infrastructure"; "Empty" keeps no page at all.
    const NoxMarket extra("Extra", "Extra", "I_AllSolutions", NoxListValNoxString({"Shapes"}));
    // Both markets are made before the dialog opens and last until the end of the test. "Empty"
    // lists only the workbench "Nothing", so a page that asks for "Missing" gets no place there.
    const NoxMarket empty("Empty", "Empty", "I_AllSolutions", NoxListValNoxString({"Nothing"}));
    AddPage<SecondShapesPage, ISecondShapesPageFactory, SecondShapesPageFactory>(
        "TabPage.SolutionName = \"Extra\"\nTabPage.WorkbenchName = \"Shapes\"\n");
    AddPage<DrawingsPage, IDrawingsPageFactory, DrawingsPageFactory>(
        "TabPage.SolutionName = \"Drafting\"\nTabPage.WorkbenchName = \"Drawings\"\n");
    AddPage<LostPage, ILostPageFactory, LostPageFactory>(
        "TabPage.SolutionName = \"Empty\"\nTabPage.WorkbenchName = \"Missing\"\n");
    Execute(".start OpenSettings2");

    Execute(".node click SettingsTreegraph:Options/Extra");
    EXPECT_THAT(Tabs(), ElementsAre("SettingsContainerShapesPickingSettings"))
        << "a workbench under two solutions shows the first one's pages";
    Execute(".node click SettingsTreegraph:Options/Infrastructure");
    EXPECT_THAT(Tabs(), ElementsAre("SettingsContainerShapesPickingSettings"));
    // Extra and Infrastructure show the same tabs, so only the mark tells them apart. The text
    // searched for includes the line of the parent, which ties the mark to Infrastructure's
    // Shapes.
    EXPECT_THAT(Execute(".tree SettingsTreegraph"), HasSubstr("  Infrastructure\n    Shapes [selected]\n"))
        << "the mark goes to the solution's own workbench";

    Execute(".node click SettingsTreegraph:Options/Drafting");
    EXPECT_THAT(Tabs(), ElementsAre("SettingsContainerDrawingsPage")) << "through its sub-category";
    EXPECT_THAT(Execute(".tree SettingsTreegraph"), HasSubstr("  Drafting\n    Sheets\n      Drawings [selected]\n"));

    Execute(".node click SettingsTreegraph:Options/Empty");
    EXPECT_THAT(Tabs(), ElementsAre("SettingsContainerDrawingsPage")) << "nothing to show: back to the branch before";
    EXPECT_THAT(Execute(".tree SettingsTreegraph"), HasSubstr("      Drawings [selected]\n"));
    // Drafting is the third solution. Its workbench list starts with the entry that opens the
    // Sheets sub-category, so Drawings is number 2 although it is the only workbench.
    EXPECT_EQ(std::make_pair(Dialog().GetCurrentSolution(), Dialog().GetCurrentWorkbench()), std::make_pair(3, 2));
}

TEST_F(OptionsDialogTest, WhileARecordIsCapturedABranchIsTypedByItsName) {
    // With capture on before the dialog starts, a branch is given as text and confirmed with the
    // OK of FrameKeyboard, not clicked in the tree.
    NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Capture);
    Execute(".start OpenSettings2");
    Execute(".set Keyboard Display");
    Execute(".press FrameKeyboard/OK");
    EXPECT_THAT(Tabs(), ElementsAreArray(kDisplayTabs));
    Execute(".set Keyboard Infrastructure");
    Execute(".press FrameKeyboard/OK");
    EXPECT_THAT(Tabs(), ElementsAre("SettingsContainerShapesPickingSettings")) << "a solution, and its first workbench";
    // The main record is reached through a static call and does not belong to the fixture, so its
    // mode is put back by hand.
    NoxRecord::GetMain()->SetMode(NoxRecord::Mode::Off);
}

TEST_F(OptionsDialogTest, ItOpensOnThePageNamedOrOnTheFirstOneWhenThatIsNotPlaced) {
    // The argument is the class of a page. It selects both the branch, Display, and the tab within
    // it, Edges.
    Execute(".start OpenSettings2 ShapesEdgesSettings");
    EXPECT_THAT(Tabs(), ElementsAreArray(kDisplayTabs));
    EXPECT_THAT(Execute(".dialog"), HasSubstr("tabs \"container\" value=\"Edges\""));
    Execute(".press NoxUserSettingsDialog/Cancel");

    // The last dialog stopped on Display, yet this one opens on General's own pages: a name that
    // is not found leads to the first page, not to the remembered place.
    Execute(".start OpenSettings2 NoSuchPage");
    EXPECT_THAT(Tabs(), ElementsAreArray(kGeneralTabs));
}

} // namespace
