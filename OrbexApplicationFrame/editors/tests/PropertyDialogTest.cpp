/*
 * Checks the property dialog against a selection of test objects, each of which names its main
 * pages. Select fills the editor's selection with paths from root to leaf, OpenDialog creates the
 * dialog, and the tests then pick lines, tabs and buttons as a user would. The test pages log
 * their builds, commits and cancels in two static containers, which the fixture empties before
 * each test. Opening loads the named main pages, and More scans for further pages that accept the
 * objects. A page is built once it is shown with objects it accepts, and only built pages take
 * part in a commit.
 */
#include "FrameTest.h"
#include "NoxCSO.h"
#include "NoxDlgCombo.h"
#include "NoxDlgContainers.h"
#include "NoxEditor.h"
#include "NoxEditorFactory.h"
#include "NoxEditorManager.h"
#include "NoxEditorPage.h"
#include "NoxEditorTabPage.h"
#include "NoxFactoryToken.h"
#include "NoxFrmEditor.h"
#include "NoxIAlias.h"
#include "NoxIProperty.h"
#include "NoxIRootProperties.h"
#include "NoxPathElement.h"
#include "NoxPropertyDialog.h"
#include "NoxPropertyPageRegistration.h"
#include "NoxRegistration.h"
#include "NoxSettingRepository.h"
#include "NoxTaskController.h"

#include <cstdlib>
#include <list>
#include <map>
#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A named object of the model; it names its main pages when it is given some.
class TestObject final : public NoxImplementationAdapter,
                         public virtual NoxIAlias,
                         public virtual NoxIProperty,
                         public virtual NoxIRootProperties {
    NOX_CLASS(TestObject, NoxImplementationAdapter, NoxIAlias, NoxIProperty, NoxIRootProperties);

    TestObject(NoxUnicodeString name, std::vector<std::string> mainPages)
        : _name(std::move(name)), _mainPages(std::move(mainPages)) {}

    void SetAlias(const NoxUnicodeString& alias) override { _name = alias; }
    NoxUnicodeString GetAlias() override { return _name; }
    bool HasProperty(std::string_view /*name*/) override { return false; }
    // Only "Identifier" has a value, taken from the public field that a test may fill. The dialog
    // turns to it when the alias is empty.
    CORBAAny GetPropertyValue(std::string_view name) override { return name == "Identifier" ? identifier : CORBAAny(); }
    void RemoveProperty(std::string_view /*name*/) override {}
    NoxListValNoxString GetEditorClassNames() override {
        NoxListValNoxString names;
        for (const std::string& name : _mainPages) {
            names.Append(name);
        }
        return names;
    }
    const NoxUnicodeString& Name() const { return _name; }
    const std::vector<std::string>& MainPages() const { return _mainPages; }

    /// Only the leaves name pages: their fathers stand for no object of their own.
    HRESULT QueryInterface(const IID& id, void** result) override {
        // Refusing the interface is what sets the fathers apart, since they have the same class as
        // the leaves. The result is cleared as well, so a caller that checks only the pointer sees
        // the refusal too.
        if (id == NoxIRootProperties::ClassId() && _mainPages.empty()) {
            *result = nullptr;
            return E_NOINTERFACE;
        }
        return NoxImplementationAdapter::QueryInterface(id, result);
    }

    // Public so that a test can set it between Select and OpenDialog.
    CORBAAny identifier;

private:
    NoxUnicodeString _name;
    std::vector<std::string> _mainPages;
};

// Counts the builds of each page class. Reading a class that was never built adds it with 0, so a
// test can compare without checking first. The map is shared by the tests, and the fixture clears
// it.
std::map<std::string, int>& Builds() {
    static std::map<std::string, int> builds;
    return builds;
}

/// What the pages were asked to do, one entry a call: "commit DialogMainA 2" commits two objects.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

/// Which objects a page of the tests edits.
enum class Takes { Namers, Every, OnlyB };

