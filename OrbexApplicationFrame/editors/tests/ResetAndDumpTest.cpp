/*
 * Drives the options dialog by journal-like commands and checks its Reset and Dump boxes: which
 * scopes they offer, which settings a reset removes, and which script files a dump writes. Test
 * pages share one setting repository, and their resource and message files are written into the
 * scratch directory, from which their solution and title are read. Those files and the pages must
 * be in place before the dialog opens, because the registry scans once. A test then opens the
 * dialog, picks a page and a scope, confirms the box, and looks at the widgets, the repositories
 * or the dump directory.
 */
#include "FrameTest.h"
#include "NoxCheck.h"
#include "NoxDlgButtons.h"
#include "NoxDlgCombo.h"
#include "NoxDlgStdFile.h"
#include "NoxEditor.h"
#include "NoxEditorFactory.h"
#include "NoxFile.h"
#include "NoxIUserSettings.h"
#include "NoxJournal.h"
#include "NoxOptionsPageRegistration.h"
#include "NoxResources.h"
#include "NoxScopeGuard.h"
#include "NoxSettingRepository.h"
#include "NoxUserSettingsDialog.h"
#include "NoxUserSettingsManager.h"

#include <filesystem>
#include <fstream>
#include <list>
#include <sstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr std::string_view kRepository = "DumpTest";

// Pages and tests both go through here, so what a page resets or saves is what a test reads.
NoxSettingRepository& Repository() {
    return *NoxSettingRepository::GetRepository(kRepository);
}

/// A page that resets its whole repository itself, as the performance page does, and saves on commit.
template <class Self>
class RepositoryPage : public NoxEditor {
public:
    void BuildEditor(NoxEditorPage* /*page*/) override {}
    void ResetUserSettingsValue() override { Repository().ResetToAdminValues(); }
    // Saves the whole repository whatever is passed in. Overriding this one overload would hide
    // the others of the base class, so the using declaration below brings them back.
    void CommitModification(NoxSettingRepository* /*repository*/) override { Repository().SaveRepository(); }
    using NoxEditor::CommitModification;
};

