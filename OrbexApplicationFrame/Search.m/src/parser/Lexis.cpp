/*
 * Provides the lexical rules that the parser's files share: what counts as quoted, how special
 * characters are protected, and how numbers, comparison signs and catalog texts are read.
 * FindQuoted is the base, since both the search for a substring and the quoting of one skip
 * whatever it marks. CorrectString and SurroundString add quotes, and RemoveQuotes takes them off
 * again. The quote and the separator are shared static state: each starts with a built-in value
 * that GetQuote or GetSeparator may replace, once, on its first call.
 */
#include "Lexis.h"

#include "NoxApfSearchTrace.h"
#include "NoxApplicationFrame.h"
#include "NoxCheck.h"
#include "NoxDlgStatusBar.h"
#include "NoxSearchPattern.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <utility>

using namespace nox::search;

const NoxUnicodeString Analyser::_OPERATORS = "+-&";
const NoxUnicodeString Analyser::_CAP = "_CAP";
// Constant initialization lets the static initializers of other files use this character and the
// next, whatever order they run in.
constinit NoxUnicodeChar Analyser::_QUOTE = '\'';
constinit NoxUnicodeChar Analyser::_SEPARATOR = ',';
NoxListValNoxUnicodeString Analyser::_OPERATING_SIGNS;
NoxListValNoxUnicodeString Analyser::_NUMERICAL_OPERATORS;
NoxListValNoxUnicodeString Analyser::_ALPHABETICAL_OPERATORS;

namespace {

/// What has a meaning of its own in a query. "=" has none after the sign, and a pattern leaves it bare.
constexpr std::array kSpecials{"&", "+", "-", ",", ";", ".", "(", ")", " ", ":", "<", ">", "!="};

NoxUnicodeString Quote() {
    return NoxUnicodeString(Analyser::_QUOTE);
}

// Accepts the locale's own separator and one alternative: the point where the locale has a comma,
// the comma everywhere else. So "1.5" and "1,5" both read as numbers in either kind of locale.
bool IsDecimalSeparator(char32_t character) {
    const char32_t local = static_cast<unsigned char>(*std::localeconv()->decimal_point);
    return character == local || character == (local == U',' ? U'.' : U',');
}

} // namespace

namespace nox::search {

// Each quote flips the state, so "a'b'c" marks the middle three characters, and a doubled quote
// leaves the state as it was. For FromEnd an odd count starts the scan inside: in "it's" that
// marks "it'" and leaves the "s" free.
std::vector<bool> FindQuoted(std::u32string_view text, Pairing pairing) {
    const char32_t quote = Analyser::_QUOTE.Code();
    bool inside = pairing == Pairing::FromEnd && std::ranges::count(text, quote) % 2 != 0;
    std::vector<bool> quoted(text.size());
    for (std::size_t position = 0; position < text.size(); ++position) {
        inside ^= text[position] == quote;
        quoted[position] = inside || text[position] == quote;
    }
    return quoted;
}

// " my part " becomes "my' 'part". Blanks that are already quoted stay as they are, so a second
// pass changes nothing.
NoxUnicodeString ToWorkingForm(const NoxUnicodeString& text) {
    return Analyser::SurroundString(text.Strip(), NoxUnicodeString(Analyser::_BLANK_STRING));
}

NoxUnicodeString AsTyped(const NoxUnicodeString& workingForm) {
    const NoxUnicodeString blank(Analyser::_BLANK_STRING);
    NoxUnicodeString typed = workingForm;
    typed.ReplaceAll(Quote() + blank + Quote(), blank);
    return typed;
}

// A quote alone is enough, because the quotes have to come off before the name can be compared.
// "my' 'part" is therefore a pattern without any wildcard.
bool IsPattern(const NoxUnicodeString& name) {
    return name.Contains("*") || name.Contains(Quote());
}

NoxUnicodeString CapitalForm(const NoxUnicodeString& keyword) {
    const NoxUnicodeString upper = keyword.ToUpper();
    // Equality means that upper case changed nothing, so the suffix is what keeps the two keywords
    // apart.
    return upper == keyword ? upper + Analyser::_CAP : upper;
}

// The length must stay above 0, or a name equal to the suffix would become empty.
NoxUnicodeString WithoutSuffix(const NoxUnicodeString& name, const NoxUnicodeString& suffix) {
    const int length = name.GetLengthInChar() - suffix.GetLengthInChar();
    return length > 0 && name.EndsWith(suffix) ? name.SubString(0, length) : name;
}

// The test runs on a copy without blanks and dots, so these alone do not cause quoting: "a b.c"
// stays as it is, while "a b+c" becomes "'a b+c'".
NoxUnicodeString QuotedWhereNeeded(const NoxUnicodeString& name) {
    NoxUnicodeString bare = name;
    for (const char* const harmless : {" ", "."}) {
        bare.ReplaceAll(harmless, "");
    }
    const bool readsBack = Analyser::CorrectString(bare) == bare;
    return readsBack ? name : Analyser::CorrectString(name);
}

bool IsEmptyOutput(const Criteria& criterion, const char* file, int line) {
    return !criterion || NoxSysCheckFailure("ExpressionCheck:NULL", file, line);
}

} // namespace nox::search

