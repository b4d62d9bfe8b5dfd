/*
 * Parses query texts against a small document of shapes and compares the names selected, the
 * messages shown and the texts written back. In the fixture a text is decoded to criteria, its
 * messages are moved to _messages, and the criteria then pick from a flat list of the objects in
 * the document. Each query given as text replaces _messages, so a test has to look at them before
 * its next one. The QueryText tests open no document and call the parser's static functions for
 * quotes, wildcards, numbers, keywords and scopes directly.
 */
#include "FrameTest.h"
#include "ModelObject.h"
#include "NoxCheck.h"
#include "NoxDlgNotify.h"
#include "NoxPathElement.h"
#include "NoxSO.h"
#include "NoxSearchCombinationCriteria.h"
#include "NoxSearchContext.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSearchInsideCriteria.h"
#include "NoxSearchNOTCriteria.h"
#include "NoxSearchPattern.h"
#include "NoxSearchTypeCriteria.h"

namespace {

using Analyser = NoxSearchGrammaticalAnalyser;
using orbex::ModelObject;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Repeat(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

class Query : public FrameTest {
protected:
    // The two plates differ in each attribute so that one condition can tell them apart; their
    // materials, Steel and steel, differ in case alone. The names Bolt-1 and a:b contain signs of
    // the query language and have to be quoted in a query.
    Query() {
        Open(R"(
            Part "Frame"
              Box "Plate" Length=100mm Holes=4 Ratio=1.5 Material="Steel" Hollow=true Finish=Rough
              Box "Top Plate" Length=20mm Holes=0 Ratio=1 Material="steel" Hollow=false Finish=Polished
              Sphere "Ball.1" Maker="Smith"
              Group "Spares"
                Rod "Bolt-1" Length=3cm
                Rod "a:b"
              Line "Axis")");
    }

    /// The names of the objects that it selects, joined by commas.
    std::string Select(NoxSearchCriteria& criteria) {
        // The candidates start with Frame itself, so a query that matches everything also returns
        // the root.
        NoxSO all;
        Collect(*NoxCast<ModelObject>(GetPath("Frame")->GetLeaf()), all);
        NoxHandle<NoxSO> selected;
        std::string names;
        // A failed selection gives the same empty string as one that finds nothing.
        if (Succeeded(criteria.GetSelectedList(&all, selected))) {
            for (const auto& path : selected->GetPaths()) {
                names += (names.empty() ? "" : ",") + NoxCast<ModelObject>(path->GetLeaf())->GetAlias().Str();
            }
        }
        return names;
    }

    /// The same for a text; for one that does not decode, the message that the user sees.
    std::string Select(const std::string& query) {
        // The second argument asks for the message to the user; with false a wrong query is
        // refused silently.
        const Analyser::Criteria criteria = Analyser::DecodeStringToCriteria(query, true);
        // Taking the messages here empties the dialog's list, so that those of one query are not
        // counted with the next.
        _messages = NoxDlgNotify::TakeMessages();
        // A query that decodes but selects nothing gives an empty string, while one that does not
        // decode gives its message, so the two cannot be confused.
        return criteria ? Select(*criteria) : _messages.empty() ? "no message" : _messages.front().text.Str();
    }

    // Messages of the last query given as text. Selecting with ready-made criteria leaves them as
    // they are.
    std::vector<NoxDlgNotify::Message> _messages;

private:
    // Adds a parent before its children, which gives the order of the names in the expected lists.
    static void Collect(ModelObject& object, NoxSO& paths) {
        paths.AddElement(object.GetPath().get());
        for (const auto& child : object.GetChildObjects()) {
            Collect(*child, paths);
        }
    }
};

// The names in the order in which Collect visits the objects; a new object in the document has to
// be added here at its place.
constexpr const char* kEverything = "Frame,Plate,Top Plate,Ball.1,Spares,Bolt-1,a:b,Axis";

TEST_F(Query, SelectsWhatItNamesAndSoDoBothOfItsWrittenForms) {
    // Operators group from the right: in n:*a* - n:*e* + n:Axis the sum is formed first and then
    // taken away, which removes Axis and leaves Ball.1 and a:b. Parentheses around the difference
    // bring Axis back. A type also selects the types derived from it, so Solid finds boxes, balls
    // and rods. Values are compared across units: Length=10cm finds the 100mm plate, and
    // Length<50mm finds the bolt of 3cm. The range (2;5) holds the 4 holes of Plate but not the 0
    // of Top Plate.
    const std::pair<const char*, const char*> cases[] = {
        {"n:*plate", "Plate,Top Plate"},
        {"NAME:*plate", ""},
        {"Name_CAP=Plate", "Plate"},
        {"n:'top pl*'", "Top Plate"},
        {"n:'Bolt-1'", "Bolt-1"},
        {"n:'a:b'", "a:b"},
        {"n!=*a*", "Bolt-1"},
        {"n!=*", kEverything},
        {"graph:Axis", "Axis"},
        {"n:Plate + Axis", "Plate,Axis"},
        {"n:*a* - n:*e* + n:Axis", "Ball.1,a:b"},
        {"((n:*a* - n:*e*)) + n:Axis", "Ball.1,a:b,Axis"},
        {"Shapes.Solid", "Plate,Top Plate,Ball.1,Bolt-1,a:b"},
        {"Shapes.Solid - Shapes.Box", "Ball.1,Bolt-1,a:b"},
        {"t:*o*d", "Plate,Top Plate,Ball.1,Bolt-1,a:b"},
        {"Shapes.*", kEverything},
        {"t!=Solid", "Frame,Spares,Axis"},
        {"t!=Box & n:*l*", "Ball.1,Bolt-1"},
        {"t:* & n:Axis", "Axis"},
        {"Shapes.Box.name=Top*", "Top Plate"},
        // Where merging two lists of types would change the meaning.
        {"t:Box - t:Box", ""},
        {"t:Box + t:*", kEverything},
        {"t:Box - t:*", ""},
        {"t!=Solid + t:Sphere", "Frame,Ball.1,Spares,Axis"},
        {"t:Box - t:Sphere - t:Rod", "Plate,Top Plate"},
        // Attributes.
        {"Shapes.Box.Holes>3", "Plate"},
        {"Shapes.Box.Holes='(2;5)'", "Plate"},
        {"Shapes.Box.Holes>-1 & n:Top*", "Top Plate"},
        {"Shapes.Box.Ratio='1,5'", "Plate"},
        {"Shapes.Box.Length=10cm", "Plate"},
        {"*.*.Length<50mm", "Top Plate,Bolt-1"},
        {"Shapes.Box.Material=STEEL", "Plate,Top Plate"},
        {"Shapes.Box.MATERIAL=Steel", "Plate"},
        {"Shapes.Box.Hollow=false", "Top Plate"},
        {"Shapes.Box.Finish=pol*", "Top Plate"},
    };
    for (const auto& [query, names] : cases) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Select(query), names);
        // Has to come before the conversions, whose own calls of Select replace _messages.
        EXPECT_TRUE(_messages.empty());
        // Each query goes through both converters, whichever form it is in, so both have to accept
        // either form. The text that comes out is run again and must select the same names.
        for (const auto convert : {Analyser::ConvertFromNLSToTransFormat, Analyser::ConvertFromTransFormatToNLS}) {
            NoxUnicodeString written;
            EXPECT_EQ(convert(query, written), S_OK);
            EXPECT_EQ(Select(written.Str()), names) << written.Str();
        }
    }
}