// Writes out the page, its factory interface and its factory. TitledDumpPage, for example, also
// gives ITitledDumpPageFactory and TitledDumpPageFactory, which AddPages() needs for the
// registration.
#define TEST_OPTIONS_PAGE(Name)                                                                                        \
    class Name final : public RepositoryPage<Name> {                                                                   \
        NOX_CLASS(Name, NoxEditor, NoxIUserSettings);                                                                  \
    };                                                                                                                 \
    NOX_DECLARE_INTERFACE(I##Name##Factory);                                                                           \
    class I##Name##Factory : public virtual NoxIGenericFactory {                                                       \
        NOX_INTERFACE(I##Name##Factory, NoxIGenericFactory);                                                           \
    };                                                                                                                 \
    class Name##Factory final : public NoxEditorFactoryOf<Name, I##Name##Factory> {                                    \
        NOX_CLASS(Name##Factory, NoxEditorFactory, I##Name##Factory);                                                  \
    }

TEST_OPTIONS_PAGE(TitledDumpPage);
TEST_OPTIONS_PAGE(UntitledDumpPage);

class ResetAndDumpTest : public FrameTest {
protected:
    // The directory's name is already set here, as members are initialised before the
    // constructor's body runs.
    ResetAndDumpTest() {
        Open(R"(Part "Frame")");
        std::filesystem::create_directory(_dumps);
    }

    /// Two pages of "Development": one with a title that a file name cannot hold as it is, one that names no solution.
    /// The registry scans once: call it before the dialog opens.
    void AddPages() {
        // The title holds a colon, a slash and two spaces. Each becomes an underscore in the file
        // name, giving Holes__3_4_inch after the solution's name.
        Write("rsccatalog/TitledDumpPage.rsc", "TabPage.SolutionName = \"Development\"\n");
        Write("msgcatalog/TitledDumpPage.msg", "TabPage.Title = \"Holes: 3/4 inch\"\n");
        // No SolutionName here, so the dump has no solution to put in front and falls back to the
        // class name.
        Write("rsccatalog/UntitledDumpPage.rsc", "TabPage.PriorityNb = \"2\"\n");
        // The directory is announced once the files are in it and before the pages are registered.
        NoxAddResourceDirectory(GetScratchPath(""));
        Add<TitledDumpPage, ITitledDumpPageFactory, TitledDumpPageFactory>();
        Add<UntitledDumpPage, IUntitledDumpPageFactory, UntitledDumpPageFactory>();
    }

    /// Moves the pages of General's own list into its workbench "Display": the dialog then opens showing nothing.
    void EmptyTheFirstList() {
        // Each listed page gets a resource file of its own that assigns it to the workbench. A
        // page left out would stay in General's own list, and the dialog would open with it.
        for (const char* page : {"NoxGeneralSettings", "ShapesGeneralSettings", "NoxApfSearchPPEditor",
                                 "NoxGeneralPerfoSettingsEditor", "NoxStatSettingsEditor"}) {
            Write(std::string("rsccatalog/") + page + ".rsc",
                  "TabPage.SolutionName = \"General\"\nTabPage.WorkbenchName = \"Display\"\n");
        }
        NoxAddResourceDirectory(GetScratchPath(""));
    }

    // Runs for every test, including those that never added the directory, so that its resources
    // do not reach the next test.
    void TearDown() override {
        NoxRemoveResourceDirectory(GetScratchPath(""));
        FrameTest::TearDown();
    }

    // Dereferences the result without a check, so the dialog has to be open.
    static NoxUserSettingsDialog& Dialog() {
        return *NoxCast<NoxUserSettingsDialog>(NoxDialog::FindWidget("NoxUserSettingsDialog"));
    }
    // Only for widgets that exist. A test that expects a widget to be gone calls FindDescendant
    // itself and compares with null.
    static NoxDialog& Widget(std::string_view name) { return *Dialog().FindDescendant(name); }
    static NoxUserSettingsManager& Registry() {
        return *NoxUserSettingsManager::GetEditorManager(NoxIUserSettings::ClassName());
    }

    // Always returns five entries, however few directories were used, so tests with a shorter
    // history look at the front only.
    static std::vector<std::string> History() {
        std::array<NoxString, 5> history;
        NoxSettingRepository::GetRepository("DumpVB")->ReadSetting("Historic", history);
        return {history.begin(), history.end()};
    }

    // A file that does not exist reads as an empty text.
    std::string ReadDump(std::string_view name) const {
        std::ifstream file(NoxMakePath(_dumps, name));
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The order of a directory listing is unspecified, so the names are sorted.
    std::vector<std::string> DumpFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_dumps)) {
            names.push_back(entry.path().filename());
        }
        std::ranges::sort(names);
        return names;
    }

    const std::string _dumps = GetScratchPath("dumps");

private:
    // Names may contain directories, such as rsccatalog/, which are created first. The stream is a
    // temporary, so the text is flushed and the file closed before the next statement.
    void Write(const std::string& name, std::string_view text) {
        std::filesystem::create_directories(std::filesystem::path(GetScratchPath(name)).parent_path());
        std::ofstream(GetScratchPath(name)) << text;
    }

    template <class Editor, class FactoryInterface, class Factory>
    void Add() {
        _pages.emplace_back(NoxOptionsPage<Editor, FactoryInterface, Factory>{});
    }

    std::list<NoxOptionsPageRegistration> _pages;
};