/// A page of the objects that name it, of every object, or of the objects named "B" only.
template <class Self, int kSizeCode, Takes kTakes>
class TestPageOf : public NoxEditor {
public:
    // Self is the final page class, so the shared code counts and logs each page under its own
    // name.
    void BuildEditor(NoxEditorPage* /*page*/) override { ++Builds()[Self::ClassName()]; }
    NoxUnicodeString GetEditorTitle() override { return Self::ClassName(); }
    void CommitModification(NoxListValNoxBaseUnknown_var& objects) override { Record("commit", objects); }
    void CancelModification(NoxListValNoxBaseUnknown_var& objects) override { Record("cancel", objects); }
    // A fresh undo command at each call, with nothing to undo or redo. The commit test counts
    // these to see that each built page gave one.
    NoxCommandGlobalUndo* GetUndoFromEditor() override {
        return new NoxCommandGlobalUndo([] {}, [] {});
    }
    using NoxEditor::CancelModification;
    using NoxEditor::CommitModification;
    void SetEditorSize(int& sizeCode) override { sizeCode = kSizeCode; }

    static void Record(std::string_view what, const NoxListValNoxBaseUnknown_var& objects) {
        Calls().push_back(std::string(what) + " " + Self::ClassName() + " " + std::to_string(objects.Size()));
    }
    // Fills "accepted" with the selected elements this page edits, in selection order. Its size is
    // the number that Record writes later, such as the 2 in "commit DialogMainA 2".
    void ExtractFromSelection(NoxListValNoxBaseUnknown_var& accepted,
                              const NoxListValNoxBaseUnknown_var* selected) override {
        accepted.RemoveAll();
        for (const NoxBaseUnknown_var& object : *selected) {
            // Selected elements are whole paths, and the object that decides is the leaf. Anything
            // else leaves the pointer null, and then only a page that takes every object accepts
            // it.
            const auto* const path = NoxCast<NoxPathElement>(object.get());
            const auto* const leaf = path ? NoxCast<TestObject>(path->GetLeaf()) : nullptr;
            if (kTakes == Takes::Every || (leaf && Edits(*leaf))) {
                accepted.Append(object);
            }
        }
    }

private:
    static bool Edits(const TestObject& leaf) {
        // For Namers the count of the page's own name among the leaf's main pages serves as the
        // answer, with 0 meaning no.
        return kTakes == Takes::OnlyB ? leaf.Name() == "B" : std::ranges::count(leaf.MainPages(), Self::ClassName());
    }
};

