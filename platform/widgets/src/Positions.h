#pragma once

#include "NoxUnicodeString.h"

#include <optional>
#include <string_view>

namespace nox {

/// Begins an entered value that stands for a position instead of a text.
inline constexpr std::string_view kPositionMark = "#";

/// Reads a number that is not negative.
inline std::optional<int> ParseIndex(std::string_view text) {
    int index = 0;
    if (!NoxUnicodeString(text).ConvertToNum(index) || index < 0) {
        return std::nullopt;
    }
    return index;
}

/// Reads "#N".
inline std::optional<int> ParsePosition(std::string_view value) {
    return value.starts_with(kPositionMark) ? ParseIndex(value.substr(kPositionMark.size())) : std::nullopt;
}

} // namespace nox
