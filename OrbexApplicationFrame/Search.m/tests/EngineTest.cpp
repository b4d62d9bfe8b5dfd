/*
 * Runs whole searches over a sample model and checks which paths come back and in which order. A
 * search is started either through Find, which sets the criterion, context and list on a
 * NoxMultiselManager, or through EnterPowerInput, which takes a query with a scope word such as
 * all, sel or keep and leaves the result in the selection. Small classes give objects unusual
 * behaviour: other paths, other children or a search of their own. The selection, the last scope,
 * static members and global flags are shared between calls, so the order of steps matters, and
 * guards and TearDown undo changes to them.
 */
#include "ModelObject.h"
#include "NoxApfSearchTrace.h"
#include "NoxCSO.h"
#include "NoxDocument.h"
#include "NoxExtIUIActivate.h"
#include "NoxFrmEditor.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxIProdWorkMode.h"
#include "NoxISearch.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxMultiselManager.h"
#include "NoxNavigBox.h"
#include "NoxNavigateInterfaces.h"
#include "NoxRegistration.h"
#include "NoxScopeGuard.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSearchInsideCriteria.h"
#include "NoxSearchState.h"
#include "NoxWeak.h"
#include "SearchTest.h"

#include <cstdlib>
#include <regex>
#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Scope = NoxSearchContext::Scope;

/// An object of the sample model that a test gives one more interface or late type.
class TestObject : public orbex::ModelObject {
    NOX_CLASS(TestObject, orbex::ModelObject);

    explicit TestObject(std::string_view name, std::string_view lateType = {})
        : ModelObject(std::initializer_list<NoxVisGeomType>{}) {
        // The alias is the name that n: queries match and that the expected paths show.
        SetAlias(NoxUnicodeString(name));
        // Without a late type, the object keeps the behaviour of its class. With one, it gets the
        // extensions that are bound to that name further down.
        if (!lateType.empty()) {
            SetLateType(lateType);
        }
    }
};

/// Loads more of its contents in edit mode, and notes each mode that it is given.
class Product final : public TestObject, public NoxIProdWorkMode {
    NOX_CLASS(Product, TestObject, NoxIProdWorkMode);

    Product() : TestObject("Product") {}

    // The current mode is the last one noted, so the list of modes must not become empty.
    NoxString GetWorkMode() override { return modes.back(); }
    void SetWorkMode(const NoxString& mode) override { modes.push_back(mode); }
    std::vector<NoxBaseUnknown_var> GetChildren() override {
        // The mode is noted at the moment the children are asked for. This shows that the change
        // of mode came before the walk and not after it.
        modesWhenWalked.push_back(GetWorkMode());
        return ModelObject::GetChildren();
    }
    // With -1, the walk has no children in place to go by and calls GetChildren, where the mode is
    // noted.
    int CountChildrenInPlace() override { return -1; }

    // The whole history, beginning with the mode that the product starts in.
    std::vector<NoxString> modes{kProdMode};
    std::vector<NoxString> modesWhenWalked;
};

/// Stands in a path for the objects that it is given.
class Substitute final : public TestObject, public NoxINavigateObjectModify {
    NOX_CLASS(Substitute, TestObject, NoxINavigateObjectModify);

    Substitute() : TestObject("Substitute") {}

    // A null replacement is a possible answer too. The object then adds no element of its own to
    // the path.
    NoxHandle<NoxPathElement> GetModifiedPath(int&) override { return replacement; }

    NoxHandle<NoxPathElement> replacement;
};

/// Holds what the test gives it, whatever the model says.
class Shelf final : public TestObject {
    NOX_CLASS(Shelf, TestObject);

    explicit Shelf(std::string_view name) : TestObject(name) {}

    std::vector<NoxBaseUnknown_var> GetChildren() override { return held; }
    // As for the product, -1 makes the walk call GetChildren, which returns what the test holds
    // here instead of the children in the model.
    int CountChildrenInPlace() override { return -1; }

    std::vector<NoxBaseUnknown_var> held;
};

/// What the objects of the late type "Shelved" hold, whatever the model says: what the test puts on the shelf.
class ShelvedNavigation final : public NoxINavigateObject {
    NOX_CLASS(ShelvedNavigation, NoxBaseUnknown, NoxINavigateObject);

    std::vector<NoxBaseUnknown_var> GetChildren() override { return shelf; }
    std::vector<NoxUnicodeString> GetIdentifiers() override { return {}; }

public:
    // Static, because the extension is created behind the scenes and a test has no instance to
    // fill. The test has to empty it afterwards.
    static inline std::vector<NoxBaseUnknown_var> shelf;
};

// The extension is chosen by this name, which has to be the late type given to the TestObject.
NOX_BIND_DATA_EXTENSION(NoxINavigateObject, ShelvedNavigation, "Shelved");

/// The search of a workbench that keeps what its objects hold to itself.
class SealedSearch final : public NoxExtISearch {
    NOX_CLASS(SealedSearch, NoxExtISearch);

    // A refusal here hides what is below the object, but the object itself can still be found.
    HRESULT GetListOfChildren(NoxBaseUnknown*, NoxListValNoxBaseUnknown_var&) override { return E_FAIL; }
};

NOX_BIND_DATA_EXTENSION(NoxISearch, SealedSearch, "SealedObject");

/// The search of a link, which asks on its way the search of the object at the top of its path about another object.
class LinkSearch final : public NoxExtISearch {
    NOX_CLASS(LinkSearch, NoxExtISearch);

    NoxHandle<NoxSO> Search(const NoxPathElement& fatherPath, NoxSearchContext* context,
                            NoxSearchCriteria* criterion) override {
        // The second search gets a context of its own, so that the one of the running search is
        // not changed.
        const auto beside = NoxNew<NoxSearchContext>();
        beside->SetScope(Scope::FromSelection);
        beside->SetSelection(asked.get());
        // The result is dropped. What counts is that the search of the top object is entered
        // again, with the same criterion, while its first run is still under way.
        NoxQuery<NoxISearch>(fatherPath[0])->Search({}, beside.get(), criterion);
        return NoxExtISearch::Search(fatherPath, context, criterion);
    }

public:
    // Has to be set before a search reaches a link, and cleared afterwards.
    static inline NoxHandle<NoxPathElement> asked;
};

NOX_BIND_DATA_EXTENSION(NoxISearch, LinkSearch, "LinkObject");

/// The search of an object that keeps each context that it is given, and changes it. It notes the current father path
/// that it is called in too.
class ContextKeepingSearch final : public NoxExtISearch {
    NOX_CLASS(ContextKeepingSearch, NoxExtISearch);