TEST_F(Query, IsWrittenWithInternalNamesInTheFormOfEveryLanguage) {
    // Equal operands collapse, so n:a & n:a is written as one condition without parentheses. The
    // value a b gains quotes because of its blank, and the capital NAME becomes Name_CAP, which
    // keeps its regard for case.
    const std::pair<const char*, const char*> cases[] = {
        {"Shapes.Solid - Shapes.Box", "(ShapesSearch.ShpSolid - ShapesSearch.ShpBox)"},
        {"Shapes.Box.Holes>3", "ShapesSearch.ShpBox.ShpHoles>3"},
        {"n:a & n:a", "Name=a"},
        {"NAME!=a b", "Name_CAP!='a b'"},
        {"t:*", "Type=*"},
    };
    for (const auto& [query, expected] : cases) {
        NoxUnicodeString written;
        Analyser::ConvertFromNLSToTransFormat(query, written);
        EXPECT_EQ(written.Str(), expected);
    }
}

TEST_F(Query, AWrongOneIsExplainedInOneMessage) {
    // Each text fails to decode, so Select returns the message. A range needs its lower bound
    // first, which 5;2 breaks, and cannot follow <. A length needs a unit. 99999999999 does not
    // fit in 32 bits and is refused with the same words as 3.5.
    const std::pair<const char*, const char*> cases[] = {
        {"(n:a", "\n* Missing closing parenthesis"},
        {"n:a)", "\n* Missing opening parenthesis"},
        {"n:a +& n:b", "Two operators cannot be one after the other."},
        {"n:a (n:b)", "before a ("},
        {"n:a +", "begining"},
        {"", "begining"},
        {"=Pad", "* Syntax error."},
        {"t<Box", "* Syntax error."},
        {"Shapes.Box=1.5", "* Syntax error"},
        {"t:Cone", "* Unknown type: Cone"},
        {"Nowhere.Box", "* Unknown workbench: Nowhere"},
        {"Far Away.Box", "* Unknown workbench: Far Away\n"},
        {"*.*.Nothing=1", "* Unknown attribute: Nothing"},
        {"Shapes.Box.Length", "must contain an operator"},
        {"Shapes.Box.Length=10", "* Dimensioned attribute"},
        {"Shapes.Box.Holes=3.5", "* Integer attribute"},
        {"Shapes.Box.Holes=99999999999", "* Integer attribute"},
        {"Shapes.Box.Holes=5;2", "* Inaccurate tolerance scale"},
        {"Shapes.Box.Holes<2;5", "* Wrong operator"},
        {"Shapes.Box.Hollow=yes", "* Boolean attribute"},
        {"Shapes.Box.Finish=Matt", "* Invalid value entered for attribute: Finish"},
    };
    for (const auto& [query, message] : cases) {
        EXPECT_THAT(Select(query), HasSubstr(message)) << query;
        // A query can be read in two forms and fail in both, but the user still gets a single
        // message.
        EXPECT_EQ(_messages.size(), 1U) << query;
    }
    // The calls above have taken their messages, so anything left in the list would come from this
    // silent call.
    EXPECT_FALSE(Analyser::DecodeStringToCriteria("t:Cone", false));
    EXPECT_TRUE(NoxDlgNotify::TakeMessages().empty());
}