// The box disables a scope that would mean nothing for what is shown, and starts with Radio0 on,
// the page shown.
TEST_F(ResetAndDumpTest, TheScopesOfTheBoxFollowWhatIsShown) {
    Execute(".start OpenSettings2");
    Execute(".press Reset");
    EXPECT_FALSE(Widget("Radio1").IsSensitive()) << "the solution's own pages are shown";
    EXPECT_TRUE(Widget("Radio2").IsSensitive());
    EXPECT_TRUE(Widget("Radio3").IsSensitive()) << "General has workbenches";
    EXPECT_EQ(Widget("Radio0").GetValueText(), "on");
    EXPECT_EQ(Widget("ResetBox").GetTitle(), "Reset");
    // Both boxes name their radio buttons alike, so this one is closed before the next is opened.
    Execute(".press ResetBox/Cancel");

    Execute(".node click SettingsTreegraph:Options/General/Display");
    Execute(".press DumpButton");
    // With a workbench shown, Radio1 and Radio2 trade places compared with the solution's own
    // pages above.
    EXPECT_TRUE(Widget("Radio1").IsSensitive());
    EXPECT_FALSE(Widget("Radio2").IsSensitive()) << "a workbench is shown";
    EXPECT_FALSE(Widget("ResetLabelE").IsShown());
    EXPECT_EQ(Widget("DumpBox").GetTitle(), "Dump");
}

TEST_F(ResetAndDumpTest, WhileAMacroIsRecordedNoDumpIsOffered) {
    // A dump journals the pages' resets: it would mix them into the macro being recorded.
    NoxIExecLogEnv::SetJournal(std::make_shared<NoxJournal>());
    // Made right after the journal is set, so recording stops however the test ends and later
    // tests are not recorded.
    const NoxScopeGuard stop([] { NoxIExecLogEnv::SetJournal(nullptr); });
    Execute(".start OpenSettings2");
    EXPECT_FALSE(Widget("DumpButton").IsSensitive());
    EXPECT_TRUE(Widget("Reset").IsSensitive());
}

TEST_F(ResetAndDumpTest, WithNothingShownOnlyEveryPageIsAScopeThatHoldsAnything) {
    // Has to come before the dialog opens, when the pages are still to be sorted into solutions
    // and workbenches.
    EmptyTheFirstList();
    Execute(".start OpenSettings2");
    // Solution 0 means that none is current. The rest of the test depends on it, hence an
    // assertion that stops.
    ASSERT_EQ(Dialog().GetCurrentSolution(), 0);
    EXPECT_FALSE(Widget("Reset").IsSensitive());
    Execute(".press DumpButton");
    EXPECT_FALSE(Widget("Radio1").IsSensitive());
    EXPECT_FALSE(Widget("Radio2").IsSensitive());
    EXPECT_FALSE(Widget("Radio3").IsSensitive()) << "no solution, so no workbench";
    // Radio0 is still on, so this dump covers the page shown, and there is none.
    Execute(".set DirEditor " + _dumps);
    Execute(".press DumpBox/OK");
    EXPECT_THAT(DumpFiles(), IsEmpty()) << "the page shown: none";
    EXPECT_EQ(TakeFailedChecks().size(), 1U) << "a dump of nothing fails";

    // The directory is not set again: the box comes back with the one chosen before.
    Execute(".press DumpButton");
    Execute(".set Radio4 on");
    Execute(".press DumpBox/OK");
    // Zero for both arguments lists the editors of every solution and workbench, and each of them
    // gets one file.
    EXPECT_EQ(DumpFiles().size(), static_cast<std::size_t>(Registry().GetListOfEditors(0, 0).Size()));
}

TEST_F(ResetAndDumpTest, AResetOfThePageShownPutsItsSettingsBackAndShowsThemAtOnce) {
    Execute(".start OpenSettings2");
    Execute(".node click SettingsTreegraph:Options/General/Display");
    Execute(".set Shading on");
    // Changes a setting on a second page of the same workbench, then returns to the first, so that
    // Shading is the page shown when the reset runs.
    Execute(".set container Edges");
    Execute(".set ShowEdges on");
    Execute(".set container Shading");
    Execute(".press Reset");
    Execute(".press ResetBox/OK");
    EXPECT_EQ(Widget("Shading").GetValueText(), "off");
    NoxSettingRepository& options = *NoxSettingRepository::GetRepository("ShapesOptions");
    // The reset removes the stored value rather than writing "off" over it, which the widget alone
    // could not tell.
    EXPECT_FALSE(options.IsPresent("Shading"));
    EXPECT_EQ(options.ReadSettingOr("ShowEdges", 0), 1) << "only the page shown";
    EXPECT_EQ(Dialog().FindDescendant("ResetBox"), nullptr);

    // The same box again with the wider scope, which now reaches ShowEdges on the page that is not
    // shown.
    Execute(".press Reset");
    Execute(".set Radio1 on");
    Execute(".press ResetBox/OK");
    EXPECT_FALSE(options.IsPresent("ShowEdges")) << "every page of the workbench";
}