    NoxHandle<NoxSO> Search(const NoxPathElement&, NoxSearchContext* context, NoxSearchCriteria*) override {
        const NoxHandle<NoxPathElement>& father = __ApfSearchCurrentFatherPath;
        // The scope is copied before the next line changes it. Holding the context also keeps it
        // alive, so that a later context cannot be created at the same address and pass for this
        // one.
        given.push_back({context, context->GetScope(), father ? orbex::GetPathNames(*father) : "none"});
        // If two objects were given the same context, the second would find this scope in it.
        context->SetScope(Scope::InWorkbench);
        return nullptr;
    }

public:
    struct Given {
        NoxHandle<NoxSearchContext> context;
        Scope scope;
        std::string currentFather;
    };
    static inline std::vector<Given> given;
};

NOX_BIND_DATA_EXTENSION(NoxISearch, ContextKeepingSearch, "ContextKeeper");

/// Can be activated, or stands for other objects, as a module's maker chooses for each one: see ChosenActivation and
/// ChosenSubstitution.
class Chooser final : public TestObject, public NoxExtIUIActivate, public NoxINavigateObjectModify {
    NOX_CLASS(Chooser, TestObject, NoxExtIUIActivate, NoxINavigateObjectModify);

    explicit Chooser(std::string_view name) : TestObject(name) {}

    NoxHandle<NoxPathElement> GetModifiedPath(int&) override { return replacement; }

    // Both answers are off at first, so a Chooser counts as a plain object until a test says
    // otherwise.
    bool activates = false;
    NoxHandle<NoxPathElement> replacement;
};

NoxBaseUnknown* ChosenActivation(NoxBaseUnknown& object) {
    // Returning the object means that it provides the interface itself, and null that it does not,
    // although its class implements it. The cast needs no check, because the maker is registered
    // for Chooser alone.
    return NoxCast<Chooser>(&object)->activates ? &object : nullptr;
}

NoxBaseUnknown* ChosenSubstitution(NoxBaseUnknown& object) {
    return NoxCast<Chooser>(&object)->replacement ? &object : nullptr;
}

/// While it lasts, each Chooser's maker decides whether it can be activated and whether it stands for others.
struct ChosenAnswers {
    const NoxRegistration activation{"", *Chooser::MetaObject(), *NoxIUIActivate::MetaObject(), ChosenActivation};
    const NoxRegistration substitution{"", *Chooser::MetaObject(), *NoxINavigateObjectModify::MetaObject(),
                                       ChosenSubstitution};
};

/// Is searched as any object is, and notes each one of its kind that is asked for its search: asking gives the object
/// an extension that lasts.
class Noted final : public TestObject {
    NOX_CLASS(Noted, TestObject);

    explicit Noted(std::string_view name) : TestObject(name) {}

    // A set of addresses: an object that is asked twice still counts once.
    static inline std::set<const NoxBaseUnknown*> askedForSearch;
};

NoxBaseUnknown* NotedSearch(NoxBaseUnknown& object) {
    Noted::askedForSearch.insert(&object);
    return &object.GetExtensionAdapter<NoxExtISearch>();
}

class Engine : public SearchTest {
protected:
    // The expected orders follow this model: Frame holds Plate, Top Plate, Ball.1, Spares with
    // Bolt-1 and bolt2, Motor with Shaft, and Axis. Objects that a test adds below a father come
    // after those already there.
    Engine() { Open(kFrameModel); }

    // Some tests end with these flags raised, and a global would carry them into the next test.
    // __ApfIncludeTopology is not among them, so a test that raises it has to lower it itself.
    void TearDown() override {
        __ApfPublishedElementsOnly = false;
        __ApfDeepSearch = false;
        FrameTest::TearDown();
    }

    orbex::ModelObject& GetObject(std::string_view names) const {
        // The names must lead to a model object, as the result of the cast is not checked.
        return *NoxCast<orbex::ModelObject>(GetPath(names)->GetLeaf());
    }

    /// Puts the object, with what it holds already, below the father.
    void Add(std::string_view father, const NoxHandle<orbex::ModelObject>& object) const {
        EXPECT_TRUE(GetObject(father).InsertChild(object));
    }

    NoxNavigBox& GetTreeBox() const { return *NoxCast<NoxFrmNavigGraphicWindow>(&GetWindow())->GetNavigBox(); }

    /// The paths found in the current document, in their order. An empty query stands for no criterion. A program's
    /// search keeps no last scope.
    static std::vector<std::string> Find(std::string_view query, NoxSearchContext& context, NoxSO* list = nullptr,
                                         bool byProgram = false) {
        // A new manager for each call, so that no criterion, context or list is left from the call
        // before.
        const auto engine = NoxNew<NoxMultiselManager>();
        if (!query.empty()) {
            engine->SetCriteria(NoxSearchGrammaticalAnalyser::DecodeStringToCriteria(query, false).get());
        }
        engine->SetContext(&context);
        engine->SetFirstSO(list);
        if (byProgram) {
            engine->LaunchSearchOnDocument(nullptr);
        } else {
            engine->SearchSO(nullptr);
        }
        std::vector<std::string> found;
        // There may be no set at all when nothing was found, and the result is then an empty list.
        if (const NoxSO* const paths = engine->GetSO()) {
            for (const NoxHandle<NoxPathElement>& path : paths->GetPaths()) {
                found.push_back(orbex::GetPathNames(*path));
            }
        }
        return found;
    }

    static std::vector<std::string> Find(std::string_view query, Scope scope) {
        const auto context = NoxNew<NoxSearchContext>();
        context->SetScope(scope);
        return Find(query, *context);
    }
};

TEST_F(Engine, AListIsFilteredByTheCriterionAndIsTheResultWithoutOne) {
    const auto list = NoxNew<NoxSO>();
    for (const char* const names : {"Frame/Plate", "Frame/Spares/Bolt-1", "Frame/Motor/Shaft"}) {
        list->AddElement(GetPath(names).get());
    }
    const auto context = NoxNew<NoxSearchContext>();
    context->SetScope(Scope::InList);
    EXPECT_THAT(Find("t:Rod", *context, list.get()), ElementsAre("Frame/Spares/Bolt-1", "Frame/Motor/Shaft"));
    // Without a criterion the list itself is the result, in its own order.
    EXPECT_THAT(Find("", *context, list.get()), ElementsAre("Frame/Plate", "Frame/Spares/Bolt-1", "Frame/Motor/Shaft"));
    EXPECT_THAT(Find("n:Nothing", *context, list.get()), IsEmpty());

    // With any other scope the list does not take the place of the criterion, so nothing is found.
    context->SetScope(Scope::Everywhere);
    EXPECT_THAT(Find("", *context, list.get()), IsEmpty());
}

