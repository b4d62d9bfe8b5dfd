#include "NoxSearchPattern.h"

#include "Lexis.h"

using namespace nox::search;

NoxSearchPattern::NoxSearchPattern(const NoxUnicodeString& pattern) {
    const std::u32string characters = pattern.ToUtf32();
    const std::vector<bool> quoted = FindQuoted(characters, Pairing::FromStart);
    std::size_t start = 0;
    for (std::size_t end = 0; end <= characters.size(); ++end) {
        if (end == characters.size() || (!quoted[end] && characters[end] == Analyser::_WILD_CARD_STRING.Code())) {
            const NoxUnicodeString piece(std::u32string_view(characters).substr(start, end - start));
            _pieces.push_back(Analyser::RemoveQuotes(piece).Str());
            start = end + 1;
        }
    }
}

NoxSearchPattern::NoxSearchPattern(const NoxUnicodeString& pattern, bool caseSensitive)
    : NoxSearchPattern(caseSensitive ? pattern.Strip() : pattern.Strip().ToLower()) {
    _caseSensitive = caseSensitive;
}

bool NoxSearchPattern::Matches(const NoxUnicodeString& text) const {
    if (_caseSensitive) {
        return MatchesExactly(text);
    }
    if (std::ssize(text.View()) != text.GetLengthInChar()) {
        return MatchesExactly(text.ToLower());
    }
    _lowerCaseText = text.Str();
    for (char& letter : _lowerCaseText) {
        letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return MatchesExactly(_lowerCaseText);
}

// The first occurrence of a middle piece leaves the most room for those after it, so no other needs trying.
bool NoxSearchPattern::MatchesExactly(std::string_view text) const {
    if (_pieces.size() == 1) {
        return text == _pieces.front();
    }
    if (!text.starts_with(_pieces.front())) {
        return false;
    }
    text.remove_prefix(_pieces.front().size());
    for (auto piece = _pieces.begin() + 1; piece != _pieces.end() - 1; ++piece) {
        const std::size_t found = text.find(*piece);
        if (found == text.npos) {
            return false;
        }
        text.remove_prefix(found + piece->size());
    }
    return text.ends_with(_pieces.back());
}
