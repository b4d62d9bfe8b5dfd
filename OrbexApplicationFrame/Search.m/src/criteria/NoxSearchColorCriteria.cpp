/*
 * Turns a typed colour into search criteria, tests objects against them and writes them back as
 * query text. CreateCriteria tries the any-colour mark, components in parentheses, an entry number
 * and then colour names, and joins one criterion per colour found into a combination. Names and
 * numbers go through one list of 64 entries whose names InitColorList loads once, while the
 * colours themselves are fetched again at each lookup. ReadColor gets the colour of an object and
 * serves Selects, FindRGBColorCode and the constructor that takes a path.
 */
#include "NoxSearchColorCriteria.h"

#include "NoxCheck.h"
#include "NoxGraphicChoices.h"
#include "NoxIInstance.h"
#include "NoxIValue.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxPathElement.h"
#include "NoxSearchCombinationCriteria.h"
#include "NoxSearchPattern.h"
#include "criteria/GraphicReading.h"
#include "parser/Lexis.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

using namespace nox::search;

namespace {

using Rgb = NoxSearchColorCriteria::Rgb;

constexpr char kColorCatalog[] = "NoxComboColor";
constexpr char kColorKey[] = "TextComboColor";
// Lower case, because FindColor compares these words with text it has already lowered. The closing
// space is part of the match, so "basically" does not start a numbered colour.
constexpr char kBasicWord[] = "basic ";
constexpr char kCustomWord[] = "custom ";
constexpr char kColorAttribute[] = "Color";
constexpr char kHexMark = '#';
constexpr int kHexBase = 16;

// The two members hold the same names in the same order but count differently: entry n is names[n]
// and lowerCase[n - 1].
struct ColorList {
    NoxListValNoxUnicodeString names;
    std::vector<NoxUnicodeString> lowerCase;
};

// One list shared by the whole process. It starts empty, so code that reads it calls InitColorList
// first.
ColorList& TheColorList() {
    static ColorList list;
    return list;
}

/// Entry n of the list, 1 to 64: basic colour n, then custom colour n - 48.
Rgb ColorOfEntry(int entry) {
    // Callers keep the entry within 1 to 64 before they ask. Entry 50 is custom[50 - 48 - 1], that
    // is custom[1], the second custom colour.
    if (entry <= NoxSearchColorCriteria::kBasicColorCount) {
        NoxBasicColors basic;
        NoxGetBasicColors(basic);
        const auto& [red, green, blue] = basic[entry - 1];
        return {static_cast<unsigned>(red), static_cast<unsigned>(green), static_cast<unsigned>(blue)};
    }
    NoxCustomColors custom;
    NoxGetCustomColors(custom);
    const auto& color = custom[entry - NoxSearchColorCriteria::kBasicColorCount - 1];
    return {static_cast<unsigned>(color[0]), static_cast<unsigned>(color[1]), static_cast<unsigned>(color[2])};
}

/// The number that follows `word` at the start of the text, when it does.
std::optional<int> NumberAfter(const NoxUnicodeString& text, const char* word) {
    // The result has three cases: no value when the word is absent, 0 when it is there without a
    // valid number, and otherwise the number. "basic 3" gives 3 and "basic x" gives 0, which
    // FindColor rejects as out of range.
    const NoxUnicodeString start(word);
    if (text.SubString(0, start.GetLengthInChar()) != start) {
        return std::nullopt;
    }
    int number = 0;
    const NoxUnicodeString rest = text.SubString(start.GetLengthInChar()).Strip();
    return Succeeded(Analyser::TestNumValidity(rest, false)) && rest.ConvertToNum(number) ? std::optional(number)
                                                                                          : std::optional(0);
}

/// A component of a colour: digits alone, 0 to 255.
std::optional<unsigned> ReadComponent(const NoxUnicodeString& text) {
    unsigned value = 0;
    const NoxUnicodeString digits = text.Strip();
    // A minus sign is refused before the conversion, since the target is unsigned. The upper bound
    // is kAnyColor itself, so a typed component can never be mistaken for the any-colour mark.
    if (digits.IsEmpty() || digits[0] == '-' || Failed(Analyser::TestNumValidity(digits, false)) ||
        !digits.ConvertToNum(value) || value >= NoxSearchColorCriteria::kAnyColor) {
        return std::nullopt;
    }
    return value;
}

/// R, G and B between the first "(" and its mirror place at the end.
std::optional<Rgb> ReadComponents(const NoxUnicodeString& text, int parenthesis) {
    // As many characters are cut from the end as stand up to and including the "(", which handles
    // quoted and bare text alike. '(1,2,3)' with quotes has 9 characters and its "(" at 1, so 9 -
    // 2 * 2 = 5 remain: "1,2,3". Without quotes it is 7 - 2 * 1 = 5.
    const int innerLength = text.GetLengthInChar() - 2 * (parenthesis + 1);
    if (innerLength <= 0) {
        return std::nullopt;
    }
    const NoxUnicodeString inner = text.SubString(parenthesis + 1, innerLength);
    const int first = inner.SearchSubString(",");
    const int second = first < 1 ? -1 : inner.SearchSubString(",", first + 1);
    // A comma at 0 means that red is empty, and a negative position that a comma is missing. For
    // "1,2,3" the commas are at 1 and 3, so green is one character long from position 2. A third
    // comma would end up in the blue part and fail there as not numeric.
    if (first < 1 || second < 1) {
        return std::nullopt;
    }
    const auto red = ReadComponent(inner.SubString(0, first));
    const auto green = ReadComponent(inner.SubString(first + 1, second - first - 1));
    const auto blue = ReadComponent(inner.SubString(second + 1));
    return red && green && blue ? std::optional(Rgb{*red, *green, *blue}) : std::nullopt;
}

bool IsAnyColorText(const NoxUnicodeString& text) {
    // Accepts the wildcard bare or between quotes, which makes exactly three characters; the
    // length is tested first so that the indexes that follow exist.
    const NoxUnicodeChar quote = Analyser::GetQuote();
    return text == NoxUnicodeString(Analyser::_WILD_CARD_STRING) ||
           (text.GetLengthInChar() == 3 && text[1] == Analyser::_WILD_CARD_STRING && text[0] == quote &&
            text[2] == quote);
}

// The reason goes both to the analyser's error list and to Refuse. RefuseProblem, by contrast,
// uses Refuse alone.
void RefuseForUser(const NoxUnicodeString& reason) {
    NoxKeyboardAnalyser::_ErrorList.Append(reason);
    Refuse(reason);
}

std::nullptr_t RefuseProblem(const NoxUnicodeString& text) {
    return Refuse(Message("ProblemInColorQuery", "Problem in color query", {text}));
}

// With "different", an object must differ from each colour, hence the intersection. A union of
// "not red" and "not blue" would accept a red object, because red is not blue. With "equal", one
// matching colour is enough, hence the union. The first call has nothing to join and returns the
// criterion as it is.
Criteria Join(Criteria joined, Criteria next, bool different) {
    if (!joined) {
        return next;
    }
    if (different) {
        return NoxNew<NoxSearchINTERCriteria>(std::move(joined), std::move(next));
    }
    return NoxNew<NoxSearchUNIONCriteria>(std::move(joined), std::move(next));
}

std::optional<Rgb> ColorOfOlderForm(NoxBaseUnknown& object) {
    constexpr int kUnset = NoxIGeometryGraphicProperties::kUnset;
    std::array<int, 3> color{};
    // Besides answering, this leaves the components it read in color, and the return at the end
    // takes them from there. One component at kUnset is enough to turn the form down.
    const auto isSet = [&](NoxIGeometryGraphicProperties& form) {
        form.GetColor(color[0], color[1], color[2]);
        return std::ranges::none_of(color, [](int component) { return component == kUnset; });
    };
    if (!FindOlderForm(object, isSet)) {
        return std::nullopt;
    }
    NoxSearchTraceLine("  using old interfaces...");
    return Rgb{static_cast<unsigned>(color[0]), static_cast<unsigned>(color[1]), static_cast<unsigned>(color[2])};
}

// Last resort of ReadColor: the object's attribute, holding either "#" with three pairs of
// hexadecimal digits or a colour name.
std::optional<Rgb> ColorOfAttribute(NoxBaseUnknown& object) {
    const auto instance = NoxQuery<NoxIInstance>(&object);
    const NoxIValue_var value = instance ? instance->GetValue(kColorAttribute) : nullptr;
    NoxUnicodeString text;
    if (!value || Failed(value->AsString(text))) {
        return std::nullopt;
    }
    if (text[0] != kHexMark) {
        NoxRawCollint reds, greens, blues;
        NoxListValNoxUnicodeString names;
        // A text with a wildcard can match several entries; the first one found counts. These
        // lists are indexed from 1.
        if (NoxSearchColorCriteria::FindColor(text, reds, greens, blues, names) == 0) {
            return std::nullopt;
        }
        return Rgb{static_cast<unsigned>(reds[1]), static_cast<unsigned>(greens[1]), static_cast<unsigned>(blues[1])};
    }
    Rgb rgb{};
    for (int component = 0; component < 3; ++component) {
        // The pairs start at 1, 3 and 5, after the mark. "#FF8000" is read as FF, 80 and 00,
        // giving 255, 128 and 0.
        const std::string pair = text.SubString(1 + 2 * component, 2).Str();
        char* end = nullptr;
        const unsigned long read = pair.size() == 2 ? std::strtoul(pair.c_str(), &end, kHexBase) : 0;
        // The end pointer must lie behind both characters, because strtoul stops silently at the
        // first one it cannot read: "8G" would otherwise pass as 8. The length test catches a text
        // that ends too early.
        if (pair.size() != 2 || end != pair.c_str() + 2) {
            return std::nullopt;
        }
        rgb[component] = static_cast<unsigned>(read);
    }
    return rgb;
}

} // namespace