TEST_F(Engine, ASearchKeepsNoHoldOnItsCriterionOrItsContext) {
    // The queries cover a search that finds nothing, one that finds a single object and one that
    // finds several.
    for (const char* const query : {"n:Nothing", "n:Plate", "t:Rod"}) {
        NoxWeak<NoxSearchCriteria> criterion;
        NoxWeak<NoxSearchContext> context;
        {
            // The engine and the strong handles end with this block, while the weak ones outside
            // remain to be checked.
            const auto engine = NoxNew<NoxMultiselManager>();
            const auto decoded = NoxSearchGrammaticalAnalyser::DecodeStringToCriteria(query, false);
            const auto everywhere = NoxNew<NoxSearchContext>();
            everywhere->SetScope(Scope::Everywhere);
            criterion = decoded.get();
            context = everywhere.get();
            engine->SetCriteria(decoded.get());
            engine->SetContext(everywhere.get());
            engine->SearchSO(nullptr);
        }
        // A handle left in the state that searches share would keep the criterion or the context
        // alive beyond the block.
        EXPECT_FALSE(criterion) << query;
        EXPECT_FALSE(context) << query;
    }
}

TEST_F(Engine, BesideAnObjectItsSiblingsAreTestedButNotWhatTheyHold) {
    const auto context = NoxNew<NoxSearchContext>();
    ASSERT_EQ(context->SetScope(NoxIIniSearchContext::Scope::OnSameLevel, GetPath("Frame/Plate").get()), S_OK);
    // Plate itself is missing, because only the objects beside it are tested. Spares and Motor are
    // listed, but not the bolts or the shaft below them.
    EXPECT_THAT(Find("n:*", *context),
                ElementsAre("Frame/Top Plate", "Frame/Ball.1", "Frame/Spares", "Frame/Motor", "Frame/Axis"));
    EXPECT_THAT(Find("t:Box", *context), ElementsAre("Frame/Top Plate"));

    ExpandNode("Frame/Spares");
    // The level is that of the given path: beside bolt2 there is only Bolt-1, and nothing from
    // directly below Frame.
    ASSERT_EQ(context->SetScope(NoxIIniSearchContext::Scope::OnSameLevel, GetPath("Frame/Spares/bolt2").get()), S_OK);
    EXPECT_THAT(Find("n:*", *context), ElementsAre("Frame/Spares/Bolt-1"));
}

TEST_F(Engine, EverywhereGoesOnWithTheFurtherRootsOfTheTree) {
    GetTreeBox().AddRoot(GetPath("Frame/Motor")->GetLeaf());
    // Shaft is now reached along two paths, and each is reported: first the one below the first
    // root, then the one below the added root.
    EXPECT_THAT(Find("n:Shaft", Scope::Everywhere), ElementsAre("Frame/Motor/Shaft", "Motor/Shaft"));
    EXPECT_THAT(Find("n:Shaft", Scope::InWorkbench), IsEmpty());

    // A process starts from the first root of its tree.
    GetEditor().GetDocument()->SetKind("NoxProcess");
    EXPECT_THAT(Find("n:Shaft", Scope::Everywhere), ElementsAre("Frame/Motor/Shaft", "Motor/Shaft"));
}

TEST_F(Engine, ADocumentBehindTheCurrentWindowFindsAndSelectsItsOwnObjectsOnly) {
    // Taken before the second document is opened, because GetEditor gives the current editor,
    // which changes with Open.
    NoxFrmEditor& editorBehind = GetEditor();
    NoxDocument* const behind = editorBehind.GetDocument();
    Open(R"(
        Part "Other"
          Box "Lid")");
    GetTreeBox().AddRoot(GetPath("Other/Lid")->GetLeaf());

    const auto analyser = NoxNew<NoxKeyboardAnalyser>();
    // Lid exists only in the current document, where it is also a further root. Finding it would
    // mean that the search had strayed from the document it was given.
    EXPECT_EQ(analyser->AnalyseMultisel(behind, "n:Lid + n:Shaft,all", false), NoxKeyboardAnalyser::Result::Handled);
    NoxHandle<NoxSO> found;
    ASSERT_EQ(analyser->GetSO(found), S_OK);
    ASSERT_EQ(found->GetSize(), 1);
    EXPECT_EQ(orbex::GetPathNames(*found->GetPaths().at(0)), "Frame/Motor/Shaft");
    EXPECT_THAT(GetSelection(), IsEmpty());
    ASSERT_EQ(editorBehind.GetCSO()->GetSize(), 1);
    EXPECT_EQ(orbex::GetPathNames(*editorBehind.GetCSO()->GetPaths().at(0)), "Frame/Motor/Shaft");
    // With scr, the document behind has nothing to find, and its earlier selection is emptied
    // while the command still counts as handled.
    EXPECT_EQ(analyser->AnalyseMultisel(behind, "n:*,scr", false), NoxKeyboardAnalyser::Result::Handled);
    EXPECT_TRUE(editorBehind.GetCSO()->IsEmpty());
    EXPECT_THAT(GetSelection(), IsEmpty());
    EXPECT_EQ(analyser->AnalyseMultisel(behind, "n:Shaft,all", false), NoxKeyboardAnalyser::Result::Handled);
    // The selection is filled again just before, so that the check below shows that a search
    // without a result empties it.
    EXPECT_EQ(analyser->AnalyseMultisel(behind, "n:Nothing", false), NoxKeyboardAnalyser::Result::Handled);
    EXPECT_TRUE(editorBehind.GetCSO()->IsEmpty());

    found = nullptr;
    EXPECT_EQ(analyser->AnalyseMultisel("n:Lid,all", false), NoxKeyboardAnalyser::Result::Handled);
    // Without a document, the current one is searched. Lid is found below Other and once more as a
    // root of its own.
    EXPECT_THAT(GetSelection(), ElementsAre("Other/Lid", "Lid"));
    ASSERT_EQ(analyser->GetSO(found), S_OK);
    EXPECT_EQ(found->GetSize(), 2);
}

