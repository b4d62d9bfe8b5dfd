#include "NoxApfSearchPPEditor.h"

#include "NoxApfSearchTrace.h"
#include "NoxCheck.h"
#include "NoxDlgButtons.h"
#include "NoxDlgCombo.h"
#include "NoxDlgLock.h"
#include "NoxDlgRangedValue.h"
#include "NoxEditorPage.h"
#include "NoxKeyboardAnalyser.h"
#include "NoxObject.h"
#include "NoxSearchGrammaticalAnalyser.h"
#include "NoxSettingInfo.h"

#include <functional>
#include <utility>

namespace {

using Grammar = NoxSearchGrammaticalAnalyser;

constexpr std::string_view kNoPrefix = "none";
constexpr std::string_view kLastPrefix = "last";

/// Walks a table of the query language, which starts at 1 and comes back to 0 after its last entry, until `visit`
/// answers true.
template <class Entry>
void WalkTable(Entry (*entryAt)(int&), const std::function<bool(const Entry&)>& visit) {
    for (int index = 1; index > 0;) {
        if (visit(entryAt(index))) {
            return;
        }
    }
}

/// What the power input's label becomes for a prefix of the table.
NoxUnicodeString LabelOf(const Grammar::prefix& entry) {
    if (entry.transFormatShort == kNoPrefix || entry.transFormatShort == kLastPrefix) {
        return entry.transFormatShort;
    }
    return entry.nlsShort;
}

void Check(NoxDlgCheckButton& button, bool checked) {
    button.SetState(checked ? NoxDialog::CheckState::Checked : NoxDialog::CheckState::Unchecked);
}

VARIANT_BOOL IsChecked(const NoxDlgCheckButton& button) {
    return button.GetState() == NoxDialog::CheckState::Checked ? kVariantTrue : kVariantFalse;
}

void ReportUnreadable() {
    NoxSysCheckFailure("ExpressionCheck:FALSE", __FILE__, __LINE__);
}

} // namespace

NoxApfSearchLinks::NoxApfSearchLinks()
    : automation(NoxInstantiateComponent<OrbexSearchSettingAtt>(NoxIApfSearchSettingAtt::kComponent)),
      attributes(automation ? NoxQuery<NoxIApfSearchSettingAtt>(automation) : nullptr) {}

NoxApfSearchPPDialog::NoxApfSearchPPDialog(NoxDialog* container)
    : NoxApfOptionsFrame(container, "SearchTabPageTO", ClassName()) {}

void NoxApfSearchPPDialog::Build() {
    NoxIApfSearchSettingAtt* const settings = _links.attributes.get();
    if (!settings) {
        return;
    }
    NoxSettingInfo info;

    NoxDlgFrame* group = AddGroup("toDPIPrefixFrame", 0, kGroupStyle);
    _prefix = Place(new NoxDlgCombo(group, "DPIPrefixCmb", kComboStyle), 0, 1);
    _prefix->SetVisibleTextWidth(kComboWidth);
    settings->GetPrefixInfo(&info);
    AddLock(group, "DPIPrefixLock", info, 0, 0, {_prefix});

    group = AddGroup("toDPISCScopeFrame", 1, kGroupStyle);
    _scope = Place(new NoxDlgCombo(group, "DPISCScopeCmb", kComboStyle), 0, 1);
    _scope->SetVisibleTextWidth(kComboWidth);
    settings->GetContextScopeInfo(&info);
    AddLock(group, "DPISCScopeLock", info, 0, 0, {_scope});
    _priority = Place(new NoxDlgCheckButton(group, "DPISCPriorityChkBtn"), 1, 1, 2);
    settings->GetContextPriorityInfo(&info);
    AddLock(group, "DPISCPriorityLock", info, 1, 0, {_priority});

    group = AddGroup("toDeepSearchFrame", 2, kGroupStyle);
    _deepSearch = Place(new NoxDlgCheckButton(group, "DeepSearchChkBtn"), 0, 1);
    settings->GetDeepSearchInfo(&info);
    AddLock(group, "DeepSearchLock", info, 0, 0, {_deepSearch});

    settings->GetMaxDisplayInfo(&info);
    _maxDisplay = AddLimit(AddGroup("toMaxDisplayFrame", 3, kGroupStyle), "MaxDisplayLock", "MaxDisplaySlider", info);
    settings->GetMaxPSOInfo(&info);
    _maxPSO = AddLimit(AddGroup("toMaxPSOFrame", 4, kGroupStyle), "MaxPSOLock", "MaxPSOSlider", info);

    AddAnalyseNotificationCB(_prefix, _prefix->GetSelectNotification(), [this] { OnPrefixSelected(); });
    AddAnalyseNotificationCB(_scope, _scope->GetSelectNotification(), [this] { OnScopeSelected(); });
    AddAnalyseNotificationCB(_priority, _priority->GetModifyNotification(), [this] { OnPriorityModified(); });
    AddAnalyseNotificationCB(_deepSearch, _deepSearch->GetModifyNotification(), [this] { OnDeepSearchModified(); });
    for (NoxNotification* const moved : {_maxDisplay->GetModifyNotification(), _maxDisplay->GetDragNotification()}) {
        AddAnalyseNotificationCB(_maxDisplay, moved, [this] {
            OnLimitMoved(_maxDisplay, &OrbexSearchSettingAtt::put_MaxDisplayedResults, __ApfSearchMaxLinesToDisplay,
                         " __ApfSearchMaxLinesToDisplay");
        });
    }
    for (NoxNotification* const moved : {_maxPSO->GetModifyNotification(), _maxPSO->GetDragNotification()}) {
        AddAnalyseNotificationCB(_maxPSO, moved, [this] {
            OnLimitMoved(_maxPSO, &OrbexSearchSettingAtt::put_MaxPreHighlightedElements,
                         __ApfSearchMaxLinesToPutIntoPSO, " __ApfSearchMaxLinesToPutIntoPSO");
        });
    }
}

