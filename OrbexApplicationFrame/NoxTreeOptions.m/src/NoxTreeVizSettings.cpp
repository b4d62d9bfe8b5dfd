#include "NoxTreeVizSettings.h"

#include "NoxApplication.h"
#include "NoxCheck.h"
#include "NoxDlgButtons.h"
#include "NoxDlgEditor.h"
#include "NoxDlgLock.h"
#include "NoxEditorPage.h"
#include "NoxSettingInfo.h"
#include "NoxSettingRepository.h"

#include <algorithm>

namespace {

constexpr std::string_view kCatalog = "NoxTreeVizSettingsDialog";
constexpr NoxDlgStyle kFrameStyle = 0xc0001;
constexpr NoxDlgStyle kGroupStyle = 1;
constexpr NoxDlgStyle kNumberStyle = 0x200000;
constexpr std::uint32_t kFlags = NoxApfOptionsFrame::kGroupFlags;
constexpr int kSizeCharacters = 2;

/// From this user-interface class on, the structure type and the vertical orientation are not offered.
constexpr int kRestrictedUIClass = 3;

using Attributes = NoxIApfTreeVizManipSettingAtt;

/// The page's display settings, as scripts name them. "Size" has no map of its own: the size is reset with
/// "SizeType".
constexpr std::string_view kResetNames[] = {"Orientation", "Type", "Size", "SizeType", "ShowActivation"};

constexpr std::string_view kRepository = "Tree";
constexpr std::string_view kLeavesSize = "LeavesSize";

/// The size has no information of its own, so whether one is stored is asked of the repository.
bool IsSizeStored() {
    const NoxSettingRepository* const tree = NoxSettingRepository::GetRepository(kRepository);
    NoxSettingInfo info;
    return tree && Succeeded(tree->GetInfo(kLeavesSize, &info)) && info.HasValue();
}

/// False without a main application.
bool IsRestrictedUI() {
    const NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication();
    return application && application->GetUIClass() >= kRestrictedUIClass;
}

bool OffersOrientation(int type) {
    return type == Attributes::kHistorical || type == Attributes::kRelational;
}

} // namespace

NoxTreeVizSettingsDialog::NoxTreeVizSettingsDialog(NoxDialog* container)
    : NoxApfOptionsFrame(container, "TreeVizSettings", ClassName(), kFrameStyle) {}

void NoxTreeVizSettingsDialog::Build() {
    _links = NoxApfTreeLinks::Obtain();
    if (!_links.attributes) {
        return;
    }
    BuildStructure();
    BuildOrientation();
    BuildSize();
    BuildShow();
}

NoxDlgLock* NoxTreeVizSettingsDialog::AddLockOrDisable(NoxDlgFrame* group, const NoxString& name,
                                                       HRESULT (Attributes::*info)(NoxSettingInfo*), int rows,
                                                       std::initializer_list<NoxDialog*> widgets) {
    NoxSettingInfo read;
    if (Failed((*_links.attributes.*info)(&read))) {
        SetWidgetsSensitive(widgets, false);
        return nullptr;
    }
    NoxDlgLock* const lock = AddLock(group, name, read, 0, 0, widgets, kFlags);
    lock->SetGridConstraints(0, 0, 1, rows, kFlags);
    return lock;
}

void NoxTreeVizSettingsDialog::BuildStructure() {
    NoxDlgFrame* const group = AddGroup("TypeLabelFr", 0, kGroupStyle);
    static constexpr struct {
        const char* name;
        int row;
        int column;
    } kTypes[] = {{"TypeClassic", 0, 1}, {"TypeStructure", 1, 1}, {"TypeHistorical", 0, 2}, {"TypeRelational", 1, 2}};
    for (std::size_t type = 0; type < _types.size(); ++type) {
        const auto& [name, row, column] = kTypes[type];
        _types[type] = Place(new NoxDlgRadioButton(group, name), row, column, kFlags);
    }
    AddLockOrDisable(group, "TypeLock", &Attributes::GetStructStateInfo, 2,
                     {_types[0], _types[1], _types[2], _types[3]});
    for (NoxDlgRadioButton* const button : _types) {
        AddAnalyseNotificationCB(button, button->GetModifyNotification(), [this, button] { OnStructure(*button); });
    }
}