TEST_F(ResetAndDumpTest, AResetOfEveryPageMakesTheEditorsThatWereNotYetNeeded) {
    Execute(".start OpenSettings2");
    // Opening the dialog makes just the editor of the page it shows. This is the starting point
    // that the reset has to go beyond.
    ASSERT_EQ(Registry().GetListOfBuiltEditors(0, 0).Size(), 1);
    Execute(".press Reset");
    Execute(".set Radio4 on");
    Execute(".press ResetBox/OK");
    const int made = Registry().GetListOfBuiltEditors(0, 0).Size();
    EXPECT_GT(made, 1);
    // Built editors equal listed editors, so a page that was never visited has been reset too.
    EXPECT_EQ(made, Registry().GetListOfEditors(0, 0).Size()) << "nothing was left to make";
}

// Pages are added and settings saved before the dialog opens, since the dump has to find both.
TEST_F(ResetAndDumpTest, ADumpWritesAQuotedScriptPerPageNamedAfterItsTitlesAndChangesNoSetting) {
    AddPages();
    // Copied as it is, this value would close the quoted text after x and put Orbex.Quit on a
    // script line of its own.
    Repository().WriteSetting("Label", "x\")\nOrbex.Quit(\"");
    Repository().WriteSetting("Size", 3);
    Repository().SaveRepository();
    Execute(".start OpenSettings2");
    Execute(".node click SettingsTreegraph:Options/Development");
    Execute(".press DumpButton");
    // Chooses the whole solution, so both test pages are dumped although only one can be shown.
    Execute(".set Radio2 on");
    Execute(".set DirEditor " + _dumps);
    Execute(".press DumpBox/OK");

    EXPECT_THAT(DumpFiles(), IsSupersetOf({"Development-Holes__3_4_inch.noxvbs", "UntitledDumpPage.noxvbs"}))
        << "a page without a solution of its own is named after its class";
    const std::string script = ReadDump("Development-Holes__3_4_inch.noxvbs");
    // Each quote is written with a backslash before it and the line break as \n, so the call stays
    // on one line. The newlines at both ends of the expected text prove that.
    EXPECT_THAT(script,
                HasSubstr("\nOrbexSettingRepository(\"DumpTest\").PutAttr(\"Label\", \"x\\\")\\nOrbex.Quit(\\\"\")\n"))
        << "the value stays one quoted text:\n"
        << script;
    // A number is written without quotes.
    EXPECT_THAT(script, HasSubstr("\nOrbexSettingRepository(\"DumpTest\").PutAttr(\"Size\", 3)\n"));
    // The page resets the entire repository when asked, so finding 3 again means that the dump put
    // the values back.
    EXPECT_EQ(Repository().ReadSettingOr("Size", 0), 3) << "the page's own reset changed nothing";
    EXPECT_EQ(History().front(), _dumps);
    EXPECT_TRUE(TakeFailedChecks().empty());
}

