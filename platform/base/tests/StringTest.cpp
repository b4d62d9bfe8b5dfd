#include "NoxString.h"
#include "NoxUnicodeString.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

namespace {

using Search = NoxUnicodeString::NoxSearchMode;
using Strip = NoxUnicodeString::NoxStripMode;

TEST(UnicodeString, PositionsCountCharacters) {
    NoxUnicodeString text = "aé€😀é";
    EXPECT_EQ(text.GetLengthInChar(), 5);
    EXPECT_EQ(text[3].Code(), U'😀');
    EXPECT_EQ(NoxUnicodeString(text.ToUtf32()), text);
    EXPECT_EQ(text.SubString(1, 2), "é€");
    EXPECT_EQ(text.SearchSubString("é"), 1);
    EXPECT_EQ(text.SearchSubString(U'é', 2), 4);
    EXPECT_EQ(text.SearchSubString("é", 0, Search::Backward), 4);
    EXPECT_EQ(text.SearchSubString("a", 1, Search::Backward), NoxUnicodeString::kNotFound);

    text.ReplaceSubString(1, 3, text);
    text.ReplaceAll("é", "éé");
    EXPECT_EQ(text, "aaéé€😀éééé");
    EXPECT_EQ(text.Append(text).GetLengthInChar(), 20);
}

TEST(UnicodeString, RangesAreClippedToTheText) {
    for (const NoxUnicodeString text : {"abc", "àbc"}) {
        EXPECT_EQ(text.SubString(1, INT_MAX), "bc");
        EXPECT_EQ(text.SubString(-1, 4), text);
        EXPECT_EQ(text.SubString(INT_MIN, -1) + text.SubString(INT_MAX, INT_MAX) + text.SubString(1, -1), "");
        EXPECT_EQ(text[3].Code() + text[-1].Code(), 0u);
        EXPECT_EQ(text.SearchSubString("c", INT_MAX), NoxUnicodeString::kNotFound);
        EXPECT_EQ(text.SearchSubString(""), NoxUnicodeString::kNotFound);
    }
}

TEST(UnicodeString, EachInvalidByteBecomesOneReplacementCharacter) {
    // Stray, cut short, overlong, a surrogate, out of range, no lead at all.
    for (const std::string bad : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        const NoxUnicodeString replaced(NoxUnicodeChar::kReplacement, static_cast<int>(bad.size()));
        EXPECT_EQ(NoxUnicodeString("é" + bad), "é" + replaced);
        EXPECT_EQ(NoxUnicodeString(bad + "x").ToUpper(), replaced + "X");
    }
    EXPECT_EQ(NoxUnicodeString(static_cast<const char*>(nullptr)), "");
}

TEST(UnicodeString, CaseOrderAndStrippingAreUnicode) {
    EXPECT_EQ(NoxUnicodeString("ÉcrouΩ1").ToLower(), "écrouω1");
    EXPECT_TRUE(NoxUnicodeChar(U'Ж').IsUpper());
    EXPECT_LT(NoxUnicodeString("z"), NoxString("é"));
    EXPECT_EQ(NoxUnicodeString("É").SortCompare("é"), -1);
    EXPECT_EQ(NoxUnicodeString("É").SortCompare("é", NoxUnicodeString::NoxSortMode::IgnoreCase), 0);
    EXPECT_EQ(NoxUnicodeString("  a b ").Strip(), "a b");
    EXPECT_EQ(NoxUnicodeString("  a b ").Strip(Strip::All), "ab");
    EXPECT_EQ(NoxUnicodeString("ééaé").Strip(Strip::Leading, U'é'), "aé");
}

TEST(UnicodeString, OnlyAWholeNumberThatFitsConverts) {
    int integer = 7;
    unsigned natural = 7;
    double real = 7;
    for (const NoxUnicodeString bad : {"", " ", "1x", "1 2", "1,5", "+-1", "0x10", "nan", "inf", "1e999"}) {
        EXPECT_FALSE(bad.ConvertToNum(integer) || bad.ConvertToNum(real)) << bad;
    }
    EXPECT_FALSE(NoxUnicodeString("2147483648").ConvertToNum(integer));
    EXPECT_FALSE(NoxUnicodeString("-1").ConvertToNum(natural));
    EXPECT_EQ(integer + natural + real, 21);

    EXPECT_TRUE(NoxUnicodeString(" +12 ").ConvertToNum(integer) && NoxUnicodeString("-.5E1").ConvertToNum(real));
    EXPECT_EQ(std::pair(integer, real), std::pair(12, -5.0));
    EXPECT_EQ(NoxUnicodeString::FromNumber(1234567.0), "1.23457e+06");
    EXPECT_TRUE(NoxUnicodeString::FromFixed(-1.7e308, INT_MAX).EndsWith("000"));
}

} // namespace
