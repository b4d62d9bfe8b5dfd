#include "NoxKeyboardAnalyser.h"

#include "NoxApplicationFrame.h"
#include "NoxCheck.h"
#include "NoxDlgStatusBar.h"
#include "NoxIApfSearchSettingAtt.h"
#include "NoxObject.h"
#include "NoxSearchEditor.h"
#include "NoxSearchGrammaticalAnalyser.h"

#include <algorithm>

NoxKeyboardAnalyser::Texts NoxKeyboardAnalyser::_ErrorList;
NoxUnicodeString NoxKeyboardAnalyser::_lastPrefixTF;
NoxUnicodeString NoxKeyboardAnalyser::_lastPrefixNLS;
NoxUnicodeString NoxKeyboardAnalyser::_powerInputDefaultPrefix;

namespace {

using Parser = NoxSearchGrammaticalAnalyser;

constexpr const char* kNoPrefix = "none";
constexpr const char* kLastPrefix = "last";
constexpr const char* kCommandPrefix = "c";

NoxUnicodeString ReadPrefixSetting() {
    NoxUnicodeString prefix = kNoPrefix;
    if (const auto settings = NoxInstantiateComponent<NoxIApfSearchSettingAtt>(NoxIApfSearchSettingAtt::kComponent)) {
        settings->GetPrefix(&prefix);
    }
    return prefix;
}

/// Empty when no prefix has that language-neutral short word.
NoxUnicodeString LocalizePrefix(const NoxUnicodeString& word) {
    for (int index = Parser::kCommand; index != 0;) {
        if (const Parser::prefix entry = Parser::GetPrefix(index); entry.transFormatShort == word) {
            return entry.nlsShort;
        }
    }
    return {};
}

NoxDlgStatusBar* GetStatusBar() {
    const NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    return frame ? frame->GetPermanentDialogArea() : nullptr;
}

/// A sign that comes after an operator belongs to a later term, and ends no prefix.
int FindEndOfPrefix(const NoxUnicodeString& text) {
    int position = Parser::SearchSubString(text, ":");
    if (position < 0) {
        position = Parser::SearchSubString(text, "=");
    }
    const NoxUnicodeString before = text.SubString(0, std::max(position, 0));
    for (const char* const sign : {"+", "-", "&"}) {
        if (Parser::SearchSubString(before, sign) >= 0) {
            return NoxUnicodeString::kNotFound;
        }
    }
    return position;
}

} // namespace

NoxKeyboardAnalyser::NoxKeyboardAnalyser() {
    static bool labelPending = true;
    if (!labelPending) {
        return;
    }
    const NoxUnicodeString word = LocalizePrefix(ReadPrefixSetting());
    labelPending = !word.IsEmpty() && !GetStatusBar();
    if (!word.IsEmpty()) {
        _lastPrefixNLS = word;
        ChangePowerInputLabel(word);
    }
}

NoxKeyboardAnalyser::Result NoxKeyboardAnalyser::SetKeyboard(const NoxUnicodeString& text, bool notify) {
    if (NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame()) {
        frame->SetBusyCursor();
    }
    NoxUnicodeString line = text.Strip();
    return AnalysePrefix(line) == Prefix::Command ? AnalyseCmd(line) : AnalyseMultisel(line, notify);
}

NoxKeyboardAnalyser::Prefix NoxKeyboardAnalyser::AnalysePrefix(NoxUnicodeString& text) {
    const NoxUnicodeString setting = ReadPrefixSetting();
    const int end = FindEndOfPrefix(text);
    if (end == 0) {
        NotifyError(use_catalog("SyntaxError", "Syntax error"));
        return Prefix::None;
    }
    if (end < 0) {
        return SupplyPrefix(setting, text);
    }
    const bool known = RememberPrefix(text.SubString(0, end).Strip(NoxUnicodeString::NoxStripMode::All).ToLower());
    if (setting == kLastPrefix && !_lastPrefixNLS.IsEmpty()) {
        ChangePowerInputLabel(kLastPrefix);
    }
    if (!known) {
        return Prefix::None;
    }
    if (_lastPrefixTF != kCommandPrefix) {
        return Prefix::Query;
    }
    text = text.SubString(end + 1);
    return Prefix::Command;
}

NoxKeyboardAnalyser::Prefix NoxKeyboardAnalyser::SupplyPrefix(const NoxUnicodeString& setting, NoxUnicodeString& text) {
    const NoxUnicodeString prefix = setting == kLastPrefix ? _lastPrefixTF : setting;
    if (Succeeded(Parser::TestNumValidity(text, true)) || prefix.IsEmpty() || prefix == kNoPrefix) {
        return Prefix::None;
    }
    if (setting != kLastPrefix) {
        // A word that names no prefix, as a file or a script may store, supplies none.
        const NoxUnicodeString word = LocalizePrefix(setting);
        if (word.IsEmpty()) {
            return Prefix::None;
        }
        _lastPrefixNLS = word;
        ChangePowerInputLabel(word);
    }
    if (prefix == kCommandPrefix) {
        return Prefix::Command;
    }
    text = _lastPrefixNLS + ":" + text;
    return Prefix::Query;
}

bool NoxKeyboardAnalyser::RememberPrefix(const NoxUnicodeString& word) {
    for (int index = Parser::kCommand; index != 0;) {
        const Parser::prefix entry = Parser::GetPrefix(index);
        const bool localized = word == entry.nlsLong || word == entry.nlsShort;
        if (localized || word == entry.transFormatLong || word == entry.transFormatShort) {
            _lastPrefixNLS = localized ? word : entry.nlsShort;
            _lastPrefixTF = localized ? entry.transFormatShort : word;
            return true;
        }
    }
    return false;
}

void NoxKeyboardAnalyser::ChangePowerInputLabel(const NoxUnicodeString& label) {
    if (label.IsEmpty()) {
        return;
    }
    if (label == kNoPrefix) {
        _powerInputDefaultPrefix = NoxUnicodeString();
    } else if (const NoxUnicodeString& word = label == kLastPrefix ? _lastPrefixNLS : label; !word.IsEmpty()) {
        _powerInputDefaultPrefix = word + ":";
    }
    if (NoxDlgStatusBar* const statusBar = GetStatusBar()) {
        statusBar->SetDefaultPowerInputLabel(_powerInputDefaultPrefix);
    }
}

HRESULT NoxKeyboardAnalyser::GetSO(NoxHandle<NoxSO>& found) const {
    if (found) {
        NoxSysCheckFailure("ExpressionCheck:NULL", __FILE__, __LINE__);
        return E_FAIL;
    }
    found = _lastResult;
    return found ? S_OK : E_FAIL;
}

NoxUnicodeString NoxKeyboardAnalyser::use_catalog(const NoxString& key, const NoxString& defaultText) {
    return NoxSearchEditor::use_catalog("KeyboardInput", key, defaultText);
}