// Gives the position, in characters, of the first or last occurrence that starts outside quotes.
// "a+b+c" searched for "+" gives 1 forward and 3 backward. The quotes are paired from the end
// where the search starts, so one without a partner hides only what lies beyond it.
int Analyser::SearchSubString(const NoxUnicodeString& text, const NoxUnicodeString& wanted,
                              NoxUnicodeString::NoxSearchMode mode) {
    if (wanted.IsEmpty() || !text.Contains(wanted)) {
        return NoxUnicodeString::kNotFound;
    }
    const bool forward = mode == NoxUnicodeString::NoxSearchMode::Forward;
    const std::u32string characters = text.ToUtf32();
    const std::u32string sought = wanted.ToUtf32();
    const std::vector<bool> quoted = FindQuoted(characters, forward ? Pairing::FromStart : Pairing::FromEnd);
    for (std::size_t step = 0; step < characters.size(); ++step) {
        const std::size_t position = forward ? step : characters.size() - 1 - step;
        if (!quoted[position] && characters.compare(position, sought.size(), sought) == 0) {
            return static_cast<int>(position);
        }
    }
    return NoxUnicodeString::kNotFound;
}

// Drops the quotes around each segment and turns an empty segment into one literal quote:
// "a'b'c''d" gives "abc'd". If a quote has no partner, the text comes back whole, including the
// pairs already read.
NoxUnicodeString Analyser::RemoveQuotes(const NoxUnicodeString& text) {
    const NoxUnicodeString quote = Quote();
    // The view counts bytes, and the catalog may supply a quote that takes more than one.
    const std::size_t width = quote.View().size();
    std::string_view rest = text.View();
    std::string bare;
    for (std::size_t open = rest.find(quote); open != rest.npos; open = rest.find(quote)) {
        const std::size_t close = rest.find(quote, open + width);
        if (close == rest.npos) {
            return text;
        }
        const std::string_view segment = rest.substr(open + width, close - open - width);
        bare.append(rest.substr(0, open)).append(segment.empty() ? quote.View() : segment);
        rest.remove_prefix(close + width);
    }
    return std::move(bare.append(rest));
}

bool Analyser::CheckQuote(const NoxUnicodeString& text) {
    const int count = static_cast<int>(std::ranges::count(text.ToUtf32(), _QUOTE.Code()));
    if (count % 2 != 0) {
        NoxSearchTraceValue("String", text);
        NoxSearchTraceValue("Quotes", count);
    }
    return count % 2 == 0;
}

// Puts quotes around each occurrence that is not quoted yet. They are added in pairs, so the
// parity of the quotes stays the same and CorrectString can call this for one special after
// another.
NoxUnicodeString Analyser::SurroundString(const NoxUnicodeString& text, const NoxUnicodeString& special) {
    if (special.IsEmpty() || !text.Contains(special)) {
        return text;
    }
    const std::u32string characters = text.ToUtf32();
    const std::u32string sought = special.ToUtf32();
    const std::vector<bool> quoted = FindQuoted(characters, Pairing::FromEnd);
    std::u32string result;
    for (std::size_t position = 0; position < characters.size();) {
        if (!quoted[position] && characters.compare(position, sought.size(), sought) == 0) {
            result.append(1, _QUOTE.Code()).append(sought).append(1, _QUOTE.Code());
            position += sought.size();
        } else {
            result += characters[position++];
        }
    }
    return NoxUnicodeString(result);
}

// Doubles the first quote only, which is enough to make an odd count even. "it's" becomes "it''s",
// which RemoveQuotes reads as "it's".
NoxUnicodeString Analyser::DoubleQuote(const NoxUnicodeString& text) {
    NoxUnicodeString result = text;
    if (const int first = text.SearchSubString(_QUOTE); first != NoxUnicodeString::kNotFound) {
        result.Insert(first, Quote());
    }
    return result;
}