TEST_F(Engine, TheLastScopeOfAnotherDocumentHoldsNothingForThisOne) {
    EnterPowerInput("t:Rod,all");
    Open(R"(
        Part "Other"
          Rod "Pin")");
    // The last scope belongs to Frame's document, so there is nothing to keep here, although this
    // document has a rod.
    EnterPowerInput("t:Rod,keep");
    EXPECT_THAT(GetSelection(), IsEmpty());
    EnterPowerInput("t:Rod,in");
    EnterPowerInput("n:*,keep");
    // The query before asked for rods only, yet Other is here too: the last scope holds the
    // objects that were walked, not just those that were found.
    EXPECT_THAT(GetSelection(), ElementsAre("Other", "Other/Pin"));
    Execute(".close");
    // The first document is current again, but its last scope did not come back, because the
    // search in the other one has replaced it.
    EnterPowerInput("t:Rod,keep");
    EXPECT_THAT(GetSelection(), IsEmpty());
}

TEST_F(Engine, TheLastScopeHoldsThePathsOfTheModelAsItIsNow) {
    const auto first = NoxNew<Shelf>("First");
    const auto second = NoxNew<Shelf>("Second");
    const auto box = NoxNew<TestObject>("Box");
    first->held = {box.get()};
    Add("Frame/Spares", first);
    Add("Frame/Spares", second);
    EnterPowerInput("n:Box,all");
    EnterPowerInput("n:Box,keep");
    EXPECT_THAT(GetSelection(), ElementsAre("Frame/Spares/First/Box"));

    // The box comes at the same place of the walk, below the other shelf.
    std::swap(first->held, second->held);
    const auto spares = GetObject("Frame/Spares").GetChildObjects();
    // The shelves stood third and fourth below Spares. Swapping them and their contents puts the
    // box at the same step of the walk as before, this time below Second. A last scope that was
    // reused step by step without comparing paths would still say First/Box.
    GetObject("Frame/Spares").SetChildOrder({spares[0], spares[1], spares[3], spares[2]});
    EnterPowerInput("n:Box,all");
    EXPECT_THAT(GetSelection(), ElementsAre("Frame/Spares/Second/Box"));
    // The kept paths must be those of the new walk, including the new order of the shelves.
    EnterPowerInput("n:*,keep");
    EXPECT_THAT(GetSelection(), ElementsAre("Frame", "Frame/Plate", "Frame/Top Plate", "Frame/Ball.1", "Frame/Spares",
                                            "Frame/Spares/Bolt-1", "Frame/Spares/bolt2", "Frame/Spares/Second",
                                            "Frame/Spares/Second/Box", "Frame/Spares/First", "Frame/Motor",
                                            "Frame/Motor/Shaft", "Frame/Axis"));
}

TEST_F(Engine, TheLastScopeOfARepeatedWalkHoldsWhatThatWalkMetAndNoMore) {
    const auto shelf = NoxNew<Shelf>("Shelf");
    Add("Frame", shelf);
    const auto keptByWalk = [this] {
        // A search that finds nothing still walks the model and fills the last scope. The wildcard
        // on the next line then brings out all of it.
        EnterPowerInput("n:Nothing,all");
        EnterPowerInput("n:*,keep");
        return GetSelection();
    };
    const std::vector<std::string> before = keptByWalk();
    // The shelf ends the walk, so what it holds comes after everything else and the rest of the
    // walk stays the same.
    ASSERT_EQ(before.back(), "Frame/Shelf");

    const NoxBaseUnknown_var a = NoxNew<TestObject>("A");
    const NoxBaseUnknown_var b = NoxNew<TestObject>("B");
    struct Case {
        std::vector<NoxBaseUnknown_var> held;
        std::vector<std::string> kept;
    };
    // The same walk again, one that ends sooner, one that differs at once, and one that ends at the shelf.
    for (const Case& walk : std::vector<Case>{{{a, b}, {"Frame/Shelf/A", "Frame/Shelf/B"}},
                                              {{a, b}, {"Frame/Shelf/A", "Frame/Shelf/B"}},
                                              {{a}, {"Frame/Shelf/A"}},
                                              {{b, a}, {"Frame/Shelf/B", "Frame/Shelf/A"}},
                                              {{}, {}}}) {
        shelf->held = walk.held;
        // The expectation is built anew for each step. After {a, b}, the shorter walk with {a}
        // must not leave B from the walk before it in the scope.
        std::vector<std::string> expected = before;
        expected.insert(expected.end(), walk.kept.begin(), walk.kept.end());
        EXPECT_EQ(keptByWalk(), expected);
    }
}

// Axis, Bolt-1 and Plate are searched from Frame in one call of its search, below two fathers; Motor from itself.
TEST_F(Engine, BelowTheSelectionEachObjectIsSearchedInTurnInTheOrderOfTheSelection) {
    NoxCSO& selection = *GetEditor().GetCSO();
    for (const char* const names :
         {"Frame/Axis", "Frame/Spares/Bolt-1", "Frame/Plate", "Frame/Motor", "Frame/Top Plate", "Frame/Spares/bolt2"}) {
        selection.AddElement(GetPath(names).get());
    }
    EnterPowerInput("n:*,sel");
    // Spares is not selected, so it is missing here although Bolt-1 and bolt2 lie in it. Only
    // Motor brings an object along, its Shaft.
    const std::vector<std::string> walked = {"Frame/Axis",        "Frame/Spares/Bolt-1", "Frame/Plate",
                                             "Frame/Motor",       "Frame/Motor/Shaft",   "Frame/Top Plate",
                                             "Frame/Spares/bolt2"};
    EXPECT_EQ(GetSelection(), walked);
    EnterPowerInput("n:*,keep");
    // The last scope is pieced together from several walks, and it has to keep the same order
    // without repeating an object.
    EXPECT_EQ(GetSelection(), walked);
    EnterPowerInput("t:Rod,sel");
    EXPECT_THAT(GetSelection(), ElementsAre("Frame/Spares/Bolt-1", "Frame/Motor/Shaft", "Frame/Spares/bolt2"));
}

// Each selected object below another stands for that one, at the place of the first of them.
TEST_F(Engine, AnObjectSelectedBelowAnotherIsSearchedWithItWhereTheFirstOfThemStands) {
    NoxCSO& selection = *GetEditor().GetCSO();
    for (const char* const names :
         {"Frame/Spares/bolt2", "Frame/Plate", "Frame/Spares", "Frame/Motor/Shaft", "Frame/Motor"}) {
        selection.AddElement(GetPath(names).get());
    }
    EnterPowerInput("n:*,sel");
    // bolt2 was selected first, so Spares, selected third, takes the first place and brings Bolt-1
    // and bolt2 in the order of the model. Motor takes the place of its Shaft in the same way, and
    // no object appears twice.
    EXPECT_THAT(GetSelection(), ElementsAre("Frame/Spares", "Frame/Spares/Bolt-1", "Frame/Spares/bolt2", "Frame/Plate",
                                            "Frame/Motor", "Frame/Motor/Shaft"));
}

