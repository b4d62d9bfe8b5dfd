/*
 * Tests the criterion that selects objects by the selection set they belong to. Queries are typed
 * and their selection compared, then converted to the localized and the language-neutral text and
 * typed again, which must select the same objects. Other tests build the criterion directly to
 * look at its written texts, its parameters and the handling of empty names.
 */
#include "NoxDlgNotify.h"
#include "NoxPathElement.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSearchSetCriteria.h"
#include "SearchTest.h"

namespace {

using Analyser = NoxSearchGrammaticalAnalyser;
using Comparison = NoxSearchCriteria::Comparison;

/// Brackets holds Plate and Axis, "Spare Parts" holds Bolt-1, and Plate is also in Fasteners.
class SetCriteria : public SearchTest {
protected:
    SetCriteria() {
        Open(R"(
            Part "Frame"
              Box "Plate" set="Fasteners" set="Brackets"
              Sphere "Ball.1"
              Rod "Bolt-1" set="Spare Parts"
              Line "Axis" set="Brackets")");
    }
};

TEST_F(SetCriteria, ASetSelectsItsObjectsAndSoDoBothOfItsWrittenForms) {
    // Lower-case keywords ignore case and upper-case ones respect it, so "SET:brackets" finds
    // nothing. Plate is in two sets, yet "s:*" lists it once. The difference also selects Frame
    // and Ball.1, which are in no set.
    const std::pair<const char*, const char*> cases[] = {
        {"s:Brackets", "Plate,Axis"},
        {"set=brackets", "Plate,Axis"},
        {"s:Br*", "Plate,Axis"},
        {"s:*", "Plate,Bolt-1,Axis"},
        {"SET:brackets", ""},
        {"SET:Brackets", "Plate,Axis"},
        {"s:Fast*", "Plate"},
        {"s:'Spare Parts'", "Bolt-1"},
        {"s!=Brackets", "Frame,Ball.1,Bolt-1"},
        {"s:Brackets - s:Fasteners", "Axis"},
    };
    for (const auto& [query, names] : cases) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Type(query), names);
        // Holds for the query without a match too: finding nothing shows no message.
        EXPECT_TRUE(NoxDlgNotify::TakeMessages().empty());
        // Both converters get the query as typed, so each must accept either form.
        for (const auto convert : {Analyser::ConvertFromNLSToTransFormat, Analyser::ConvertFromTransFormatToNLS}) {
            NoxUnicodeString written;
            ASSERT_EQ(convert(query, written), S_OK);
            EXPECT_EQ(Type(written.Str()), names) << written.Str();
        }
    }
}

TEST_F(SetCriteria, TheNameIsQuotedOnlyInTheLanguageNeutralText) {
    NoxSearchSetCriteria withBlank("Spare Parts", false, Comparison::Equal);
    EXPECT_EQ(Text(withBlank, true), "set=Spare Parts");
    EXPECT_EQ(Text(withBlank, false), "Set='Spare Parts'");
    NoxSearchSetCriteria withCase("Brackets", true, Comparison::Different);
    EXPECT_EQ(Text(withCase, true), "SET!=Brackets");
    EXPECT_EQ(Text(withCase, false), "Set_CAP!=Brackets");
}

TEST_F(SetCriteria, AComponentIsSetThroughItsInterface) {
    const auto criterion = NoxNew<NoxSearchSetCriteria>();
    const auto parameters = NoxQuery<NoxIIniSearchSelectionSetCriterion>(criterion);
    const auto plate = GetPath("Frame/Plate");
    const auto ball = GetPath("Frame/Ball.1");
    // A criterion without parameters matches nothing.
    EXPECT_EQ(parameters->IsObjectMatching(plate->GetLeaf()), E_FAIL);
    EXPECT_EQ(parameters->SetParameters("", 0, Comparison::Equal), E_FAIL);
    EXPECT_EQ(parameters->SetParameters("fasteners", 0, Comparison::Different), S_OK);
    EXPECT_EQ(parameters->IsObjectMatching(plate->GetLeaf()), E_FAIL);
    EXPECT_EQ(parameters->IsObjectMatching(ball->GetLeaf()), S_OK);
    // Less is refused, yet the name and the case flag are taken and the comparison falls back to
    // equality. The former parameters are therefore gone after this failure: the text reads
    // "Set_CAP=Fasteners" and Plate now matches.
    EXPECT_EQ(parameters->SetParameters("Fasteners", 1, Comparison::Less), E_FAIL);
    EXPECT_EQ(Text(*criterion, false), "Set_CAP=Fasteners");
    EXPECT_EQ(parameters->IsObjectMatching(plate->GetLeaf()), S_OK);
}

TEST_F(SetCriteria, AnEmptyNameSelectsNothingAndItsOppositeEverything) {
    NoxSearchSetCriteria equal("", false, Comparison::Equal);
    NoxSearchSetCriteria different("", false, Comparison::Different);
    // Any object that has no path in the model would do; a criterion is simply at hand.
    const auto object = NoxNew<NoxSearchSetCriteria>();
    EXPECT_EQ(equal.IsObjectMatching(object), E_FAIL);
    EXPECT_EQ(different.IsObjectMatching(object), S_OK);
    NoxSearchSetCriteria named("Brackets", false, Comparison::Different);
    EXPECT_EQ(named.IsObjectMatching(object), E_FAIL) << "an object without a path is never selected";
}

} // namespace
