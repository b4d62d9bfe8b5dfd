#pragma once

#include "Attribute.h"
#include "NoxMathVector.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// How values are spelt in a .prt file. Whatever a Format function writes, its Parse function reads back exactly.
namespace orbex::prt {

/// What the Parse functions throw. The reader adds the place.
class SyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of the file for a message: in quotes, and cut when it is long.
std::string Cite(std::string_view text);

std::vector<std::string_view> SplitAtCommas(std::string_view text);

/// The length of the quoted text at the start of `text`, both quotes included.
std::size_t MeasureQuoted(std::string_view text);

/// In double quotes, with the escapes \" \\ \n and \r; any other backslash stands for itself. Or one bare word.
std::string ParseText(std::string_view text);
std::string FormatText(std::string_view text);
/// Texts joined by commas; a comma between quotes is a part of its text.
std::vector<std::string> ParseTexts(std::string_view text);

unsigned ParseWholeNumber(std::string_view text, unsigned maximum);

/// R,G,B to and from 0xRRGGBB.
unsigned ParseColor(std::string_view text);
std::string FormatColor(unsigned color);

/// X,Y,Z in millimetres.
NoxMathVector ParseVector(std::string_view text);
std::string FormatVector(const NoxMathVector& vector);

/// Nothing unless the text is a finite number and a known unit.
std::optional<Magnitude> ReadMagnitude(std::string_view text);

/// The spelling gives the type: 4, 1.5, 100mm, "Steel", false, Rough.
Attribute::Value ParseAttributeValue(std::string_view text);
std::string FormatAttributeValue(const Attribute::Value& value);

} // namespace orbex::prt
