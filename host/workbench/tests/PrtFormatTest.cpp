/*
 * Checks the reading and writing of .prt text without a window. Most tests read a text with
 * ReadPrt and compare what WritePrt makes of it, either with the same text, where it is already
 * spelt as the writer spells it, or with the tidied form. Refusals go through one helper that
 * turns the error into a string of line number and reason, with an empty string for an accepted
 * text. The remaining tests look at the types of attributes and at the limit of nesting.
 */
#include "PrtFormat.h"

#include "ModelObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace orbex;

/// "LINE: REASON"; empty when the text is a model.
std::string FindRefusal(std::string_view text) {
    // Only a PrtError becomes a string; any other exception leaves the helper and fails the test.
    try {
        ReadPrt(text);
        return {};
    } catch (const PrtError& error) {
        return std::to_string(error.GetLine()) + ": " + error.what();
    }
}

// The root counts as level 0, so a depth of 2 gives three lines, indented by 0, 2 and 4 blanks.
std::string Nest(int depth) {
    std::string text;
    for (int level = 0; level <= depth; ++level) {
        text += std::string(static_cast<std::size_t>(2 * level), ' ') + (level == 0 ? "Part \"P\"\n" : "Group \"G\"\n");
    }
    return text;
}

TEST(PrtFormat, WritesBackEveryKindKeyAndValueAsItWasRead) {
    // The order of the keys and the spelling of the numbers are those of the writer, so the text
    // must come back unchanged. Several values sit on an edge: 1e+12 is the largest coordinate,
    // 1000 the highest layer, 3e+09 is beyond an int, 2.0 must not turn into 2, "4" must stay a
    // text, and infra begins like an infinity.
    const std::string text =
        R"(Assembly "Top" at=1,-2.5,1e-07 color=1,2,3 opacity=9 weight=2 dashed=3 impose=color,weight always-shown
  Part "A \"quoted\"\nname \\ é" color=128,128,128 layer=0 unpickable
    Box "B" size=0.1,0,1e+12 edge-color=4,5,6 point-color=7,8,9 symbol=4 style=2 layer=1000 hidden dimmed
      Sphere "" always-hidden Length=100mm Angle=-1.5deg Holes=-4 Ratio=2.0 Big=3e+09 set="One" set="Two words"
  Rod "R" Material="4" Hollow=false Finish=Rough Reach=infra Étiquette=""
  Line "L" color=0,0,255 weight=3 dashed=2 topology
  Group "G" weight=4
    Body "Y"
      Plane "Q" topology
    GeometricalSet "S"
      Point "T" symbol=7
  Assembly "P" part-number="N-1" revision="B 2" definition="d" nomenclature="n" reference-description="r" instance-description="i"
    HybridBody "H"
)";
    EXPECT_EQ(WritePrt(*ReadPrt(text)), text);
}

TEST(PrtFormat, ADrawingKeepsItsLayersAndFilters) {
    // In this raw string \n is a backslash and a letter, which the reader turns into a line feed
    // and the writer turns back. The comma in "M6, M8" must not split the entry.
    const std::string text =
        R"(Drawing "D" own-layer=0,"General","","v" own-layer=3,"Bolts","M6, M8","O" own-filter="F","layer= 1 +\nlayer= 5","v" current-filter="F" current-layer=3
  Rectangle "R"
)";
    EXPECT_EQ(WritePrt(*ReadPrt(text)), text);
}

TEST(PrtFormat, PassesOverWhatEditorsAndPeopleAdd) {
    // Has a byte order mark, Windows line ends, empty lines, a tab and doubled blanks, none of
    // which is written back. The backslash before b is no escape, so it is read as itself and
    // written doubled, and the bare word gains quotes.
    const auto root = ReadPrt("\xEF\xBB\xBF\r\n\r\nPart \"P\"\tlayer=none \r\n  Box  \"a\\b\" set=Bare");
    EXPECT_EQ(WritePrt(*root), "Part \"P\"\n  Box \"a\\\\b\" set=\"Bare\"\n");

    // Carriage returns that end a comment line go with its end, so the comment is written as it reads back.
    const std::string written = WritePrt(*ReadPrt("# a\rb\r\r\r\nPart \"P\""));
    EXPECT_EQ(written, "# a\rb\nPart \"P\"\n");
    EXPECT_EQ(WritePrt(*ReadPrt(written)), written);
}

