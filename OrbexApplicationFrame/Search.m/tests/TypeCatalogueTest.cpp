/*
 * Tests the catalogue that lists workbenches, their types and the attributes of those types for
 * search queries. The fixture registers small editors, factories and a search information class,
 * writes a resource file for its packages, and lets a catalogue of its own listen to the type
 * dictionary. Workbench names are listed at once, while types and attributes are built on request
 * and dropped again when their package changes. The last tests turn to the parser's static
 * catalogue, which has to be filled after the registrations to know them.
 */
#include "FrameTest.h"
#include "NoxInterfaceNames.h"
#include "NoxRegistration.h"
#include "NoxResources.h"
#include "NoxSearchEditor.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSearchInformationAdapter.h"
#include "NoxSearchType.h"
#include "NoxType.h"

#include <filesystem>
#include <fstream>
#include <list>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Listing = NoxITypeDictionary::Listing;

// An editor with everything filled in. The blanks around "Older" and "Face" must be gone from the
// catalogue's lists, and two types share one displayed name to show that an editor's repeats are
// kept.
class NoxOlderEditor final : public NoxSearchEditor {
    NOX_CLASS(NoxOlderEditor, NoxSearchEditor);

    NoxUnicodeString GetDisplayedWorkshopName() override { return " Older "; }
    NoxUnicodeString GetInternalWorkshopName() override { return "OlderInternal"; }
    const NoxListPtrNoxTypeClass* GetDisplayedTypesList() override { return &_types; }

private:
    NoxTypeClass _face{"OldFace", " Face "};
    NoxTypeClass _edge{"OldEdge", "Edge"};
    NoxTypeClass _skin{"OldSkin", "Face"};
    // Holds the addresses of the three members above, so list and types live exactly as long as
    // the editor.
    NoxListPtrNoxTypeClass _types{&_face, &_edge, &_skin};
};

/// Has neither a name nor a list of types.
class NoxBareEditor final : public NoxSearchEditor {
    NOX_CLASS(NoxBareEditor, NoxSearchEditor);
};

// Registered like the others but given no factory, so it cannot be made and must not appear in the
// list of workbenches.
class NoxEditorWithoutFactory final : public NoxSearchEditor {
    NOX_CLASS(NoxEditorWithoutFactory, NoxSearchEditor);
};