// The search that takes the run is asked again, below one of its selected objects, by a search of another object's own.
TEST_F(Engine, ASearchAskedAgainBelowASelectedObjectLeavesTheOthersOfItsRunWhole) {
    Add("Frame/Spares", NoxNew<TestObject>("Link", "LinkObject"));
    // The link passes this path as the selection to the search of Frame, which at that moment is
    // still busy with the selected objects around the link.
    LinkSearch::asked = GetPath("Frame/Axis");
    const NoxScopeGuard forget([] { LinkSearch::asked = nullptr; });
    NoxCSO& selection = *GetEditor().GetCSO();
    for (const char* const names : {"Frame/Spares/Bolt-1", "Frame/Spares/Link", "Frame/Plate", "Frame/Spares/bolt2"}) {
        selection.AddElement(GetPath(names).get());
    }
    EnterPowerInput("n:*,sel");
    // Plate and bolt2 come after the link and must not be lost, and Axis, which only the inner
    // search was asked about, must not appear.
    EXPECT_THAT(GetSelection(),
                ElementsAre("Frame/Spares/Bolt-1", "Frame/Spares/Link", "Frame/Plate", "Frame/Spares/bolt2"));
}

// The search asked again lets go of its criterion on the way out, while the walk still asks the objects after the link
// for their cells.
TEST_F(Engine, AWalkAskedAgainBelowAnObjectGoesOnAskingForCellsWithItsOwnCriterion) {
    Add("Frame/Spares", NoxNew<TestObject>("Link", "LinkObject"));
    LinkSearch::asked = GetPath("Frame/Axis");
    // This makes the walk ask objects for their cells, which is where the criterion is needed
    // again after the inner search. TearDown does not lower this flag, so the guard has to.
    __ApfIncludeTopology = true;
    const NoxScopeGuard forget([] {
        LinkSearch::asked = nullptr;
        __ApfIncludeTopology = false;
    });
    // The shaft and the axis are walked after the link. They are found only if the outer search
    // still has its criterion by then.
    EXPECT_THAT(Find("t:Rod + n:Axis", Scope::Everywhere),
                ElementsAre("Frame/Spares/Bolt-1", "Frame/Spares/bolt2", "Frame/Motor/Shaft", "Frame/Axis"));
}

// Brothers share their father's path, and each is tested below it.
TEST_F(Engine, EachSelectedObjectIsTestedBelowItsOwnFather) {
    NoxCSO& selection = *GetEditor().GetCSO();
    for (const char* const names : {"Frame/Spares/Bolt-1", "Frame/Spares/bolt2", "Frame/Plate", "Frame/Top Plate"}) {
        selection.AddElement(GetPath(names).get());
    }
    // Both pairs of brothers are selected one after the other. If the father of the bolts were
    // still in force for Plate, the first case would also find Plate and Top Plate inside Spares.
    const struct {
        const char* inside;
        std::vector<std::string> found;
    } cases[] = {
        {"Frame/Spares", {"Frame/Spares/Bolt-1", "Frame/Spares/bolt2"}},
        {"Frame", {"Frame/Spares/Bolt-1", "Frame/Spares/bolt2", "Frame/Plate", "Frame/Top Plate"}},
    };
    for (const auto& [inside, found] : cases) {
        const auto engine = NoxNew<NoxMultiselManager>();
        // The criterion is set directly and not decoded from a query, so that the test is free to
        // name the path to look inside.
        engine->SetCriteria(NoxNew<NoxSearchInsideCriteria>(GetPath(inside).get(), "").get());
        const auto context = NoxNew<NoxSearchContext>();
        context->SetScope(Scope::FromSelection);
        engine->SetContext(context.get());
        engine->SearchSO(nullptr);
        std::vector<std::string> paths;
        for (const NoxHandle<NoxPathElement>& path : engine->GetSO()->GetPaths()) {
            paths.push_back(orbex::GetPathNames(*path));
        }
        EXPECT_EQ(paths, found) << inside;
    }
}

// The objects of a run share the walk below them, but one's own search may keep or change the context that it is given.
// It is called below the father path of the object searched from, Motor, as the search of each selected object is.
TEST_F(Engine, EachSelectedObjectsOwnSearchIsGivenAContextOfItsOwn) {
    NoxCSO& selection = *GetEditor().GetCSO();
    for (const char* const name : {"Keeper-1", "Keeper-2"}) {
        Add("Frame/Motor", NoxNew<TestObject>(name, "ContextKeeper"));
        selection.AddElement(GetPath(std::string("Frame/Motor/") + name).get());
    }
    const NoxScopeGuard forget([] { ContextKeepingSearch::given.clear(); });
    EnterPowerInput("n:*,sel");
    const auto& given = ContextKeepingSearch::given;
    ASSERT_EQ(given.size(), 2U);
    // Two separate contexts, though both objects are brothers in one run. The first one has
    // already been changed by the time the second is asked.
    EXPECT_NE(given[0].context, given[1].context);
    for (const ContextKeepingSearch::Given& each : given) {
        // The search was started with sel, but each object is asked to search from itself
        // downwards. InWorkbench here would be the change that the other keeper made.
        EXPECT_EQ(each.scope, Scope::FromWorkbench);
        EXPECT_EQ(each.currentFather, "Frame");
    }
}

// Plate and Motor lend their children in place, the shelf lists them.
TEST_F(Engine, BelowEachSelectedObjectItsChildrenAreWalkedHoweverItGivesThem) {
    const auto shelf = NoxNew<Shelf>("Shelf");
    shelf->held = {NoxNew<TestObject>("Box")};
    Add("Frame", shelf);
    NoxCSO& selection = *GetEditor().GetCSO();
    for (const char* const names : {"Frame/Plate", "Frame/Shelf", "Frame/Motor"}) {
        selection.AddElement(GetPath(names).get());
    }
    EnterPowerInput("n:*,sel");
    EXPECT_THAT(GetSelection(),
                ElementsAre("Frame/Plate", "Frame/Shelf", "Frame/Shelf/Box", "Frame/Motor", "Frame/Motor/Shaft"));
}