#define TEST_PROPERTY_PAGE(Name, sizeCode, takes)                                                                      \
    class Name final : public TestPageOf<Name, sizeCode, Takes::takes> {                                               \
        NOX_CLASS(Name, NoxEditor, NoxIEditProperties);                                                                \
    };                                                                                                                 \
    NOX_EDITOR_FACTORY(Name, I##Name##Factory, Name##Factory)

// The size code 2 is the largest of the four, and it decides the size of every page of the dialog.
// The two pages that take every object are the ones a scan finds for any selection.
TEST_PROPERTY_PAGE(DialogMainA, 2, Every);
TEST_PROPERTY_PAGE(DialogMainB, 1, Namers);
TEST_PROPERTY_PAGE(DialogMore, 1, Every);
TEST_PROPERTY_PAGE(DialogMoreOfB, 1, OnlyB);

class PropertyDialogTest : public FrameTest {
protected:
    PropertyDialogTest() : _editor(Open(R"(Part "Frame")")) {
        _pages.emplace_back(NoxPropertyPage<DialogMainA, IDialogMainAFactory, DialogMainAFactory>{});
        _pages.emplace_back(NoxPropertyPage<DialogMainB, IDialogMainBFactory, DialogMainBFactory>{});
        _pages.emplace_back(NoxPropertyPage<DialogMore, IDialogMoreFactory, DialogMoreFactory>{});
        _pages.emplace_back(NoxPropertyPage<DialogMoreOfB, IDialogMoreOfBFactory, DialogMoreOfBFactory>{});
        // Drops the tasks that ran earlier, so that a test which asks for the list sees only its
        // own.
        NoxTaskController::TakeRunTasks();
        Builds().clear();
        Calls().clear();
        // Neither father names a page, so both refuse NoxIRootProperties.
        _root = NoxNew<TestObject>("Root", std::vector<std::string>{});
        _group = NoxNew<TestObject>("Group", std::vector<std::string>{});
    }

    void TearDown() override {
        // The dialog is never deleted directly but asked to destroy itself. A test that opened
        // none leaves the pointer null.
        if (_dialog) {
            _dialog->RequestDelayedDestruction();
        }
        // An interruption that was asked for but not used up must not stop a task of the next
        // test, and the variable below must not stay set for it either.
        NoxTaskController::ClearInterruptions();
        unsetenv("ManikinProp");
        FrameTest::TearDown();
    }

    /// Selects Root/Group/NAME for each leaf, which names those main pages.
    void Select(std::initializer_list<std::pair<const char*, std::vector<std::string>>> leaves) {
        NoxCSO& selection = *_editor.GetCSO();
        // A second call replaces the selection but adds to _leaves, so indexes into _leaves count
        // from the first call.
        selection.Empty();
        for (const auto& [name, pages] : leaves) {
            const NoxHandle<TestObject> leaf = NoxNew<TestObject>(name, pages);
            _leaves.push_back(leaf);
            // The path runs from the root down, while the dialog's lines read from the leaf up:
            // Root, Group, A is shown as "A/Group/Root".
            selection.AddElement(
                NoxNew<NoxPathElement>(std::initializer_list<NoxBaseUnknown*>{_root.get(), _group.get(), leaf.get()})
                    .get());
        }
    }

    // Replaces the stored pointer without touching an earlier dialog, so a test that opens a
    // second one first asks for the destruction of the first. The selection has to be made
    // beforehand, since the tabs and lines come from it.
    NoxPropertyDialog& OpenDialog() {
        _dialog = new NoxPropertyDialog();
        _dialog->SetVisibility(NoxDialog::Visibility::Shown);
        return *_dialog;
    }

    NoxDlgTabContainer& TabContainer() const {
        return *NoxCast<NoxDlgTabContainer>(_dialog->FindDescendant("PropertiesEditor"));
    }
    NoxDlgCombo& Combo() const { return *NoxCast<NoxDlgCombo>(_dialog->FindDescendant("view")); }

    std::vector<std::string> Tabs() const {
        std::vector<std::string> names;
        for (const NoxDlgTabPage* const page : TabContainer().GetPages()) {
            // The names are "PropContainer" followed by the class of the page.
            names.push_back(page->GetName().Str());
        }
        return names;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const NoxUnicodeString& line : Combo().GetLineTexts()) {
            lines.push_back(NoxString(line).Str());
        }
        return lines;
    }

    /// What an editor does when the user changes one of its values.
    void ModifyPage(int position) const {
        // The position counts from 0, unlike the dialog's GetCurrentPage, which gives 1 for the
        // first tab.
        NoxCast<NoxEditorTabPage>(TabContainer().GetPages()[position])->GetPage()->SetPageModification(ModeYesNo::Yes);
    }

    NoxFrmEditor& _editor;
    NoxPropertyDialog* _dialog = nullptr;
    /// The selected leaves, in selection order.
    std::vector<NoxHandle<TestObject>> _leaves;

private:
    // Holds the four pages registered for as long as the fixture lives.
    std::list<NoxPropertyPageRegistration> _pages;
    NoxHandle<TestObject> _root;
    NoxHandle<TestObject> _group;
};

