#include "NoxCSO.h"
#include "NoxCommandSelector.h"
#include "NoxFrmEditor.h"
#include "NoxIApfSearchSettingAtt.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxMultiselManager.h"
#include "NoxObject.h"
#include "NoxScopeGuard.h"
#include "NoxSearchCallTrace.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSearchObjectChooser.h"

#include <optional>

namespace {

using Parser = NoxSearchGrammaticalAnalyser;

struct ScopedQuery {
    NoxUnicodeString query;
    NoxUnicodeString scope = {};
};

/// Nothing when the text begins with its last separator.
std::optional<ScopedQuery> SplitOffScope(const NoxUnicodeString& text) {
    const auto findLast = [&](NoxUnicodeChar separator) {
        return Parser::SearchSubString(text, NoxUnicodeString(separator), NoxUnicodeString::NoxSearchMode::Backward);
    };
    const int localized = findLast(Parser::GetSeparator());
    const int neutral = findLast(Parser::_TRANS_FORMAT_SEPARATOR);
    if (localized == 0 || neutral == 0) {
        return std::nullopt;
    }
    const int position = localized > 0 ? localized : neutral;
    return position < 0 ? ScopedQuery{text} : ScopedQuery{text.SubString(0, position), text.SubString(position + 1)};
}

/// Those that a text can name. The others want a list or an object that the power input has not got.
bool IsTypedScope(int scope) {
    using Scope = NoxSearchContext::Scope;
    return scope >= static_cast<int>(Scope::Everywhere) && scope <= static_cast<int>(Scope::FromLastScope);
}

/// An unknown scope word counts as none, and so does a stored scope that no text names. Unless the settings' scope
/// has priority, favourites that share a scope impose it.
NoxHandle<NoxSearchContext> MakeContext(const NoxUnicodeString& scopeWord) {
    NoxHandle<NoxSearchContext> context;
    if (!scopeWord.IsEmpty() && Succeeded(NoxSearchContext::CreateContext(scopeWord, context))) {
        return context;
    }
    int scope = static_cast<int>(NoxSearchContext::Scope::InWorkbench);
    unsigned char priority = 0;
    if (const auto settings = NoxInstantiateComponent<NoxIApfSearchSettingAtt>(NoxIApfSearchSettingAtt::kComponent)) {
        settings->GetContextScope(&scope);
        settings->GetContextPriority(&priority);
    }
    if (!IsTypedScope(scope)) {
        scope = static_cast<int>(NoxSearchContext::Scope::InWorkbench);
    }
    if (!priority && Parser::GetUniqueContextInFavorites()) {
        scope = Parser::GetScopeInFavorites();
    }
    context = NoxNew<NoxSearchContext>();
    context->SetScope(static_cast<NoxSearchContext::Scope>(scope));
    return context;
}

/// The document's, or the current one without a document. May be null.
NoxFrmEditor* GetEditorOf(const NoxDocument* document) {
    NoxFrmEditor* editor = NoxFrmEditor::GetCurrentEditor();
    if (document) {
        NoxAfrGetEditorFromDocument(document, editor);
    }
    return editor;
}

/// What an engine without a father sends reaches the current editor, which need not be the document's.
NoxCommand* GetResultReceiver(const NoxDocument* document, NoxFrmEditor* editor) {
    return document && editor ? editor->GetCommandSelector() : nullptr;
}

} // namespace

NoxKeyboardAnalyser::Result NoxKeyboardAnalyser::AnalyseMultisel(const NoxDocument* document,
                                                                 const NoxUnicodeString& text, bool notify) {
    static NoxUnicodeString lastQuery;
    _lastResult = nullptr;
    if (const NoxUnicodeString line = text.Strip(); !line.IsEmpty()) {
        lastQuery = line;
    }
    const std::optional<ScopedQuery> typed = SplitOffScope(lastQuery);
    if (!typed) {
        return Result::NotHandled;
    }
    _ErrorList.RemoveAll();
    Parser::InitializeDecode();
    const Parser::Criteria criterion = Parser::DecodeStringToCriteria(typed->query, notify);
    if (!criterion && Parser::IsSelectionExpected()) {
        new NoxSearchObjectChooser();
        return Result::Handled;
    }
    if (!criterion) {
        return Result::NotHandled;
    }

    NoxFrmEditor* const editor = GetEditorOf(document);
    auto* const engine = new NoxMultiselManager(GetResultReceiver(document, editor));
    const NoxScopeGuard dismiss([engine] { engine->RequestDelayedDestruction(); });
    engine->SetCriteria(criterion.get());
    engine->SetContext(MakeContext(typed->scope).get());
    engine->SearchSO(document);
    _lastResult = engine->GetSO();
    if (_lastResult && (editor || !document)) {
        engine->SendResult();
    } else if (!_lastResult && editor) {
        editor->GetCSO()->Empty();
    }

    NoxUnicodeString neutral;
    NoxSearchCallTrace::LogFindQuery(Succeeded(criterion->GetTransFormatQuery(neutral)) ? neutral : typed->query);
    return Result::Handled;
}
