/*
 * Splits command lines into words and joins them again, and converts and quotes single texts;
 * nothing is kept between calls.
 */
#include "Words.h"

#include "HostError.h"

#include <charconv>

namespace orbex {

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    bool inWord = false;
    bool inQuotes = false;
    for (const char character : line) {
        if (!inQuotes && kBlanks.find(character) != std::string_view::npos) {
            inWord = false;
            continue;
        }
        if (!inWord) {
            // A quote begins a word as well, so "" gives an empty one, and a "b c"d gives the two
            // words a and b cd.
            words.emplace_back();
            inWord = true;
        }
        if (character == '"') {
            inQuotes = !inQuotes;
        } else {
            words.back() += character;
        }
    }
    if (inQuotes) {
        throw HostError("a double quote is not closed");
    }
    return words;
}

std::string JoinWords(Words words) {
    std::string text;
    for (const std::string& word : words) {
        // The first word is known by its address, so a later word with the same text still gets
        // its blank.
        text += &word == words.data() ? word : ' ' + word;
    }
    return text;
}

std::optional<int> ParseInteger(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // For "2x" the parse succeeds but stops before the end, so the result is empty.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::string Quote(std::string_view text) {
    return '"' + std::string(text) + '"';
}

} // namespace orbex
