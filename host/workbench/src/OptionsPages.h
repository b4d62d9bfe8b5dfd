#pragma once

#include "NoxEditor.h"
#include "NoxEditorFactory.h"
#include "NoxWeak.h"

#include <string_view>

class NoxDlgCheckButton;
class NoxSettingRepository;

namespace orbex {

/// The sample workbench's options: each page switches one setting of the repository "ShapesOptions". A change is
/// written at once; OK saves the repository and Cancel rolls it back, as with the library's own pages.
class SwitchPage : public NoxEditor {
    NOX_CLASS(SwitchPage, NoxEditor, NoxIUserSettings);

    static constexpr std::string_view kRepository = "ShapesOptions";

    void BuildEditor(NoxEditorPage* page) override;
    void SetUserSettingsValue(NoxSettingRepository* repository) override;
    void ResetUserSettingsValue() override;
    void CommitModification(NoxSettingRepository* repository) override;
    void CancelModification(NoxSettingRepository* repository) override;
    using NoxEditor::CancelModification;
    using NoxEditor::CommitModification;

protected:
    explicit SwitchPage(std::string_view setting) : _setting(setting) {}

private:
    static NoxSettingRepository& Repository();

    std::string_view _setting;
    NoxWeak<NoxDlgCheckButton> _switch;
};

/// Directly under the solution "General".
class ShapesGeneralSettings final : public SwitchPage {
    NOX_CLASS(ShapesGeneralSettings, SwitchPage, NoxIUserSettings);
    ShapesGeneralSettings() : SwitchPage("ConfirmDeletion") {}
};

/// Under "General", "Display", with the priority "2".
class ShapesEdgesSettings final : public SwitchPage {
    NOX_CLASS(ShapesEdgesSettings, SwitchPage, NoxIUserSettings);
    ShapesEdgesSettings() : SwitchPage("ShowEdges") {}
};

/// Under "General", "Display", with the priority "10", which sorts as text before "2".
class ShapesShadingSettings final : public SwitchPage {
    NOX_CLASS(ShapesShadingSettings, SwitchPage, NoxIUserSettings);
    ShapesShadingSettings() : SwitchPage("Shading") {}
};

/// Under the workbench "Shapes" of the market "Infrastructure".
class ShapesPickingSettings final : public SwitchPage {
    NOX_CLASS(ShapesPickingSettings, SwitchPage, NoxIUserSettings);
    ShapesPickingSettings() : SwitchPage("PickFaces") {}
};

NOX_EDITOR_FACTORY(ShapesGeneralSettings, IShapesGeneralSettingsFactory, ShapesGeneralSettingsFactory);
NOX_EDITOR_FACTORY(ShapesEdgesSettings, IShapesEdgesSettingsFactory, ShapesEdgesSettingsFactory);
NOX_EDITOR_FACTORY(ShapesShadingSettings, IShapesShadingSettingsFactory, ShapesShadingSettingsFactory);
NOX_EDITOR_FACTORY(ShapesPickingSettings, IShapesPickingSettingsFactory, ShapesPickingSettingsFactory);

} // namespace orbex
