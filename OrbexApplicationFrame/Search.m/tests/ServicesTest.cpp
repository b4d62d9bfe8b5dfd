/*
 * Exercises the search services by two routes: instantiated by component name inside the process,
 * and created through the class objects that NoxDllGetClassObject hands out. The second route is
 * taken both by a direct call and through a library opened at run time, where the entry is looked
 * up by symbol name. Pointers returned through output arguments are adopted into handles, which
 * release them. The engine tests follow one order: set the criterion and context, launch the
 * search, then fetch the found objects.
 */
#include "FrameTest.h"
#include "NoxApfSearchClassFactory.h"
#include "NoxApfSearchServices.h"
#include "NoxClassFactory.h"
#include "NoxIIniSearchCriterion.h"
#include "NoxIIniSearchEngine.h"
#include "NoxIIniSearchServices.h"
#include "NoxIniSearchComponents.h"
#include "NoxObject.h"
#include "NoxSO.h"

#include <dlfcn.h>

namespace {

using testing::ElementsAre;
using Scope = NoxIIniSearchContext::Scope;

class SearchServices : public FrameTest {
protected:
    SearchServices() {
        Open(R"(
            Part "Frame"
              Box "Plate" topology
              Sphere "Ball.1" at=20,0,0
              Sphere "Ball.2" at=40,0,0
              Line "Axis" at=60,0,0)");
    }