NoxSearchColorCriteria::NoxSearchColorCriteria(unsigned red, unsigned green, unsigned blue, Comparison comparison,
                                               NoxUnicodeString name)
    : _Red(red), _Green(green), _Blue(blue), _ColorName(std::move(name)) {
    // The result is not used here: with a comparison that is neither Equal nor Different the
    // criterion is still built and behaves as Equal. SetParameters fails in that case.
    ReadEquality(comparison, _operatorDifferent);
    NoxSearchTraceValue("R", static_cast<int>(red));
    NoxSearchTraceValue("G", static_cast<int>(green));
    NoxSearchTraceValue("B", static_cast<int>(blue));
    NoxSearchTraceValue("name", _ColorName);
}

NoxSearchColorCriteria::NoxSearchColorCriteria(NoxPathElement* path) {
    // When no carrier is found, or its colour cannot be read, this body assigns no component.
    if (const NoxBaseUnknown_var carrier = FindCarrier(path, NoxVPColor)) {
        if (const std::optional<Rgb> rgb = ReadColor(*carrier)) {
            std::tie(_Red, _Green, _Blue) = std::tuple((*rgb)[0], (*rgb)[1], (*rgb)[2]);
        }
    }
}

HRESULT NoxSearchColorCriteria::SetParameters(unsigned red, unsigned green, unsigned blue, Comparison comparison,
                                              NoxUnicodeString name) {
    // The comparison is read into a local first, so that a refused one leaves the criterion
    // exactly as it was.
    bool different = false;
    if (Failed(ReadEquality(comparison, different))) {
        return E_FAIL;
    }
    _operatorDifferent = different;
    std::tie(_Red, _Green, _Blue) = std::tuple(red, green, blue);
    _ColorName = std::move(name);
    return S_OK;
}

