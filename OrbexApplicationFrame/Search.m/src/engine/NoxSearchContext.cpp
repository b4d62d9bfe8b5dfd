/*
 * Holds where a search looks and translates that scope between its internal value, the catalogue
 * words, the neutral words and the public interface's value. CreateContext reads a text through
 * GetScopeFromString and builds a context from it, while GetNLSScope, GetTransFormatScope and
 * PrintScope go the other way. Both directions use one table of words, which has no row for InList
 * or OnSameLevel, so each method that writes a scope must deal with those two.
 */
#include "NoxSearchContext.h"

#include "NoxCheck.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxSearchGrammaticalAnalyser.h"

#include <algorithm>

namespace {

using Scope = NoxSearchContext::Scope;

// The short word is looked up under the key with "Shortcut" added: InWorkbench uses InElement for
// its long word and InElementShortcut for its short one, with "in" passed as the default.
struct ScopeWords {
    Scope scope;
    const char* key;
    const char* longDefault;
    const char* neutral;

    NoxUnicodeString Long() const { return NoxKeyboardAnalyser::use_catalog(key, longDefault); }
    NoxUnicodeString Short() const { return NoxKeyboardAnalyser::use_catalog(NoxString(key) + "Shortcut", neutral); }
};

/// In the order in which a text is compared with them.
constexpr ScopeWords kWords[] = {
    {Scope::Everywhere, "Everywhere", "everywhere", "all"},
    {Scope::InWorkbench, "InElement", "in the element", "in"},
    {Scope::FromWorkbench, "FromElement", "From the element to bottom", "from"},
    {Scope::VisibleOnScreen, "VisibleOnScreen", "Visible on screen", "scr"},
    {Scope::FromLastScope, "FromLastScope", "From last scope", "keep"},
    {Scope::FromSelection, "FromSelection", "From current selection", "sel"},
};

/// By the value of the public scope.
constexpr Scope kPublicScopes[] = {Scope::Everywhere,    Scope::InWorkbench, Scope::FromWorkbench,
                                   Scope::FromSelection, Scope::OnSameLevel, Scope::VisibleOnScreen};

// Gives null for InList and OnSameLevel. Otherwise the pointer leads into the constant table and
// must not be freed.
const ScopeWords* WordsOf(Scope scope) {
    const auto found = std::ranges::find(kWords, scope, &ScopeWords::scope);
    return found == std::end(kWords) ? nullptr : found;
}

const char* NameOf(Scope scope) {
    // Indexed by the numeric value of the scope, so the order must follow the enumerators.
    constexpr const char* kNames[] = {"Everywhere",      "InWorkbench",   "FromWorkbench", "FromSelection",
                                      "VisibleOnScreen", "FromLastScope", "InList",        "OnSameLevel"};
    const auto index = static_cast<std::size_t>(scope);
    return index < std::size(kNames) ? kNames[index] : "unknown";
}

} // namespace

HRESULT NoxSearchContext::CreateContext(const NoxUnicodeString& text, NoxHandle<NoxSearchContext>& context) {
    // The handle must come in empty, and it stays empty when the text names no scope.
    if (context) {
        NoxSysCheckFailure("ExpressionCheck:NULL", __FILE__, __LINE__);
        return E_FAIL;
    }
    Scope scope{};
    if (Failed(GetScopeFromString(text, scope))) {
        return E_FAIL;
    }
    NoxSearchTraceValue("CreateContext", NameOf(scope));
    context = NoxNew<NoxSearchContext>();
    context->SetScope(scope);
    return S_OK;
}

HRESULT NoxSearchContext::GetScopeFromString(const NoxUnicodeString& text, Scope& scope) {
    if (text.IsEmpty()) {
        scope = Scope::InWorkbench;
        return S_OK;
    }
    const NoxUnicodeString word = text.Strip(NoxUnicodeString::NoxStripMode::All).ToLower();
    // Catalogue words of all rows are tried before any neutral word, so a translated word that
    // equals another scope's neutral word wins. Both sides are stripped and lowered, so "FROM LAST
    // SCOPE" matches "From last scope".
    auto found = std::ranges::find_if(kWords, [&](const ScopeWords& words) {
        return word == words.Long().Strip().ToLower() || word == words.Short().Strip().ToLower();
    });
    if (found == std::end(kWords)) {
        // Neutral words are compared as they stand in the table with the lowered text, so a new
        // one must be written in lower case to match.
        found = std::ranges::find_if(kWords, [&](const ScopeWords& words) { return word == words.neutral; });
    }
    if (found == std::end(kWords)) {
        return E_FAIL;
    }
    scope = found->scope;
    return S_OK;
}