// Declares a factory interface and the factory class that implements it for one editor. The name
// is passed without its Nox prefix, which the macro adds. Support accepts just that editor's class
// name, and Create makes a new editor and returns its adapter for the interface asked for. The
// last brace has no semicolon, so each use supplies it.
#define EDITOR_FACTORY(Name)                                                                                           \
    NOX_DECLARE_INTERFACE(NoxI##Name##Factory);                                                                        \
    class NoxI##Name##Factory : public virtual NoxIGenericFactory {                                                    \
        NOX_INTERFACE(NoxI##Name##Factory, NoxIGenericFactory);                                                        \
    };                                                                                                                 \
    class Name##Factory final : public NoxSearchEditorFactory, public NoxI##Name##Factory {                            \
        NOX_CLASS(Name##Factory, NoxSearchEditorFactory, NoxI##Name##Factory);                                         \
        bool Support(const NoxString& className) override { return className == Nox##Name::ClassName(); }              \
        NoxBaseUnknown_var Create(const NoxString& name) override { return NoxNew<Nox##Name>()->FindAdapter(name); }   \
    }

EDITOR_FACTORY(OlderEditor);
EDITOR_FACTORY(BareEditor);

/// Has packages, and no localized name.
class PipingSearch final : public NoxSearchInformationAdapter {
    // Its packages come from the resource file named after the class, which the fixture writes. As
    // that file gives no workbench name, the class name is shown instead.
    NOX_CLASS(PipingSearch, NoxSearchInformationAdapter);
};

/// A catalogue of its own, which knows more workbenches than the parser's.
class TypeCatalogue : public FrameTest {
protected:
    // The sample workbench's two search editors come first.
    enum Position { kTopology = 1, kQ7Model, kOlder, kBare, kShapes, kPiping };

    /// The parser's own catalogue is built first, unless it is to know the workbenches of the test too.
    explicit TypeCatalogue(bool parserFirst = true) {
        // Filling the parser's catalogue before the registrations below keeps the test's
        // workbenches out of it.
        if (parserFirst) {
            NoxSearchGrammaticalAnalyser::InitTypeList();
        }
        std::filesystem::create_directory(GetScratchPath("rsccatalog"));
        // Number 3 is left out on purpose: reading stops at the gap, so the fourth package is
        // never listed. The stream is a temporary, closed at the end of the statement, so the file
        // is complete before its directory is added.
        std::ofstream(GetScratchPath("rsccatalog") + "/PipingSearch.rsc") << R"(
Search.Package.1 = "Pipes"
Search.Package.2 = "NoxKnowledgeSearch"
Search.Package.4 = "AfterTheGap"
)";
        NoxAddResourceDirectory(_resources);
        // The order of registration decides the positions in the enumeration. The editor without a
        // factory takes none, so the bare editor directly follows the older one.
        Bind<NoxISearchEditor, NoxOlderEditor>();
        Bind<NoxISearchEditor, NoxEditorWithoutFactory>();
        Bind<NoxISearchEditor, NoxBareEditor>();
        Bind<NoxISearchInformation, PipingSearch>();
        BindFactory<NoxIOlderEditorFactory, OlderEditorFactory>();
        BindFactory<NoxIBareEditorFactory, BareEditorFactory>();
        // Listens before the first list is built, so that no change of the dictionary is missed.
        _dictionary->AddListener(*_catalogue);
        _catalogue->BuildWorkbenchesNamesList();
    }

    // The catalogue goes first, so it no longer has to follow the removals. The dictionary is
    // fetched and not owned by the fixture, so types left in it could turn up in a later test. The
    // base class is torn down last.
    void TearDown() override {
        _catalogue.reset();
        for (const NoxIType_var& type : _added) {
            _dictionary->RemoveType(type);
        }
        NoxRemoveResourceDirectory(_resources);
        FrameTest::TearDown();
    }

    // Creates a type, enters it in the dictionary and notes it for removal in TearDown. Tests
    // should add types through this method, or remove them on their own.
    template <class Type = NoxType>
    NoxHandle<Type> Add(const char* name, const char* nlsName, const char* package = "Pipes",
                        Listing listing = Listing::Browsable) {
        auto type = NoxNew<Type>(name, nlsName);
        EXPECT_EQ(_dictionary->AddType(type, package, listing), S_OK);
        _added.Append(type);
        return type;
    }

    const NoxITypeDictionary_var _dictionary = NoxGlobalFunctions::GetTypeDictionary();
    NoxHandle<NoxSearchType> _catalogue = NoxNew<NoxSearchType>();

private:
    // Registers a class as its own adapter for an interface. The list keeps the registration for
    // the lifetime of the fixture, and its elements do not move as more are added.
    template <class Interface, class Class>
    void Bind() {
        _bindings.emplace_back("", *Class::MetaObject(), *Interface::MetaObject(),
                               [](NoxBaseUnknown& object) { return &object; });
    }

    // Differs from Bind in that the object asked is not the factory. The lambda answers with the
    // factory extension belonging to that object.
    template <class Interface, class Class>
    void BindFactory() {
        _bindings.emplace_back(
            "", *Class::MetaObject(), *Interface::MetaObject(),
            [](NoxBaseUnknown& object) -> NoxBaseUnknown* { return &object.GetExtension<Class>(); },
            NoxMetaClass::Kind::CodeExtension, "NoxMultiselManager");
    }

    // The parent of the catalogue folder, since the folder name "rsccatalog" is not part of a
    // resource directory. It is initialized before the constructor body uses it.
    const std::string _resources = std::filesystem::path(GetScratchPath("rsccatalog")).parent_path();
    std::list<NoxRegistration> _bindings;
    NoxListValNoxIType_var _added;
};

TEST_F(TypeCatalogue, ListsTheEditorsThatCanBeMadeAndThenTheSearchInformation) {
    EXPECT_THAT(_catalogue->_WorkshopsNamesList,
                ElementsAre("Topology", "Q7Model", "Older", "", "Shapes", "PipingSearch"));
    EXPECT_THAT(_catalogue->_WorkshopsInternalNamesList,
                ElementsAre("Topology", "Q7Model", "OlderInternal", "", "ShapesSearch", "PipingSearch"));
    EXPECT_THAT(_catalogue->_SortedWorkshopsNamesList,
                ElementsAre("", "Older", "PipingSearch", "Q7Model", "Shapes", "Topology"));

    // Workbenches count from 1. Both types called "Face" are kept here, one for each internal
    // name, and the blanks are trimmed.
    EXPECT_THAT(_catalogue->_TypesNamesList[kOlder].value(), ElementsAre("Face", "Edge", "Face"));
    EXPECT_THAT(_catalogue->_TypesInternalNamesList[kTopology].value(),
                ElementsAre("VmxFace", "VmxEdge", "VmxPoint", "VmxTopology"));
    // Position 0 merges the types of the workbenches built so far, sorted and without repeats. Box
    // is missing because Shapes has not been built yet.
    EXPECT_THAT(_catalogue->_SortedTypesNamesList[0].value(),
                ElementsAre("Cell", "Edge", "Face", "ModelGroup", "ModelSketch", "Vertex"));
    EXPECT_THAT(_catalogue->_TypesNamesList[kBare].value(), ElementsAre());
    EXPECT_FALSE(_catalogue->_TypesNamesList[kShapes]) << "built on demand";
}

TEST_F(TypeCatalogue, KnowsPackagesAndFactoriesOfSearchInformationOnly) {
    NoxSearchType::Names names;
    // Older comes from an editor, and only search information has packages.
    EXPECT_EQ(_catalogue->GetListOfPackages("Older", names), E_FAIL);
    EXPECT_EQ(_catalogue->GetListOfWorkbenchesFromPackage("ShapesPackage", names), S_OK);
    EXPECT_THAT(names, ElementsAre("Shapes"));
    EXPECT_EQ(_catalogue->GetListOfPackages("PipingSearch", names), S_OK);
    // The list handed in is replaced, as "Shapes" from the call before is gone.
    EXPECT_THAT(names, ElementsAre("Pipes", "NoxKnowledgeSearch"));

    const NoxISearchInformation_var shapes = _catalogue->GetSearchInformationPointer("Shapes");
    EXPECT_TRUE(shapes);
    EXPECT_EQ(_catalogue->GetSearchInformationPointer("Shapes"), shapes);
    // One is an internal name instead of the displayed one, one belongs to an editor, and one has
    // no factory registered.
    for (const char* workbench : {"ShapesSearch", "Older", "PipingSearch"}) {
        EXPECT_FALSE(_catalogue->GetSearchInformationPointer(workbench)) << workbench;
    }

    // A new catalogue whose workbench list was never built refuses the question through a check.
    EXPECT_EQ(NoxSearchType().GetListOfPackages("Shapes", names), E_FAIL);
    EXPECT_THAT(TakeFailedChecks(), ElementsAre("ExpressionCheck:_WorkshopsNamesList"));
}

TEST_F(TypeCatalogue, ListsBrowsableTypesAndDropsRepeatsFromTheLocalizedNamesOnly) {
    // Two types with one localized name give one "Pipe" but two internal names. Positions in the
    // two lists therefore differ: "Bend" is second in one, "Elbow" third in the other.
    Add("Straight", "Pipe");
    Add("Curved", "Pipe");
    Add("Elbow", "Bend");
    // An enumerated type is left out of both lists although it is browsable.
    Add<NoxEnumereType>("Grade", "Grade");
    Add("Secret", "Secret", "Pipes", Listing::Internal);
    // Internal like "Secret" above, but this one is listed, so the listing kind alone does not
    // decide.
    Add("InternalParameter", "Inner", "NoxKnowledgeSearch", Listing::Internal);

    _catalogue->BuildTypesNamesList("PipingSearch");
    EXPECT_THAT(_catalogue->_TypesNamesList[kPiping].value(), ElementsAre("Pipe", "Bend", "Inner"));
    EXPECT_THAT(_catalogue->_TypesInternalNamesList[kPiping].value(),
                ElementsAre("Straight", "Curved", "Elbow", "InternalParameter"));
    EXPECT_THAT(_catalogue->_SortedTypesNamesList[0].value(),
                ElementsAre("Bend", "Cell", "Edge", "Face", "Inner", "ModelGroup", "ModelSketch", "Pipe", "Vertex"));
}

TEST_F(TypeCatalogue, ListsTheAttributesThatAQueryCanTest) {
    const NoxIType_var text = NoxGlobalFunctions::FindType(NoxBuiltInType::kString);
    const auto straight = Add("Straight", "Pipe");
    // Shown as "Color_TA", not as plain "Color". Curved has an attribute of the same displayed
    // name, and the merged list holds it once.
    straight->AddAttribute({"Paint", "Color", text});
    // Without a localized name the internal one is shown.
    straight->AddAttribute({"Unnamed", "", text});
    // This one, the invisible one and the one of an opaque type are all missing from the expected
    // list.
    straight->AddAttribute({"Owner", "Keeper", text});
    straight->AddAttribute({"Invisible", "Invisible", text, false});
    straight->AddAttribute({"Untestable", "Untestable", NoxNew<NoxType>("Opaque", "Opaque")});
    const auto curved = Add("Curved", "Pipe");
    curved->AddAttribute({"Bore", "Bore", text});
    curved->AddAttribute({"Tint", "Color", text});
    _catalogue->BuildAllTypesNamesList();

    _catalogue->BuildAttributesNamesList("PipingSearch", "Pipe");
    // Index 1 is the single "Pipe" entry, which gathers the attributes of both Straight and
    // Curved, in that order.
    EXPECT_THAT(_catalogue->_AttributesNamesList[kPiping][1], ElementsAre("Color_TA", "Unnamed", "Bore"));
    EXPECT_THAT(_catalogue->_SortedAttributesNamesList[kPiping][1], ElementsAre("Bore", "Color_TA", "Unnamed"));

    const int rod = _catalogue->_TypesInternalNamesList[kShapes]->Locate("ShpRod");
    // Asking by localized names leaves the internal list of the type empty. Asking by internal
    // names afterwards fills it, and the localized list still holds "Length" once.
    _catalogue->BuildAttributesNamesList("Shapes", "Rod");
    EXPECT_THAT(_catalogue->_AttributesInternalNamesList[kShapes][rod], ElementsAre());
    _catalogue->BuildAttributesNamesList("ShapesSearch", "ShpRod");
    EXPECT_THAT(_catalogue->_AttributesInternalNamesList[kShapes][rod], ElementsAre("ShpLength"));
    EXPECT_THAT(_catalogue->_AttributesNamesList[kShapes][rod], ElementsAre("Length")) << "refilled, not appended to";
}

TEST_F(TypeCatalogue, AChangeOfTheDictionaryOutdatesOnlyTheWorkbenchesOfThatPackage) {
    const auto valve = Add("Valve", "Valve");
    _catalogue->BuildAllTypesNamesList();

    // No workbench uses this package, and loading one changes no list either, so the types of
    // Shapes must survive the request below.
    Add("Stray", "Stray", "NobodysPackage");
    _dictionary->LoadPackage("ShapesPackage");
    _catalogue->BuildTypesNamesList("PipingSearch");
    EXPECT_TRUE(_catalogue->_TypesNamesList[kShapes]);

    _dictionary->RemoveType(valve);
    EXPECT_THAT(_catalogue->_TypesNamesList[kPiping].value(), ElementsAre("Valve")) << "until the next request";
    // The removal is only noted when it happens and acted on by the next request, even one for
    // another workbench. Then the types and attributes of PipingSearch are dropped, and the merged
    // list loses "Valve" but keeps "Box".
    _catalogue->BuildTypesNamesList("Shapes");
    EXPECT_FALSE(_catalogue->_TypesNamesList[kPiping]);
    EXPECT_THAT(_catalogue->_AttributesNamesList[kPiping], ElementsAre());
    EXPECT_THAT(_catalogue->_SortedTypesNamesList[0].value(), testing::AllOf(Contains("Box"), Not(Contains("Valve"))));
}

TEST_F(TypeCatalogue, AnEditorFindsTheInterfaceOfATypeByAliasOrByName) {
    NoxAddInterfaceAlias("Typed", IID_NoxIInstance);
    // An empty identifier marks the names that must not be found. For these the call returns false
    // and leaves the result as it was constructed.
    const std::pair<const char*, IID> cases[] = {
        {"Typed", IID_NoxIInstance}, {"NoxIType", IID_NoxIType}, {"NoxDocument", {}}, {"Nothing", {}}};
    for (const auto& [alias, expected] : cases) {
        const NoxTypeClass type(alias, "");
        IID found;
        EXPECT_EQ(NoxNew<NoxBareEditor>()->GetIIDDatum(&type, found), expected != IID()) << alias;
        EXPECT_EQ(found, expected) << alias;
    }
}

TEST_F(TypeCatalogue, TheBasesOfSearchDescriptionsOfferNothingOfTheirOwn) {
    const auto editor = NoxNew<NoxBareEditor>();
    const NoxTypeClass type("NoxIType", "");
    EXPECT_TRUE(editor->GetDisplayedWorkshopName().IsEmpty());
    EXPECT_TRUE(editor->GetInternalWorkshopName().IsEmpty());
    EXPECT_EQ(editor->GetDisplayedTypesList(), nullptr);
    EXPECT_EQ(editor->GetSearchTypeCriteria(&type, NoxIniSearchEnumeration::Comparison::Equal), nullptr);
    EXPECT_EQ(editor->GetSearchTypeCriteria(&type), nullptr);
    EXPECT_EQ(editor->GetNoxAttributeFrame(nullptr, &type, "Length"), nullptr);
    EXPECT_EQ(NoxNew<PipingSearch>()->GetNoxAttributeFrame(nullptr, nullptr), nullptr);

    // The third argument is the fallback, used when the key or the whole catalogue is absent.
    EXPECT_EQ(NoxSearchEditor::use_catalog("ShapesSearch", "Search.WorkbenchName", "Other").Str(), "Shapes");
    EXPECT_EQ(NoxSearchEditor::use_catalog("ShapesSearch", "NoSuchKey", "Other").Str(), "Other");
    EXPECT_EQ(NoxSearchEditor::use_catalog("NoSuchCatalog", "Search.WorkbenchName", "Other").Str(), "Other");
}

class ParserCatalogue : public TypeCatalogue {
protected:
    // Leaves the parser's catalogue unbuilt. Each test calls InitTypeList itself, once the
    // fixture's registrations are in place.
    ParserCatalogue() : TypeCatalogue(false) {}
};

TEST_F(ParserCatalogue, AnAttributeIsSoughtBeyondTheWorkbenchesWithASearchEditor) {
    Open(R"(
        Part "Frame"
          Box "Plate" Length=100mm
          Rod "Bolt" Length=30mm)");
    NoxSearchGrammaticalAnalyser::InitTypeList();
    // The four with an editor are Topology, Q7Model, Older and the bare one. Shapes, which
    // supplies Length, comes after them at position 5, so a search ending at this count would miss
    // the attribute.
    ASSERT_EQ(NoxSearchGrammaticalAnalyser::_TYPE._OldWorkshopsCount, 4);

    const auto criteria = NoxSearchGrammaticalAnalyser::DecodeStringToCriteria("*.*.Length<50mm", false);
    ASSERT_TRUE(criteria) << NoxSearchGrammaticalAnalyser::_ErrorsList[1].Str();
    // 30 mm is below the limit of 50 mm and 100 mm is not.
    EXPECT_EQ(criteria->IsSelected(GetPath("Frame/Bolt")->GetLeaf()), S_OK);
    EXPECT_EQ(criteria->IsSelected(GetPath("Frame/Plate")->GetLeaf()), E_FAIL);
}

TEST_F(ParserCatalogue, TheNextSessionListsItsWorkbenchesAgain) {
    NoxSearchGrammaticalAnalyser::InitTypeList();
    ASSERT_TRUE(NoxSearchGrammaticalAnalyser::_TYPE._WorkbenchesListBuilt);
    ASSERT_TRUE(GetSession().End());
    // The catalogue is static and outlives the session, so ending the session has to clear it.
    // Otherwise the next one would go on using the old lists.
    EXPECT_FALSE(NoxSearchGrammaticalAnalyser::_TYPE._WorkbenchesListBuilt);
    EXPECT_EQ(NoxSearchGrammaticalAnalyser::_TYPE._OldWorkshopsCount, 0);

    // Kept in a variable to the end of the test, so that the list is rebuilt while a session is
    // running.
    const orbex::Session next({GetScratchPath("next")});
    NoxSearchGrammaticalAnalyser::InitTypeList();
    EXPECT_TRUE(NoxSearchGrammaticalAnalyser::_TYPE._WorkbenchesListBuilt);
}

} // namespace