TEST_F(PropertyDialogTest, ItOpensOnTheMainPagesOfTheSelectedObjectsAndBuildsOnlyTheFirst) {
    Select({{"A", {"DialogMainA", "DialogMainB"}}, {"B", {"DialogMainA"}}});
    NoxPropertyDialog& dialog = OpenDialog();
    // With more than one object a line for all of them comes first, followed by one for each.
    EXPECT_THAT(Lines(), ElementsAre("All the objects", "A/Group/Root", "B/Group/Root"));
    EXPECT_THAT(Tabs(), ElementsAre("PropContainerDialogMainA", "PropContainerDialogMainB"));
    EXPECT_EQ(Builds()["DialogMainA"], 1);
    // Named by A and therefore given a tab, but not shown yet and so not built.
    EXPECT_EQ(Builds()["DialogMainB"], 0);
    const auto* const tab = NoxCast<NoxDlgTabPage>(TabContainer().GetPages()[0]);
    const NoxDlgRect rect = NoxCast<NoxDialog>(tab->GetChild(0))->GetRectDimensions();
    // DialogMainA has code 2 and DialogMainB code 1, and the larger one sets the size.
    EXPECT_EQ(std::make_pair(rect.height, rect.width), std::make_pair(435, 480)) << "the largest size code is 2";
    EXPECT_EQ(dialog.NbrPropertyEditors(), 2);
    EXPECT_EQ(NoxEditorManager::GetMode(), 0);
    // The named pages are loaded without running a scan task, and the mode stays 0. A completed
    // full scan would leave it at 3.
    EXPECT_THAT(NoxTaskController::TakeRunTasks(), IsEmpty());
    EXPECT_EQ(_editor.GetCSO()->GetSize(), 2);
}

TEST_F(PropertyDialogTest, OneObjectMakesOneInsensitiveLineAndAPageThatAcceptsNoneOfTheLineIsInsensitive) {
    Select({{"A", {"DialogMainA", "DialogMainB"}}});
    OpenDialog();
    EXPECT_THAT(Lines(), ElementsAre("A/Group/Root"));
    EXPECT_FALSE(Combo().IsSensitive());

    Select({{"A", {"DialogMainA", "DialogMainB"}}, {"B", {"DialogMainA"}}});
    _dialog->RequestDelayedDestruction();
    OpenDialog();
    Execute(".set view B/Group/Root");
    const std::vector<NoxDlgTabPage*> pages = TabContainer().GetPages();
    EXPECT_TRUE(pages[0]->IsSensitive());
    // B does not name DialogMainB. The tab stays in place and is only made insensitive.
    EXPECT_FALSE(pages[1]->IsSensitive());
}

TEST_F(PropertyDialogTest, AnUnnamedObjectIsCalledByTheTextOfItsIdentifierElseByItsNumber) {
    Select({{"", {"DialogMainA"}}, {"", {"DialogMainA"}}, {"", {"DialogMainA"}}, {"", {"DialogMainA"}}});
    // The identifiers are set after the selection and before the dialog opens, which is when the
    // lines are written.
    _leaves[0]->identifier = CORBAAny(NoxUnicodeString("Bolt"));
    _leaves[1]->identifier = CORBAAny(CORBAAny::Bytes{'N', 'u', 't'});
    // A number is not taken as a name: the line reads "Object 3", after the place in the
    // selection, and not 7. The fourth object has no identifier at all and falls back in the same
    // way.
    _leaves[2]->identifier = CORBAAny(std::uint32_t{7});
    OpenDialog();
    EXPECT_THAT(Lines(), ElementsAre("All the objects", "Bolt/Group/Root", "Nut/Group/Root", "Object 3/Group/Root",
                                     "Object 4/Group/Root"));
}

TEST_F(PropertyDialogTest, APageIsBuiltWhenFirstShownWithObjectsItAccepts) {
    Select({{"A", {"DialogMainA", "DialogMainB"}}, {"B", {"DialogMainA"}}});
    OpenDialog();
    Execute(".set view B/Group/Root");
    TabContainer().SelectPosition(1, true);
    EXPECT_EQ(Builds()["DialogMainB"], 0) << "it accepts none of the objects: it stays unbuilt";

    // Goes back to the first tab before the line changes, so that the build counted below comes
    // from choosing the tab while A is the line.
    TabContainer().SelectPosition(0, true);
    Execute(".set view A/Group/Root");
    Execute(".set PropertiesEditor DialogMainB");
    EXPECT_EQ(Builds()["DialogMainB"], 1);
    EXPECT_EQ(_dialog->GetCurrentPage(), 2);
    // Two objects were selected, but the line is A and DialogMainB accepts just that one.
    EXPECT_EQ(_editor.GetCSO()->GetSize(), 1) << "the selection follows the page's objects";
}

