#include "NoxSearchPattern.h"

#include "Lexis.h"

#include <algorithm>
#include <functional>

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

namespace {

/// Lowers "A" to "Z" alone, which is all that case means in ASCII text. An object, not a function, so that each
/// comparison is made in place rather than called.
struct IsSameLowered {
    bool operator()(char letter, char lowered) const {
        return (letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter) == lowered;
    }
};

} // namespace

// ASCII text is compared as it stands, letter by lowered letter, so that no lowered copy of it is made.
bool NoxSearchPattern::Matches(const NoxUnicodeString& text) const {
    if (_caseSensitive) {
        return MatchesPieces(text.View(), std::equal_to<>());
    }
    if (std::ssize(text.View()) != text.GetLengthInChar()) {
        return MatchesPieces(text.ToLower().View(), std::equal_to<>());
    }
    return MatchesPieces(text.View(), IsSameLowered());
}

// The first occurrence of a middle piece leaves the most room for those after it, so no other needs trying.
template <class Same>
bool NoxSearchPattern::MatchesPieces(std::string_view text, Same same) const {
    const auto startsWith = [&](std::string_view piece) {
        return text.size() >= piece.size() &&
               std::equal(text.begin(), text.begin() + piece.size(), piece.begin(), same);
    };
    if (_pieces.size() == 1) {
        return text.size() == _pieces.front().size() && startsWith(_pieces.front());
    }
    if (!startsWith(_pieces.front())) {
        return false;
    }
    text.remove_prefix(_pieces.front().size());
    for (auto piece = _pieces.begin() + 1; piece != _pieces.end() - 1; ++piece) {
        const auto found = std::search(text.begin(), text.end(), piece->begin(), piece->end(), same);
        if (found == text.end() && !piece->empty()) {
            return false;
        }
        text.remove_prefix(found - text.begin() + piece->size());
    }
    const std::string_view last = _pieces.back();
    return text.size() >= last.size() && std::equal(text.end() - last.size(), text.end(), last.begin(), same);
}