// Brothers below an object that stands for others share its answer; a selected one that stands for others is asked.
TEST_F(Engine, ASelectedObjectIsReportedUnderWhatItOrItsFatherStandsFor) {
    const auto substitute = NoxNew<Substitute>();
    // The replacement puts Axis below Spares, which is not so in the model. A path with
    // Spares/Axis can therefore come only from the replacement.
    substitute->replacement = NoxNew<NoxPathElement>();
    substitute->replacement->AddChildElement(GetPath("Frame/Spares")->GetLeaf());
    substitute->replacement->AddChildElement(GetPath("Frame/Axis")->GetLeaf());
    substitute->AddChild(NoxNew<TestObject>("A"));
    substitute->AddChild(NoxNew<TestObject>("B"));
    Add("Frame", substitute);
    const auto searchBelow = [this](std::initializer_list<const char*> selected) {
        NoxCSO& selection = *GetEditor().GetCSO();
        // The search before has put its results in the selection, which have to go before the next
        // objects are selected.
        selection.Empty();
        for (const char* const names : selected) {
            selection.AddElement(GetPath(names).get());
        }
        EnterPowerInput("n:*,sel");
        return GetSelection();
    };
    // A and B are reported below what their father stands for, while Plate, which lies below a
    // plain father, keeps its own path.
    EXPECT_THAT(searchBelow({"Frame/Substitute/A", "Frame/Substitute/B", "Frame/Plate"}),
                ElementsAre("Frame/Spares/Axis/A", "Frame/Spares/Axis/B", "Frame/Plate"));
    // The axis that is selected itself keeps its path Frame/Axis, although the same object also
    // ends the replacement path.
    EXPECT_THAT(
        searchBelow({"Frame/Plate", "Frame/Substitute", "Frame/Axis"}),
        ElementsAre("Frame/Plate", "Frame/Spares/Axis", "Frame/Spares/Axis/A", "Frame/Spares/Axis/B", "Frame/Axis"));
    // The answer of Plate's father serves no object below another.
    EXPECT_THAT(searchBelow({"Frame/Plate", "Frame/Substitute/A"}), ElementsAre("Frame/Plate", "Frame/Spares/Axis/A"));
}

TEST_F(Engine, AProgramsSearchKeepsNoPathYetFindsWhatTheUsersSearchFinds) {
    const auto substitute = NoxNew<Substitute>();
    substitute->replacement = NoxNew<NoxPathElement>(GetPath("Frame/Axis")->GetLeaf());
    substitute->AddChild(NoxNew<TestObject>("Inside"));
    Add("Frame/Spares", substitute);
    const auto context = NoxNew<NoxSearchContext>();
    for (const char* const query : {"n:*", "t:Rod", "n:Motor", "n:Inside", "n:Substitute"}) {
        // The user's search runs first, so that the program's search has an answer to be compared
        // with.
        const std::vector<std::string> found = Find(query, *context);
        EXPECT_EQ(Find(query, *context, nullptr, true), found) << query;
        // The global is empty after the program's search, even though a user's search ran just
        // before it.
        EXPECT_FALSE(__ApfSearchLastScopeSO);
    }
}

TEST_F(Engine, WithPublicationsOnlyTheOthersAreWalkedAndKeptButNotTested) {
    // Both late types, here and on the next line, count as publications, and the plain objects of
    // the model do not.
    Add("Frame/Spares", NoxNew<TestObject>("Published", "PUBLISHING"));
    Add("Frame/Motor", NoxNew<TestObject>("Node", "NoxPublishGraphNode"));
    __ApfPublishedElementsOnly = true;
    EnterPowerInput("n:*,all");
    EXPECT_THAT(GetSelection(), ElementsAre("Frame/Spares/Published", "Frame/Motor/Node"));
    __ApfPublishedElementsOnly = false;
    // The rods were not tested while the flag was raised, but they are in the last scope. With the
    // flag lowered, keep finds them.
    EnterPowerInput("t:Rod,keep");
    EXPECT_THAT(GetSelection(), ElementsAre("Frame/Spares/Bolt-1", "Frame/Spares/bolt2", "Frame/Motor/Shaft"));

    // In a part, they are sought in the further roots only.
    GetTreeBox().AddRoot(GetPath("Frame/Motor")->GetLeaf());
    GetEditor().GetDocument()->SetKind("NoxPart");
    __ApfPublishedElementsOnly = true;
    // The same node below Frame/Motor is not reported, nor is Published below Spares, as neither
    // path starts at the further root.
    EXPECT_THAT(Find("n:*", Scope::Everywhere), ElementsAre("Motor/Node"));
}

TEST_F(Engine, ADeepSearchWalksAProductInEditModeAndGivesItBackItsMode) {
    const auto product = NoxNew<Product>();
    product->AddChild(NoxNew<TestObject>("Inside"));
    Add("Frame", product);
    EXPECT_THAT(Find("n:Inside", Scope::Everywhere), ElementsAre("Frame/Product/Inside"));
    // An ordinary search walks the product in the mode that it has and sets none.
    EXPECT_THAT(product->modes, ElementsAre("ProdMode"));

    __ApfDeepSearch = true;
    EXPECT_THAT(Find("n:Inside", Scope::Everywhere), ElementsAre("Frame/Product/Inside"));
    // The children were asked for in edit mode, which is when the product would load more of them.
    EXPECT_EQ(product->modesWhenWalked.back(), "EditMode");
    // On the way back, the product passes through VisuMode before it gets ProdMode again.
    EXPECT_THAT(product->modes, ElementsAre("ProdMode", "EditMode", "VisuMode", "ProdMode"));

    // The history starts afresh with another first mode. Since VisuMode is where the product came
    // from, the way back ends there and the mode is set only once.
    product->modes = {NoxIProdWorkMode::kVisuMode};
    Find("n:Inside", Scope::Everywhere);
    EXPECT_THAT(product->modes, ElementsAre("VisuMode", "EditMode", "VisuMode"));
}

// A father lends the walk the navigation of its children, but a late type may give one of its own, which the walk
// takes.
TEST_F(Engine, AChildOfALateTypeIsWalkedThroughWhatItsTypeGivesIt) {
    const NoxScopeGuard empty([] { ShelvedNavigation::shelf.clear(); });
    const auto shelved = NoxNew<TestObject>("Shelved", "Shelved");
    shelved->AddChild(NoxNew<TestObject>("Hidden"));
    // Hidden is the child in the model and Shown the one on the shelf. Only one of them can be
    // found, which tells whose navigation the walk has used.
    ShelvedNavigation::shelf = {NoxNew<TestObject>("Shown")};
    // One level below the object searched from, whose own children come as a list: the father of this one lends them.
    Add("Frame/Spares", shelved);
    EXPECT_THAT(Find("n:Hidden + n:Shown", Scope::Everywhere), ElementsAre("Frame/Spares/Shelved/Shown"));
}

