/*
 * Checks which editors the editor manager makes for a path of objects, in which order and how
 * often, and how its mode moves between 0 and 3. The test pages count their own constructions in
 * one shared map, and the fixture registers them, then clears the counts and the recorded tasks. A
 * test then builds a path and hands it to the manager: a root that names main editors leads to a
 * light scan of just those, while a lone plain object leads to a full scan run as a task. Later
 * checks read the manager's list, the mode, the tasks and the counts, so their order within a test
 * matters.
 */
#include "FrameTest.h"
#include "NoxEditor.h"
#include "NoxEditorFactory.h"
#include "NoxEditorManager.h"
#include "NoxFactoryToken.h"
#include "NoxIProperty.h"
#include "NoxIRootProperties.h"
#include "NoxPathElement.h"
#include "NoxPropertyPageRegistration.h"
#include "NoxRegistration.h"
#include "NoxResult.h"
#include "NoxTaskController.h"

#include <cstdlib>
#include <list>
#include <map>
#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The map lives as long as the process, so counts carry over from test to test until the fixture
// clears them. Reading a class that was never made inserts it with 0.
std::map<std::string, int>& Creations() {
    static std::map<std::string, int> creations;
    return creations;
}

/// A page that edits every object and counts how often its class is made.
template <class Self>
class CountedPage : public NoxEditor {
public:
    // The name is taken from Self because a virtual call in a base constructor does not yet reach
    // the derived class.
    CountedPage() { ++Creations()[Self::ClassName()]; }
    void BuildEditor(NoxEditorPage* /*page*/) override {}
    void ExtractFromSelection(NoxListValNoxBaseUnknown_var& accepted,
                              const NoxListValNoxBaseUnknown_var* selected) override {
        // Accepts the whole selection unchanged; a null selection gives an empty list.
        accepted = selected ? *selected : NoxListValNoxBaseUnknown_var();
    }
};

