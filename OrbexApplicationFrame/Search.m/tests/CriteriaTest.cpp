/*
 * Checks how search criteria are combined and what they answer about single objects and lists. The
 * helpers And, Or, Except and Named build small trees of criteria, which the tests ask for the
 * kind of cells they want, for the text of their query and for whether an object is selected.
 * S_OK, S_FALSE and E_FAIL are told apart throughout, since an operator can give an answer between
 * yes and no. The published-elements flag and the current father path are globals that change what
 * a criterion answers, so the tests set the flag back and check that the path is cleared.
 */
#include "FrameTest.h"
#include "NoxIAlias.h"
#include "NoxITypeDictionary.h"
#include "NoxNavigateInterfaces.h"
#include "NoxObject.h"
#include "NoxPathElement.h"
#include "NoxSO.h"
#include "NoxScopeGuard.h"
#include "NoxSearchCombinationCriteria.h"
#include "NoxSearchInsideCriteria.h"
#include "NoxSearchNameCriteria.h"
#include "NoxSearchState.h"
#include "NoxSearchTypeCriteria.h"
#include "NoxType.h"
#include "NoxValue.h"

namespace {

using Criterion = NoxHandle<NoxSearchCriteria>;
using Comparison = NoxSearchCriteria::Comparison;
using Criteria = FrameTest;

// Either operand may be null here and in the two helpers below. The tests use that to build
// incomplete operators.
Criterion And(Criterion left, Criterion right) {
    return NoxNew<NoxSearchINTERCriteria>(left, right);
}

Criterion Or(Criterion left, Criterion right) {
    return NoxNew<NoxSearchUNIONCriteria>(left, right);
}

// The order matters: the result is what the left operand selects without what the right one
// selects.
Criterion Except(Criterion left, Criterion right) {
    return NoxNew<NoxSearchSOUSTCriteria>(left, right);
}

Criterion Named(const char* pattern, Comparison comparison = Comparison::Equal) {
    return NoxNew<NoxSearchNameCriteria>(pattern, false, false, comparison);
}

/// Asks for cells of one kind, or for none, and counts the questions.
class Probe final : public NoxSearchCriteria {
public:
    explicit Probe(const char* cells = "") : _cells(cells) {}

    HRESULT IsTopologyCriterion() override {
        // Only this question is counted, not GetTopologyType, so the number tells how often an
        // operator has gone down to this operand.
        ++questions;
        return Answer(!_cells.IsEmpty());
    }
    HRESULT GetTopologyType(NoxString& type) override {
        type = _cells;
        return S_OK;
    }