// An object of the same class before it, without the late type, has the default search.
TEST_F(Engine, AnObjectWithASearchOfItsOwnIsSearchedByIt) {
    // This object comes first and has the default search. If the walk remembered the search by
    // class, the sealed object would be searched in the same way and its Inside found too.
    const auto open = NoxNew<TestObject>("Open");
    open->AddChild(NoxNew<TestObject>("Inside"));
    Add("Frame", open);
    const auto sealed = NoxNew<TestObject>("Sealed", "SealedObject");
    sealed->AddChild(NoxNew<TestObject>("Inside"));
    Add("Frame", sealed);
    EXPECT_THAT(Find("n:Inside + n:Sealed", Scope::Everywhere), ElementsAre("Frame/Open/Inside", "Frame/Sealed"));
    // Makes sure that the sealed object really has its own search, so that the result above is not
    // due to something else.
    EXPECT_NE(NoxCast<SealedSearch>(NoxQuery<NoxISearch>(sealed.get()).get()), nullptr);
}

TEST_F(Engine, TheObjectsSearchedFromAreNotEachGivenASearchOfTheirOwn) {
    // The registration is a local variable, so the noting maker serves this test alone.
    const NoxRegistration noted("", *Noted::MetaObject(), *NoxISearch::MetaObject(), NotedSearch);
    NoxCSO& selection = *GetEditor().GetCSO();
    for (const char* const name : {"Nut-1", "Nut-2", "Nut-3"}) {
        Add("Frame", NoxNew<Noted>(name));
        selection.AddElement(GetPath(std::string("Frame/") + name).get());
    }
    // Cleared once the objects are in place, so that only requests made by the search itself are
    // counted.
    Noted::askedForSearch.clear();
    EnterPowerInput("n:*,sel");
    EXPECT_THAT(GetSelection(), ElementsAre("Frame/Nut-1", "Frame/Nut-2", "Frame/Nut-3"));
    // At most one of the three may be asked, where a search that asked each selected object would
    // give 3.
    EXPECT_LE(Noted::askedForSearch.size(), 1U);
}

TEST_F(Engine, EachObjectIsAskedWhetherItStopsTheSearchInTheWorkbench) {
    const ChosenAnswers chosen;
    const auto first = NoxNew<Chooser>("First");
    const auto second = NoxNew<Chooser>("Second");
    first->AddChild(NoxNew<TestObject>("Inside first"));
    second->AddChild(NoxNew<TestObject>("Inside second"));
    Add("Frame", first);
    Add("Frame", second);
    second->activates = true;
    // An object that can be activated ends the workbench search at itself, so what Second holds is
    // not found. First has the same class but does not activate, and the walk goes on below it.
    EXPECT_THAT(Find("n:Inside*", Scope::InWorkbench), ElementsAre("Frame/First/Inside first"));
    // The answers change places between two searches. A walk that kept the answer for the class,
    // or for the object from the search before, would fail one of the two checks.
    std::swap(first->activates, second->activates);
    EXPECT_THAT(Find("n:Inside*", Scope::InWorkbench), ElementsAre("Frame/Second/Inside second"));
}

TEST_F(Engine, EachObjectIsAskedWhetherItStandsForOthers) {
    const ChosenAnswers chosen;
    const auto plain = NoxNew<Chooser>("Plain");
    const auto substitute = NoxNew<Chooser>("Substitute");
    plain->AddChild(NoxNew<TestObject>("Inside plain"));
    substitute->AddChild(NoxNew<TestObject>("Inside substitute"));
    Add("Frame", plain);
    Add("Frame", substitute);
    // Only the second object gets a replacement. The plain one, of the same class, is walked
    // first, and its answer must not serve for both.
    substitute->replacement = NoxNew<NoxPathElement>();
    substitute->replacement->AddChildElement(GetPath("Frame/Spares")->GetLeaf());
    substitute->replacement->AddChildElement(GetPath("Frame/Axis")->GetLeaf());
    EXPECT_THAT(Find("n:Inside*", Scope::Everywhere),
                ElementsAre("Frame/Plain/Inside plain", "Frame/Spares/Axis/Inside substitute"));
}

TEST_F(Engine, AnObjectThatStandsForOthersIsReportedUnderThem) {
    const auto substitute = NoxNew<Substitute>();
    substitute->AddChild(NoxNew<TestObject>("Inside"));
    Add("Frame", substitute);
    substitute->replacement = NoxNew<NoxPathElement>();
    substitute->replacement->AddChildElement(GetPath("Frame/Spares")->GetLeaf());
    substitute->replacement->AddChildElement(GetPath("Frame/Axis")->GetLeaf());
    // The object itself is reported as Frame/Spares/Axis, and its own name appears in no path. Its
    // child is still found, below the replacement.
    EXPECT_THAT(Find("n:Inside + n:Substitute", Scope::Everywhere),
                ElementsAre("Frame/Spares/Axis", "Frame/Spares/Axis/Inside"));

    // Without a replacement, the object adds nothing to the path: it is reported as Frame, and its
    // child seems to hang directly below Frame.
    substitute->replacement = nullptr;
    EXPECT_THAT(Find("n:Inside + n:Substitute", Scope::Everywhere), ElementsAre("Frame", "Frame/Inside"));
}

TEST_F(Engine, AProgramSplitsATextIntoItsQueryAndAContext) {
    using Parser = NoxSearchGrammaticalAnalyser;
    // A comma inside quotes does not split the text, so 'a,b' stays whole. The query keeps its
    // trailing blank, while the blanks around the scope word are ignored. With no scope word, the
    // scope is InWorkbench. An unknown word such as xyz fails, but the query in front of it is
    // still returned.
    const struct {
        const char* text;
        HRESULT result;
        const char* query;
        Scope scope;
    } cases[] = {
        {"n:abc,sel", S_OK, "n:abc", Scope::FromSelection}, {"n:'a,b' , all ", S_OK, "n:'a,b' ", Scope::Everywhere},
        {"n:abc", S_OK, "n:abc", Scope::InWorkbench},       {"n:abc,", S_OK, "n:abc", Scope::InWorkbench},
        {"n:abc,xyz", E_FAIL, "n:abc", Scope::InWorkbench},
    };
    for (const auto& [text, result, query, scope] : cases) {
        NoxUnicodeString split;
        NoxHandle<NoxSearchContext> context;
        EXPECT_EQ(Parser::GetQueryAndContextFromString(text, split, context, true), result) << text;
        EXPECT_EQ(split.Str(), query) << text;
        // A failed row has no context, and InWorkbench stands in for it so that the table needs no
        // column for that.
        EXPECT_EQ(context ? context->GetScope() : Scope::InWorkbench, scope) << text;
        // A context is made exactly when the call succeeds.
        EXPECT_EQ(context != nullptr, result == S_OK) << text;
    }
}