TEST(PrtFormat, KeepsEachCommentAboveTheObjectThatFollowsIt) {
    const std::string text = R"(# Title
Part "P"
  # About A, as it was indented
#  and a second line
  Group "A"
    Box "B"
  Box "C"
      # Last of all
)";
    const auto root = ReadPrt(text);
    EXPECT_EQ(WritePrt(*root), text);

    const std::span<const NoxHandle<ModelObject>> children = root->GetChildObjects();
    // Swaps the two children. The comment lines above A must move with it and keep their own
    // indentation, while the last comment has no object after it and stays at the end.
    root->SetChildOrder({children[1], children[0]});
    EXPECT_EQ(WritePrt(*root), R"(# Title
Part "P"
  Box "C"
  # About A, as it was indented
#  and a second line
  Group "A"
    Box "B"
      # Last of all
)");
}

TEST(PrtFormat, TheSpellingOfAnAttributeGivesItsType) {
    const auto root = ReadPrt(R"(Part "P"
  Box "B" Length=100mm Holes=4 Ratio=4.0 Material="true" Hollow=true Finish=Rough)");
    // The attributes are in the order of the text, so an index here is a place in that line. The
    // span refers to data of the model, which root keeps alive.
    const std::span<const Attribute> attributes = root->GetChildObjects()[0]->GetAttributes();
    // 100 times the factor 1e-3, compared with a tolerance because the product is rounded. In the
    // checks below std::get throws if the attribute has another type, so they test the type along
    // with the value.
    EXPECT_DOUBLE_EQ(std::get<Magnitude>(attributes[0].value).GetMksValue(), 0.1);
    EXPECT_EQ(std::get<int>(attributes[1].value), 4);
    EXPECT_EQ(std::get<double>(attributes[2].value), 4);
    EXPECT_EQ(std::get<std::string>(attributes[3].value), "true");
    EXPECT_TRUE(std::get<bool>(attributes[4].value));
    EXPECT_EQ(std::get<Enumerator>(attributes[5].value).name, "Rough");
}