// Makes a value readable as one operand. With an odd number of quotes, or with a "*" and no quote,
// each special is quoted by itself so that the wildcard stays active: "a b*" becomes "a' 'b*".
// Without either, a value with a special is quoted whole: "a+b" becomes "'a+b'". Balanced quotes
// are taken as the user's own and left alone.
NoxUnicodeString Analyser::CorrectString(const NoxUnicodeString& value) {
    const bool hasQuote = value.Contains(Quote());
    const auto isInValue = [&value](const char* special) { return value.Contains(special); };
    NoxUnicodeString result = value;
    if (hasQuote ? !CheckQuote(value) : value.Contains("*")) {
        // Doubling comes first, so that the quotes are balanced before SurroundString pairs them.
        result = DoubleQuote(value);
        for (const char* const special : kSpecials) {
            result = SurroundString(result, special);
        }
    } else if (!hasQuote && (std::ranges::any_of(kSpecials, isInValue) || isInValue("="))) {
        result = Quote() + value + Quote();
    }
    NoxSearchTraceValue("Value", value);
    NoxSearchTraceValue("Corrected", result);
    return result;
}

bool Analyser::WildMatch(const NoxUnicodeString& pattern, const NoxUnicodeString& text) {
    return NoxSearchPattern(pattern).Matches(text);
}

// Takes the text first and the pattern second, the reverse of WildMatch. Here the pattern is also
// stripped, and lowered unless case matters.
bool Analyser::Match(const NoxUnicodeString& text, const NoxUnicodeString& pattern, bool caseSensitive, bool) {
    return NoxSearchPattern(pattern, caseSensitive).Matches(text);
}

HRESULT Analyser::TestNumValidity(const NoxUnicodeString& text, bool real) {
    NoxUnicodeString number;
    NoxUnicodeString rest;
    // S_FALSE from the longer overload means that nothing was left over, so "12" passes and "12mm"
    // fails.
    return TestNumValidity(text, real, number, rest) == S_FALSE ? S_OK : E_FAIL;
}

// Splits off the leading number: "12mm" gives "12" and "mm" with S_OK, "12" gives S_FALSE. Both
// codes count as success to SUCCEEDED, so a caller has to compare them. On E_FAIL neither output
// is written.
HRESULT Analyser::TestNumValidity(const NoxUnicodeString& text, bool real, NoxUnicodeString& number,
                                  NoxUnicodeString& rest) {
    if (text.IsEmpty()) {
        return E_FAIL;
    }
    bool separatorAllowed = real;
    int length = 0;
    for (const char32_t character : text.ToUtf32()) {
        if (IsDecimalSeparator(character)) {
            // For an integer the first separator already fails, for a real the second: "1.5.2" is
            // refused, not cut after "1.5".
            if (!std::exchange(separatorAllowed, false)) {
                return E_FAIL;
            }
        } else if (!NoxUnicodeChar(character).IsDigit() && !(character == U'-' && length == 0)) {
            break;
        }
        ++length;
    }
    rest = text.SubString(length);
    number = text.SubString(0, length);
    return rest.IsEmpty() ? S_FALSE : S_OK;
}

NoxUnicodeString Analyser::EnumOperatorToString(Comparison comparison) {
    constexpr std::array kSigns{"<=", "<", ">=", ">", "!=", "="};
    // The signs stand in the order of the enum's values, which count from 1. A value of 0 wraps to
    // a huge index and so ends in "Problem" too.
    const auto index = static_cast<std::size_t>(comparison) - 1;
    return index < kSigns.size() ? kSigns[index] : "Problem";
}

int Analyser::FindOperatingSignIndex(const NoxUnicodeString& sign) {
    NoxSearchTraceValue("Sign", sign);
    // The list counts from 1, with 0 for a sign it does not hold, which callers see as -1.
    const int position = _OPERATING_SIGNS.Locate(sign);
    return position > 0 ? position : -1;
}

// Code that reads _QUOTE directly works with the apostrophe until this has run once. An empty
// catalog text keeps the apostrophe.
NoxUnicodeChar Analyser::GetQuote() {
    if (static bool read = false; !std::exchange(read, true)) {
        const NoxUnicodeString quote = Message("Quote", "'");
        _QUOTE = quote.IsEmpty() ? _QUOTE : quote[0];
        NoxSearchTraceValue("returns", Quote());
    }
    return _QUOTE;
}

// The first call settles the separator. If there is no frame or status bar at that moment, the
// comma stays.
NoxUnicodeChar Analyser::GetSeparator() {
    if (static bool read = false; !std::exchange(read, true)) {
        const NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
        if (const NoxDlgStatusBar* const statusBar = frame ? frame->GetPermanentDialogArea() : nullptr) {
            _SEPARATOR = statusBar->GetFieldSeparator()[0];
            NoxSearchTraceValue("Separator", NoxUnicodeString(_SEPARATOR));
        }
    }
    return _SEPARATOR;
}

// Reads the "NoxSearch" catalog, whereas Message reads "KeyboardInput".
NoxUnicodeString Analyser::use_catalog(const NoxString& key, const NoxString& defaultText) {
    const NoxUnicodeString text = NoxMsgCatalog::BuildMessage("NoxSearch", key);
    return text.IsEmpty() ? NoxUnicodeString(defaultText) : text;
}
