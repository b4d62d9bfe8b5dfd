#pragma once

#include "NoxApfOptionsPage.h"
#include "NoxApfTreeLinks.h"
#include "NoxEditorFactory.h"

#include <array>

class NoxDlgCheckButton;

/// The widgets of the tree's manipulation settings: automatic scrolling, the geometry shown while scrolling,
/// automatic expansion and selection by arc, each a check button under its lock.
class NoxTreeManipSettingsDialog final : public NoxApfOptionsFrame {
    NOX_CLASS(NoxTreeManipSettingsDialog, NoxApfOptionsFrame);

    explicit NoxTreeManipSettingsDialog(NoxDialog* container);

    void Build() override;
    void ValueSettings() override;

    struct Switch;
    static const std::array<Switch, 4> kSwitches;

private:
    void OnSwitched(const Switch& setting, NoxDlgCheckButton& button);

    std::array<NoxDlgCheckButton*, 4> _buttons{};
    NoxApfTreeLinks _links;
};

/// The tree manipulation page. OK saves the tree settings and has every tree window of the current layout read them
/// again; its reset returns only its own four settings to the administrator's values.
class NoxTreeManipSettings final : public NoxApfOptionsEditor {
    NOX_CLASS(NoxTreeManipSettings, NoxApfOptionsEditor, NoxIUserSettings);

    NoxTreeManipSettings() : _controller(NoxApfTreeController()) {}

    NoxUnicodeString GetEditorTitle() override;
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

NOX_EDITOR_FACTORY(NoxTreeManipSettings, NoxITreeManipSettingsFactory, NoxTreeManipSettingsFactory,
                   "FDC43452-6BD4-4B1A-BEAA-1382DC52A085");