    NoxIIniSearchServices_var services = NoxInstantiateComponent<NoxIIniSearchServices>("NoxApfSearchServices");
};

TEST_F(SearchServices, AValueIsCorrectedToReadBackAsItselfWithItsWildcardQuotedUnlessKept) {
    ASSERT_TRUE(services);
    NoxUnicodeString corrected;
    ASSERT_EQ(services->CorrectString("Ball*", corrected), S_OK);
    EXPECT_EQ(corrected.Str(), "Ball'*'");

    // The overload with the extra flag is called on the implementation class, so the interface
    // pointer is first taken back to its component. With the flag true the wildcard stays bare;
    // the interface call above quoted it.
    auto* const component = NoxCast<NoxApfSearchServices>(services->GetImpl());
    ASSERT_EQ(component->CorrectString("Ball*", true, corrected), S_OK);
    EXPECT_EQ(corrected.Str(), "Ball*");

    NoxUnicodeChar wildcard;
    ASSERT_EQ(services->GetWildCardCharacter(wildcard), S_OK);
    EXPECT_EQ(wildcard, NoxUnicodeChar('*'));
}

TEST_F(SearchServices, ATextIsSplitIntoItsQueryAndTheContextOfItsScope) {
    NoxUnicodeString query;
    NoxIIniSearchContext* context = nullptr;
    ASSERT_EQ(services->GetQueryAndContextFromString("Name=Ball*,sel", query, context, true), S_OK);
    // The returned context belongs to the caller, and the handle releases it at the end of the
    // test.
    const auto held = NoxAdopt(context);
    Scope scope{};
    ASSERT_EQ(held->GetScope(scope), S_OK);
    EXPECT_EQ(scope, Scope::FromSelection);
    EXPECT_EQ(query.Str(), "Name=Ball*");

    // A pointer of its own, because context still holds the first result. An unknown scope name
    // fails and leaves this one null.
    NoxIIniSearchContext* none = nullptr;
    EXPECT_EQ(services->GetQueryAndContextFromString("Name=Ball*,nowhere", query, none, true), E_FAIL);
    EXPECT_EQ(none, nullptr);
    // Here context is still set from the first call, so the call is refused by the recorded check
    // before the text matters.
    EXPECT_EQ(services->GetQueryAndContextFromString("Name=Ball*", query, context, true), E_FAIL);
    EXPECT_THAT(TakeFailedChecks(), ElementsAre("ExpressionCheck:NULL"));
}

TEST_F(SearchServices, AQueryIsDecodedIntoACriterionOnlyIntoAnEmptyPointer) {
    NoxIIniSearchCriterion* criterion = nullptr;
    ASSERT_EQ(services->DecodeStringToCriterion("n:Ball*", false, criterion), S_OK);
    const auto held = NoxAdopt(criterion);
    NoxUnicodeString text;
    ASSERT_EQ(held->GetTransFormatQuery(text), S_OK);
    EXPECT_EQ(text.Str(), "Name=Ball*");

    // criterion still points at the first result. The call is refused rather than overwriting a
    // pointer the caller may yet have to release.
    EXPECT_EQ(services->DecodeStringToCriterion("n:Plate", false, criterion), E_FAIL);
    EXPECT_THAT(TakeFailedChecks(), ElementsAre("ExpressionCheck:NULL"));
    // Starting from null gets past that check, so this failure comes from the query itself, and
    // the pointer stays null.
    NoxIIniSearchCriterion* failed = nullptr;
    EXPECT_EQ(services->DecodeStringToCriterion("col=mauve", false, failed), E_FAIL);
    EXPECT_EQ(failed, nullptr);

    NoxUnicodeString converted;
    ASSERT_EQ(services->ConvertFromNLSToTransFormat("n:Ball*", converted), S_OK);
    EXPECT_EQ(converted.Str(), "Name=Ball*");
    NoxUnicodeString number;
    NoxUnicodeString rest;
    // With the flag true, "2.5mm" is split into the number 2.5 and the rest "mm". With it false,
    // even the bare "2.5" is refused.
    EXPECT_EQ(services->TestNumValidity("2.5mm", true, number, rest), S_OK);
    EXPECT_EQ(number.Str() + "|" + rest.Str(), "2.5|mm");
    EXPECT_EQ(services->TestNumValidity("2.5", false), E_FAIL);
}

/// A component identifier with the interface of its component, and the release of a pointer to that interface.
struct Served {
    CLSID component;
    IID interface;
    // Takes the untyped pointer that CreateInstance filled in. It must be the one obtained for the
    // interface stored beside it, as it is cast back to exactly that type.
    void (*release)(void*);
};

// The lambda captures nothing, so it converts to a plain function pointer, while Interface stays
// fixed in its body. This lets components with unrelated interfaces share one table. Adopting the
// pointer into a temporary handle that is dropped at once is what releases it.
template <class Interface>
Served Serve(const CLSID& component) {
    return {component, Interface::ClassId(), [](void* object) { NoxAdopt(static_cast<Interface*>(object)); }};
}

/// The class objects, asked as another library asks them.
class ClassFactory : public FrameTest {
protected:
    // The result code is not looked at. A refused call leaves object null, which the caller
    // notices by testing the handle.
    static NoxHandle<IClassFactory> GetClassObject(const CLSID& component) {
        void* object = nullptr;
        NoxDllGetClassObject(component, IID_IClassFactory, &object);
        return NoxAdopt(static_cast<IClassFactory*>(object));
    }
};

TEST_F(ClassFactory, EachComponentIsCreatedThroughItsClassObjectWithItsOwnInterface) {
    // Each row pairs a component with the interface it must answer to. A new component of the
    // class factory needs a row here to be covered.
    const std::vector<Served> components{
        Serve<NoxIIniSearchServices>(CLSID_NoxIniSearchServicesComponent),
        Serve<NoxIIniSearchEngine>(CLSID_NoxIniSearchEngineComponent),
        Serve<NoxIIniSearchBooleanCriterion>(CLSID_NoxIniSearchBooleanCriterionComponent),
        Serve<NoxIIniSearchColorCriterion>(CLSID_NoxIniSearchColorCriterionComponent),
        Serve<NoxIIniSearchContext>(CLSID_NoxIniSearchContextComponent),
        Serve<NoxIIniSearchDashedCriterion>(CLSID_NoxIniSearchDashedCriterionComponent),
        Serve<NoxIIniSearchDimensionCriterion>(CLSID_NoxIniSearchDimensionCriterionComponent),
        Serve<NoxIIniSearchListingCriterion>(CLSID_NoxIniSearchListingCriterionComponent),
        Serve<NoxIIniSearchGraphNameCriterion>(CLSID_NoxIniSearchGraphNameCriterionComponent),
        Serve<NoxIIniSearchIntegerCriterion>(CLSID_NoxIniSearchIntegerCriterionComponent),
        Serve<NoxIIniSearchAndCriterion>(CLSID_NoxIniSearchAndCriterionComponent),
        Serve<NoxIIniSearchLayerCriterion>(CLSID_NoxIniSearchLayerCriterionComponent),
        Serve<NoxIIniSearchNameCriterion>(CLSID_NoxIniSearchNameCriterionComponent),
        Serve<NoxIIniSearchRealCriterion>(CLSID_NoxIniSearchRealCriterionComponent),
        Serve<NoxIIniSearchSelectionSetCriterion>(CLSID_NoxIniSearchSelectionSetCriterionComponent),
        Serve<NoxIIniSearchExceptCriterion>(CLSID_NoxIniSearchExceptCriterionComponent),
        Serve<NoxIIniSearchStringCriterion>(CLSID_NoxIniSearchStringCriterionComponent),
        Serve<NoxIIniSearchSVisibilityCriterion>(CLSID_NoxIniSearchSVisibilityCriterionComponent),
        Serve<NoxIIniSearchSymbolCriterion>(CLSID_NoxIniSearchSymbolCriterionComponent),
        Serve<NoxIIniSearchTypeCriterion>(CLSID_NoxIniSearchTypeCriterionComponent),
        Serve<NoxIIniSearchOrCriterion>(CLSID_NoxIniSearchOrCriterionComponent),
        Serve<NoxIIniSearchUserCriterion>(CLSID_NoxIniSearchUserCriterionComponent),
        Serve<NoxIIniSearchVisibilityCriterion>(CLSID_NoxIniSearchVisibilityCriterionComponent),
        Serve<NoxIIniSearchWeightCriterion>(CLSID_NoxIniSearchWeightCriterionComponent),
        Serve<NoxIIniSearchTopologyCriterion>(CLSID_NoxIniSearchTopologyCriterionComponent),
        Serve<NoxIIniSearchQ7ModelCriterion>(CLSID_NoxIniSearchQ7ModelCriterionComponent),
    };
    // Serves only as a non-null outer object, which in COM asks for aggregation.
    const auto outer = NoxNew<NoxObject>("Outer");
    for (const auto& [component, interface, release] : components) {
        const auto classObject = GetClassObject(component);
        ASSERT_TRUE(classObject);
        void* object = nullptr;
        ASSERT_EQ(classObject->CreateInstance(nullptr, interface, &object), S_OK);
        ASSERT_TRUE(object);
        // Released here, since the pointer is untyped and no handle owns it.
        release(object);

        void* aggregated = nullptr;
        EXPECT_EQ(classObject->CreateInstance(outer.get(), interface, &aggregated), CLASS_E_NOAGGREGATION);
        EXPECT_EQ(aggregated, nullptr);
        // IID_IClassFactory belongs to the class object, not to the component it creates, so the
        // new component cannot supply it.
        EXPECT_EQ(classObject->CreateInstance(nullptr, IID_IClassFactory, &aggregated), E_NOINTERFACE);
        EXPECT_EQ(classObject->LockServer(1), S_OK);
        EXPECT_EQ(classObject->LockServer(0), S_OK);
    }
}

TEST_F(ClassFactory, AnUnknownComponentOrInterfaceIsRefused) {
    // Pointing the variable at itself gives a recognizable non-null value. The check after the two
    // refused calls uses it to show that they did not write to the output.
    void* object = &object;
    // An interface identifier stands where a component is expected, so it names no known component
    // and gives the same answer as the made-up name below.
    EXPECT_EQ(NoxDllGetClassObject(IID_IClassFactory, IID_IClassFactory, &object), E_NOTIMPL);
    EXPECT_EQ(NoxDllGetClassObject(CLSID::FromName("CLSID_NoxIniSearchNoSuchComponent"), IID_IClassFactory, &object),
              E_NOTIMPL);
    EXPECT_EQ(object, &object);
    // The component is known this time, but its class object is asked for an interface of the
    // component itself. That gives E_NOINTERFACE instead of E_NOTIMPL.
    EXPECT_EQ(NoxDllGetClassObject(CLSID_NoxIniSearchContextComponent, IID_NoxIIniSearchContext, &object),
              E_NOINTERFACE);

    void* context = nullptr;
    ASSERT_EQ(
        GetClassObject(CLSID_NoxIniSearchContextComponent)->CreateInstance(nullptr, IID_NoxIIniSearchContext, &context),
        S_OK);
    Scope scope{};
    // The temporary handle owns the context and releases it at the end of this statement. The
    // scope read is the one a new context has before anything is set.
    NoxAdopt(static_cast<NoxIIniSearchContext*>(context))->GetScope(scope);
    EXPECT_EQ(scope, Scope::InWorkbench);
}

/// Another library, which knows the search library by its file name and its entry alone.
class CallingLibrary {
public:
    using Entry = HRESULT (*)(const CLSID&, const IID&, void**);

