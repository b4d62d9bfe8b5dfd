#pragma once

#include "NoxApi.h"
#include "NoxUnicodeString.h"

#include <string>
#include <string_view>
#include <vector>

/// A pattern of the query language, cut at its wildcards once for the many texts that it meets. A "*" outside quotes
/// stands for any characters. Matching never backtracks.
class NOX_API NoxSearchPattern {
public:
    /// As it stands: with case, and with its blanks.
    explicit NoxSearchPattern(const NoxUnicodeString& pattern);

    /// As names are matched: without the blanks at its ends.
    NoxSearchPattern(const NoxUnicodeString& pattern, bool caseSensitive);

    bool Matches(const NoxUnicodeString& text) const;

private:
    /// `Same` tells whether a character of the text stands for one of a piece.
    template <class Same>
    bool MatchesPieces(std::string_view text, Same same) const;

    /// What lies before, between and after the wildcards, without quotes.
    std::vector<std::string> _pieces;
    bool _caseSensitive = true;
};
