/*
 * Turns the pieces of text in a .prt line into numbers, colours, vectors, texts and typed
 * attribute values, and back again. Two scanners built on std::from_chars report failure by an
 * empty optional; the parsers above them decide whether that means trying another type or throwing
 * a SyntaxError. Reading and writing are bound together, so a change of spelling on one side needs
 * the same change on the other. No state is shared but constant tables, and the string views
 * handed back point into the caller's text.
 */
#include "prt/Values.h"

#include "NoxMathConstants.h"
#include "NoxUnicodeString.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace orbex::prt {
namespace {

/// Far beyond any real model, and far below what overflows the single precision of the scene.
constexpr double kMaxCoordinate = 1e12;
constexpr int kMaxCitedLength = 40;
constexpr unsigned kMaxComponent = 255;
constexpr int kComponentBits = 8;

// The factor leads to metres or radians, so 100mm is worth 0.1. A Magnitude keeps a pointer to its
// row here, so the table has to live as long as the program.
constexpr Unit kUnits[] = {
    {"mm", 1e-3, Quantity::Length},
    {"cm", 1e-2, Quantity::Length},
    {"m", 1, Quantity::Length},
    {"in", 0.0254, Quantity::Length},
    {"deg", NoxDegreeToRadian, Quantity::Angle},
    {"rad", 1, Quantity::Angle},
};

// At equal positions.
constexpr std::string_view kEscaped = "\"\\\n\r";
constexpr std::string_view kEscapeLetters = "\"\\nr";

/// The number at the start of a text, and what follows it.
struct LeadingNumber {
    std::optional<double> value; ///< Nothing when it is not finite, or too large or too small to be held.
    std::string_view rest;
};

// Without a leading number the result is empty. A number that is there but cannot be used still
// gives a rest: 1e999mm yields no value and the rest mm, which lets callers tell a number out of
// range from no number at all. The words inf and nan are numbers too, as std::from_chars sees
// them.
std::optional<LeadingNumber> ScanNumber(std::string_view text) {
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument) {
        return std::nullopt;
    }
    const bool finite = error == std::errc() && std::isfinite(value);
    return LeadingNumber{finite ? std::optional(value) : std::nullopt, text.substr(stop - text.data())};
}

// The whole text must be used up: 4.0 stops at the point and gives nothing, as does a value too
// large for the type. An unsigned type takes no minus sign.
template <class Integer>
std::optional<Integer> ReadInteger(std::string_view text) {
    Integer value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && stop == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

double RequireFinite(const LeadingNumber& number, std::string_view text) {
    if (!number.value) {
        throw SyntaxError(Cite(text) + " is not a finite number");
    }
    return *number.value;
}

double ParseCoordinate(std::string_view text) {
    const std::optional<LeadingNumber> number = ScanNumber(text);
    if (!number || !number->rest.empty()) {
        throw SyntaxError(Cite(text) + " is not a number");
    }
    const double value = RequireFinite(*number, text);
    if (std::abs(value) > kMaxCoordinate) {
        throw SyntaxError(Cite(text) + " is too large");
    }
    return value;
}

std::array<std::string_view, 3> SplitTriple(std::string_view text) {
    // With exactly two commas, the searches from the front and from the back find different ones.
    // An empty part, as in 1,,3, passes here and is refused by the parser of the component.
    if (std::ranges::count(text, ',') != 2) {
        throw SyntaxError(Cite(text) + " is not three numbers with commas between them");
    }
    const std::size_t first = text.find(',');
    const std::size_t second = text.rfind(',');
    return {text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1)};
}

/// The shortest spelling that reads back as the same number.
std::string FormatNumber(double value) {
    // The shortest spelling of a double has at most 24 characters, so the conversion cannot run
    // out of room.
    std::array<char, 32> buffer;
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr};
}

const Unit* FindUnit(std::string_view symbol) {
    const auto unit = std::ranges::find(kUnits, symbol, &Unit::symbol);
    return unit == std::end(kUnits) ? nullptr : unit;
}

struct AttributeFormatter {
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(double value) const {
        const std::string text = FormatNumber(value);
        // A double of 2 is spelt 2, which would read back as an int, so .0 is added. 3e+09 does
        // not read as an int and stays as it is.
        return ReadInteger<int>(text) ? text + ".0" : text;
    }
    std::string operator()(const Magnitude& value) const { return FormatNumber(value.number) += value.unit->symbol; }
    std::string operator()(const std::string& value) const { return FormatText(value); }
    std::string operator()(const Enumerator& value) const { return value.name; }
};

} // namespace

std::string Cite(std::string_view text) {
    const NoxUnicodeString whole(text);
    return '"' + whole.SubString(0, kMaxCitedLength).Str() +
           (whole.GetLengthInChar() > kMaxCitedLength ? "...\"" : "\"");
}

// A trailing comma gives an empty last piece, and an empty text gives one empty piece. Quotes have
// no meaning here; ParseTexts is the one that heeds them.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= text.size(); start += pieces.back().size() + 1) {
        pieces.push_back(text.substr(start, text.find(',', start) - start));
    }
    return pieces;
}

