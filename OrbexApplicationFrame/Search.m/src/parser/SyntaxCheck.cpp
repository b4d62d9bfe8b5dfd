/*
 * Tidies a query in place and refuses one whose parentheses or operators are badly placed.
 * CheckAndPeelString cleans the text, then reduces it to a skeleton in which quoted characters are
 * neutral and unquoted blanks are gone, so that the checks need look only at direct neighbours.
 * Balance is checked before all else, because the checks on single parentheses rely on it to stay
 * within the text.
 */
#include "Lexis.h"

#include <optional>

using namespace nox::search;

namespace {

using Fault = std::optional<NoxUnicodeString>;

/// Stands for any quoted character, none of which has a meaning here.
constexpr char32_t kLiteral = U'_';

NoxUnicodeString Peel(const NoxUnicodeString& query) {
    const auto without = [](const NoxUnicodeString& text, auto isUnwanted) {
        std::u32string characters = text.ToUtf32();
        std::erase_if(characters, isUnwanted);
        return NoxUnicodeString(characters);
    };
    // Line feeds go before the strip, so that blanks which stood before a final one are at the
    // edge by then.
    const auto isLineFeed = [](char32_t character) { return character == U'\n'; };
    const auto isControl = [](char32_t code) { return code < U' ' || (code >= U'\x7F' && code <= U'\x9F'); };
    return without(without(query, isLineFeed).Strip(), isControl);
}

/// The query without its blanks, and with nothing left of what is quoted but its length.
std::u32string Skeleton(const NoxUnicodeString& query) {
    const std::u32string characters = query.ToUtf32();
    const std::vector<bool> quoted = FindQuoted(characters, Pairing::FromEnd);
    std::u32string skeleton;
    for (std::size_t position = 0; position < characters.size(); ++position) {
        if (quoted[position]) {
            // A quoted "+" or "(" still counts as a neighbour, but can no longer pass for an
            // operator or a parenthesis.
            skeleton += kLiteral;
        } else if (characters[position] != Analyser::_BLANK_STRING.Code()) {
            skeleton += characters[position];
        }
    }
    return skeleton;
}

Fault CheckBalance(std::u32string_view text) {
    int depth = 0;
    for (const char32_t character : text) {
        // Each comparison counts as 0 or 1, so "(" adds one and ")" takes one away. ")(" fails at
        // once with -1, although its counts match; "(()" ends at 1.
        depth += (character == U'(') - (character == U')');
        if (depth < 0) {
            return Message("MissingOpeningParenthesis", "Missing opening parenthesis");
        }
    }
    return depth > 0 ? Fault(Message("MissingClosingParenthesis", "Missing closing parenthesis")) : std::nullopt;
}

// The parentheses are balanced by now, so an opening one is never last and a closing one never first.

Fault CheckOpening(std::u32string_view text, std::size_t position) {
    if (position > 0 && text[position - 1] != U'(' && !IsOperator(text[position - 1])) {
        return Message("BeforeOpeningParenthesis", "There can be only an other ( or an operator before a (");
    }
    if (text[position + 1] == U')' || IsOperator(text[position + 1])) {
        return Message("AfterOpeningParenthesis", "There cannot be any ) or operator after a (.");
    }
    return std::nullopt;
}

Fault CheckClosing(std::u32string_view text, std::size_t position) {
    // The end of the text counts as a ")", which may follow a closing one.
    const char32_t next = position + 1 < text.size() ? text[position + 1] : U')';
    if (IsOperator(text[position - 1]) || next == U'(') {
        return Message("BeforeClosingParenthesis", "There cannot be any operator before a ), or any ( after a ).");
    }
    if (!IsOperator(next) && next != U')' && next != Analyser::_SEPARATOR.Code() &&
        next != Analyser::_TRANS_FORMAT_SEPARATOR.Code()) {
        return Message("AfterClosingParenthesis", "There can be only an operator, a ) or a separator after a ).");
    }
    return std::nullopt;
}

Fault CheckOperator(std::u32string_view text, std::size_t position) {
    // This comes first because it also guarantees that the next character exists.
    if (position == 0 || position + 1 == text.size()) {
        return MisplacedOperator();
    }
    if (IsOperator(text[position + 1])) {
        return Message("DoubleOperator", "Two operators cannot be one after the other.");
    }
    return std::nullopt;
}

/// The order decides which of several faults the user hears of.
Fault FindFault(std::u32string_view text) {
    constexpr std::pair<char32_t, Fault (*)(std::u32string_view, std::size_t)> kChecks[] = {
        {U'(', CheckOpening}, {U')', CheckClosing}, {U'+', CheckOperator}, {U'-', CheckOperator}, {U'&', CheckOperator},
    };
    Fault fault = CheckBalance(text);
    for (const auto& [character, check] : kChecks) {
        // Faults are sought in the order of the table, not from left to right: in "a++b(c)" the
        // "(" after "b" is reported, not the double operator. Once a fault is known no further
        // check runs, so unbalanced text never reaches CheckOpening or CheckClosing.
        for (auto at = text.find(character); !fault && at != text.npos; at = text.find(character, at + 1)) {
            fault = check(text, at);
        }
    }
    return fault;
}

} // namespace

bool Analyser::CheckAndPeelString(NoxUnicodeString& query) {
    // The caller's query keeps the cleaned text even when it is then refused.
    query = Peel(query);
    const Fault fault = FindFault(Skeleton(query));
    if (fault) {
        Refuse(*fault);
    }
    return !fault;
}