TEST_F(PropertyDialogTest, MoreRunsTheFullScanAndAnInterruptedOneCanBeAskedForAgain) {
    Select({{"A", {"DialogMainA"}}});
    OpenDialog();
    EXPECT_THAT(Tabs(), ElementsAre("PropContainerDialogMainA"));

    // Asked for beforehand, so that it strikes the scan which the next press starts.
    Execute(".interrupt");
    EXPECT_EQ(Execute(".press More/More"), "progress: NoxLoadTabPagesCmd\n");
    // The mode and the tabs are as they were and the button is still shown, so the interrupted
    // scan left nothing half done behind.
    EXPECT_EQ(NoxEditorManager::GetMode(), 0);
    EXPECT_THAT(Tabs(), ElementsAre("PropContainerDialogMainA"));
    EXPECT_TRUE(_dialog->FindDescendant("More/More")->IsShown());

    Execute(".press More/More");
    EXPECT_EQ(NoxEditorManager::GetMode(), 3);
    EXPECT_FALSE(_dialog->FindDescendant("More/More")->IsShown());
    // DialogMore accepts any object. DialogMainB is not named by A, and DialogMoreOfB wants an
    // object called "B", so neither gets a tab.
    EXPECT_THAT(Tabs(), ElementsAre("PropContainerDialogMainA", "PropContainerDialogMore"));
    EXPECT_EQ(_dialog->GetCurrentPage(), 1);
}

TEST_F(PropertyDialogTest, MoreWithoutAFurtherPageSaysSo) {
    // A already names DialogMore, which leaves the scan nothing to add.
    Select({{"A", {"DialogMainA", "DialogMore"}}});
    OpenDialog();
    Execute(".press More/More");
    EXPECT_THAT(Tabs(), ElementsAre("PropContainerDialogMainA", "PropContainerDialogMore"));
    EXPECT_THAT(Execute(".dialog"), testing::HasSubstr("No further page edits these objects."));
}

TEST_F(PropertyDialogTest, ThePagesThatMoreAddsAreSensitiveForTheObjectsOfTheLine) {
    Select({{"A", {"DialogMainA", "DialogMainB"}}, {"B", {"DialogMainA"}}});
    OpenDialog();
    Execute(".set PropertiesEditor DialogMainB");
    Execute(".press More/More");
    EXPECT_THAT(Tabs(), ElementsAre("PropContainerDialogMainA", "PropContainerDialogMainB", "PropContainerDialogMore",
                                    "PropContainerDialogMoreOfB"));
    // The line is still the one for all the objects, so DialogMoreOfB finds B among them although
    // the tab shown is DialogMainB.
    EXPECT_TRUE(TabContainer().GetPages()[3]->IsSensitive()) << "B is among the objects of every line";
    // Adding tabs does not move the user from the second one.
    EXPECT_EQ(_dialog->GetCurrentPage(), 2);
}

TEST_F(PropertyDialogTest, AnOpeningWhoseFullScanWasInterruptedScansAgainAtTheNext) {
    // C names no main page, so the opening itself has to run the full scan instead of leaving it
    // to More.
    Select({{"C", {}}});
    Execute(".interrupt");
    OpenDialog();
    EXPECT_EQ(_dialog->NbrPropertyEditors(), 0);
    // An interrupted opening leaves 1, neither the 0 of the named pages nor the 3 of a completed
    // scan.
    EXPECT_EQ(NoxEditorManager::GetMode(), 1);
    _dialog->RequestDelayedDestruction();

    OpenDialog();
    // One entry for the interrupted opening and one for this one, since both started the task.
    EXPECT_THAT(NoxTaskController::TakeRunTasks(), ElementsAre("NoxLoadTabPagesCmd", "NoxLoadTabPagesCmd"));
    EXPECT_EQ(NoxEditorManager::GetMode(), 3);
    EXPECT_THAT(Tabs(), ElementsAre("PropContainerDialogMainA", "PropContainerDialogMore"));
}

