#include "NoxTreeManipSettings.h"

#include "NoxCheck.h"
#include "NoxDlgButtons.h"
#include "NoxDlgLock.h"
#include "NoxEditorPage.h"
#include "NoxFrmLayout.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxSettingInfo.h"

namespace {

constexpr std::string_view kCatalog = "NoxTreeManipSettingsDialog";
constexpr NoxDlgStyle kFrameStyle = 0xc0001;
constexpr std::uint32_t kFlags = NoxApfOptionsFrame::kGroupFlags;

using Attributes = NoxIApfTreeVizManipSettingAtt;
using Twin = OrbexTreeVizManipSettingAtt;

/// The page's four settings, as scripts name them.
constexpr std::string_view kResetNames[] = {"ArcSelectionActivation", "AutoExpandActivation", "AutoScrollActivation",
                                            "DisplayGeomOnScrolling"};

} // namespace

/// One row of the page: a setting, its group and its widgets, and how it is read and written.
struct NoxTreeManipSettingsDialog::Switch {
    const char* group;
    int groupRow;
    NoxDlgStyle groupStyle;
    int row;
    const char* lock;
    const char* button;
    const char* missingLock;
    HRESULT (Attributes::*info)(NoxSettingInfo*);
    HRESULT (Attributes::*get)(unsigned char*);
    HRESULT (Twin::*put)(VARIANT_BOOL);
    bool warns;
};

const std::array<NoxTreeManipSettingsDialog::Switch, 4> NoxTreeManipSettingsDialog::kSwitches{{
    {"ScrollFrame", 0, 1, 0, "AutoScrollLock", "AutoScrollActivated", "ExpressionCheck:_autoScrollLock",
     &Attributes::GetAutoScrollInfo, &Attributes::GetAutoScroll, &Twin::put_AutoScrollActivation, false},
    {"ScrollFrame", 0, 1, 1, "DisplayGeometryLock", "DisplayGeometryActivated", "ExpressionCheck:_displayGeoemtryLock",
     &Attributes::GetDisplayGeometryInfo, &Attributes::GetDisplayGeometry, &Twin::put_DisplayGeomOnScrolling, false},
    {"AutoExpandTOFrame", 1, 1, 0, "AutoExpandLock", "AutoExpandCheckButton", "ExpressionCheck:_autoExpandLock",
     &Attributes::GetAutoExpandInfo, &Attributes::GetAutoExpand, &Twin::put_AutoExpandActivation, true},
    {"ArcSelectionTOFrame", 2, 5, 0, "ArcSelectionLock", "ArcSelectionActivated", "ExpressionCheck:_arcSelectionLock",
     &Attributes::GetArcSelectionInfo, &Attributes::GetArcSelection, &Twin::put_ArcSelectionActivation, false},
}};

NoxTreeManipSettingsDialog::NoxTreeManipSettingsDialog(NoxDialog* container)
    : NoxApfOptionsFrame(container, "TreeSettings", ClassName(), kFrameStyle) {}

void NoxTreeManipSettingsDialog::Build() {
    _links = NoxApfTreeLinks::Obtain();
    if (!_links.attributes) {
        return;
    }
    NoxSettingInfo info;
    NoxDlgFrame* group = nullptr;
    const char* groupName = nullptr;
    for (std::size_t index = 0; index < kSwitches.size(); ++index) {
        const Switch& setting = kSwitches[index];
        if (!groupName || std::string_view(groupName) != setting.group) {
            groupName = setting.group;
            group = AddGroup(setting.group, setting.groupRow, setting.groupStyle);
        }
        auto* const button = Place(new NoxDlgCheckButton(group, setting.button), setting.row, 1, kFlags);
        if (Succeeded((*_links.attributes.*setting.info)(&info))) {
            AddLock(group, setting.lock, info, setting.row, 0, {button}, kFlags);
        } else {
            NoxSysCheckFailure(setting.missingLock, __FILE__, __LINE__);
            button->SetSensitive(false);
        }
        _buttons[index] = button;
        AddAnalyseNotificationCB(button, button->GetModifyNotification(),
                                 [this, &setting, button] { OnSwitched(setting, *button); });
    }
}

void NoxTreeManipSettingsDialog::ValueSettings() {
    if (!_links.attributes) {
        return;
    }
    NoxSettingInfo info;
    for (std::size_t index = 0; index < kSwitches.size(); ++index) {
        NoxDlgCheckButton* const button = _buttons[index];
        if (!button) {
            continue;
        }
        const Switch& setting = kSwitches[index];
        unsigned char on = 0;
        const HRESULT read = (*_links.attributes.*setting.get)(&on);
        (*_links.attributes.*setting.info)(&info);
        if (IsUnreadable(read, info)) {
            button->SetSensitive(false);
            continue;
        }
        button->SetState(on != 0 ? NoxDialog::CheckState::Checked : NoxDialog::CheckState::Unchecked);
    }
}

void NoxTreeManipSettingsDialog::OnSwitched(const Switch& setting, NoxDlgCheckButton& button) {
    if (!_links.twin) {
        return;
    }
    const bool checked = button.GetState() == NoxDialog::CheckState::Checked;
    if (Failed((*_links.twin.*setting.put)(checked ? kVariantTrue : kVariantFalse))) {
        ValueSettings();
    } else if (setting.warns) {
        NoxApfShowTreeWarning(*this, kCatalog, "Warning2");
    }
}

NoxTreeManipSettings::NoxTreeManipSettings() : NoxApfTreeOptionsEditor(kCatalog, kResetNames) {}

NoxApfOptionsFrame* NoxTreeManipSettings::MakeFrame(NoxEditorPage* page) const {
    return new NoxTreeManipSettingsDialog(page);
}

void NoxTreeManipSettings::CommitModification(NoxSettingRepository* repository) {
    NoxApfTreeOptionsEditor::CommitModification(repository);
    const NoxFrmLayout* const layout = NoxFrmLayout::GetCurrentLayout();
    if (!layout) {
        return;
    }
    for (NoxFrmWindow* const window : layout->GetWindowList()) {
        if (auto* const tree = NoxCast<NoxFrmNavigGraphicWindow>(window)) {
            tree->ReadTreeSettings();
        }
    }
}