TEST_F(Engine, AContextReadsAndWritesItsScopeInEveryForm) {
    // Case and blanks do not matter, so " I N " reads as in. The names of scopes that a user
    // cannot type, such as InList, are refused.
    const struct {
        const char* text;
        HRESULT result;
        Scope scope;
    } words[] = {
        {"", S_OK, Scope::InWorkbench},          {" I N ", S_OK, Scope::InWorkbench},
        {"SEL", S_OK, Scope::FromSelection},     {"keep", S_OK, Scope::FromLastScope},
        {"everywhere", S_OK, Scope::Everywhere}, {"from", S_OK, Scope::FromWorkbench},
        {"scr", S_OK, Scope::VisibleOnScreen},   {"in the element", E_FAIL, Scope::OnSameLevel},
        {"InList", E_FAIL, Scope::OnSameLevel},  {"xyz", E_FAIL, Scope::OnSameLevel},
    };
    for (const auto& [text, result, scope] : words) {
        // None of the accepted words means OnSameLevel, so this value after a refusal shows that
        // no other scope was written.
        Scope read = Scope::OnSameLevel;
        EXPECT_EQ(NoxSearchContext::GetScopeFromString(text, read), result) << text;
        EXPECT_EQ(read, scope) << text;
    }

    using Public = NoxIIniSearchContext::Scope;
    const auto context = NoxNew<NoxSearchContext>();
    const NoxHandle<NoxPathElement> plate = GetPath("Frame/Plate");
    EXPECT_EQ(context->SetScope(Public::InWorkbench, plate.get()), S_OK);
    // The call fails because of the path, yet the scope has changed: it is Everywhere now, and the
    // selection is still the plate from the call before.
    EXPECT_EQ(context->SetScope(Public::Everywhere, GetPath("Frame/Axis").get()), E_FAIL);
    EXPECT_EQ(context->GetScope(), Scope::Everywhere);
    EXPECT_EQ(context->GetSelection(), plate);
    // This scope needs a path to be beside. Again the call fails but the scope is taken, as the
    // next lines show.
    EXPECT_EQ(context->SetScope(Public::OnSameLevel, nullptr), E_FAIL);
    Public scope = Public::Everywhere;
    EXPECT_EQ(context->GetScope(scope), S_OK);
    EXPECT_EQ(scope, Public::OnSameLevel);
    // A number that is no public scope is refused without any effect, unlike the two failures
    // above.
    EXPECT_EQ(context->SetScope(static_cast<Public>(6), plate.get()), E_FAIL);
    EXPECT_EQ(context->GetScope(), Scope::OnSameLevel);

    NoxUnicodeString word = "as it was";
    // OnSameLevel has no word. This call succeeds and the next one fails, but both leave the text
    // as it was, so a caller should not count on S_OK alone to have received a word.
    EXPECT_EQ(context->GetTransFormatScope(word), S_OK);
    EXPECT_EQ(context->GetNLSScope(word), E_FAIL);
    EXPECT_EQ(word.Str(), "as it was");
    EXPECT_EQ(context->Print().Str(), "");
    context->SetScope(Scope::InList);
    // InList has no word of its own that a user could type, so the scope that the list came from
    // is written instead: sel for the selection.
    context->SetFirstScope(Scope::FromSelection);
    EXPECT_EQ(context->GetTransFormatScope(word), S_OK);
    EXPECT_EQ(word.Str(), "sel");
    // The public interface has no counterpart for InList.
    EXPECT_EQ(context->GetScope(scope), E_FAIL);
    context->SetScope(Scope::Everywhere);
    EXPECT_EQ(context->Print(), NoxUnicodeString(NoxSearchGrammaticalAnalyser::GetSeparator()) + "all");

    // Options add up instead of replacing one another: the two together read as 6.
    context->SetOption(NoxSearchContext::PublicationsOnly);
    context->SetOption(NoxSearchContext::DeepSearch);
    EXPECT_EQ(context->GetOption(), 6U);
}

TEST_F(Engine, TracesNameEveryStepAndCanLeaveOutAddresses) {
    // Must be set before the search writes its trace. The variable has an empty value, so it is
    // its presence that counts.
    setenv("NoxTraceWithoutPtr", "", 1);
    NoxSetDevelopmentStage(true);
    NoxApfSearchTrace.SetOn(true);
    // Tracing and the development stage are global, and both are turned off again even if a check
    // ends the test early.
    const NoxScopeGuard off([] {
        NoxApfSearchTrace.SetOn(false);
        NoxSetDevelopmentStage(false);
    });
    // Output is captured around the search alone, so that nothing printed before it can satisfy
    // the checks on the trace.
    testing::internal::CaptureStdout();
    EnterPowerInput("n:Plate + t:Rod,all");
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_THAT(GetSelection(),
                ElementsAre("Frame/Plate", "Frame/Spares/Bolt-1", "Frame/Spares/bolt2", "Frame/Motor/Shaft"));

    // The criterion is written with its decoded names, in which n: has become name= and t:Rod has
    // become Shapes.Rod.
    EXPECT_THAT(trace, testing::HasSubstr(" SetCriteria[(name=Plate + Shapes.Rod)]\n"));
    EXPECT_THAT(trace, testing::HasSubstr(" NoxMultiselManager[00000000]::SearchSO\n"));
    EXPECT_THAT(trace, testing::HasSubstr("  >>> criteria is Selected.\n"));
    EXPECT_THAT(trace, testing::HasSubstr(" /Frame"));
    // Matches eight hexadecimal digits in square brackets, the form in which the trace writes an
    // address. The group holds the digits without the brackets.
    const std::regex address(R"(\[([0-9a-f]{8})\])");
    int addresses = 0;
    for (auto match = std::sregex_iterator(trace.begin(), trace.end(), address); match != std::sregex_iterator();
         ++match, ++addresses) {
        EXPECT_EQ((*match)[1], "00000000");
    }
    // Without a minimum, a trace that contained no address at all would pass the loop above
    // unnoticed.
    EXPECT_GT(addresses, 2);
}

} // namespace
