#pragma once

#include "NoxList.h"
#include "NoxSO.h"
#include "NoxString.h"
#include "NoxUnicodeString.h"

class NoxDocument;

/// Reads a text of the power input, and starts the command that it names or selects what it finds.
class NOX_API NoxKeyboardAnalyser : public virtual NoxBaseUnknown {
    NOX_CLASS(NoxKeyboardAnalyser, NoxBaseUnknown);

    enum class Result { Handled = 1, NotHandled = 2 };
    using Texts = NoxListValNoxUnicodeString;

    /// The first one made in a frame puts the default prefix in front of the power input.
    NoxKeyboardAnalyser();

    /// With `notify`, a wrong query shows a message. It is NotHandled either way.
    Result SetKeyboard(const NoxUnicodeString& text, bool notify);

    /// A command's title or alias, which an argument may follow.
    Result AnalyseCmd(const NoxUnicodeString& text);

    /// A query, which a separator and a scope may follow. A blank text repeats the last one. A null document stands
    /// for the current one.
    Result AnalyseMultisel(const NoxDocument* document, const NoxUnicodeString& text, bool notify);
    Result AnalyseMultisel(const NoxUnicodeString& text, bool notify) { return AnalyseMultisel(nullptr, text, notify); }

    /// Whether an unknown or unavailable command shows a message, as it does at first.
    void PopErrors(bool show) { _popErrors = show; }

    /// What the last query found. E_FAIL when that is nothing; `found` must be null.
    HRESULT GetSO(NoxHandle<NoxSO>& found) const;

    /// Takes a prefix word, "none", or "last" for the one last typed.
    static void ChangePowerInputLabel(const NoxUnicodeString& label);
    static NoxUnicodeString GetPowerInputDefaultPrefix() { return _powerInputDefaultPrefix; }

    /// A text of the catalog "KeyboardInput".
    static NoxUnicodeString use_catalog(const NoxString& key, const NoxString& defaultText);

    /// Shows `text` over the main window, in a box that blocks unless the session may be ended while it is idle.
    /// Without a frame it shows nothing.
    static void NotifyError(const NoxUnicodeString& text);

    /// The user's favourite queries. Reading appends, and answers whether there was any.
    static bool ReadFavorites(Texts& names, Texts& queries, Texts& tfQueries);
    static bool GetFavorites(Texts& names, Texts& queries);
    /// Refuses names and queries that differ in number. The caller sees to it that `tfQueries` is as long.
    static bool WriteFavorites(const Texts& names, const Texts& queries, const Texts& tfQueries);
    static void CommitFavorites();
    static void RollbackFavorites();
    static void SaveFavorites();

    /// Emptied before each query.
    static Texts _ErrorList;

protected:
    enum class Prefix { None = 0, Command = 1, Query = 2 };

    /// Takes a command's prefix off the text, and puts the default prefix in front of a query that has none.
    Prefix AnalysePrefix(NoxUnicodeString& text);

private:
    static Prefix SupplyPrefix(const NoxUnicodeString& setting, NoxUnicodeString& text);
    static bool RememberPrefix(const NoxUnicodeString& word);

    static NoxUnicodeString _lastPrefixTF;
    static NoxUnicodeString _lastPrefixNLS;
    static NoxUnicodeString _powerInputDefaultPrefix;

    NoxHandle<NoxSO> _lastResult;
    bool _popErrors = true;
};