// Calls the registry directly, without the dialog, so the return values can be checked.
TEST_F(ResetAndDumpTest, ADumpOfNothingFailsAndAnUnusableDirectoryGivesWayToTheTemporaryOne) {
    AddPages();
    // The directory is usable here; the empty list alone makes the dump fail.
    EXPECT_EQ(Registry().DumpSettings({}, NoxUnicodeString(_dumps)), E_FAIL);
    const NoxListValNoxBaseUnknown_var editors = Registry().GetListOfEditors(0, 0);
    // TMPDIR points here during the dump, so the files written as a fallback land in a directory
    // of this test's own.
    const NoxTemporaryDirectory temporary;
    ::setenv("TMPDIR", temporary.PathOf("").c_str(), 1);
    // The missing directory is not an error: the scripts go to the temporary directory and the
    // dump still succeeds.
    EXPECT_EQ(Registry().DumpSettings(editors, NoxUnicodeString(GetScratchPath("no-such-directory"))), S_OK);
    ::unsetenv("TMPDIR");
    EXPECT_TRUE(std::filesystem::exists(temporary.PathOf("UntitledDumpPage.noxvbs")));
}

TEST_F(ResetAndDumpTest, TheHistoryKeepsFiveDirectoriesMostRecentFirstWithoutRepeats) {
    Execute(".start OpenSettings2");
    Execute(".press DumpButton");
    // Naming a again moves it to the front: b, a becomes a, b. After e the list is e, d, c, a, b,
    // which is full, so f pushes out b, the one used longest ago.
    for (const std::string_view directory : {"a", "b", "a", "c", "d", "e", "f"}) {
        Execute(".set DirEditor " + std::string(directory));
    }
    EXPECT_THAT(History(), ElementsAre("f", "e", "d", "c", "a"));
    EXPECT_EQ(Dialog().GetDumpDirectory(), "f");

    auto& combo = *NoxCast<NoxDlgCombo>(&Widget("DirEditor"));
    Execute(".press DirEditor");
    EXPECT_THAT(combo.GetLineTexts(), ElementsAre("f", "e", "d", "c", "a")) << "a drop lists the history";
    // Opening the drop-down fills the lines but leaves the chosen text in the field.
    EXPECT_EQ(combo.GetField(), "f");
}

TEST_F(ResetAndDumpTest, BrowsingChoosesTheDirectoryAndABrowserThatOutlivesItsBoxOnlyHides) {
    Execute(".start OpenSettings2");
    Execute(".press DumpButton");
    Execute(".press BrowserPB");
    Execute(".set DirectoryBrowser " + _dumps);
    Execute(".press DirectoryBrowser/OK");
    // The field had no history yet, so the browsed directory is its only line.
    EXPECT_EQ(NoxCast<NoxDlgCombo>(&Widget("DirEditor"))->GetLineTexts(), std::vector<NoxUnicodeString>{_dumps});
    EXPECT_EQ(Dialog().GetDumpDirectory(), _dumps);
    EXPECT_EQ(History().front(), _dumps);

    // Opens the browser again and cancels the box beneath it. The browser is still there to take
    // commands, but its box is gone.
    Execute(".press BrowserPB");
    Execute(".press DumpBox/Cancel");
    Execute(".set DirectoryBrowser /");
    Execute(".press DirectoryBrowser/OK");
    EXPECT_FALSE(Widget("DirectoryBrowser").IsShown());
    // The root directory chosen last is ignored, and the earlier choice stands.
    EXPECT_EQ(Dialog().GetDumpDirectory(), _dumps);
}

} // namespace

namespace {

// Every character in the table that could split or spoil a file name becomes one underscore: the
// six of the last row give six. Dots are kept, since without a slash beside them two dots are
// plain text, and ".." just gains the extension. The function is static, so no fixture is needed.
TEST(DumpFileName, KeepsEveryNameInsideItsDirectory) {
    for (const auto& [name, file] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"A:B", "A_B.noxvbs"},
             {"a/../b", "a_.._b.noxvbs"},
             {"..", "...noxvbs"},
             {"x\ty\nz", "x_y_z.noxvbs"},
             {"<\"|*\\>", "______.noxvbs"},
         }) {
        EXPECT_EQ(NoxUserSettingsManager::GetDumpFileName(name), file) << name;
    }
}

} // namespace
