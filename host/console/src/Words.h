#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbex {

inline constexpr std::string_view kBlanks = " \t";

using Words = std::span<const std::string>;

/// Splits at blanks, except between double quotes, which are dropped. Throws HostError for a quote left open.
std::vector<std::string> SplitWords(std::string_view line);

/// With one blank between two words.
std::string JoinWords(Words words);

/// Nothing unless the whole text is one integer that fits.
std::optional<int> ParseInteger(std::string_view text);

std::string Quote(std::string_view text);

} // namespace orbex
