#pragma once

#include "NoxApfOptionsPage.h"
#include "NoxEditorFactory.h"
#include "NoxIApfSearchSettingAtt.h"
#include "OrbexSearchSettingAtt.h"

class NoxDlgCheckButton;
class NoxDlgCombo;
class NoxDlgSlider;

/// The links of the search page to the search controller: the automation twin, through which every change is written
/// and journaled, and the attributes, through which the page reads. Both are null when the controller is not found.
struct NoxApfSearchLinks {
    NoxApfSearchLinks();

    NoxHandle<OrbexSearchSettingAtt> automation;
    NoxHandle<NoxIApfSearchSettingAtt> attributes;
};

/// The widgets of the search settings: the power input's default prefix, the default scope and its priority, deep
/// search, and the two limits of results.
class NoxApfSearchPPDialog final : public NoxApfOptionsFrame {
    NOX_CLASS(NoxApfSearchPPDialog, NoxApfOptionsFrame);

    static constexpr NoxDlgStyle kGroupStyle = 1;
    static constexpr int kLimitMaximum = 5000;
    static constexpr int kLimitSteps = 500;
    static constexpr NoxDlgStyle kComboStyle = 0x40000;
    static constexpr int kComboWidth = 25;

    explicit NoxApfSearchPPDialog(NoxDialog* container);

    void Build() override;
    void ValueSettings() override;

private:
    NoxDlgSlider* AddLimit(NoxDlgFrame* group, const NoxString& lock, const NoxString& name,
                           const NoxSettingInfo& info);
    void ShowFlag(NoxDlgCheckButton* button, HRESULT (NoxIApfSearchSettingAtt::*get)(unsigned char*),
                  HRESULT (NoxIApfSearchSettingAtt::*info)(NoxSettingInfo*));
    void ShowLimit(NoxDlgSlider* slider, HRESULT (NoxIApfSearchSettingAtt::*get)(unsigned*),
                   HRESULT (NoxIApfSearchSettingAtt::*info)(NoxSettingInfo*));

    void OnPrefixSelected();
    void OnScopeSelected();
    void OnPriorityModified();
    void OnDeepSearchModified();
    /// Writes the slider's limit, and copies it into the integer exported for other libraries.
    void OnLimitMoved(NoxDlgSlider* slider, HRESULT (OrbexSearchSettingAtt::*put)(unsigned), unsigned& exported,
                      const char* traced);

    NoxDlgCombo* _prefix = nullptr;
    NoxDlgCombo* _scope = nullptr;
    NoxDlgCheckButton* _priority = nullptr;
    NoxDlgCheckButton* _deepSearch = nullptr;
    NoxDlgSlider* _maxDisplay = nullptr;
    NoxDlgSlider* _maxPSO = nullptr;
    NoxApfSearchLinks _links;
};

/// The search page of the Options dialog. OK saves the search settings, Cancel rolls them back and commits what is
/// left, and both set the power input's label and the exported limits from what the settings then hold.
class NoxApfSearchPPEditor final : public NoxApfOptionsEditor {
    NOX_CLASS(NoxApfSearchPPEditor, NoxApfOptionsEditor, NoxIUserSettings);

    void ResetUserSettingsValue() override;
    void CommitModification(NoxSettingRepository* repository) override;
    void CancelModification(NoxSettingRepository* repository) override;
    using NoxApfOptionsEditor::CancelModification;
    using NoxApfOptionsEditor::CommitModification;

protected:
    bool IsLinked() const override { return _links.automation != nullptr; }
    NoxApfOptionsFrame* MakeFrame(NoxEditorPage* page) const override;

private:
    /// The power input's label and the exported limits, from the stored settings.
    void Refresh() const;

    NoxApfSearchLinks _links;
};

NOX_EDITOR_FACTORY(NoxApfSearchPPEditor, NoxIApfSearchPPEditorFactory, NoxApfSearchPPEditorFactory,
                   "626F1FB8-E19B-40F4-B830-B77A69314E00");
