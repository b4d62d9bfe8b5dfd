/*
 * Builds a frame of options for the tree's structure, the overview and the background colour, and
 * carries their values between the widgets and two stores. The structure is kept by the tree
 * settings component, the rest by the general settings. Update fills the widgets from both, and
 * Apply writes them back and lets the current window read them again. The small 2D viewer itself
 * holds the colour not yet saved: the chooser command paints it, and SaveSettings reads its
 * background.
 */
#include "NoxFrmNavigOptions.h"

#include "Nox2DViewer.h"
#include "NoxDlgButtons.h"
#include "NoxFrmBackgroundColorCmd.h"
#include "NoxFrmCurrent.h"
#include "NoxIApfTreeVizManipSettingAtt.h"
#include "NoxObject.h"
#include "OrbexSettingController.h"
#include "window/WindowSupport.h"

#include <algorithm>
#include <utility>

using namespace nox::windows;

namespace {

using TreeSettings = NoxIApfTreeVizManipSettingAtt;

constexpr NoxDlgStyle kSubFrameStyle = 0x80000;
constexpr NoxDlgStyle kColorViewerStyle = 0x40000;
constexpr int kColorViewerWidth = 40;
constexpr int kColorViewerHeight = 30;

constexpr const char* kOverviewKey = "OverviewVisibility";

// This pairing decides the structure, not the radio's name: "StructVertTree", for example, stands
// for kHistorical.
constexpr std::pair<const char*, int> kStructureRadios[] = {
    {"StructureVertical", TreeSettings::kRelational},
    {"StructHorzTree", TreeSettings::kClassic},
    {"StructVertTree", TreeSettings::kHistorical},
};

// Update and SaveSettings both loop over this table, so a colour component is read from the same
// key that it is written to.
constexpr std::pair<const char*, float NoxBackgroundColor::*> kColorKeys[] = {
    {"BkgColorRVal_Graph", &NoxBackgroundColor::red},
    {"BkgColorGVal_Graph", &NoxBackgroundColor::green},
    {"BkgColorBVal_Graph", &NoxBackgroundColor::blue},
};

NoxHandle<TreeSettings> OpenTreeSettings() {
    return NoxInstantiateComponent<TreeSettings>(TreeSettings::kComponent);
}

} // namespace

NoxFrmNavigOptions::NoxFrmNavigOptions(NoxDialog* parent, const NoxString& name, NoxDlgStyle style)
    : NoxDlgFrame(parent, name, style) {
    SetDefaultOrientation(NoxDlgLayout::Orientation::Horizontal);

    auto* const tree = new NoxDlgFrame(this, "TreeOpt", kSubFrameStyle);
    for (const auto& [radio, structure] : kStructureRadios) {
        _structures.push_back({new NoxDlgRadioButton(tree, radio), structure});
    }
    // Other UI classes get no overview button, which is why Update and SaveSettings test _overview
    // before they use it.
    if (GetUIClass() == kStandardUI || GetUIClass() == kImmersiveUI) {
        _overview = new NoxDlgCheckButton(new NoxDlgFrame(this, "OverviewOpt", kSubFrameStyle), "Overview");
    }
    auto* const background = new NoxDlgFrame(this, "Background", kSubFrameStyle);
    background->SetDefaultOrientation(NoxDlgLayout::Orientation::Vertical);
    auto* const button = new NoxDlgPushButton(background, "BackgroundColor");
    _colorViewer = new Nox2DViewer(background, "ColorViewer", kColorViewerStyle, kColorViewerWidth, kColorViewerHeight);

    AddAnalyseNotificationCB(button, button->GetActivateNotification(), &NoxFrmNavigOptions::SetColorChooserCB);
    Update();
}

NoxString NoxFrmNavigOptions::GetResourceFilename(int level) const {
    return level == 0 ? "NoxFrmNavigOptions" : NoxDlgFrame::GetResourceFilename(level - 1);
}

void NoxFrmNavigOptions::Update() {
    // kClassic is what shows when the settings component cannot be had. A structure that has no
    // radio checks none.
    int structure = TreeSettings::kClassic;
    if (const auto treeSettings = OpenTreeSettings()) {
        treeSettings->GetStructState(&structure);
    }
    if (const auto radio = std::ranges::find(_structures, structure, &StructureRadio::structure);
        radio != _structures.end()) {
        radio->button->SetChecked(true);
    }

    const NoxSettingRepository& settings = NoxFrmGenSettings();
    // Starting from the colour already shown means that a component which ReadSetting does not
    // write keeps its present value.
    NoxBackgroundColor color = _colorViewer->GetBackgroundColor();
    for (const auto& [key, component] : kColorKeys) {
        settings.ReadSetting(key, color.*component);
    }
    _colorViewer->SetBackgroundColor(color);
    if (_overview) {
        // Only a stored 1 checks the button; without a stored value the default 0 leaves it
        // unchecked.
        _overview->SetChecked(settings.ReadSettingOr(kOverviewKey, 0) == 1);
    }
}

void NoxFrmNavigOptions::SaveSettings() {
    SaveStructure();

    NoxSettingRepository& settings = NoxFrmGenSettings();
    settings.WriteSetting(kOverviewKey, _overview && _overview->IsChecked());
    for (const auto& [key, component] : kColorKeys) {
        settings.WriteSetting(key, _colorViewer->GetBackgroundColor().*component);
    }
    settings.SaveRepository();
}

void NoxFrmNavigOptions::SaveStructure() {
    const auto treeSettings = OpenTreeSettings();
    if (!treeSettings) {
        return;
    }
    // One structure has no radio: when none is checked, the user's choice stays.
    for (const auto& [button, structure] : _structures) {
        if (button->IsChecked()) {
            treeSettings->SetStructState(structure);
        }
    }
    // The structure is saved through the component's own controller, apart from the general
    // settings that SaveSettings writes.
    if (const auto controller = NoxQuery<OrbexSettingController>(treeSettings)) {
        controller->SaveRepository();
    }
}

void NoxFrmNavigOptions::Apply() {
    // Saving comes first, because the window takes its values from the settings and not from this
    // frame.
    SaveSettings();
    if (NoxFrmWindow* const window = NoxFrmGetCurrentWindow()) {
        window->ReadSettings();
    }
}

/// One colour chooser is open at a time.
void NoxFrmNavigOptions::SetColorChooserCB() {
    if (!NoxFrmBackgroundColorCmd::CurrentColorChooser) {
        // The pointer need not be kept: the command requests its own destruction when its panel
        // closes.
        new NoxFrmBackgroundColorCmd(_colorViewer);
    }
}