    int questions = 0;

private:
    NoxString _cells;
};

TEST_F(Criteria, OperatorsCombineTheKindsOfCellThatTheirOperandsAskFor) {
    const Criterion face = NoxNew<Probe>("VmxFace");
    const Criterion edge = NoxNew<Probe>("VmxEdge");
    const Criterion any = NoxNew<Probe>("VmxTopology");
    const Criterion none = NoxNew<Probe>();
    // Two different kinds, VmxFace and VmxEdge, combine to VmxTopology, which covers both. S_FALSE
    // marks a union in which only one side asks for cells; the kind is then that side's. An
    // exception goes by its left operand: Except(face, edge) asks for VmxFace.
    const std::tuple<Criterion, HRESULT, const char*> cases[] = {
        {And(none, face), S_OK, "VmxFace"},
        {And(face, edge), S_OK, "VmxTopology"},
        {And(none, none), E_FAIL, ""},
        {And(none, nullptr), S_FALSE, ""},
        {Or(face, none), S_FALSE, "VmxFace"},
        {Or(none, none), E_FAIL, ""},
        {Or(nullptr, face), S_FALSE, "VmxFace"},
        {Or(any, face), S_OK, "VmxTopology"},
        {Or(face, Or(edge, NoxNew<Probe>("VmxPoint"))), S_OK, "VmxTopology"},
        {Or(Except(none, none), face), S_FALSE, "VmxFace"},
        {Except(face, edge), S_OK, "VmxFace"},
        {Except(none, face), E_FAIL, "VmxTopology"},
    };
    for (int row = 0; const auto& [criterion, answer, cells] : cases) {
        SCOPED_TRACE(row++);
        NoxString type;
        EXPECT_EQ(criterion->IsTopologyCriterion(), answer);
        // GetTopologyType succeeds even where no cells are wanted, so its result means something
        // only together with the answer above. Except(none, face) answers E_FAIL and still names
        // VmxTopology.
        EXPECT_EQ(criterion->GetTopologyType(type), S_OK);
        EXPECT_EQ(type, cells);
    }
}

TEST_F(Criteria, AChainOfOperatorsAsksItsDeepestOperandOnce) {
    for (const auto join : {And, Or}) {
        const auto deepest = NoxNew<Probe>();
        Criterion chain = deepest;
        // An operator that asked its left operand twice would double the questions at each of the
        // ten levels, and the deepest probe would be asked 1024 times instead of once.
        for (int depth = 0; depth < 10; ++depth) {
            chain = join(chain, NoxNew<Probe>());
        }
        chain->IsTopologyCriterion();
        EXPECT_EQ(deepest->questions, 1);
    }
}

TEST_F(Criteria, OnlyAUnionDoesWithoutAnOperand) {
    const auto object = NoxNew<NoxObject>("Anything");
    NoxUnicodeString text;
    // An intersection and an exception need both operands, and a union needs at least one. Lacking
    // them, they select nothing and write no text.
    for (const Criterion& incomplete : {And(Named("*"), nullptr), Except(Named("*"), nullptr), Or(nullptr, nullptr)}) {
        EXPECT_EQ(incomplete->IsSelected(object), E_FAIL);
        EXPECT_EQ(incomplete->GetNLSQuery(text), E_FAIL);
    }
    // A union with one operand selects as that operand does, and its localized text is that of the
    // operand, without parentheses. The other form of the text still requires both.
    const Criterion single = Or(nullptr, Named("*"));
    EXPECT_EQ(single->IsSelected(object), S_OK);
    EXPECT_EQ(single->GetTransFormatQuery(text), E_FAIL);
    EXPECT_EQ(single->GetNLSQuery(text), S_OK);
    EXPECT_EQ(text, "name=*");
}

TEST_F(Criteria, AreSetThroughTheirInterfaces) {
    const auto name = NoxInstantiateComponent<NoxIIniSearchNameCriterion>("NoxSearchNameCriteria");
    EXPECT_EQ(name->SetParameters("a", true, Comparison::Different), S_OK);
    // The exception starts without operands, and SetParameters supplies both.
    const auto except = NoxQuery<NoxIIniSearchExceptCriterion>(Except(nullptr, nullptr));
    EXPECT_EQ(except->SetParameters(name.get(), Named("b").get()), S_OK);
    NoxUnicodeString text;
    EXPECT_EQ(except->GetTransFormatQuery(text), S_OK);
    // The _CAP suffix comes from the true passed for the name above: that pattern respects case,
    // while the one made by Named does not.
    EXPECT_EQ(text, "(Name_CAP!=a - Name=b)");

    EXPECT_EQ(except->SetParameters(name.get(), nullptr), E_FAIL);
    // The refused call does not leave the earlier pair in force, since the text that could be
    // written before now fails.
    EXPECT_EQ(except->GetTransFormatQuery(text), E_FAIL);
}

TEST_F(Criteria, AnObjectWithoutANameIsSelectedByTheWildcardAlone) {
    const auto nameless = NoxNew<NoxObject>("Anything");
    // Different does not select a nameless object, although it has no name equal to a.
    EXPECT_EQ(Named("a", Comparison::Different)->IsSelected(nameless), E_FAIL);
    // Only the exact pattern * stands for any object. ** needs a name to match, even though it
    // would match every name.
    EXPECT_EQ(Named("**")->IsSelected(nameless), E_FAIL);
    EXPECT_EQ(Named("*", Comparison::Different)->IsSelected(nameless), S_OK);
}

TEST_F(Criteria, TheNameInGraphIsTheLabelThatTheTreeShows) {
    Open(R"(Part "Frame")");
    const NoxBaseUnknown_var root = GetPath("Frame")->GetLeaf();
    // Nobody tells the tree, which keeps its label.
    NoxQuery<NoxIAlias>(root)->SetAlias("Renamed");

    EXPECT_EQ(NoxSearchGraphNameCriteria("Frame", false, false, Comparison::Equal).IsSelected(root), S_OK);
    // This criterion reads the alias, which is now Renamed, and so no longer finds the object
    // under its first name.
    EXPECT_EQ(Named("Frame")->IsSelected(root), E_FAIL);
}

TEST_F(Criteria, AValueIsOfEveryLiteralTypeAndAVirtualNodeOfNone) {
    const auto value = NoxNew<NoxValue>(1);
    const auto virtualNode = NoxNew<NoxObject>("VirtualNode");
    const NoxIType_var text = NoxGlobalFunctions::FindType(NoxBuiltInType::kString);

    NoxSearchTypeCriteria criterion;
    // Without any type, the criterion selects an object whatever it is.
    EXPECT_EQ(criterion.IsSelected(virtualNode), S_OK);
    // Once a type is excluded, the virtual node is refused although it is not of that type.
    EXPECT_EQ(criterion.RemoveType(text, ""), S_OK);
    EXPECT_EQ(criterion.IsSelected(virtualNode), E_FAIL);
    EXPECT_EQ(criterion.IsSelected(value), E_FAIL);

    // Excluding and adding the same type cancel out, leaving a criterion without types. The second
    // AddType of the same type, further down, really adds it.
    EXPECT_EQ(criterion.AddType(text, ""), S_FALSE) << "only cancels the exclusion";
    EXPECT_EQ(criterion.AddType(NoxNew<NoxType>("Feature", "Feature"), ""), S_OK);
    EXPECT_EQ(criterion.IsSelected(value), E_FAIL);
    EXPECT_EQ(criterion.AddType(text, ""), S_OK);
    // The value holds the number 1, yet the string type selects it, because a literal value counts
    // as being of each literal type.
    EXPECT_EQ(criterion.IsSelected(value), S_OK);
}

/// An element that an object publishes: it has no type of its own, and stands for a path that ends below that object.
class Publication final : public NoxObject, public virtual NoxINavigateObjectModify {
    NOX_CLASS(Publication, NoxObject, NoxINavigateObjectModify);

public:
    explicit Publication(NoxHandle<NoxPathElement> published) : NoxObject("Publication"), _published(published) {}