void NoxTreeVizSettingsDialog::BuildOrientation() {
    NoxDlgFrame* const group = AddGroup("OrientLabelFr", 1, kGroupStyle);
    _vertical = Place(new NoxDlgRadioButton(group, "OrientVertical"), 0, 1, kFlags);
    _horizontal = Place(new NoxDlgRadioButton(group, "OrientHorizontal"), 0, 2, kFlags);
    _orientationLock =
        AddLockOrDisable(group, "OrientLock", &Attributes::GetOrientationInfo, 1, {_vertical, _horizontal});
    AddAnalyseNotificationCB(_vertical, _vertical->GetModifyNotification(),
                             [this] { OnOrientation(Attributes::kVertical); });
    AddAnalyseNotificationCB(_horizontal, _horizontal->GetModifyNotification(),
                             [this] { OnOrientation(Attributes::kHorizontal); });
    if (IsRestrictedUI()) {
        SetOrientationSensitive(false);
    }
}

void NoxTreeVizSettingsDialog::BuildSize() {
    NoxDlgFrame* const group = AddGroup("SizeLabelFr", 2, kGroupStyle);
    _dependant = Place(new NoxDlgRadioButton(group, "SizeDependant"), 0, 1, kFlags);
    _fixed = Place(new NoxDlgRadioButton(group, "SizeFixed"), 0, 2, kFlags);
    _size = Place(new NoxDlgEditor(group, "SizeNumber", kNumberStyle), 0, 3, kFlags);
    _size->SetMaxLength(kSizeCharacters);
    _size->SetVisibleTextWidth(kSizeCharacters);
    _sizeLabel = Place(new NoxDlgLabel(group, "SizeNumberLabel"), 0, 4, kFlags);
    _sizeLock = AddLockOrDisable(group, "SizeLock", &Attributes::GetLeavesDependantInfo, 2,
                                 {_dependant, _fixed, _size, _sizeLabel});
    if (!_sizeLock) {
        NoxSysCheckFailure("ExpressionCheck:_sizeLock", __FILE__, __LINE__);
    }
    AddAnalyseNotificationCB(_dependant, _dependant->GetModifyNotification(), [this] { OnSizeDependant(); });
    AddAnalyseNotificationCB(_fixed, _fixed->GetModifyNotification(), [this] { OnSizeFixed(); });
    AddAnalyseNotificationCB(_size, _size->GetModifyNotification(), [this] { OnSizeFixed(); });
}

void NoxTreeVizSettingsDialog::BuildShow() {
    NoxDlgFrame* const group = AddGroup("ShowLabelFr", 3, kGroupStyle);
    _show = Place(new NoxDlgCheckButton(group, "ShowActivated"), 0, 1, kFlags);
    AddLockOrDisable(group, "ShowLock", &Attributes::GetShowNoShowInfo, 1, {_show});
    AddAnalyseNotificationCB(_show, _show->GetModifyNotification(), [this] { OnShow(); });
}

bool NoxTreeVizSettingsDialog::IsUnreadable(HRESULT read, HRESULT (Attributes::*info)(NoxSettingInfo*)) const {
    NoxSettingInfo stored;
    (*_links.attributes.*info)(&stored);
    return NoxApfOptionsFrame::IsUnreadable(read, stored);
}

void NoxTreeVizSettingsDialog::ValueSettings() {
    if (!_links.attributes) {
        return;
    }
    ShowStructureAndOrientation();
    ShowSize();
    ShowShowMode();
}

void NoxTreeVizSettingsDialog::ShowStructureAndOrientation() {
    if (!_types[0] || !_vertical) {
        return;
    }
    Attributes& settings = *_links.attributes;
    const bool restricted = IsRestrictedUI();
    int type = Attributes::kClassic;
    if (IsUnreadable(settings.GetStructState(&type), &Attributes::GetStructStateInfo)) {
        SetWidgetsSensitive({_types[0], _types[1], _types[2], _types[3], _vertical, _horizontal}, false);
        return;
    }
    if (restricted && type == Attributes::kStructure) {
        type = Attributes::kClassic;
        settings.SetStructState(type);
    }
    if (type < Attributes::kClassic || type > Attributes::kRelational) {
        type = Attributes::kClassic;
    }
    SetChecked(_types[type], true);
    OfferOrientation(type);
    if (restricted) {
        _types[Attributes::kStructure]->SetSensitive(false);
    }

    int orientation = Attributes::kVertical;
    if (IsUnreadable(settings.GetOrientation(&orientation), &Attributes::GetOrientationInfo)) {
        SetOrientationSensitive(false);
        return;
    }
    if (restricted && OffersOrientation(type) && orientation != Attributes::kHorizontal) {
        orientation = Attributes::kHorizontal;
        settings.SetOrientation(orientation);
    }
    SetChecked(orientation == Attributes::kVertical ? _vertical : _horizontal, true);
}