NoxDlgSlider* NoxApfSearchPPDialog::AddLimit(NoxDlgFrame* group, const NoxString& lock, const NoxString& name,
                                             const NoxSettingInfo& info) {
    auto* const slider = Place(new NoxDlgSlider(group, name), 0, 1);
    slider->SetDecimalCount(0);
    slider->SetRange(0, kLimitMaximum, kLimitSteps);
    AddLock(group, lock, info, 0, 0, {slider});
    return slider;
}

void NoxApfSearchPPDialog::ValueSettings() {
    const std::pair<const NoxDialog*, const char*> widgets[] = {
        {_prefix, "ExpressionCheck:_DPIPrefixCmb"},          {_scope, "ExpressionCheck:_DPISCScopeCmb"},
        {_priority, "ExpressionCheck:_DPISCPriorityChkBtn"}, {_deepSearch, "ExpressionCheck:_DeepSearchChkBtn"},
        {_maxDisplay, "ExpressionCheck:_MaxDisplaySlider"},  {_maxPSO, "ExpressionCheck:_MaxPSOSlider"},
    };
    for (const auto& [widget, missing] : widgets) {
        if (!widget) {
            NoxSysCheckFailure(missing, __FILE__, __LINE__);
            return;
        }
    }
    NoxIApfSearchSettingAtt* const settings = _links.attributes.get();
    if (!settings) {
        return;
    }
    if (NoxSearchTracing()) {
        NoxSearchTraceLine(" NoxApfSearchPPDialog::ValueSettings");
    }

    NoxUnicodeString prefix(kNoPrefix);
    settings->GetPrefix(&prefix);
    _prefix->ClearLines();
    WalkTable<Grammar::prefix>(&Grammar::GetPrefix, [this, &prefix](const Grammar::prefix& entry) {
        const int line = _prefix->AddLine(entry.help);
        if (entry.transFormatShort == prefix) {
            _prefix->SelectLine(line);
        }
        return false;
    });

    int scope = 1;
    settings->GetContextScope(&scope);
    _scope->ClearLines();
    WalkTable<Grammar::scope>(&Grammar::GetScope, [this, scope](const Grammar::scope& entry) {
        const int line = _scope->AddLine(entry.help);
        if (entry.value == scope) {
            _scope->SelectLine(line);
        }
        return false;
    });

    ShowFlag(_priority, &NoxIApfSearchSettingAtt::GetContextPriority, &NoxIApfSearchSettingAtt::GetContextPriorityInfo);
    ShowFlag(_deepSearch, &NoxIApfSearchSettingAtt::GetDeepSearch, &NoxIApfSearchSettingAtt::GetDeepSearchInfo);
    ShowLimit(_maxDisplay, &NoxIApfSearchSettingAtt::GetMaxDisplay, &NoxIApfSearchSettingAtt::GetMaxDisplayInfo);
    ShowLimit(_maxPSO, &NoxIApfSearchSettingAtt::GetMaxPSO, &NoxIApfSearchSettingAtt::GetMaxPSOInfo);
}

