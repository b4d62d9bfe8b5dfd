#pragma once

#include "NoxApfOptionsPage.h"
#include "NoxEditorFactory.h"
#include "NoxSettingRepository.h"

#include <array>

class NoxDlgCheckButton;
class NoxDlgRadioButton;
class NoxDlgSpinner;

/// The settings of the undo engine, in the repository "GeneralPCS", which the Performance page reads and writes
/// directly. The undo count and the warning mode also go to the engine.
struct NoxGeneralPerfoSettingsValues {
    static constexpr std::string_view kRepository = "GeneralPCS";
    static constexpr std::string_view kUndoMax = "UndoMax";
    static constexpr std::string_view kMultiEditorUndo = "CheckMultiEditorUndo";
    static constexpr std::string_view kStackFullWarning = "StackFullWarning";
    static constexpr std::string_view kUndoMacro = "UndoMacro";

    static constexpr unsigned kDefaultUndoMax = 10;
    static constexpr unsigned kDefaultMultiEditorUndo = 1;
    static constexpr unsigned kDefaultStackFullWarning = 0;
    static constexpr short kDefaultUndoMacro = 0;

    /// Null when the platform gives none.
    static NoxSettingRepository* Repository() { return NoxSettingRepository::GetRepository(kRepository); }

    /// Gives the engine the stored undo count and warning mode.
    static void Apply(const NoxSettingRepository& repository);
};

/// The widgets of the undo settings: the number of undo steps, undo across editors, the warning when the undo stack is
/// full, and the undo of macros.
class NoxGeneralPerfoSettingsDialog final : public NoxApfOptionsFrame {
    NOX_CLASS(NoxGeneralPerfoSettingsDialog, NoxApfOptionsFrame);

    explicit NoxGeneralPerfoSettingsDialog(NoxDialog* container);

    void Build() override;
    void ValueSettings() override;

private:
    using Values = NoxGeneralPerfoSettingsValues;

    NoxSettingInfo InfoOf(std::string_view attribute) const;

    void OnUndoMax();
    void OnMultiEditorUndo();
    void OnStackFullWarning();
    void OnUndoMacro();

    NoxSettingRepository* _repository;
    NoxDlgSpinner* _undoMax = nullptr;
    NoxDlgCheckButton* _multiEditorUndo = nullptr;
    /// In the order of the warning modes.
    std::array<NoxDlgRadioButton*, 3> _warnings{};
    NoxDlgCheckButton* _undoMacro = nullptr;
};

/// The Performance page. Its editor gives the undo engine the stored values when it is made, committed and cancelled;
/// its reset falls back on the delivered values, saved at once, when the administrator's cannot be had.
class NoxGeneralPerfoSettingsEditor final : public NoxApfOptionsEditor {
    NOX_CLASS(NoxGeneralPerfoSettingsEditor, NoxApfOptionsEditor, NoxIUserSettings);

    NoxGeneralPerfoSettingsEditor();

    void ResetUserSettingsValue() override;
    void CommitModification(NoxSettingRepository* repository) override;
    void CancelModification(NoxSettingRepository* repository) override;
    using NoxApfOptionsEditor::CancelModification;
    using NoxApfOptionsEditor::CommitModification;

protected:
    bool IsLinked() const override { return _repository != nullptr; }
    NoxApfOptionsFrame* MakeFrame(NoxEditorPage* page) const override;

private:
    void Apply() const;

    NoxSettingRepository* _repository;
};

NOX_EDITOR_FACTORY(NoxGeneralPerfoSettingsEditor, NoxIGeneralPerfoSettingsFactory, NoxGeneralPerfoSettingsEditorFactory,
                   "98243E37-8FBC-0000-0280-030D1E000000");