void NoxSearchContext::SetScope(Scope scope) {
    NoxSearchTraceValue("SetScope", NameOf(scope));
    _scope = scope;
}

// The public value is a position in kPublicScopes: 4 gives OnSameLevel, which needs a path. Only
// that scope, InWorkbench and FromWorkbench accept one. The scope is set before the path is
// checked, so it stays changed when the path is refused, and a null path leaves the earlier _path
// in place.
HRESULT NoxSearchContext::SetScope(NoxIIniSearchContext::Scope scope, NoxPathElement* path) {
    const auto index = static_cast<std::size_t>(scope);
    if (index >= std::size(kPublicScopes)) {
        return E_FAIL;
    }
    SetScope(kPublicScopes[index]);
    if (!path) {
        return _scope == Scope::OnSameLevel ? E_FAIL : S_OK;
    }
    if (_scope != Scope::InWorkbench && _scope != Scope::FromWorkbench && _scope != Scope::OnSameLevel) {
        return E_FAIL;
    }
    _path = path;
    return S_OK;
}

// The reverse lookup: OnSameLevel is found at position 4 and returned as that value. FromLastScope
// and InList have no public value, so they fail and leave the argument as it was.
HRESULT NoxSearchContext::GetScope(NoxIIniSearchContext::Scope& scope) {
    const auto found = std::ranges::find(kPublicScopes, _scope);
    if (found == std::end(kPublicScopes)) {
        return E_FAIL;
    }
    scope = static_cast<NoxIIniSearchContext::Scope>(found - kPublicScopes);
    return S_OK;
}

void NoxSearchContext::SetFirstScope(Scope scope) {
    NoxSearchTraceValue("SetFirstScope", NameOf(scope));
    _firstScope = scope;
}

// Options add up over several calls, and none is cleared here. A value that equals none of the
// three names is traced as "unknown" but still stored.
void NoxSearchContext::SetOption(std::uint64_t option) {
    NoxSearchTraceValue("SetOption", option == IncludeTopology    ? "IncludeTopology"
                                     : option == PublicationsOnly ? "PublicationsOnly"
                                     : option == DeepSearch       ? "DeepSearch"
                                                                  : "unknown");
    _options |= option;
}

HRESULT NoxSearchContext::GetScopeStartingPath(NoxHandle<NoxPathElement>& path) {
    path = _path;
    return path ? S_OK : E_FAIL;
}

HRESULT NoxSearchContext::GetNLSScope(NoxUnicodeString& word) {
    const ScopeWords* const words = WordsOf(_scope);
    if (!words) {
        return E_FAIL;
    }
    word = words->Short();
    return S_OK;
}

// A search in a list is written as the scope set by SetFirstScope: InList with a first scope of
// FromSelection gives "sel". OnSameLevel as the current scope succeeds without a word and leaves
// the argument unchanged.
HRESULT NoxSearchContext::GetTransFormatScope(NoxUnicodeString& word) {
    const ScopeWords* const words = WordsOf(_scope == Scope::InList ? _firstScope : _scope);
    if (words) {
        word = words->neutral;
    }
    return words || _scope == Scope::OnSameLevel ? S_OK : E_FAIL;
}

// The separator is put in front only when there is a word, so a scope without one prints as an
// empty string.
NoxUnicodeString NoxSearchContext::PrintScope(Scope scope) const {
    const ScopeWords* const words = WordsOf(scope == Scope::InList ? _firstScope : scope);
    return words ? NoxUnicodeString(NoxSearchGrammaticalAnalyser::GetSeparator()) + words->Short() : NoxUnicodeString();
}
