#pragma once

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

/// The tree manipulation page. Its OK also has every tree window of the current layout read the tree settings again;
/// its reset returns only its own four settings to the administrator's values.
class NoxTreeManipSettings final : public NoxApfTreeOptionsEditor {
    NOX_CLASS(NoxTreeManipSettings, NoxApfTreeOptionsEditor, NoxIUserSettings);

    NoxTreeManipSettings();

    void CommitModification(NoxSettingRepository* repository) override;
    using NoxApfTreeOptionsEditor::CommitModification;

protected:
    NoxApfOptionsFrame* MakeFrame(NoxEditorPage* page) const override;
};

NOX_EDITOR_FACTORY(NoxTreeManipSettings, NoxITreeManipSettingsFactory, NoxTreeManipSettingsFactory,
                   "FDC43452-6BD4-4B1A-BEAA-1382DC52A085");
