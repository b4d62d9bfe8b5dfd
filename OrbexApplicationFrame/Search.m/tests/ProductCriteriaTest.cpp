/*
 * Finds products by their texts: one test types queries and compares the names found, the other
 * calls NoxSearchProductCriteria directly on a single leaf. Both read the document that the
 * fixture's constructor opens, so a change to its attributes can move the expected results of
 * both. A typed query is also checked for the message it leaves, which is taken right after the
 * selection.
 */
#include "NoxSearchProductCriteria.h"
#include "SearchTest.h"

namespace {

using Comparison = NoxSearchCriteria::Comparison;

/// Three products inside the part Frame, and a box, which is none.
class ProductCriteria : public SearchTest {
protected:
    ProductCriteria() {
        // Spare has no part number, yet PartNumber!=ABC is expected to select it. ABC and abc-2
        // differ in case so that abc* has to find both.
        Open(R"(
            Part "Frame"
              Assembly "Gearbox" part-number="ABC" revision="B 2" reference-description="Main gear box"
                Box "Case"
              Assembly "Pump" part-number="abc-2" nomenclature="Pump" instance-description="Left pump"
              Assembly "Spare" revision="C"
              Box "Plate")");
    }
};

TEST_F(ProductCriteria, AProductIsFoundByEachOfItsTextsWithCaseOnlyForACapital) {
    // A keyword with capitals ignores the case of the value: PARTNUMBER:abc finds ABC, while
    // partnumber=Abc finds nothing. Blanks inside quotes count, so ' B 2 ' misses the revision B
    // 2.
    const std::pair<const char*, const char*> cases[] = {
        {"PartNumber=ABC", "Gearbox"},
        {"PARTNUMBER:abc", "Gearbox"},
        {"partnumber=Abc", ""},
        {"PartNumber=abc*", "Gearbox,Pump"},
        {"PartNumber!=ABC", "Pump,Spare"},
        {"PartNumber<ABC", "Gearbox"},
        {"Revision=' B 2 '", ""},
        {"Revision=B 2", "Gearbox"},
        {"Definition=*", "Gearbox,Pump,Spare"},
        {"Nomenclature=pump", "Pump"},
        {"DescriptionReference=*gear*", "Gearbox"},
        {"DescriptionInstance=left*", "Pump"},
        {"PartNumber=ABC + n:Plate", "Gearbox,Plate"},
    };
    for (const auto& [query, names] : cases) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Type(query), names);
        EXPECT_EQ(TakeMessage(), "");
    }
    EnterPowerInput("Colour=red");
    EXPECT_NE(TakeMessage(), "") << "no keyword and no property";
}

TEST_F(ProductCriteria, NoOtherNumberAndNoEmptyPatternSelectsAndThereIsNoTextOfItsOwn) {
    const auto gearbox = GetPath("Frame/Gearbox")->GetLeaf();
    EXPECT_EQ(NoxSearchProductCriteria("ABC", 1, "partnumber", 1).IsSelected(gearbox), S_OK);
    for (const int number : {0, 7}) {
        EXPECT_EQ(NoxSearchProductCriteria("*", 0, "partnumber", number).IsSelected(gearbox), E_FAIL) << number;
    }
    // An empty pattern selects nothing, not even when Different negates it.
    EXPECT_EQ(NoxSearchProductCriteria("", 0, "partnumber", 1).IsSelected(gearbox), E_FAIL);
    EXPECT_EQ(NoxSearchProductCriteria("", 0, "partnumber", 1, Comparison::Different).IsSelected(gearbox), E_FAIL);

    // The outer blanks are dropped, so the text still matches; the inner ones come out quoted in
    // Print.
    const auto criterion = NoxSearchProductCriteria::CreateCriteria("  Main gear box ", "descriptionreference", 5);
    EXPECT_EQ(criterion->Print().Str(), "descriptionreference:Main' 'gear' 'box");
    EXPECT_EQ(criterion->IsSelected(gearbox), S_OK);
    EXPECT_EQ(Text(*criterion, true), "none");
    NoxUnicodeString text;
    EXPECT_EQ(criterion->GetNLSQuery(text), E_NOTIMPL);
}

} // namespace