    // RTLD_NOW resolves the library's undefined symbols during dlopen, so a missing one shows up
    // here and not in the middle of a search. If the load or the symbol lookup fails, _entry stays
    // null and the object tests as false.
    CallingLibrary() : _library(dlopen("libOrbexApplicationFrame.so", RTLD_NOW)) {
        if (_library) {
            _entry = reinterpret_cast<Entry>(dlsym(_library, "NoxDllGetClassObject"));
        }
    }
    // Copies would share one library handle, and each destructor would close it, giving up more
    // references than dlopen took.
    CallingLibrary(const CallingLibrary&) = delete;
    CallingLibrary& operator=(const CallingLibrary&) = delete;
    ~CallingLibrary() {
        if (_library) {
            dlclose(_library);
        }
    }

    // Tests the entry and not the library handle, so a library that loads but lacks the symbol
    // counts as unusable too.
    explicit operator bool() const { return _entry != nullptr; }

    // Asks the entry for the class object, then asks that for the instance. The class object is
    // held by a temporary handle and released at the end of its statement. Because the instance is
    // requested by Interface::ClassId(), the cast from void* matches the pointer received. The
    // entry is called unchecked, so the object must first have tested true.
    template <class Interface>
    NoxHandle<Interface> Create(const CLSID& component) const {
        void* factory = nullptr;
        void* object = nullptr;
        if (Succeeded(_entry(component, IID_IClassFactory, &factory))) {
            NoxAdopt(static_cast<IClassFactory*>(factory))->CreateInstance(nullptr, Interface::ClassId(), &object);
        }
        return NoxAdopt(static_cast<Interface*>(object));
    }

private:
    void* _library;
    Entry _entry = nullptr;
};

TEST_F(SearchServices, ALibraryLoadedByNameSearchesThroughItsEntryAloneAndLeavesTheSelection) {
    // Selects an object the later query does not match, so that the last check can tell an
    // untouched selection from one replaced by the search.
    EnterPowerInput("n:Axis");
    // Declared before the handles made from it. Locals are destroyed in reverse order, so these
    // objects are released before dlclose can unload their code.
    const CallingLibrary library;
    ASSERT_TRUE(library) << dlerror();
    // Hides the fixture's member of the same name, so the query is decoded by the component
    // obtained through the library.
    const auto services = library.Create<NoxIIniSearchServices>(CLSID_NoxIniSearchServicesComponent);
    const auto engine = library.Create<NoxIIniSearchEngine>(CLSID_NoxIniSearchEngineComponent);
    ASSERT_TRUE(services && engine);

    NoxIIniSearchCriterion* criterion = nullptr;
    ASSERT_EQ(services->DecodeStringToCriterion("n:Ball*", false, criterion), S_OK);
    const auto held = NoxAdopt(criterion);
    // Neither a context nor a document is given, and the search still covers the open model.
    ASSERT_EQ(engine->SetCriterionAndContext(criterion, nullptr), S_OK);
    engine->LaunchSearchOnDocument(nullptr);

    NoxHandle<NoxSO> found;
    ASSERT_EQ(engine->GetFoundObjects(found), S_OK);
    std::vector<std::string> paths;
    for (const auto& path : found->GetPaths()) {
        paths.push_back(orbex::GetPathNames(*path));
    }
    EXPECT_THAT(paths, ElementsAre("Frame/Ball.1", "Frame/Ball.2"));
    EXPECT_THAT(GetSelection(), ElementsAre("Frame/Axis"));
}

TEST_F(SearchServices, ALibraryFindsTheCellsOfAKindThroughTheTopologyCriterionOfTheClassFactory) {
    const CallingLibrary library;
    ASSERT_TRUE(library) << dlerror();
    const auto faces = library.Create<NoxIIniSearchTopologyCriterion>(CLSID_NoxIniSearchTopologyCriterionComponent);
    const auto engine = library.Create<NoxIIniSearchEngine>(CLSID_NoxIniSearchEngineComponent);
    ASSERT_TRUE(faces && engine);
    // Runs a search with the same criterion and engine each time, changing only the alias. The
    // third argument stays "Face" throughout, so the differing counts come from the alias alone.
    const auto found = [&](const char* alias) {
        EXPECT_EQ(faces->SetParameters(alias, NoxIniSearchEnumeration::Comparison::Equal, "Face"), S_OK);
        EXPECT_EQ(engine->SetCriterionAndContext(faces.get(), nullptr), S_OK);
        engine->LaunchSearchOnDocument(nullptr);
        NoxHandle<NoxSO> paths;
        engine->GetFoundObjects(paths);
        return paths ? paths->GetSize() : 0;
    };
    // Plate is the only object opened with cells. A box has 6 faces, 12 edges and 8 corner points,
    // which makes the 26 expected for VmxTopology.
    EXPECT_EQ(found("VmxFace"), 6);
    NoxUnicodeString text;
    ASSERT_EQ(faces->GetTransFormatQuery(text), S_OK);
    EXPECT_EQ(text.Str(), "Topology.VmxFace");
    EXPECT_EQ(found("VmxTopology"), 26);
    EXPECT_EQ(found("VmxPoint"), 8);
    EXPECT_TRUE(GetSelection().empty());
}

} // namespace