TEST_F(Query, TheMessageShowsBothReadingsOnlyWhenTheyFailApart) {
    constexpr const char* kLocalized = "\t\tIf the query is NLS, here are the mistakes:\n";
    constexpr const char* kNeutral = "\t\tIf the query is trans-format, here are the mistakes:\n";
    // When both readings fail with the same mistakes, these appear once and without headings, as
    // for t:Cone. Otherwise both headings are shown, even if nothing follows the second. An
    // unknown attribute of a known type gets a text of its own, because it may be defined by the
    // user.
    const std::pair<const char*, std::string> cases[] = {
        {"(n:a", "\n* Missing closing parenthesis"},
        {"t:Cone", "* Unknown type: Cone"},
        {"Nowhere.Box", kLocalized + std::string("* Unknown workbench: Nowhere\n\n\n") + kNeutral},
        {"Shapes.Box.Hollow=yes", kLocalized + std::string("* Boolean attribute\n* Syntax error\n\n\n") + kNeutral},
        {"Shapes.Box.Colour=1",
         "\n* Unless the 'Colour' attribute is a user defined attribute, \nthe query is incorrect."},
    };
    for (const auto& [query, message] : cases) {
        Select(query);
        // Stops the test here, since front() on an empty vector is undefined.
        ASSERT_EQ(_messages.size(), 1U) << query;
        EXPECT_EQ(_messages.front().text.Str(), message) << query;
    }
}

