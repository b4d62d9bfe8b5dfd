#pragma once

#include "NoxApfOptionsPage.h"
#include "NoxEditorFactory.h"
#include "NoxISysStatisticsSettingAtt.h"
#include "OrbexSettingController.h"

#include <array>

class NoxDlgCheckButton;
class NoxDlgEditor;
class NoxDlgPushButton;
class NoxDlgStdFile;
class NoxStatSettingsFrame;
class OrbexGlobalStatisticsSettingAtt;

/// The statistics page's frame: the global settings (buffer, file size, copies kept and their directory, which a
/// chooser can give), and the eight thematics. A size or a count typed as 0 is refused with a message and replaced by
/// a default.
class NoxStatSettingsDialog final : public NoxApfOptionsFrame {
    NOX_CLASS(NoxStatSettingsDialog, NoxApfOptionsFrame);

    explicit NoxStatSettingsDialog(NoxDialog* container);

    void Build() override;
    void ValueSettings() override;

private:
    void BuildGlobal(const NoxSettingInfo& info);
    void BuildThematics();
    void ShowFileSettings(bool on);

    void OnModified(const NoxDialog* sender);
    /// Writes a number typed; 0 is replaced by `fallback`, and a refusal leaves the editor at 0 and insensitive.
    void OnNumberTyped(NoxDlgEditor& editor, HRESULT (OrbexGlobalStatisticsSettingAtt::*put)(int), int fallback,
                       std::string_view wrongNotify, std::string_view wrongKey, bool writeBeforeTelling);
    void OnDirectoryTyped(OrbexGlobalStatisticsSettingAtt& twin);
    void OpenChooser();
    void OnChosen();
    void CloseChooser();
    void Tell(const NoxString& notify, std::string_view key);

    NoxHandle<NoxISysGlobalStatisticsSettingAtt> _settings;
    NoxDlgCheckButton* _bufferCheck = nullptr;
    NoxDlgEditor* _bufferSize = nullptr;
    NoxDlgCheckButton* _fileCheck = nullptr;
    NoxDlgEditor* _fileSize = nullptr;
    NoxDlgLabel* _fileLabel = nullptr;
    NoxDlgEditor* _copies = nullptr;
    NoxDlgEditor* _directory = nullptr;
    NoxDlgPushButton* _directoryPush = nullptr;
    NoxWeak<NoxDlgStdFile> _chooser;
    std::array<NoxStatSettingsFrame*, 8> _thematics{};
};

/// The statistics page. It holds the nine statistics controllers, which its OK saves, its Cancel rolls back and
/// commits, and its reset returns to the administrator's values; without all nine the page is empty.
class NoxStatSettingsEditor final : public NoxApfOptionsEditor {
    NOX_CLASS(NoxStatSettingsEditor, NoxApfOptionsEditor, NoxIUserSettings);

    NoxStatSettingsEditor();

    void ResetUserSettingsValue() override;
    void CommitModification(NoxSettingRepository* repository) override;
    void CancelModification(NoxSettingRepository* repository) override;
    using NoxApfOptionsEditor::CancelModification;
    using NoxApfOptionsEditor::CommitModification;

protected:
    bool IsLinked() const override;
    NoxApfOptionsFrame* MakeFrame(NoxEditorPage* page) const override;

private:
    template <class Operation>
    void ForEachController(Operation operation) const;

    /// The global controller's, then the thematics' in the order of the page.
    std::array<NoxHandle<OrbexSettingController>, 9> _controllers;
};

NOX_EDITOR_FACTORY(NoxStatSettingsEditor, NoxIStatSettingsFactory, NoxStatSettingsEditorFactory,
                   "0867F4F8-5CA2-11D4-94BA-001083790270");