void NoxSearchColorCriteria::InitColorList() {
    ColorList& list = TheColorList();
    // Makes repeated calls cheap and keeps the names from being appended twice, which would break
    // the match between entry number and position.
    if (!list.names.IsEmpty()) {
        return;
    }
    NoxSearchTraceLine(" NoxSearchColorCriteria::InitColorList");
    for (int entry = 1; entry <= kColorCount; ++entry) {
        list.names.Append(ComboText(kColorCatalog, kColorKey, entry));
        list.lowerCase.push_back(list.names[entry].ToLower());
    }
}

const NoxListValNoxUnicodeString& NoxSearchColorCriteria::GetColorList() {
    InitColorList();
    return TheColorList().names;
}

// Appends the matching entries to four parallel lists and returns how many there are. The lists
// are not cleared, so callers that read positions 1 to the returned count must pass empty ones.
int NoxSearchColorCriteria::FindColor(const NoxUnicodeString& text, NoxRawCollint& reds, NoxRawCollint& greens,
                                      NoxRawCollint& blues, NoxListValNoxUnicodeString& names) {
    InitColorList();
    const ColorList& list = TheColorList();
    const auto append = [&](int entry, const Rgb& rgb) {
        reds.Append(static_cast<int>(rgb[0]));
        greens.Append(static_cast<int>(rgb[1]));
        blues.Append(static_cast<int>(rgb[2]));
        names.Append(list.names[entry]);
    };
    const NoxUnicodeString lower = text.ToLower();
    // Quotes are removed for the numbered forms only; the name search below works on the text as
    // given, in lower case.
    const NoxUnicodeString unquoted = Analyser::RemoveQuotes(lower);
    for (const auto& [word, first, count] :
         {std::tuple(kBasicWord, 1, kBasicColorCount),
          std::tuple(kCustomWord, kBasicColorCount + 1, kColorCount - kBasicColorCount)}) {
        if (const std::optional<int> number = NumberAfter(unquoted, word)) {
            // Once the word has matched, a bad number ends the search instead of falling back to
            // the names. "custom 2" becomes entry 49 + 2 - 1 = 50, while "custom 17" is refused
            // because there are 16 custom colours.
            if (*number < 1 || *number > count) {
                return 0;
            }
            append(first + *number - 1, ColorOfEntry(first + *number - 1));
            return 1;
        }
    }
    const bool wild = lower.Contains(NoxUnicodeString(Analyser::_WILD_CARD_STRING));
    // Plain text can be compared directly. A wildcard, a space or a quote needs the pattern, which
    // works on the same lowered text.
    const bool exact = !wild && !lower.Contains(" ") && !lower.Contains(NoxUnicodeString(Analyser::GetQuote()));
    const NoxSearchPattern pattern(lower);
    int found = 0;
    for (int entry = 1; entry <= kColorCount; ++entry) {
        const NoxUnicodeString& name = list.lowerCase[entry - 1];
        if (exact ? name == lower : pattern.Matches(name)) {
            append(entry, ColorOfEntry(entry));
            ++found;
            // Without a wildcard the first match ends the search, so of two entries with the same
            // name the lower one wins. With a wildcard each matching entry is added.
            if (!wild) {
                break;
            }
        }
    }
    return found;
}

