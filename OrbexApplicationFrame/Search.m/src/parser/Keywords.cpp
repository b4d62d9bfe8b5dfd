/*
 * Builds the tables of query prefixes and search scopes, and cuts the scope off a typed query.
 * Each table is made from its constant rows and the message catalog when it is first needed, then
 * kept for the life of the process, so later changes to the catalog's texts do not reach it.
 * GetPrefix and GetScope list the tables through an index that they move on, while PrefixAt
 * reaches a prefix in place by its number. GetQueryAndContextFromString splits a text at its last
 * separator and has NoxSearchContext make a context of the word behind it.
 */
#include "Lexis.h"
#include "NoxApfSearchTrace.h"
#include "NoxCheck.h"
#include "NoxSearchContext.h"

#include <utility>

using namespace nox::search;

namespace {

/// A key of the catalog, with its default.
struct Word {
    const char* key = nullptr;
    const char* byDefault = "";

    // Without a key the text is empty and the catalog is not asked.
    NoxUnicodeString Text() const { return key ? Message(key, byDefault).Strip() : NoxUnicodeString(); }
    NoxUnicodeString Keyword() const { return Text().ToLower(); }
};

// The place of a row, counted from 1, is its PrefixIndex. A capital row has to come directly after
// the row whose word it raises.
struct PrefixRow {
    const char* transFormatLong;
    const char* transFormatShort;
    Word nlsLong = {}; ///< Without one, the row is the capital form of the row before.
    Word nlsShort = {};
};

constexpr PrefixRow kPrefixRows[] = {
    {"", "none", {"None", "none"}},
    {"", "last", {"Last", "last entered"}},
    {"", "c", {"Command", "command"}, {"CommandShortcut", "c"}},
    {"favorite", "f", {"Favorite", "favorite"}, {"FavoriteShortcut", "f"}},
    {"type", "t", {"Type", "type"}, {"TypeShortcut", "t"}},
    {"name", "n", {"Name", "name"}, {"NameShortcut", "n"}},
    {"Name_CAP", "Name_CAP"},
    {"nameingraph", "graph", {"NameInGraph", "name in graph"}, {"NameInGraphShortcut", "g"}},
    {"NameInGraph_CAP", "NameInGraph_CAP"},
    {"set", "s", {"Set", "set"}, {"SetShortcut", "s"}},
    {"Set_CAP", "Set_CAP"},
    {"color", "col", {"Color", "color"}, {"ColorShortcut", "col"}},
    {"visibility", "vis", {"Visibility", "visibility"}, {"VisibilityShortcut", "vis"}},
    {"layer", "l", {"Layer", "layer"}, {"LayerShortcut", "l"}},
    {"dashed", "d", {"Dashed", "dashed"}, {"DashedShortcut", "d"}},
    {"weight", "w", {"Weight", "weight"}, {"WeightShortcut", "w"}},
    {"symbol", "symb", {"Symbol", "symbol"}, {"symbolShortcut", "symb"}},
};
// Catches a row added or lost, but not two rows swapped.
static_assert(std::size(kPrefixRows) == Analyser::kSymbol);

/// In the order of the scopes' values.
constexpr std::pair<Word, Word> kScopeRows[] = {
    {{"Everywhere", "Everywhere"}, {"EverywhereShortcut", "all"}},
    {{"DefaultInElement", "In the element"}, {"InElementShortcut", "in"}},
    {{"DefaultFromElement", "From the element to bottom"}, {"FromElementShortcut", "from"}},
    {{"FromSelection", "From current selection"}, {"FromSelectionShortcut", "sel"}},
    {{"VisibleOnScreen", "Visible on screen"}, {"VisibleOnScreenShortcut", "scr"}},
};

const NoxUnicodeString& As() {
    static const NoxUnicodeString word = Word{"As", "as"}.Keyword();
    return word;
}

std::vector<Analyser::prefix> ReadPrefixes() {
    NoxSearchTraceLine(" InitializePrefix");
    std::vector<Analyser::prefix> table;
    for (const PrefixRow& row : kPrefixRows) {
        Analyser::prefix entry{
            row.transFormatLong, row.transFormatShort, row.nlsLong.Keyword(), row.nlsShort.Keyword(), {}};
        if (!row.nlsLong.key) {
            // After the row of "name", both words become "NAME" and the help "NAME: ".
            entry.nlsLong = entry.nlsShort = CapitalForm(table.back().nlsLong);
            entry.help = entry.nlsLong + ": ";
        } else {
            // With the default texts the command row reads "c: as command:". A row without a
            // shortcut, such as "none", shows its word alone.
            entry.help = row.nlsShort.key ? entry.nlsShort + ": " + As() + " " + entry.nlsLong + ":" : entry.nlsLong;
        }
        table.push_back(std::move(entry));
    }
    return table;
}

std::vector<Analyser::scope> ReadScopes() {
    NoxSearchTraceLine(" InitializeScope");
    std::vector<Analyser::scope> table;
    for (const auto& [longText, shortWord] : kScopeRows) {
        // The size before the insertion numbers the scopes from 0. The last field keeps the
        // default shortcut whatever the catalog says, so it does not depend on the language.
        table.push_back({static_cast<int>(table.size()), longText.Text(), shortWord.Keyword(),
                         shortWord.Keyword() + " " + As() + " " + longText.Text(), shortWord.byDefault});
    }
    return table;
}

const std::vector<Analyser::prefix>& Prefixes() {
    static const std::vector<Analyser::prefix> table = ReadPrefixes();
    return table;
}

// Walks a table one call at a time: the caller starts at 1 and stops when the index comes back as
// 0. With five scopes, index 5 gives the last one and resets the index. An index outside the
// table, 0 included, gives the first entry and 0. The table must not be empty.
template <class Entry>
Entry TakeAndAdvance(const std::vector<Entry>& table, int& index) {
    const int taken = index >= 1 && index <= std::ssize(table) ? index : 0;
    index = taken == 0 || taken == std::ssize(table) ? 0 : taken + 1;
    return taken == 0 ? table.front() : table[taken - 1];
}

} // namespace