std::size_t MeasureQuoted(std::string_view text) {
    // A backslash takes the next character with it, so an escaped quote does not close the text:
    // "a\"b" measures 6. Callers in this file first check that an opening quote is there.
    for (std::size_t index = 1; index < text.size(); index += text[index] == '\\' ? 2 : 1) {
        if (text[index] == '"') {
            return index + 1;
        }
    }
    throw SyntaxError("a double quote is not closed");
}

std::string ParseText(std::string_view text) {
    if (text.find('"') == std::string_view::npos) {
        return std::string(text);
    }
    if (!text.starts_with('"') || MeasureQuoted(text) != text.size()) {
        throw SyntaxError("a text must lie wholly between its double quotes");
    }
    std::string result;
    for (std::size_t index = 1; index + 1 < text.size(); ++index) {
        // MeasureQuoted has shown that the last quote is not escaped, so the closing quote is
        // never taken for an escape letter. An unknown escape such as \b keeps its backslash, and
        // the b follows in the next round.
        const std::size_t escape = text[index] == '\\' ? kEscapeLetters.find(text[index + 1]) : std::string_view::npos;
        if (escape == std::string_view::npos) {
            result += text[index];
        } else {
            result += kEscaped[escape];
            ++index;
        }
    }
    return result;
}

std::vector<std::string> ParseTexts(std::string_view text) {
    std::vector<std::string> texts;
    for (std::size_t start = 0;; ++start) {
        std::size_t end = start;
        while (end < text.size() && text[end] != ',') {
            end += text[end] == '"' ? MeasureQuoted(text.substr(end)) : 1;
        }
        texts.push_back(ParseText(text.substr(start, end - start)));
        if (end >= text.size()) {
            return texts;
        }
        start = end;
    }
}

std::string FormatText(std::string_view text) {
    std::string result = "\"";
    for (const char character : text) {
        if (const std::size_t escape = kEscaped.find(character); escape == std::string_view::npos) {
            result += character;
        } else {
            result += {'\\', kEscapeLetters[escape]};
        }
    }
    return result + '"';
}

unsigned ParseWholeNumber(std::string_view text, unsigned maximum) {
    const std::optional<unsigned> value = ReadInteger<unsigned>(text);
    if (!value || *value > maximum) {
        throw SyntaxError(Cite(text) + " is not a whole number from 0 to " + std::to_string(maximum));
    }
    return *value;
}

unsigned ParseColor(std::string_view text) {
    unsigned color = 0;
    for (const std::string_view component : SplitTriple(text)) {
        // Each round moves the earlier components up by eight bits, so 1,2,3 becomes 0x010203.
        color = color << kComponentBits | ParseWholeNumber(component, kMaxComponent);
    }
    return color;
}

std::string FormatColor(unsigned color) {
    const auto component = [color](int rank) { return std::to_string(color >> rank * kComponentBits & kMaxComponent); };
    return component(2) + ',' + component(1) + ',' + component(0);
}

NoxMathVector ParseVector(std::string_view text) {
    const auto [x, y, z] = SplitTriple(text);
    return {ParseCoordinate(x), ParseCoordinate(y), ParseCoordinate(z)};
}

std::string FormatVector(const NoxMathVector& vector) {
    return FormatNumber(vector.x) + ',' + FormatNumber(vector.y) + ',' + FormatNumber(vector.z);
}

std::optional<Magnitude> ReadMagnitude(std::string_view text) {
    const std::optional<LeadingNumber> number = ScanNumber(text);
    const Unit* const unit = number && number->value ? FindUnit(number->rest) : nullptr;
    return unit ? std::optional(Magnitude{*number->value, unit}) : std::nullopt;
}

Attribute::Value ParseAttributeValue(std::string_view text) {
    // The order of the attempts decides the type. Quotes come first, so "true" in quotes stays a
    // text, and integers come before other numbers, or 4 would become a double.
    if (text.find('"') != std::string_view::npos) {
        return ParseText(text);
    }
    if (text == "true" || text == "false") {
        return text == "true";
    }
    if (const std::optional<int> integer = ReadInteger<int>(text)) {
        return *integer;
    }
    const std::optional<LeadingNumber> number = ScanNumber(text);
    if (number && number->rest.empty()) {
        return RequireFinite(*number, text);
    }
    if (const Unit* const unit = number ? FindUnit(number->rest) : nullptr) {
        return Magnitude{RequireFinite(*number, text), unit};
    }
    // Words come after numbers and units: infra is scanned as inf with the rest ra, which is no
    // unit, and so arrives here as a word. A bare inf has already been refused as not finite.
    if (NoxUnicodeString(text)[0].IsAlpha()) {
        return Enumerator{std::string(text)};
    }
    throw SyntaxError(number ? "unknown unit " + Cite(number->rest) : Cite(text) + " is no number, word or text");
}

std::string FormatAttributeValue(const Attribute::Value& value) {
    return std::visit(AttributeFormatter(), value);
}

} // namespace orbex::prt