HRESULT NoxSearchColorCriteria::FindColorName(const unsigned int* rgb, NoxUnicodeString& name) {
    if (!rgb) {
        return E_FAIL;
    }
    InitColorList();
    // Cleared before the search, so a colour that is not in the list leaves an empty name along
    // with the failure. If two entries share a colour, the lower one gives its name.
    name = NoxUnicodeString();
    for (int entry = 1; entry <= kColorCount; ++entry) {
        if (ColorOfEntry(entry) == Rgb{rgb[0], rgb[1], rgb[2]}) {
            name = GetColorList()[entry];
            return S_OK;
        }
    }
    return E_FAIL;
}

std::optional<Rgb> NoxSearchColorCriteria::ReadColor(NoxBaseUnknown& object) {
    // Three sources are tried in order: visual properties, the older interface, the attribute. An
    // object that has visual properties is settled by them: if they hold no colour of its own, the
    // other two are not asked.
    if (const NoxIVisProperties_var properties = GetSearchedProperties(object)) {
        const NoxPathElement path(&object);
        NoxVisPropertiesValues values;
        Rgb rgb{};
        if (!HasOwnValue(*properties, NoxVPColor, path) ||
            Failed(properties->GetProperties(values, NoxVPColor, path)) ||
            Failed(values.GetColor(rgb[0], rgb[1], rgb[2]))) {
            return std::nullopt;
        }
        return rgb;
    }
    if (const std::optional<Rgb> older = ColorOfOlderForm(object)) {
        return older;
    }
    return ColorOfAttribute(object);
}

HRESULT NoxSearchColorCriteria::FindRGBColorCode(const NoxBaseUnknown_var& object, unsigned int*& rgb) {
    // The output pointer must be null on entry, so that an array the caller still holds is not
    // overwritten and lost.
    if (!object || rgb) {
        return E_FAIL;
    }
    const std::optional<Rgb> color = ReadColor(*object);
    if (!color) {
        return E_FAIL;
    }
    // The caller frees it with free(), as the interface says.
    rgb = static_cast<unsigned int*>(std::malloc(color->size() * sizeof(unsigned int)));
    if (!rgb) {
        return E_OUTOFMEMORY;
    }
    std::copy(color->begin(), color->end(), rgb);
    return S_OK;
}