// The index counts from 1 and is not checked. The reference stays valid because the table does not
// change once built.
const Analyser::prefix& nox::search::PrefixAt(Analyser::PrefixIndex index) {
    return Prefixes()[index - 1];
}

Analyser::prefix Analyser::GetPrefix(int& index) {
    return TakeAndAdvance(Prefixes(), index);
}

Analyser::scope Analyser::GetScope(int& index) {
    static const std::vector<scope> table = ReadScopes();
    return TakeAndAdvance(table, index);
}

// The context must come in null. Otherwise the call fails before it touches the query.
HRESULT Analyser::GetQueryAndContextFromString(const NoxUnicodeString& text, NoxUnicodeString& query,
                                               NoxHandle<NoxSearchContext>& context, bool transFormat) {
    if (context) {
        NoxSysCheckFailure("ExpressionCheck:NULL", __FILE__, __LINE__);
        return E_FAIL;
    }
    const NoxUnicodeString separator(transFormat ? _TRANS_FORMAT_SEPARATOR : GetSeparator());
    // Quotes are paired from the end, so a lone apostrophe in the query does not hide the
    // separator: "name:it's,sel" is cut at 9, into "name:it's" and "sel".
    const int position = SearchSubString(text, separator, NoxUnicodeString::NoxSearchMode::Backward);
    // Skipping one position relies on a separator of a single character. Without a separator the
    // whole text is the query and the scope word is empty.
    const NoxUnicodeString scopeWord = position < 0 ? NoxUnicodeString() : text.SubString(position + 1).Strip();
    query = position < 0 ? text : text.SubString(0, position);
    return NoxSearchContext::CreateContext(scopeWord, context);
}