    NoxHandle<NoxPathElement> GetModifiedPath(int& goOn) override {
        // The incoming value is only noted. goOn is left as it came.
        lastGoOn = goOn;
        return _published;
    }

    // Starts at a value other than the 1 that the test expects, so a call that did not happen is
    // noticed.
    int lastGoOn = -1;

private:
    NoxHandle<NoxPathElement> _published;
};

TEST_F(Criteria, APublishedElementIsOfTheTypesOfThePublisherWhenOnlyPublicationsAreSought) {
    Open(R"(
        Part "Frame"
          Box "Plate"
          Sphere "Ball")");
    const auto typeOf = [&](const char* path) {
        return NoxQuery<NoxIInstance>(GetPath(path)->GetLeaf())->GetTypes().front();
    };
    // The path is cloned before it is extended by Face, so that the path of Plate itself stays as
    // it is.
    const NoxHandle<NoxPathElement> published = GetPath("Frame/Plate")->Clone();
    published->AddChildElement(NoxNew<NoxObject>("Face").get());
    const auto publication = NoxNew<Publication>(published);
    // The path of the orphan has Face alone, so there is no object above it that could lend its
    // types.
    const auto orphan = NoxNew<Publication>(NoxNew<NoxPathElement>(NoxNew<NoxObject>("Face").get()));
    NoxSearchTypeCriteria boxes(typeOf("Frame/Plate"), Comparison::Equal, "");
    NoxSearchTypeCriteria notBalls(typeOf("Frame/Ball"), Comparison::Different, "");

    // With the flag down, the publication is judged by its own type, and it is not a box.
    EXPECT_EQ(boxes.IsSelected(publication), E_FAIL);
    __ApfPublishedElementsOnly = true;
    // The flag is global. The guard lowers it even if the test ends early.
    const NoxScopeGuard allAgain([] { __ApfPublishedElementsOnly = false; });
    EXPECT_EQ(boxes.IsSelected(publication), S_OK);
    EXPECT_EQ(publication->lastGoOn, 1);
    EXPECT_EQ(notBalls.IsSelected(publication), S_OK);
    EXPECT_EQ(boxes.IsSelected(orphan), E_FAIL) << "a path of one element has no father";
    // Without a publisher, it has no type at all, so it is not a ball either.
    EXPECT_EQ(notBalls.IsSelected(orphan), S_OK);

    // The value stands above Face in this path, which makes it the publisher whose types count.
    const auto publishedValue = NoxNew<Publication>(NoxNew<NoxPathElement>(
        std::initializer_list<NoxBaseUnknown*>{NoxNew<NoxValue>(1).get(), NoxNew<NoxObject>("Face").get()}));
    NoxSearchTypeCriteria texts(NoxGlobalFunctions::FindType(NoxBuiltInType::kString), Comparison::Equal, "");
    EXPECT_EQ(texts.IsSelected(publishedValue), S_OK) << "the publisher holds the value";
    __ApfPublishedElementsOnly = false;
    EXPECT_EQ(texts.IsSelected(publishedValue), E_FAIL);
}

TEST_F(Criteria, AListIsFilteredIntoANewSetOrNone) {
    Open(R"(
        Part "Frame"
          Box "Plate")");
    const Criterion everything = Named("*");
    NoxSO input;
    NoxHandle<NoxSO> output;
    // An empty input gives a failure and a null output rather than an empty set.
    EXPECT_EQ(everything->GetSelectedList(&input, output), E_FAIL);
    EXPECT_FALSE(output);

    // An element that is not a path is reported as a failed check and skipped. The plate after it
    // is still filtered.
    input.AddElement(NoxNew<NoxObject>("NotAPath").get());
    input.AddElement(GetPath("Frame/Plate").get());
    EXPECT_EQ(everything->GetSelectedList(&input, output), S_OK);
    ASSERT_TRUE(output);
    EXPECT_EQ(output->GetPaths().size(), 1U);
    EXPECT_THAT(TakeFailedChecks(), testing::ElementsAre("ExpressionCheck:Path"));

    // The output must be null on entry. If it is not, the call fails and leaves the earlier result
    // alone.
    const NoxHandle<NoxSO> kept = output;
    EXPECT_EQ(everything->GetSelectedList(&input, output), E_FAIL) << "the output must be null";
    EXPECT_EQ(output, kept);
    // Cleared first, so that the failure below comes from the null input and not from a result
    // left in the output.
    output = nullptr;
    EXPECT_EQ(everything->GetSelectedList(nullptr, output), E_FAIL);
}

TEST_F(Criteria, InsideGoesByTheWalkAndKeepsThePathsOfAListAsTheyAre) {
    Open(R"(
        Part "Frame"
          Body "Body.1"
            Box "Plate"
          Sphere "Ball")");
    NoxSearchInsideCriteria inside(GetPath("Frame/Body.1").get(), "f:*pbd");
    const NoxHandle<NoxPathElement> plate = GetPath("Frame/Body.1/Plate");
    // An object alone does not tell where it hangs in the tree. The criterion goes by the father
    // path that a walk keeps, and there is none here.
    EXPECT_EQ(inside.IsSelected(plate->GetLeaf()), E_FAIL) << "outside a walk";

    NoxSO input;
    input.AddElement(plate.get());
    input.AddElement(GetPath("Frame/Ball").get());
    NoxHandle<NoxSO> output;
    ASSERT_EQ(inside.GetSelectedList(&input, output), S_OK);
    ASSERT_EQ(output->GetPaths().size(), 1U);
    // The output holds the very path handle that was put in, not a copy of it.
    EXPECT_EQ(output->GetPaths().front(), plate);
    // Filtering a list sets the current father path for each element, and none may be left behind.
    EXPECT_FALSE(__ApfSearchCurrentFatherPath);

    NoxUnicodeString text;
    EXPECT_EQ(inside.GetTransFormatQuery(text), S_OK);
    EXPECT_EQ(text, "f:*pbd");
    // A missing reference path is reported when the criterion is made, and the criterion then
    // selects nothing.
    NoxSearchInsideCriteria nowhere(nullptr, "");
    EXPECT_THAT(TakeFailedChecks(), testing::ElementsAre("ExpressionCheck:RefPath"));
    output = nullptr;
    EXPECT_EQ(nowhere.GetSelectedList(&input, output), E_FAIL);
}

TEST_F(Criteria, EveryClassOfTheFamilyIsKnownToTheObjectModelByItsName) {
    // The names are looked up at run time, so the compiler does not notice when a class is
    // renamed. A new class of the family is covered only once its name is added here.
    const char* const classes[] = {
        "NoxSearchCriteria",
        "NoxSearchCOMBINATIONCriteria",
        "NoxSearchINTERCriteria",
        "NoxSearchUNIONCriteria",
        "NoxSearchSOUSTCriteria",
        "NoxSearchNOTCriteria",
        "NoxSearchInsideCriteria",
        "NoxSearchNameCriteriaBase",
        "NoxSearchNameCriteria",
        "NoxSearchGraphNameCriteria",
        "NoxSearchColorCriteria",
        "NoxSearchProductCriteria",
        "NoxSearchDashedCriteria",
        "NoxSearchLayerCriteria",
        "NoxSearchBooleanAttributeCriteria",
        "NoxSearchIntAttributeCriteria",
        "NoxSearchRealAttributeCriteria",
        "NoxSearchEnumereAttributeCriteria",
        "NoxSearchDimensionedAttributeCriteria",
        "NoxSearchStringAttributeCriteria",
        "NoxSearchUserAttributeCriteria",
        "NoxSearchSetCriteria",
        "NoxSearchSVisibilityCriteria",
        "NoxSearchVisibilityCriteria",
        "NoxSearchSymbolCriteria",
        "NoxSearchWeightCriteria",
        "NoxSearchTypeCriteria",
        "NoxTypeCriteriaForTopology",
        "NoxTypeCriteriaForQ7Model",
        "NoxSearchType",
    };
    for (const char* const name : classes) {
        const NoxMetaClass* const type = NoxMetaClass::Find(name);
        // An unknown name gives a plain mismatch instead of a null dereference, and the loop goes
        // on to the names after it.
        EXPECT_EQ(type ? type->GetFramework() : "unknown", "OrbexApplicationFrame") << name;
    }
}

} // namespace