HRESULT NoxSearchColorCriteria::CreateCriteria(const NoxUnicodeString& text, Comparison comparison,
                                               NoxHandle<NoxSearchCriteria>& criterion) {
    // The order of the attempts below matters: each form that recognises the text also decides it,
    // and the name search comes last because it takes whatever is left.
    if (!IsEmptyOutput(criterion)) {
        return E_FAIL;
    }
    NoxSearchTraceLine(" NoxSearchColorCriteria::CreateCriteria");
    if (IsAnyColorText(text)) {
        // Built with Equal whatever comparison was passed in.
        criterion = NoxNew<NoxSearchColorCriteria>(kAnyColor, kAnyColor, kAnyColor, Comparison::Equal,
                                                   NoxUnicodeString(Analyser::_WILD_CARD_STRING));
        return S_OK;
    }
    // A "(" anywhere commits the text to this form. Components that cannot be read are refused,
    // not looked up as a name.
    if (const int parenthesis = text.SearchSubString("("); parenthesis != NoxUnicodeString::kNotFound) {
        const std::optional<Rgb> rgb = ReadComponents(text, parenthesis);
        if (!rgb) {
            RefuseProblem(text);
            return E_FAIL;
        }
        criterion = NoxNew<NoxSearchColorCriteria>((*rgb)[0], (*rgb)[1], (*rgb)[2], comparison, NoxUnicodeString());
        return S_OK;
    }
    // A bare number is an entry of the list, not a component: "50" selects the second custom
    // colour and takes its name from the list.
    if (int entry = 0; Succeeded(Analyser::TestNumValidity(text, false)) && text.ConvertToNum(entry)) {
        if (entry < 1 || entry > kColorCount) {
            NoxSearchTraceValue("  ********* wrong color number", text);
            RefuseForUser(Message("WrongColorNumber", "Wrong color number: ") + text);
            return E_FAIL;
        }
        const Rgb rgb = ColorOfEntry(entry);
        criterion = NoxNew<NoxSearchColorCriteria>(rgb[0], rgb[1], rgb[2], comparison, GetColorList()[entry]);
        return S_OK;
    }
    NoxRawCollint reds, greens, blues;
    NoxListValNoxUnicodeString names;
    const int found = FindColor(Analyser::SurroundString(text, " "), reds, greens, blues, names);
    if (found == 0) {
        NoxSearchTraceValue("  ********* unknown color", text);
        RefuseForUser(Message("UnknownColor", "Unknown color: ") + AsTyped(text));
        return E_FAIL;
    }
    bool different = false;
    // Only the flag is needed here, to choose how the criteria are joined. Each criterion also
    // receives the comparison and applies it by itself.
    ReadEquality(comparison, different);
    Criteria joined;
    // Several colours nest to the left, as in ((a + b) + c). A single colour stays a plain
    // criterion without a combination around it.
    for (int color = 1; color <= found; ++color) {
        joined = Join(std::move(joined),
                      NoxNew<NoxSearchColorCriteria>(reds[color], greens[color], blues[color], comparison,
                                                     Analyser::CorrectString(names[color])),
                      different);
    }
    criterion = std::move(joined);
    return S_OK;
}

bool NoxSearchColorCriteria::Selects(NoxBaseUnknown& object) {
    // Tested before the colour is read, so that any colour also accepts an object whose colour
    // cannot be read.
    if (IsAnyColor()) {
        return true;
    }
    const std::optional<Rgb> rgb = ReadColor(object);
    // An object without a readable colour is rejected under both comparisons. Otherwise the flag
    // inverts the result: a red object against "different from red" gives true != true, hence
    // false.
    return rgb && (*rgb == Rgb{_Red, _Green, _Blue}) != _operatorDifferent;
}

NoxUnicodeString NoxSearchColorCriteria::ComponentsText() const {
    // The quotes enclose the parentheses, a form that ReadComponents reads back: in '(255,0,0)'
    // the "(" is at 1, and 11 - 4 = 7 characters remain.
    const NoxUnicodeString quote(Analyser::GetQuote());
    return quote + "(" + NoxUnicodeString::FromNumber(_Red) + "," + NoxUnicodeString::FromNumber(_Green) + "," +
           NoxUnicodeString::FromNumber(_Blue) + ")" + quote;
}

HRESULT NoxSearchColorCriteria::WriteQuery(Reading reading, NoxUnicodeString& query) {
    query = Keyword(reading, "Color", "color") + Sign(_operatorDifferent);
    const NoxUnicodeString any(Analyser::_WILD_CARD_STRING);
    if (reading == Reading::TransFormat) {
        // This form carries numbers instead of catalog names. Any colour has to stay a wildcard,
        // because ReadComponent refuses kAnyColor as a component.
        query += _ColorName == any ? any : ComponentsText();
        return S_OK;
    }
    // The localized form prefers the name the criterion was given, then the name of a list entry
    // with the same colour, and falls back to the components.
    if (!_ColorName.IsEmpty()) {
        query += _ColorName;
        return S_OK;
    }
    const unsigned rgb[] = {_Red, _Green, _Blue};
    NoxUnicodeString name;
    query += Succeeded(FindColorName(rgb, name)) ? Analyser::CorrectString(name) : ComponentsText();
    return S_OK;
}

void NoxSearchColorCriteria::TraceFields() const {
    NoxSearchTraceValue(" filter : _Red", static_cast<int>(_Red));
    NoxSearchTraceValue(" filter : _Green", static_cast<int>(_Green));
    NoxSearchTraceValue(" filter : _Blue", static_cast<int>(_Blue));
    NoxSearchTraceValue(" filter : _ColorName", _ColorName);
    NoxSearchTraceValue(" filter : _operatorDifferent", _operatorDifferent);
}