TEST(PrtFormat, RefusesAWrongLineWithItsNumberAndTheReason) {
    // Each row holds the third line of a document and a part of the reason for refusing it. Close
    // neighbours must differ in their reason: 1e999 does not fit a double, while 1e300 does but
    // exceeds the limit for coordinates. In 3ell the e has no digits after it, so the number ends
    // at 3 and ell is taken for the unit.
    const std::pair<const char*, const char*> cases[] = {
        {R"(Box "Second")", "only one root"},
        {R"(   Box "B")", "two blanks"},
        {"\t\tBox \"B\"", "two blanks"},
        {R"(    Box "B")", "indented too far"},
        {R"(  Cone "C")", R"(unknown kind of object "Cone")"},
        {R"(  Rectangle "R")", R"("Rectangle" cannot be a child of "Part")"},
        {R"(  Box)", "a name in double quotes"},
        {R"(  Box B)", "a name in double quotes"},
        {R"(  Box "B)", "not closed"},
        {R"(  Box "B\)", "not closed"},
        {R"(  Box "B"x)", "wholly between"},
        {"  Box \"\xFF\"", "not UTF-8"},
        {R"(  Box "B" colour=1,2,3)", R"(unknown key "colour")"},
        {R"(  Box "B" own-filter="F","*","v")", "keeps no layers and filters"},
        {R"(  Box "B" =1)", "unknown key"},
        {R"(  Box "B" at)", "needs a value"},
        {R"(  Box "B" Length=)", "needs a value"},
        {R"(  Box "B" hidden=1)", "takes no value"},
        {R"(  Box "B" Holes=1 hidden Holes=2)", R"("Holes" is given twice)"},
        {R"(  Box "B" at=1,2)", "not three numbers"},
        {R"(  Box "B" at=1,,3)", "not a number"},
        {R"(  Box "B" at=1,2mm,3)", "not a number"},
        {R"(  Box "B" at=nan,0,0)", "not a finite number"},
        {R"(  Box "B" size=1e999,1,1)", "not a finite number"},
        {R"(  Box "B" size=1e300,1,1)", "too large"},
        {R"(  Box "B" size=1,-1,1)", "negative"},
        {R"(  Box "B" color=0,256,0)", "from 0 to 255"},
        {R"(  Box "B" layer=1001)", "from 0 to 1000"},
        {R"(  Box "B" weight=-1)", "from 0 to 63"},
        {R"(  Box "B" Ratio=inf)", "not a finite number"},
        {R"(  Box "B" Length=1e999mm)", "not a finite number"},
        {R"(  Box "B" Length=3ell)", R"(unknown unit "ell")"},
        {R"(  Box "B" Length=*)", "no number, word or text"},
        {R"(  Box "B" impose=color)", "no such property"},
        {R"(  Line "L" opacity=1)", "no such property"},
        {R"(  Assembly "A" impose=layer)", "cannot be imposed"},
        {R"(  Box "B" hidden always-shown)", R"("always-shown": contradicts "hidden")"},
        {R"(  Box "B" always-hidden hidden)", R"("hidden": contradicts "always-hidden")"},
        {R"(  Box "B" type="Nothing")", R"(unknown type "Nothing")"},
        {R"(  Group "G" type="Box")", R"(an object of the kind "Group" has no type)"},
        {R"(  Box "B" Length=90deg)", R"("Length" of a "Box" is a length)"},
        {R"(  Rod "R" Length=4)", R"("Length" of a "Rod" is a length)"},
        {R"(  Box "B" Holes=1.5)", R"("Holes" of a "Box" is a whole number)"},
        {R"(  Box "B" Ratio=Big)", R"("Ratio" of a "Box" is a number)"},
        {R"(  Box "B" Material=Steel)", R"("Material" of a "Box" is a text)"},
        {R"(  Box "B" Hollow="yes")", R"("Hollow" of a "Box" is true or false)"},
        {R"(  Box "B" Finish=Shiny)", R"("Finish" of a "Box" is one of Rough, Polished)"},
        {R"(  Sphere "S" topology)", R"("topology": an object of the kind "Sphere" has no topology)"},
        {R"(  Box "B" topology=1)", R"("topology" takes no value)"},
        {R"(  Box "B" topology topology)", R"("topology" is given twice)"},
        {R"(  Box "B" part-number="1")", R"("part-number": an object of the kind "Box" is no product)"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT(FindRefusal("Part \"Root\"\n# Comments count.\n" + std::string(line) + "\nnever read"),
                    testing::AllOf(testing::StartsWith("3: "), testing::HasSubstr(reason)))
            << line;
    }
    EXPECT_EQ(FindRefusal(""), "1: the document holds no object");
    EXPECT_EQ(FindRefusal("  Part \"P\""), "1: the root must not be indented");
    // A part and an assembly begin documents elsewhere in these tests; these kinds may not.
    for (const char* root : {"Group", "Box", "Line", "Rectangle"}) {
        EXPECT_EQ(FindRefusal(std::string(root) + " \"R\""), "1: \"" + std::string(root) + "\" cannot be the root");
    }
}

TEST(PrtFormat, TakesAnyValueForAnAttributeThatTheTypeLacks) {
    // The same Length=90deg that is refused for a box in the table above passes for a part and a
    // sphere, whose types do not declare it. In the box the declared attributes have fitting
    // values, Ratio takes the whole number 2, and Reach is not declared and so takes an angle.
    EXPECT_EQ(FindRefusal(R"(Part "P" Length=90deg
  Sphere "S" Length=90deg Finish=3
  Box "B" Length=1in Holes=0 Ratio=2 Material="" Hollow=true Finish=Polished Reach=9deg)"),
              "");
}

TEST(PrtFormat, LimitsTheNesting) {
    EXPECT_EQ(FindRefusal(Nest(500)), "");
    EXPECT_EQ(FindRefusal(Nest(501)), "502: objects are nested deeper than 500");
}

} // namespace
