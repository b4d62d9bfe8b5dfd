#pragma once

#include "NoxApfOptionsPage.h"
#include "NoxEditorFactory.h"
#include "NoxIApfFilterSettingAtt.h"

class NoxDlgRadioButton;

/// The two radio buttons of where the layer filters come from: the user's settings or the current document.
class NoxApfFilterSettingsDialog final : public NoxApfOptionsFrame {
    NOX_CLASS(NoxApfFilterSettingsDialog, NoxApfOptionsFrame);

    explicit NoxApfFilterSettingsDialog(NoxDialog* container);

    void Build() override;
    /// A stored mode that is neither is shown as the global one, which is written back.
    void ValueSettings() override;

private:
    void OnMode(NoxDlgRadioButton& sender, NoxIApfFilterSettingAtt::Mode mode);

    NoxDlgRadioButton* _global = nullptr;
    NoxDlgRadioButton* _document = nullptr;
    NoxHandle<NoxIApfFilterSettingAtt> _settings;
};

/// The layers filter page. It keeps no link to its controller: each operation asks for it, and tells developers
/// what failed.
class NoxApfFilterSettingsEditor final : public NoxApfOptionsEditor {
    NOX_CLASS(NoxApfFilterSettingsEditor, NoxApfOptionsEditor, NoxIUserSettings);

    NoxApfFilterSettingsEditor();

    void ResetUserSettingsValue() override;
    void CommitModification(NoxSettingRepository* repository) override;
    void CancelModification(NoxSettingRepository* repository) override;
    using NoxApfOptionsEditor::CancelModification;
    using NoxApfOptionsEditor::CommitModification;

protected:
    bool IsLinked() const override;
    NoxApfOptionsFrame* MakeFrame(NoxEditorPage* page) const override;
};

NOX_EDITOR_FACTORY(NoxApfFilterSettingsEditor, NoxIApfFilterSettingsEditorFactory, NoxApfFilterSettingsEditorFactory,
                   "1320198A-17A6-4D44-B166-13E97F42A0AA");