TEST_F(Query, NoTextCrashesOrHangsTheParser) {
    // The inputs are deep nesting, long chains, unclosed quotes, a pattern with fifty stars and
    // broken UTF-8. Names or a message may come back; what matters is that the call returns and
    // does not select a plate.
    for (const std::string& query :
         {Repeat("(", 10'000), Repeat("(", 10'000) + "n:a" + Repeat(")", 10'000), "n:a" + Repeat(" + n:b", 20'000),
          "n:" + Repeat("x", 100'000), Repeat("'", 100'001), Repeat("a.", 50'000), Repeat("n:", 50'000),
          "n:" + Repeat("*a", 50) + "z", std::string("n:\xC3(\xFF\x80) + \xE2\x82"), std::string("'n':a + 'b")}) {
        // The label is cut to 20 characters, as some of these queries are 100,000 characters long.
        EXPECT_THAT(Select(query), testing::Not(HasSubstr("Plate"))) << query.substr(0, 20);
    }
    // A limit on length or depth must not be set too low: a chain of 501 terms still has to work.
    EXPECT_EQ(Select("n:Axis" + Repeat(" + n:b", 500)), "Axis");
}

TEST_F(Query, KnowsATypeAddedSinceTheLastOne) {
    // Asking before the type exists makes the parser look through its types once, so a list kept
    // from then would make the last check fail.
    EXPECT_THAT(Select("t:Wedge"), HasSubstr("Unknown type: Wedge"));
    Execute(".add-type Wedge");
    Execute(".add Frame Box Tip Wedge");
    EXPECT_EQ(Select("t:Wedge"), "Tip");
}

TEST_F(Query, ATypeCriterionForgetsItsAnswersWhenItsTypesChange) {
    const auto equal = NoxSearchCriteria::Comparison::Equal;
    Select("t:Box");
    NoxSearchTypeCriteria criteria;
    EXPECT_EQ(criteria.SetParameters("ShpLine", equal, "ShapesSearch"), S_OK);
    EXPECT_EQ(Select(criteria), "Axis");
    // A further call adds its type to those already set, so Axis stays and Ball.1 joins it.
    // Answers remembered from the selection before would still give Axis alone.
    EXPECT_EQ(criteria.SetParameters("ShpSphere", equal, ""), S_OK);
    EXPECT_EQ(Select(criteria), "Ball.1,Axis");

    // An unknown type and a comparison other than equal or different are both refused, yet the two
    // calls leave one failed check between them.
    EXPECT_EQ(criteria.SetParameters("ShpNothing", equal, ""), E_FAIL);
    EXPECT_EQ(criteria.SetParameters("ShpBox", NoxSearchCriteria::Comparison::Less, ""), E_FAIL);
    EXPECT_THAT(TakeFailedChecks(), ElementsAre("ExpressionCheck:NULL"));
}

// The journal stores what an intersection writes, whoever built it, and replays it as a query: the text must find the
// same objects, and say the same again once read. A type of no workbench is read back as the type of the workbench
// that has it.
TEST_F(Query, ATypeAndAConditionBuiltInCodeReadBackAsTheSameObjects) {
    using Comparison = NoxSearchCriteria::Comparison;
    // Builds a criterion for a single type; an empty workbench leaves the type unqualified.
    const auto typed = [](const char* type, Comparison comparison, const char* workbench) {
        auto criteria = NoxNew<NoxSearchTypeCriteria>();
        EXPECT_EQ(criteria->SetParameters(type, comparison, workbench), S_OK);
        return criteria;
    };
    const auto anyType = NoxNew<NoxSearchTypeCriteria>();
    anyType->SetWildCard();
    // Two types merged into one criterion, which therefore has to be written as a sum in
    // parentheses.
    const auto boxesOrBalls = typed("ShpBox", Comparison::Equal, "ShapesSearch");
    boxesOrBalls->AddFrom(typed("ShpSphere", Comparison::Equal, "ShapesSearch").get());
    // A null readBack means that the text is the same after being read and written again.
    constexpr const char* kSame = nullptr;
    // One equal type with a known workbench merges with the condition into a single dotted term. A
    // missing workbench, a negated type, the wildcard or several types need the longer form with
    // &.
    const struct {
        NoxHandle<NoxSearchTypeCriteria> type;
        const char* written;
        const char* readBack;
    } cases[] = {
        {typed("ShpBox", Comparison::Equal, "ShapesSearch"), "ShapesSearch.ShpBox.Name=*l*", kSame},
        {typed("ShpBox", Comparison::Equal, ""), "(Type=ShpBox & Name=*l*)", "ShapesSearch.ShpBox.Name=*l*"},
        {typed("ShpBox", Comparison::Different, ""), "(Type!=ShpBox & Name=*l*)", kSame},
        {anyType, "(Type=* & Name=*l*)", kSame},
        {boxesOrBalls, "((ShapesSearch.ShpBox + ShapesSearch.ShpSphere) & Name=*l*)", kSame},
    };
    for (const auto& [type, expected, readBack] : cases) {
        NoxSearchINTERCriteria written(type, Analyser::DecodeStringToCriteria("n:*l*", false));
        NoxUnicodeString text;
        // The text is the input of all the checks below, so the case ends here if it cannot be
        // written.
        ASSERT_EQ(written.GetTransFormatQuery(text), S_OK);
        SCOPED_TRACE(text.Str());
        EXPECT_EQ(text.Str(), expected);
        const Analyser::Criteria read = Analyser::DecodeStringToCriteria(text, false);
        ASSERT_TRUE(read);
        // Compares the objects found and not just the texts, since the text may change once when a
        // workbench is filled in.
        EXPECT_EQ(Select(*read), Select(written));
        NoxUnicodeString again;
        EXPECT_EQ(read->GetTransFormatQuery(again), S_OK);
        EXPECT_EQ(again.Str(), readBack ? readBack : expected);
    }
}

TEST_F(Query, InsideSelectsWhatLiesBelowAlsoAsAnOperand) {
    // Spares itself is not part of the result, only what lies below it.
    const auto inside = NoxNew<NoxSearchInsideCriteria>(GetPath("Frame/Spares").get(), "inside");
    EXPECT_EQ(Select(*inside), "Bolt-1,a:b");
    EXPECT_EQ(inside->IsSelected(GetPath("Frame/Spares/Bolt-1")->GetLeaf()), E_FAIL) << "outside a search";

    // B* matches Ball.1 and Bolt-1; Bolt-1 lies inside Spares, so the negated operand removes it.
    NoxSearchINTERCriteria outside(NoxNew<NoxSearchNOTCriteria>(inside),
                                   Analyser::DecodeStringToCriteria("n:B*", false));
    EXPECT_EQ(Select(outside), "Ball.1");
    NoxUnicodeString text;
    // This combination has no written form, and the call reports that instead of writing half of
    // it.
    EXPECT_EQ(outside.GetTransFormatQuery(text), E_FAIL);
}

TEST(QueryText, QuotesHideSignsAndWildcards) {
    // Positions count from 0: the + at 2 is quoted, so the one at 5 is found. In the next line the
    // quote never closes and hides the rest of the text.
    EXPECT_EQ(Analyser::SearchSubString("a'+'b+c", "+"), 5);
    EXPECT_EQ(Analyser::SearchSubString("a'+b", "+"), -1);
    // Outside quotes a doubled quote stands for one quote; within 'ab''cd' the pair closes one
    // quoted piece and opens the next, so it vanishes. A single unpaired quote is kept.
    for (const auto& [text, bare] : {std::pair("ab''cd", "ab'cd"), {"'ab''cd'", "abcd"}, {"a'b", "a'b"}}) {
        EXPECT_EQ(Analyser::RemoveQuotes(text).Str(), bare);
    }
    // A value without a wildcard is quoted whole. With one, just the blank or sign is quoted,
    // because a * inside quotes would lose its meaning. A value already in quotes is not quoted
    // twice.
    for (const auto& [value, safe] : {std::pair("my part", "'my part'"),
                                      {"a b*", "a' 'b*"},
                                      {"it's", "it''s"},
                                      {"'x'", "'x'"},
                                      {"a<b*", "a'<'b*"}}) {
        EXPECT_EQ(Analyser::CorrectString(value).Str(), safe);
    }
    // The two ends of the pattern may not share characters, so at least four are needed.
    EXPECT_FALSE(Analyser::WildMatch("ab*ab", "ab"));
    EXPECT_TRUE(Analyser::WildMatch("ab*ab", "abab"));
    EXPECT_TRUE(Analyser::WildMatch("'a*b'", "a*b"));
    EXPECT_FALSE(Analyser::WildMatch("'a*b'", "axb"));
    // Fifty stars against a thousand letters with no z at the end: a matcher that tried all the
    // splits would practically never finish.
    EXPECT_FALSE(Analyser::WildMatch(Repeat("*a", 50) + "z", Repeat("a", 1000)));
}

TEST(QueryText, ANamePatternIgnoresCaseUnlessAskedAndItsBlanksAtTheEnds) {
    struct Case {
        const char* pattern;
        bool caseSensitive;
        const char* name;
        bool matches;
    };
    // Case is folded beyond ASCII, as É and é show. In x'*'* the first star is a literal character
    // and the second a wildcard, so X*y matches and Xy does not.
    for (const auto& [pattern, caseSensitive, name, matches] :
         std::initializer_list<Case>{{"hole*", false, "HOLE.12", true},
                                     {"*Le.1*", false, "hole.12", true},
                                     {"h*L*2", false, "Hole.12", true},
                                     {"h*l*3", false, "Hole.12", false},
                                     {"Hole", false, "Holes", false},
                                     {" Hole ", false, "hOLe", true},
                                     {"hole*", true, "Hole.12", false},
                                     {"H*e.1*", true, "Hole.12", true},
                                     {"ÉTAU*", false, "étau.1", true},
                                     {"*a**b", false, "xAB", true},
                                     {"x'*'*", false, "X*y", true},
                                     {"x'*'*", false, "Xy", false}}) {
        EXPECT_EQ(NoxSearchPattern(pattern, caseSensitive).Matches(name), matches) << pattern << " " << name;
    }
}

TEST(QueryText, NumbersHaveDigitsAndOneSeparatorAtMostAndNoBlank) {
    // The form is checked and not the value: a lone minus passes, and so does a lone comma when a
    // real is asked for. Comma and point are equal as separators, but a number may hold one of
    // them at most.
    const std::tuple<const char*, bool, HRESULT> valid[] = {
        {"-", false, S_OK},    {"-12", false, S_OK},    {"1 000", false, E_FAIL}, {"", false, E_FAIL},
        {"1-", false, E_FAIL}, {"1,5", false, E_FAIL},  {"1,5", true, S_OK},      {"1.5", true, S_OK},
        {",", true, S_OK},     {"1.5.2", true, E_FAIL}, {"1,5.2", true, E_FAIL},  {" 1", true, E_FAIL},
    };
    for (const auto& [text, real, answer] : valid) {
        EXPECT_EQ(Analyser::TestNumValidity(text, real), answer) << text << (real ? " as a real" : "");
    }
    // S_OK means that something follows the number, S_FALSE that nothing does. Both are success
    // codes, so a caller has to compare the value to tell them apart. The number may be empty, as
    // for abc, and the rest keeps its leading blank, as for -2.5 in.
    const std::tuple<const char*, bool, HRESULT, const char*, const char*> split[] = {
        {"10mm", true, S_OK, "10", "mm"},       {"12", false, S_FALSE, "12", ""},
        {"abc", true, S_OK, "", "abc"},         {"-2.5 in", true, S_OK, "-2.5", " in"},
        {"1.5", false, E_FAIL, "kept", "kept"}, {"", true, E_FAIL, "kept", "kept"},
    };
    for (const auto& [text, real, answer, number, rest] : split) {
        NoxUnicodeString head = "kept";
        NoxUnicodeString tail = "kept";
        EXPECT_EQ(Analyser::TestNumValidity(text, real, head, tail), answer) << text;
        if (answer != E_FAIL) {
            EXPECT_EQ(head.Str(), number) << text;
            EXPECT_EQ(tail.Str(), rest) << text;
        }
    }
}

TEST(QueryText, SignsAndQuotesHaveTheirOwnFunctions) {
    // The second call must not add the signs again, which the size of 6 proves.
    Analyser::InitTypeList();
    Analyser::InitTypeList();
    EXPECT_EQ(Analyser::_OPERATING_SIGNS.Size(), 6);
    EXPECT_EQ(Analyser::FindOperatingSignIndex("!="), 5);
    EXPECT_EQ(Analyser::FindOperatingSignIndex("=="), -1);
    // A value outside the enumeration gives a readable word instead of failing.
    EXPECT_EQ(Analyser::EnumOperatorToString(static_cast<Analyser::Comparison>(7)).Str(), "Problem");
    EXPECT_EQ(Analyser::EnumOperatorToString(Analyser::Comparison::LessOrEqual).Str(), "<=");
    // The blank inside the quotes is left alone and the other two are quoted, so the closing quote
    // after d meets a new opening one.
    EXPECT_EQ(Analyser::SurroundString("a b'c d' e", " ").Str(), "a' 'b'c d'' 'e");
    // Doubles the first quote and leaves the second.
    EXPECT_EQ(Analyser::DoubleQuote("a'b'c").Str(), "a''b'c");
    // Three quotes cannot pair up, so the text is refused.
    EXPECT_FALSE(Analyser::CheckQuote("a'b''c"));
    EXPECT_TRUE(Analyser::CheckQuote("plain"));
    // The search runs from the end, skips the quoted + at 8 and still returns a position counted
    // from the start.
    EXPECT_EQ(Analyser::SearchSubString("a'+'b+c'+'d", "+", NoxUnicodeString::NoxSearchMode::Backward), 5);
    EXPECT_TRUE(Analyser::Match("Part1", " * ", false));
    EXPECT_TRUE(Analyser::Match("Part1", "part*", false));
    EXPECT_FALSE(Analyser::Match("Part1", "part*", true));
    EXPECT_TRUE(Analyser::WildMatch("", ""));
    EXPECT_FALSE(Analyser::WildMatch("", "a"));
}

TEST(QueryText, KeywordsAndScopesAreWalkedFromOne) {
    std::vector<std::string> shortWords;
    // GetPrefix takes the index by reference, moves it to the next keyword and sets it to 0 after
    // the last, which ends the loop.
    for (int index = 1; index != 0;) {
        shortWords.push_back(Analyser::GetPrefix(index).transFormatShort.Str());
    }
    EXPECT_EQ(shortWords.size(), 17U);
    EXPECT_EQ(shortWords[16], "symb");
    // An index before the first or after the last keyword gives the entry none and is reset to 0.
    for (int outside : {0, 18}) {
        EXPECT_EQ(Analyser::GetPrefix(outside).transFormatShort.Str(), "none");
        EXPECT_EQ(outside, 0);
    }
    int name = Analyser::kName;
    const Analyser::prefix byName = Analyser::GetPrefix(name);
    EXPECT_EQ(byName.nlsShort.Str() + "|" + byName.help.Str(), "n|n: as name:");
    // The call before has moved name on by one, so this reads the keyword after kName, the capital
    // form that respects case.
    const Analyser::prefix capital = Analyser::GetPrefix(name);
    EXPECT_EQ(capital.nlsLong.Str() + "|" + capital.help.Str(), "NAME|NAME: ");

    std::vector<std::string> helps;
    for (int index = 1; index != 0;) {
        helps.push_back(Analyser::GetScope(index).help.Str());
    }
    EXPECT_THAT(helps, ElementsAre("all as Everywhere", "in as In the element", "from as From the element to bottom",
                                   "sel as From current selection", "scr as Visible on screen"));
}

TEST(QueryText, AScopeFollowsTheLastSeparatorOutsideQuotes) {
    using Scope = NoxSearchContext::Scope;
    // The last comma outside quotes splits the text, so n:a,b , all keeps its first comma and the
    // blank before the second. With no such comma the scope is InWorkbench.
    const std::tuple<const char*, HRESULT, const char*, Scope> cases[] = {
        {"n:a*, sel", S_OK, "n:a*", Scope::FromSelection},
        {"n:'a,b'", S_OK, "n:'a,b'", Scope::InWorkbench},
        {"n:a,b , all ", S_OK, "n:a,b ", Scope::Everywhere},
    };
    for (const auto& [text, answer, query, scope] : cases) {
        NoxUnicodeString read;
        NoxHandle<NoxSearchContext> context;
        EXPECT_EQ(Analyser::GetQueryAndContextFromString(text, read, context, true), answer) << text;
        EXPECT_EQ(read.Str(), query);
        ASSERT_TRUE(context) << text;
        EXPECT_EQ(context->GetScope(), scope) << text;
    }
    NoxUnicodeString read;
    NoxHandle<NoxSearchContext> context;
    EXPECT_EQ(Analyser::GetQueryAndContextFromString("n:a, nowhere", read, context, true), E_FAIL);
    // An unknown scope word fails and leaves the handle empty.
    EXPECT_FALSE(context);
    // The handle has to be empty on entry; one that is already filled is refused with a failed
    // check, which is taken here.
    context = NoxNew<NoxSearchContext>();
    EXPECT_EQ(Analyser::GetQueryAndContextFromString("n:a", read, context, true), E_FAIL);
    EXPECT_EQ(NoxTakeCheckFailures().size(), 1U);
}

} // namespace