// Makes a page class together with its factory and factory interface. ManagerMainA, for example,
// also yields IManagerMainAFactory and ManagerMainAFactory, the names that the registrations in
// the fixture have to spell out.
#define TEST_PROPERTY_PAGE(Name)                                                                                       \
    class Name final : public CountedPage<Name> {                                                                      \
        NOX_CLASS(Name, NoxEditor, NoxIEditProperties);                                                                \
    };                                                                                                                 \
    NOX_EDITOR_FACTORY(Name, I##Name##Factory, Name##Factory)

TEST_PROPERTY_PAGE(ManagerMainA);
TEST_PROPERTY_PAGE(ManagerMainB);
TEST_PROPERTY_PAGE(ManagerOther);

/// An object that names its main editors.
class TestRoot final : public NoxImplementationAdapter, public virtual NoxIRootProperties {
    NOX_CLASS(TestRoot, NoxImplementationAdapter, NoxIRootProperties);

    explicit TestRoot(NoxListValNoxString names) : _names(std::move(names)) {}
    NoxListValNoxString GetEditorClassNames() override { return _names; }

private:
    NoxListValNoxString _names;
};

class TestPlain final : public NoxImplementationAdapter {
    NOX_CLASS(TestPlain, NoxImplementationAdapter);
};

// Says no to every property, so a path that is cut at this object is cut because it implements the
// interface, not because of a property it holds.
class TestPropertied final : public NoxImplementationAdapter, public virtual NoxIProperty {
    NOX_CLASS(TestPropertied, NoxImplementationAdapter, NoxIProperty);
    bool HasProperty(std::string_view /*name*/) override { return false; }
    CORBAAny GetPropertyValue(std::string_view /*name*/) override { return {}; }
    void RemoveProperty(std::string_view /*name*/) override {}
};

class PropertyEditorManagerTest : public FrameTest {
protected:
    // Registers the pages first and drains last: tasks and counts that an earlier test left behind
    // would otherwise be taken for this test's own.
    PropertyEditorManagerTest() {
        _pages.emplace_back(NoxPropertyPage<ManagerMainA, IManagerMainAFactory, ManagerMainAFactory>{});
        _pages.emplace_back(NoxPropertyPage<ManagerMainB, IManagerMainBFactory, ManagerMainBFactory>{});
        _pages.emplace_back(NoxPropertyPage<ManagerOther, IManagerOtherFactory, ManagerOtherFactory>{});
        NoxTaskController::TakeRunTasks();
        Creations().clear();
    }

    /// A path from a new root naming these main editors down to a new plain leaf.
    static NoxHandle<NoxPathElement> RootedPath(std::initializer_list<const char*> mainEditors) {
        NoxListValNoxString names;
        for (const char* const name : mainEditors) {
            names.Append(name);
        }
        // The handles are temporaries that live until the end of this statement, so the raw
        // pointers stay valid while the path is constructed.
        return NoxNew<NoxPathElement>(
            std::initializer_list<NoxBaseUnknown*>{NoxNew<TestRoot>(names).get(), NoxNew<TestPlain>().get()});
    }

    static NoxHandle<NoxPathElement> PlainPath() { return NoxNew<NoxPathElement>(NoxNew<TestPlain>().get()); }

    static std::vector<std::string> EditorClasses(const NoxEditorManager& manager) {
        std::vector<std::string> classes;
        // Editors are numbered from 1 up to and including GetEditorNbr().
        for (int i = 1; i <= manager.GetEditorNbr(); ++i) {
            classes.emplace_back(manager.GetEditor(i)->IsA());
        }
        return classes;
    }

    static HRESULT Update(NoxPathElement& path) {
        // Starts as S_OK, so a call that never wrote a result would read as a success.
        HRESULT result = S_OK;
        NoxEditorManager::GetEditorManager(&path, &result);
        return result;
    }

    // A queued interruption and the environment variable both belong to the process; left in
    // place, they would change the scans of the next test.
    void TearDown() override {
        NoxTaskController::ClearInterruptions();
        unsetenv("ManikinProp");
        FrameTest::TearDown();
    }

private:
    // A list never moves its elements as it grows, so each registration keeps its address.
    std::list<NoxPropertyPageRegistration> _pages;
};

// ManagerMainA is named twice but listed once, and ManagerOther is registered but not named, so it
// stays out.
TEST_F(PropertyEditorManagerTest, LightModeMakesOnlyTheMainEditorsAndEachClassOnce) {
    const auto first = RootedPath({"ManagerMainA", "ManagerMainB", "ManagerMainA"});
    NoxEditorManager& manager = *NoxEditorManager::GetEditorManager(first.get());
    EXPECT_THAT(EditorClasses(manager), ElementsAre("ManagerMainA", "ManagerMainB"));
    const NoxListValNoxString mainEditors = manager.GetMainEditors();
    EXPECT_THAT(std::vector<NoxString>(mainEditors.begin(), mainEditors.end()),
                ElementsAre("ManagerMainA", "ManagerMainB"));

    // One name is already in the list and the other has no registered page. Neither adds an
    // editor, and the unknown name is no failure.
    const auto second = RootedPath({"ManagerMainB", "TestUnknownPage"});
    EXPECT_EQ(Update(*second), S_OK);
    EXPECT_THAT(EditorClasses(manager), ElementsAre("ManagerMainA", "ManagerMainB"));
    EXPECT_EQ(Creations()["ManagerMainB"], 1);
    EXPECT_EQ(NoxEditorManager::GetMode(), 0);
    EXPECT_THAT(NoxTaskController::TakeRunTasks(), IsEmpty());
    // With two editors the valid numbers are 1 and 2, so 0 and 3 are the nearest misses on either
    // side.
    EXPECT_FALSE(manager.GetEditor(0));
    EXPECT_FALSE(manager.GetEditor(3));
}

// The plain object names no editors, so the update itself raises the mode from 0 to 3, without a
// call to SetNormalMode.
TEST_F(PropertyEditorManagerTest, AnObjectWithoutMainEditorsRunsTheFullScanOnceAsATask) {
    const auto plain = PlainPath();
    EXPECT_EQ(Update(*plain), S_OK);
    EXPECT_THAT(NoxTaskController::TakeRunTasks(), ElementsAre("NoxLoadTabPagesCmd"));
    EXPECT_EQ(NoxEditorManager::GetMode(), 3);
    EXPECT_THAT(EditorClasses(*NoxEditorManager::GetEditorManager()),
                IsSupersetOf({"ManagerMainA", "ManagerMainB", "ManagerOther"}))
        << "and whatever pages the process has besides";

    // From mode 3 this leads to 2. The next update goes back to 3 without a task and without
    // making an editor again.
    NoxEditorManager::SetLightMode();
    EXPECT_EQ(Update(*plain), S_OK);
    EXPECT_EQ(NoxEditorManager::GetMode(), 3) << "the list is already whole";
    EXPECT_THAT(NoxTaskController::TakeRunTasks(), IsEmpty());
    EXPECT_EQ(Creations()["ManagerOther"], 1);
}

// The path outlives the first session and is used again in the second, so any difference comes
// from the session and not from the objects.
TEST_F(PropertyEditorManagerTest, TheNextSessionStartsLightWithEditorsOfItsOwn) {
    const auto rooted = RootedPath({"ManagerMainA"});
    NoxEditorManager::GetEditorManager(rooted.get());
    NoxEditorManager::SetNormalMode();
    ASSERT_TRUE(GetSession().End());

    const orbex::Session next({GetScratchPath("next")});
    EXPECT_EQ(NoxEditorManager::GetMode(), 0);
    EXPECT_THAT(EditorClasses(*NoxEditorManager::GetEditorManager(rooted.get())), ElementsAre("ManagerMainA"));
    // One construction for each of the two sessions: the second does not take over the editor of
    // the first.
    EXPECT_EQ(Creations()["ManagerMainA"], 2);
}

TEST_F(PropertyEditorManagerTest, TheModeOfASessionThatNeverMadeTheManagerStaysInIt) {
    // Walks 0, 1, 3, 2 without asking for the manager, so the mode has to end with the session
    // even though no manager was made in it.
    NoxEditorManager::SetNormalMode();
    NoxEditorManager::SetNormalMode();
    NoxEditorManager::UnsetNormalMode();
    ASSERT_EQ(NoxEditorManager::GetMode(), 2);
    ASSERT_TRUE(GetSession().End());

    const orbex::Session next({GetScratchPath("next")});
    EXPECT_EQ(NoxEditorManager::GetMode(), 0);
}

// The main editor is made first, so there is a list that the failed scan could damage.
TEST_F(PropertyEditorManagerTest, AnInterruptedScanLeavesEverythingAsItWasSoThatItCanRunAgain) {
    const auto rooted = RootedPath({"ManagerMainA"});
    NoxEditorManager& manager = *NoxEditorManager::GetEditorManager(rooted.get());
    const auto plain = PlainPath();

    // The interruption stays queued until the next task runs, which here is the full scan that the
    // plain path starts.
    NoxTaskController::QueueInterruption();
    EXPECT_EQ(Update(*plain), E_FAIL);
    // Mode 1 rather than 3: normal mode has been entered, but the list is not whole.
    EXPECT_EQ(NoxEditorManager::GetMode(), 1);
    EXPECT_THAT(EditorClasses(manager), ElementsAre("ManagerMainA"));

    // Takes mode 1 back to 0, so the second attempt starts from where the first one did.
    NoxEditorManager::UnsetNormalMode();
    EXPECT_EQ(Update(*plain), S_OK);
    EXPECT_EQ(EditorClasses(manager).front(), "ManagerMainA");
    EXPECT_THAT(EditorClasses(manager), IsSupersetOf({"ManagerMainB", "ManagerOther"}));
    // The completed scan keeps the editor that the light scan made instead of making a second one.
    EXPECT_EQ(Creations()["ManagerMainA"], 1);
}

// Without the variable a later path leaves the order alone; with it, the names of the latest path
// lead.
TEST_F(PropertyEditorManagerTest, UnderManikinPropEachScanBringsItsEditorsToTheFrontAndAFailedOneLosesNone) {
    setenv("ManikinProp", "1", 1);
    const auto ab = RootedPath({"ManagerMainA", "ManagerMainB"});
    NoxEditorManager& manager = *NoxEditorManager::GetEditorManager(ab.get());
    const auto ba = RootedPath({"ManagerMainB", "ManagerMainA"});
    // The list was A, B and becomes B, A. The editors are moved, not made again, as the count of 1
    // shows.
    Update(*ba);
    EXPECT_THAT(EditorClasses(manager), ElementsAre("ManagerMainB", "ManagerMainA"));
    EXPECT_EQ(Creations()["ManagerMainA"], 1);

    // The reordering scan is stopped halfway, and the list must come out with the same editors in
    // the same order.
    NoxTaskController::QueueInterruption();
    const auto plain = PlainPath();
    EXPECT_EQ(Update(*plain), E_FAIL);
    EXPECT_THAT(EditorClasses(manager), ElementsAre("ManagerMainB", "ManagerMainA"));
}

// A new session starts in mode 0, which is where the walk begins. Each step starts from the mode
// that the one before it left, so one wrong transition can make later steps fail too.
TEST_F(PropertyEditorManagerTest, TheModesFollowTheirTable) {
    using Transition = void (*)();
    const Transition light = &NoxEditorManager::SetLightMode;
    const Transition normal = &NoxEditorManager::SetNormalMode;
    const Transition unset = &NoxEditorManager::UnsetNormalMode;
    // One walk through the table: each step and the mode that it leads to.
    const std::pair<Transition, int> walk[] = {{light, 0},  {unset, 0},  {normal, 1}, {unset, 0},
                                               {normal, 1}, {normal, 3}, {normal, 3}, {light, 2},
                                               {light, 2},  {unset, 2},  {normal, 3}, {unset, 2}};
    for (const auto& [transition, mode] : walk) {
        const int from = NoxEditorManager::GetMode();
        transition();
        EXPECT_EQ(NoxEditorManager::GetMode(), mode) << "from " << from;
        // Light mode is active in the even modes: 0, before a full scan, and 2, after one.
        EXPECT_EQ(NoxEditorManager::IsLightModeActive(), mode == 0 || mode == 2);
    }
}

// Normal mode asks for a full scan, but the argument is null: the scan reports failure and the
// list stays empty.
TEST_F(PropertyEditorManagerTest, AFullScanNeedsADisplay) {
    NoxEditorManager& manager = *NoxEditorManager::GetEditorManager();
    NoxEditorManager::SetNormalMode();
    EXPECT_EQ(manager.ScanDictionary(nullptr), E_FAIL);
    EXPECT_EQ(manager.GetEditorNbr(), 0);
}

// The path has three elements: root, owner and a plain leaf. Only the owner implements
// NoxIProperty, so the leaf is dropped and two elements remain.
TEST_F(PropertyEditorManagerTest, TheObjectsToEditAreCutAtTheirDeepestElementWithProperties) {
    const NoxHandle<TestRoot> root = NoxNew<TestRoot>(NoxListValNoxString{});
    const NoxHandle<TestPropertied> owner = NoxNew<TestPropertied>();
    const auto path = NoxNew<NoxPathElement>(
        std::initializer_list<NoxBaseUnknown*>{root.get(), owner.get(), NoxNew<TestPlain>().get()});
    NoxEditorManager& manager = *NoxEditorManager::GetEditorManager(path.get());
    const NoxListValNoxBaseUnknown_var objects = manager.GetSelectedObjects();
    ASSERT_EQ(objects.Size(), 1);
    // Lists count from 1, so this is the first and only object.
    const auto* const cut = NoxCast<NoxPathElement>(objects[1].get());
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->GetSize(), 2);
    // Compares addresses: the cut path leads to the very same owner, not to a copy.
    EXPECT_EQ(cut->GetLeaf(), owner.get());
}

} // namespace
