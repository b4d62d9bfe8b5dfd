#pragma once

#include "NoxApfOptionsPage.h"
#include "NoxEditorFactory.h"
#include "NoxIApfGeneralSessionSettingAtt.h"
#include "OrbexGeneralSessionSettingAtt.h"

#include <array>
#include <optional>

class NoxApfGeneralSessionSettingCtrl;
class NoxDlgCheckButton;
class NoxDlgRadioButton;
class NoxDlgSpinner;

/// The widgets of the session's settings: the user-interface style, the automatic backup, the logoff after
/// inactivity, the loading of referenced documents, the conferencing driver, drag and drop and the memory warning.
/// The backup offers incremental backups only in the full variant, chosen when the frame is built.
class NoxGeneralSettingsDialog final : public NoxApfOptionsFrame {
    NOX_CLASS(NoxGeneralSettingsDialog, NoxApfOptionsFrame);

    explicit NoxGeneralSettingsDialog(NoxDialog* container);

    void Build() override;
    void ValueSettings() override;

private:
    using Attributes = NoxIApfGeneralSessionSettingAtt;

    void BuildStyle();
    void BuildBackup();
    void BuildFullBackup(NoxDlgFrame* group);
    void BuildReducedBackup(NoxDlgFrame* group);
    void BuildLogoff();
    void BuildLinks();
    void BuildDriver();
    void BuildDragAndDrop();
    void BuildMemoryWarning();

    void ShowStyle();
    void ShowBackup();
    void ShowFullBackup();
    void ShowLogoff();
    void ShowMemoryWarning();
    void ShowLinksDriverAndDragAndDrop();

    void OnStyle(int style);
    /// Tells that the style takes effect at the next start, unless the session runs with it.
    void NoticeStyle(int style);
    void OnBackup(const NoxDialog* sender);
    void OnFullBackup(const NoxDialog* sender);
    void OnReducedBackup(const NoxDialog* sender);
    /// The interval that the page compares with, or nothing when it cannot be read.
    std::optional<int> StoredInterval() const;
    void OnLogoff(const NoxDialog* sender);
    void OnMemoryWarning(const NoxDialog* sender);
    void OnLinks();
    void OnDriver(int driver);
    void OnDragAndDrop();

    bool IsFullVariant() const { return _backups[Attributes::kNoBackup] != nullptr; }
    void ShowBlocked(const NoxString& name, const NoxUnicodeString& text);

    NoxHandle<OrbexGeneralSessionSettingAtt> _twin;
    NoxHandle<Attributes> _attributes;
    /// Has the incremental backup's warning mode, which no interface has.
    NoxApfGeneralSessionSettingCtrl* _controller = nullptr;
    int _backupMode = Attributes::kPeriodicBackup;
    int _warnMode = 0;
    bool _intervalNoticed = false;

    std::array<NoxDlgRadioButton*, 3> _styles{};
    NoxDlgLock* _saveLock = nullptr;
    std::array<NoxDlgRadioButton*, 3> _backups{};
    NoxDlgCheckButton* _reducedSave = nullptr;
    NoxDlgSpinner* _saveSpin = nullptr;
    NoxDlgLock* _warnLock = nullptr;
    NoxDlgFrame* _warnFrame = nullptr;
    std::array<NoxDlgRadioButton*, 3> _warnModes{};
    NoxDlgLock* _logoffLock = nullptr;
    NoxDlgCheckButton* _logoffCheck = nullptr;
    NoxDlgSpinner* _logoffSpin = nullptr;
    NoxDlgCheckButton* _link = nullptr;
    std::array<NoxDlgRadioButton*, 2> _drivers{};
    NoxDlgCheckButton* _dragAndDrop = nullptr;
    NoxDlgLock* _memoryLock = nullptr;
    NoxDlgCheckButton* _memoryWarning = nullptr;
    NoxDlgCheckButton* _memoryStop = nullptr;
    NoxDlgSpinner* _memorySpin = nullptr;
};

/// The General page. Its OK, Cancel and reset act on the session controller and on the platform's disconnection and
/// memory-warning controllers; OK also has the link services read the loading of referenced documents again.
class NoxGeneralSettings final : public NoxApfOptionsEditor {
    NOX_CLASS(NoxGeneralSettings, NoxApfOptionsEditor, NoxIUserSettings);

    NoxGeneralSettings();

    /// Whether the backup may be incremental: once an editor was made in one of the product's own applications.
    static bool IsFullBackup();

    void ResetUserSettingsValue() override;
    void CommitModification(NoxSettingRepository* repository) override;
    void CancelModification(NoxSettingRepository* repository) override;
    using NoxApfOptionsEditor::CancelModification;
    using NoxApfOptionsEditor::CommitModification;

protected:
    bool IsLinked() const override { return _controller != nullptr; }
    NoxApfOptionsFrame* MakeFrame(NoxEditorPage* page) const override;

private:
    NoxHandle<OrbexSettingController> _controller;
};

NOX_EDITOR_FACTORY(NoxGeneralSettings, NoxIGeneralSettingsFactory, NoxGeneralSettingsFactory,
                   "83E2B304-AF4B-0000-0280-030B09000000");