TEST_F(PropertyDialogTest, EachTabKeepsItsEditorWhenAScanReordersTheManagersList) {
    // Set before the dialog opens; TearDown removes it.
    setenv("ManikinProp", "1", 1);
    // A names its pages in the reverse of their registration order, and the tabs follow A.
    Select({{"A", {"DialogMainB", "DialogMainA"}}});
    NoxPropertyDialog& dialog = OpenDialog();
    EXPECT_THAT(Tabs(), ElementsAre("PropContainerDialogMainB", "PropContainerDialogMainA"));
    Execute(".press More/More");
    Execute(".set PropertiesEditor DialogMainA");
    // Leaves only the calls of the commit that follows.
    Calls().clear();
    dialog.CommitModifications();
    // The calls come in the order of the tabs, and each tab reaches the editor it was made with
    // even after the scan.
    EXPECT_THAT(Calls(), ElementsAre("commit DialogMainB 1", "commit DialogMainA 1"));
    NoxEditorManager& manager = *NoxEditorManager::GetEditorManager();
    // Compared by class and not by number, because the position in the manager's list need not be
    // that of the tab.
    EXPECT_STREQ(manager.GetEditor(manager.GetCurrentIndiceOfEditor())->IsA(), "DialogMainA");
}

TEST_F(PropertyDialogTest, ACommitGoesToTheBuiltPagesOnlyAndTheNextDialogOpensOnThePageShown) {
    Select({{"A", {"DialogMainA", "DialogMainB"}}, {"B", {"DialogMainA"}}});
    NoxPropertyDialog& dialog = OpenDialog();
    // Showing the second tab builds it, so the commit has two built pages to reach.
    Execute(".set PropertiesEditor DialogMainB");
    Calls().clear();
    dialog.CommitModifications();
    EXPECT_THAT(Calls(), ElementsAre("commit DialogMainA 2", "commit DialogMainB 1"));
    // One undo for each page that was committed.
    EXPECT_EQ(dialog.GetListUndoRedo().Size(), 2);
    unsigned height = 0;
    // The commit has also stored the size of the pages. The variable starts at 0, so 435 can only
    // come from the repository.
    NoxSettingRepository::GetRepository("SettingsDialog")->ReadSetting("EditDY", height);
    EXPECT_EQ(height, 435U) << "every page has the size of the largest code";
    EXPECT_EQ(NoxEditorManager::GetEditorManager()->GetCurrentIndiceOfEditor(), 2);

    dialog.CancelModifications();
    // The log was not cleared after the commit, so the two cancels follow the two commits, in the
    // same order of pages.
    EXPECT_THAT(Calls(), ElementsAre("commit DialogMainA 2", "commit DialogMainB 1", "cancel DialogMainA 2",
                                     "cancel DialogMainB 1"));
    _dialog->RequestDelayedDestruction();
    OpenDialog();
    // The position outlives the dialog: the manager held 2 after the commit, and the new dialog
    // starts there.
    EXPECT_EQ(_dialog->GetCurrentPage(), 2);
}

TEST_F(PropertyDialogTest, AnotherLineWhileAPageIsModifiedAsksOnceAndNoCancelsBeforeTheLineApplies) {
    Select({{"A", {"DialogMainA", "DialogMainB"}}, {"B", {"DialogMainA"}}});
    OpenDialog();
    ModifyPage(0);
    Calls().clear();
    Execute(".set view B/Group/Root");
    // The second pick arrives while the question raised by the first is still open. It replaces
    // the line that is waiting and raises no second question.
    Execute(".set view A/Group/Root");
    const std::string shown = Execute(".dialog");
    EXPECT_NE(shown.find("message-box"), std::string::npos);
    // The first and the last occurrence are the same, so the text holds exactly one box.
    EXPECT_EQ(shown.find("message-box"), shown.rfind("message-box")) << "one question at a time";
    Execute(".press No");
    // The cancel covers two objects, those of the line before the change. Had the new line applied
    // first, the count would be 1.
    EXPECT_THAT(Calls(), ElementsAre("cancel DialogMainA 2"));
    EXPECT_TRUE(TabContainer().GetPages()[1]->IsSensitive()) << "the line picked last, A, applies";
    Execute(".set view B/Group/Root");
    EXPECT_FALSE(TabContainer().GetPages()[1]->IsSensitive()) << "nothing modified: the line applies at once";
}

} // namespace