void NoxApfSearchPPDialog::ShowFlag(NoxDlgCheckButton* button, HRESULT (NoxIApfSearchSettingAtt::*get)(unsigned char*),
                                    HRESULT (NoxIApfSearchSettingAtt::*info)(NoxSettingInfo*)) {
    NoxIApfSearchSettingAtt& settings = *_links.attributes;
    unsigned char on = 0;
    NoxSettingInfo stored;
    (settings.*info)(&stored);
    if (IsUnreadable((settings.*get)(&on), stored)) {
        ReportUnreadable();
        return;
    }
    Check(*button, on != 0);
}

void NoxApfSearchPPDialog::ShowLimit(NoxDlgSlider* slider, HRESULT (NoxIApfSearchSettingAtt::*get)(unsigned*),
                                     HRESULT (NoxIApfSearchSettingAtt::*info)(NoxSettingInfo*)) {
    NoxIApfSearchSettingAtt& settings = *_links.attributes;
    unsigned count = 0;
    NoxSettingInfo stored;
    (settings.*info)(&stored);
    if (IsUnreadable((settings.*get)(&count), stored)) {
        ReportUnreadable();
        return;
    }
    slider->SetValue(static_cast<float>(count));
}

void NoxApfSearchPPDialog::OnPrefixSelected() {
    if (!_prefix || !_links.automation) {
        return;
    }
    const NoxUnicodeString chosen = _prefix->GetField();
    WalkTable<Grammar::prefix>(&Grammar::GetPrefix, [this, &chosen](const Grammar::prefix& entry) {
        if (entry.help != chosen) {
            return false;
        }
        _links.automation->put_DefaultPowerInputPrefix(NoxToBSTR(entry.transFormatShort));
        NoxKeyboardAnalyser::ChangePowerInputLabel(LabelOf(entry));
        return true;
    });
}

void NoxApfSearchPPDialog::OnScopeSelected() {
    if (!_scope || !_links.automation) {
        return;
    }
    const NoxUnicodeString chosen = _scope->GetField();
    WalkTable<Grammar::scope>(&Grammar::GetScope, [this, &chosen](const Grammar::scope& entry) {
        if (entry.help != chosen) {
            return false;
        }
        _links.automation->put_DefaultPowerInputContextScope(entry.value);
        return true;
    });
}

void NoxApfSearchPPDialog::OnPriorityModified() {
    if (_priority && _links.automation) {
        _links.automation->put_DefaultPowerInputContextPriority(IsChecked(*_priority));
    }
}

void NoxApfSearchPPDialog::OnDeepSearchModified() {
    if (_deepSearch && _links.automation) {
        _links.automation->put_DeepSearchActivation(IsChecked(*_deepSearch));
    }
}

void NoxApfSearchPPDialog::OnLimitMoved(NoxDlgSlider* slider, HRESULT (OrbexSearchSettingAtt::*put)(unsigned),
                                        unsigned& exported, const char* traced) {
    if (!slider || !_links.automation) {
        return;
    }
    const auto count = static_cast<unsigned>(slider->GetValue());
    ((*_links.automation).*put)(count);
    exported = count;
    if (NoxSearchTracing()) {
        NoxSearchTraceValue(traced, static_cast<int>(count));
    }
}

NoxApfOptionsFrame* NoxApfSearchPPEditor::MakeFrame(NoxEditorPage* page) const {
    return new NoxApfSearchPPDialog(page);
}

void NoxApfSearchPPEditor::ResetUserSettingsValue() {
    if (_links.automation) {
        _links.automation->ResetToAdminValues();
    }
}

void NoxApfSearchPPEditor::CommitModification(NoxSettingRepository* /*repository*/) {
    if (_links.automation && _links.attributes) {
        _links.automation->SaveRepository();
        Refresh();
    }
}

void NoxApfSearchPPEditor::CancelModification(NoxSettingRepository* /*repository*/) {
    if (_links.automation && _links.attributes) {
        _links.automation->Rollback();
        _links.automation->Commit();
        Refresh();
    }
}

void NoxApfSearchPPEditor::Refresh() const {
    NoxIApfSearchSettingAtt& settings = *_links.attributes;
    NoxUnicodeString prefix(kNoPrefix);
    settings.GetPrefix(&prefix);
    WalkTable<Grammar::prefix>(&Grammar::GetPrefix, [&prefix](const Grammar::prefix& entry) {
        if (entry.transFormatShort == prefix) {
            NoxKeyboardAnalyser::ChangePowerInputLabel(LabelOf(entry));
        }
        return false;
    });
    __ApfSearchMaxLinesToDisplay = 0;
    settings.GetMaxDisplay(&__ApfSearchMaxLinesToDisplay);
    __ApfSearchMaxLinesToPutIntoPSO = 0;
    settings.GetMaxPSO(&__ApfSearchMaxLinesToPutIntoPSO);
}