void NoxTreeVizSettingsDialog::ShowSize() {
    if (!_dependant || !_fixed || !_size || !_sizeLabel) {
        return;
    }
    Attributes& settings = *_links.attributes;
    int dependant = 1;
    int size = 0;
    bool unreadable = IsUnreadable(settings.GetLeavesDependant(&dependant), &Attributes::GetLeavesDependantInfo);
    if (!unreadable) {
        unreadable = Failed(settings.GetLeavesSize(&size)) && IsSizeStored();
    }
    if (unreadable) {
        SetWidgetsSensitive({_dependant, _fixed, _sizeLabel, _size}, false);
    }
    if (dependant == 1) {
        SetChecked(_dependant, true);
        SetSizeFieldSensitive(false);
    } else if (dependant == 0) {
        SetChecked(_fixed, true);
        SetSizeFieldSensitive(!unreadable && LockAllows(_sizeLock));
    } else {
        return;
    }
    _size->SetIntegerValue(size);
}

void NoxTreeVizSettingsDialog::ShowShowMode() {
    if (!_show) {
        return;
    }
    unsigned char on = 0;
    if (IsUnreadable(_links.attributes->GetShowNoShow(&on), &Attributes::GetShowNoShowInfo)) {
        _show->SetSensitive(false);
        return;
    }
    SetChecked(_show, on != 0);
}

void NoxTreeVizSettingsDialog::OfferOrientation(int type) {
    SetOrientationSensitive(OffersOrientation(type) && LockAllows(_orientationLock) && !IsRestrictedUI());
}

void NoxTreeVizSettingsDialog::SetOrientationSensitive(bool sensitive) {
    SetWidgetsSensitive({_vertical, _horizontal}, sensitive);
}

void NoxTreeVizSettingsDialog::SetSizeFieldSensitive(bool sensitive) {
    SetWidgetsSensitive({_size, _sizeLabel}, sensitive);
}

bool NoxTreeVizSettingsDialog::RefillOnFailure(HRESULT written) {
    if (Succeeded(written)) {
        return false;
    }
    ValueSettings();
    return true;
}

void NoxTreeVizSettingsDialog::OnStructure(NoxDlgRadioButton& sender) {
    if (!_links.twin || !sender.IsChecked()) {
        return;
    }
    const auto chosen = std::find(_types.begin(), _types.end(), &sender);
    if (chosen == _types.end()) {
        return;
    }
    const int type = static_cast<int>(chosen - _types.begin());
    OfferOrientation(type);
    RefillOnFailure(_links.twin->put_Type(type));
}

void NoxTreeVizSettingsDialog::OnOrientation(int orientation) {
    if (_links.twin) {
        RefillOnFailure(_links.twin->put_Orientation(orientation));
    }
}

void NoxTreeVizSettingsDialog::OnSizeDependant() {
    if (!_links.twin) {
        return;
    }
    SetSizeFieldSensitive(false);
    RefillOnFailure(_links.twin->put_SizeType(1));
}

void NoxTreeVizSettingsDialog::OnSizeFixed() {
    if (!_links.twin) {
        return;
    }
    int size = _size->GetIntegerValue();
    if (size < 0) {
        size = -size;
        _size->SetIntegerValue(size);
    }
    SetSizeFieldSensitive(true);
    const HRESULT sized = _links.twin->put_Size(size);
    const HRESULT fixed = _links.twin->put_SizeType(0);
    if (!RefillOnFailure(sized)) {
        RefillOnFailure(fixed);
    }
}

void NoxTreeVizSettingsDialog::OnShow() {
    if (!_links.twin) {
        return;
    }
    if (!RefillOnFailure(_links.twin->put_ShowActivation(_show->IsChecked() ? kVariantTrue : kVariantFalse))) {
        NoxApfShowTreeWarning(*this, kCatalog, "Warning1");
    }
}

NoxTreeVizSettings::NoxTreeVizSettings() : NoxApfTreeOptionsEditor(kCatalog, kResetNames) {}

NoxApfOptionsFrame* NoxTreeVizSettings::MakeFrame(NoxEditorPage* page) const {
    return new NoxTreeVizSettingsDialog(page);
}
