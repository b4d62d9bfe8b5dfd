/*
 * Builds the General settings page and moves its values between the widgets and three components:
 * session settings, disconnection and memory warning. The dialog reads the session settings
 * through _attributes and _controller and writes them through _twin, while the two other
 * components are fetched whenever they are needed. Build makes widgets, locks and callbacks,
 * ValueSettings fills the widgets, and the handlers write each change back at once. The editor
 * then saves, rolls back or resets all three, and its constructor sets the fullBackup flag on
 * which the layout of the backup group depends.
 */
#include "NoxGeneralSettings.h"

#include "NoxApfGeneralSessionSettingCtrl.h"
#include "NoxApplication.h"
#include "NoxApplicationFrame.h"
#include "NoxBindParameters.h"
#include "NoxCheck.h"
#include "NoxDlgButtons.h"
#include "NoxDlgLock.h"
#include "NoxDlgNotify.h"
#include "NoxDlgRangedValue.h"
#include "NoxEditorPage.h"
#include "NoxISysDisconnectionSettingAtt.h"
#include "NoxISysMemoryWarningSettingAtt.h"
#include "NoxMsgCatalog.h"
#include "NoxOmbAutoSaveManager.h"
#include "NoxRecord.h"
#include "NoxSettingInfo.h"
#include "OrbexDisconnectionSettingAtt.h"
#include "OrbexMemoryWarningSettingAtt.h"

#include <cmath>

namespace {

using Attributes = NoxIApfGeneralSessionSettingAtt;
using Disconnection = NoxISysDisconnectionSettingAtt;
using Memory = NoxISysMemoryWarningSettingAtt;

constexpr std::string_view kCatalog = "NoxGeneralSettingsDialog";
constexpr NoxDlgStyle kFrameStyle = 0xc0001;
constexpr NoxDlgStyle kGroupStyle = 1;
constexpr NoxDlgStyle kNoticeStyle = 0x8100200;
constexpr std::uint32_t kFlags = NoxApfOptionsFrame::kGroupFlags;
/// The groups of the page, one a row: style, backup, logoff, links, conferencing, drag and drop, memory warning.
constexpr int kGroupCount = 7;

/// The applications of the product that back up incrementally.
constexpr std::string_view kFullBackupApplications[] = {"Orbex", "OrbexSettingsAdministration", "OrbexReviewer"};

/// What a fresh installation holds, which the page shows while nothing is stored.
constexpr int kDeliveredBackup = Attributes::kPeriodicBackup;
constexpr int kDeliveredWarnMode = NoxApfGeneralSessionSettingCtrl::kEasyWarning;
// In milliseconds: 1800000 / 60000 shows as 30 minutes on the spinner.
constexpr int kDeliveredInterval = 1800000;
constexpr unsigned char kDeliveredLinks = 1;
constexpr int kDeliveredDriver = Attributes::kFirstDriver;
constexpr unsigned char kDeliveredDragAndDrop = 1;

constexpr int kMillisecondsPerMinute = 60000;
constexpr int kSecondsPerMinute = 60;
// One day, 24 times 60 minutes; the upper bound of both the backup and the logoff spinner.
constexpr int kMostMinutes = 1440;
constexpr int kMostPercent = Memory::kMaxPercent;

/// A record of this software level or older holds no backup interval of its own.
constexpr int kOldestIntervalRecord = 3;

// Set by the constructor of NoxGeneralSettings and read through IsFullBackup. All editors and
// dialogs share it, and nothing here sets it back to false.
bool fullBackup = false;

/// 0 without a main application.
int RunningUIClass() {
    const NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication();
    return application ? application->GetUIClass() : 0;
}

/// Whether the repository holds nothing for that key, so that a read which failed leaves the delivered value.
bool NothingStored(std::string_view repository, std::string_view key) {
    // A repository that cannot be had counts as one that holds nothing.
    const NoxSettingRepository* const stored = NoxSettingRepository::GetRepository(repository);
    return !stored || !stored->IsPresent(key);
}

/// The value to show after a read: the one read, the delivered one when nothing is stored, or none.
template <class T>
std::optional<T> Shown(HRESULT read, const T& value, const T& delivered, std::string_view repository,
                       std::string_view key) {
    if (Succeeded(read)) {
        return value;
    }
    // A failed read has two meanings. With no such key stored, the delivered value is the right
    // one to show; with a key that is there but could not be read, the answer is empty and callers
    // leave the widget alone, so that a default does not pass for the stored value.
    return NothingStored(repository, key) ? std::optional<T>(delivered) : std::nullopt;
}

// Rounds to whole units first and multiplies afterwards: 2.6 minutes with a unit of 60000 give
// floor(3.1) = 3 and so 180000, not 156000. The float product is exact for the whole range of the
// spinners: 60000 is 32 times 1875, and 1440 times 1875 is 2700000, well below the 2^24 up to
// which a float holds each integer.
int Rounded(float value, int unit) {
    return static_cast<int>(std::floor(value + 0.5F) * static_cast<float>(unit));
}

bool IsOldRecordReplayed() {
    if (!NoxCommand::IsReplay()) {
        return false;
    }
    // The level stays 0 when there is no main record, so such a replay counts as old. With a
    // record, level 3 is still old and level 4 is not.
    int level = 0;
    if (const NoxRecord* const record = NoxRecord::GetMain()) {
        record->GetSoftwareRecordLevel(NoxRecord::kViewerLevelName, level);
    }
    return level <= kOldestIntervalRecord;
}

NoxUnicodeString Message(std::string_view key, const NoxUnicodeString& fallback = {},
                         const NoxMsgParameters& parameters = {}) {
    return NoxMsgCatalog::BuildMessage(kCatalog, key, parameters, fallback);
}

NoxDlgSpinner* MakeSpinner(NoxDialog* group, const NoxString& name, int minimum, int maximum, int steps) {
    auto* const spinner = new NoxDlgSpinner(group, name);
    spinner->SetRange(static_cast<float>(minimum), static_cast<float>(maximum), steps);
    // Only the display is without decimals: the value remains a float, so the handlers make it
    // whole before they store it.
    spinner->SetDecimalCount(0);
    return spinner;
}

/// Which of the buttons is checked.
template <std::size_t kCount>
std::optional<int> CheckedIndex(const std::array<NoxDlgRadioButton*, kCount>& buttons) {
    // Null entries are skipped, so an array that the current layout does not fill gives no index,
    // and callers fall back on the value they remember. If several buttons were checked, the
    // lowest index would win.
    for (std::size_t index = 0; index < kCount; ++index) {
        if (buttons[index] && buttons[index]->IsChecked()) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

template <std::size_t kCount>
NoxDlgRadioButton* ButtonOf(const std::array<NoxDlgRadioButton*, kCount>& buttons, int value) {
    // Makes a number from a repository usable as an index: a value outside the array gives null,
    // which SetChecked ignores, so no button is checked for it. The sign is tested before the
    // cast, since a negative number would turn into a huge index.
    return value >= 0 && static_cast<std::size_t>(value) < kCount ? buttons[static_cast<std::size_t>(value)] : nullptr;
}

// The getter is passed as a pointer to member, so one helper serves the session, disconnection and
// memory interfaces. Without a component the info stays as constructed and the lock can still be
// made.
template <class Interface>
NoxSettingInfo InfoOf(const NoxHandle<Interface>& settings, HRESULT (Interface::*info)(NoxSettingInfo*)) {
    NoxSettingInfo read;
    if (settings) {
        ((*settings).*info)(&read);
    }
    return read;
}

/// Runs an operation on a platform controller, when it answers.
template <class Operation>
void OnPlatformController(std::string_view component, Operation operation) {
    if (const auto controller = NoxInstantiateComponent<OrbexSettingController>(component)) {
        operation(*controller);
    }
}

} // namespace

// The members build on one another: _attributes is queried from _twin and _controller is cast from
// _attributes, so they have to be declared in that order. _controller is kept apart because the
// warning mode of the backups is reached through the concrete class.
NoxGeneralSettingsDialog::NoxGeneralSettingsDialog(NoxDialog* container)
    : NoxApfOptionsFrame(container, "GeneralSettings", ClassName(), kFrameStyle),
      _twin(NoxInstantiateComponent<OrbexGeneralSessionSettingAtt>(Attributes::kComponent)),
      _attributes(_twin ? NoxQuery<Attributes>(_twin) : nullptr),
      _controller(NoxCast<NoxApfGeneralSessionSettingCtrl>(_attributes.get())) {
    // Both modes are read before a widget exists, because the backup handler falls back on them
    // when no button of a group is checked.
    if (_attributes) {
        _attributes->GetAutoSave(&_backupMode);
    }
    if (_controller) {
        _controller->GetActivWIBWarnMode(&_warnMode);
    }
}

void NoxGeneralSettingsDialog::Build() {
    BuildStyle();
    BuildBackup();
    BuildLogoff();
    BuildLinks();
    BuildDriver();
    BuildDragAndDrop();
    BuildMemoryWarning();
    // One column of groups, which all grow with the page.
    MakeColumnResizable(0);
    // The count must cover the rows given to AddGroup, 0 to 6; a group added in row 7 would be
    // placed but would not grow with the page.
    for (int row = 0; row < kGroupCount; ++row) {
        MakeRowResizable(row);
    }
}

void NoxGeneralSettingsDialog::BuildStyle() {
    NoxDlgFrame* const group = AddGroup("UIFrame", 0, kGroupStyle, "I_ReferenceScreen");
    static constexpr const char* kNames[] = {"UIClassic", "UIPower", "UIL3"};
    for (std::size_t style = 0; style < _styles.size(); ++style) {
        // Column 0 is left to the lock, so style 0 sits in column 1. The index is also the number
        // that OnStyle stores, which ties the order of the names to the style constants.
        _styles[style] = Place(new NoxDlgRadioButton(group, kNames[style]), 0, static_cast<int>(style) + 1, kFlags);
        AddAnalyseNotificationCB(_styles[style], _styles[style]->GetModifyNotification(),
                                 [this, style] { OnStyle(static_cast<int>(style)); });
    }
    AddLock(group, "UILock", InfoOf(_attributes, &Attributes::GetDemoModeInfo), 0, 0,
            {_styles[0], _styles[1], _styles[2]}, kFlags);
}

void NoxGeneralSettingsDialog::BuildBackup() {
    NoxDlgFrame* const group = AddGroup("AutoSaveFrame", 1, kGroupStyle, "I_Save");
    // Both branches have to set _saveSpin and _saveLock: the callback below and ShowBackup use
    // them whichever layout was built.
    if (NoxOmbAutoSaveManager::NoxAutoSaveAndWarmStartEnv() && NoxGeneralSettings::IsFullBackup()) {
        BuildFullBackup(group);
    } else {
        BuildReducedBackup(group);
    }
    AddAnalyseNotificationCB(_saveSpin, _saveSpin->GetModifyNotification(), [this] { OnBackup(_saveSpin); });
}

void NoxGeneralSettingsDialog::BuildFullBackup(NoxDlgFrame* group) {
    auto* const backups = Place(new NoxDlgFrame(group, "BackupsFrame"), 0, 1, kFlags);
    static constexpr const char* kModes[] = {"NoSaveRadio", "SaveCheck", "IncrSaveRadio"};
    for (std::size_t mode = 0; mode < _backups.size(); ++mode) {
        // The position in _backups is the backup mode, as ButtonOf and CheckedIndex take it to be;
        // reordering the names would store the wrong mode.
        _backups[mode] = Place(new NoxDlgRadioButton(backups, kModes[mode]), static_cast<int>(mode), 1, kFlags);
    }
    // Row 1 puts the interval beside SaveCheck, the button of the periodic mode.
    _saveSpin = Place(MakeSpinner(backups, "SaveSpin", 1, kMostMinutes, kMostMinutes), 1, 2, kFlags);
    auto* const unit = Place(new NoxDlgLabel(backups, "SaveUnit"), 1, 3, kFlags);

    auto* const labels = Place(new NoxDlgFrame(group, "ActLabelFrame"), 3, 1, kFlags);
    Place(new NoxDlgLabel(labels, "IndentActLabel"), 0, 0, kFlags)->SetVisibility(NoxDialog::Visibility::Hidden);
    Place(new NoxDlgLabel(labels, "ShowActivLabel"), 0, 1, kFlags);

    _warnFrame = Place(new NoxDlgFrame(group, "ActWibWarnFrame"), 4, 1, kFlags);
    Place(new NoxDlgLabel(_warnFrame, "IndentActFrame"), 0, 0, kFlags)->SetVisibility(NoxDialog::Visibility::Hidden);
    static constexpr const char* kWarnings[] = {"NoShowActiv", "EasyShowActiv", "ModalShowActiv"};
    for (std::size_t mode = 0; mode < _warnModes.size(); ++mode) {
        _warnModes[mode] =
            Place(new NoxDlgRadioButton(_warnFrame, kWarnings[mode]), 0, static_cast<int>(mode) + 1, kFlags);
    }
    // This info is asked of the concrete controller; when there is none, the lock is made with an
    // info left as constructed.
    NoxSettingInfo warnInfo;
    if (_controller) {
        _controller->GetActivWIBWarnModeInfo(&warnInfo);
    }
    _warnLock = AddLock(group, "actWibLock", warnInfo, 4, 0, {_warnModes[0], _warnModes[1], _warnModes[2]}, kFlags);
    _saveLock = AddLock(group, "SaveLock", InfoOf(_attributes, &Attributes::GetAutoSaveInfo), 0, 0,
                        {_backups[1], _saveSpin, unit, _backups[0], _backups[2]}, kFlags);
    // The backup buttons, the warning buttons and the spinner all end in OnBackup, and each passes
    // itself, since OnFullBackup treats them differently by comparing the sender.
    for (NoxDlgRadioButton* const button : _backups) {
        AddAnalyseNotificationCB(button, button->GetModifyNotification(), [this, button] { OnBackup(button); });
    }
    for (NoxDlgRadioButton* const button : _warnModes) {
        AddAnalyseNotificationCB(button, button->GetModifyNotification(), [this, button] { OnBackup(button); });
    }
}

void NoxGeneralSettingsDialog::BuildReducedBackup(NoxDlgFrame* group) {
    // One check button stands for the choice between no backup and a periodic one; the arrays of
    // radio buttons are not filled in this layout.
    _reducedSave = Place(new NoxDlgCheckButton(group, "uSaveCheck"), 0, 1, kFlags);
    _saveSpin = Place(MakeSpinner(group, "SaveSpin", 1, kMostMinutes, kMostMinutes), 0, 2, kFlags);
    auto* const unit = Place(new NoxDlgLabel(group, "uSaveUnit"), 0, 3, kFlags);
    _saveLock = AddLock(group, "SaveLock", InfoOf(_attributes, &Attributes::GetAutoSaveInfo), 0, 0,
                        {_reducedSave, _saveSpin, unit}, kFlags);
    AddAnalyseNotificationCB(_reducedSave, _reducedSave->GetModifyNotification(), [this] { OnBackup(_reducedSave); });
}

void NoxGeneralSettingsDialog::BuildLogoff() {
    NoxDlgFrame* const group = AddGroup("AutoLogoffFrame", 2, kGroupStyle, "I_LightBulbOff");
    _logoffCheck = Place(new NoxDlgCheckButton(group, "LogoffCheck"), 0, 1, kFlags);
    _logoffSpin = Place(MakeSpinner(group, "LogoffSpin", 1, kMostMinutes, kMostMinutes), 0, 2, kFlags);
    auto* const unit = Place(new NoxDlgLabel(group, "LogoffUnit"), 0, 3, kFlags);
    const auto disconnection = NoxInstantiateComponent<Disconnection>(Disconnection::kComponent);
    // One lock, made from the info of the activation, governs the delay spinner and its unit too.
    _logoffLock = AddLock(group, "LogoffLock", InfoOf(disconnection, &Disconnection::GetActivationInfo), 0, 0,
                          {unit, _logoffCheck, _logoffSpin}, kFlags);
    AddAnalyseNotificationCB(_logoffCheck, _logoffCheck->GetModifyNotification(), [this] { OnLogoff(_logoffCheck); });
    AddAnalyseNotificationCB(_logoffSpin, _logoffSpin->GetModifyNotification(), [this] { OnLogoff(_logoffSpin); });
}

void NoxGeneralSettingsDialog::BuildLinks() {
    NoxDlgFrame* const group = AddGroup("LinksFrame", 3, kGroupStyle, "I_Scaling");
    _link = Place(new NoxDlgCheckButton(group, "Link"), 0, 1, kFlags);
    AddLock(group, "linkLock", InfoOf(_attributes, &Attributes::GetLoadLinkStatusInfo), 0, 0, {_link}, kFlags);
    AddAnalyseNotificationCB(_link, _link->GetModifyNotification(), [this] { OnLinks(); });
}

void NoxGeneralSettingsDialog::BuildDriver() {
    NoxDlgFrame* const group = AddGroup("ConfFrame", 4, kGroupStyle, "I_DrwDitto");
    (new NoxDlgLabel(group, "ConfDrvLabel"))->SetGridConstraints(0, 1, 2, 1, kFlags);
    static constexpr const char* kNames[] = {"ConfNMDriver", "ConfBBDriver"};
    for (std::size_t driver = 0; driver < _drivers.size(); ++driver) {
        _drivers[driver] = Place(new NoxDlgRadioButton(group, kNames[driver]), 1, static_cast<int>(driver) + 1, kFlags);
        AddAnalyseNotificationCB(_drivers[driver], _drivers[driver]->GetModifyNotification(),
                                 [this, driver] { OnDriver(static_cast<int>(driver)); });
    }
    // Row 1, beside the buttons, because the label takes row 0.
    AddLock(group, "ConfDrvLock", InfoOf(_attributes, &Attributes::GetConferenceDriverInfo), 1, 0,
            {_drivers[0], _drivers[1]}, kFlags);
}

void NoxGeneralSettingsDialog::BuildDragAndDrop() {
    NoxDlgFrame* const group = AddGroup("DnDFrame", 5, kGroupStyle, "I_Empty");
    _dragAndDrop = Place(new NoxDlgCheckButton(group, "DragAndDrop"), 0, 1, kFlags);
    AddLock(group, "DragAndDropLock", InfoOf(_attributes, &Attributes::GetDragAndDropInfo), 0, 0, {_dragAndDrop},
            kFlags);
    AddAnalyseNotificationCB(_dragAndDrop, _dragAndDrop->GetModifyNotification(), [this] { OnDragAndDrop(); });
}

void NoxGeneralSettingsDialog::BuildMemoryWarning() {
    NoxDlgFrame* const group = AddGroup("MemWarningFrame", 6, kGroupStyle, "I_LightBulbOff");
    _memoryWarning = Place(new NoxDlgCheckButton(group, "MemWrnCheck"), 0, 1, kFlags);
    _memoryStop = Place(new NoxDlgCheckButton(group, "MemStopCheck"), 1, 1, kFlags);
    // From 1 to the maximum there are one fewer steps than the maximum, so each step is one
    // percent.
    _memorySpin = Place(MakeSpinner(group, "MemWrnSpin", 1, kMostPercent, kMostPercent - 1), 0, 2, kFlags);
    auto* const unit = Place(new NoxDlgLabel(group, "MemWrnUnit"), 0, 3, kFlags);
    const auto memory = NoxInstantiateComponent<Memory>(Memory::kComponent);
    // AddLock takes a single info, while this lock stands for two, the warning's and the stop's.
    // It is therefore made by hand, and the loop below does the associating that AddLock would
    // have done.
    _memoryLock = Place(new NoxDlgLock(group, "MemWrnLock", InfoOf(memory, &Memory::GetWarningInfo),
                                       InfoOf(memory, &Memory::GetStopInfo)),
                        0, 0, kFlags);
    for (NoxDialog* const widget : std::initializer_list<NoxDialog*>{_memoryWarning, _memoryStop, _memorySpin, unit}) {
        _memoryLock->AddAssociatedDialog(widget);
    }
    AddAnalyseNotificationCB(_memoryWarning, _memoryWarning->GetModifyNotification(),
                             [this] { OnMemoryWarning(_memoryWarning); });
    AddAnalyseNotificationCB(_memoryStop, _memoryStop->GetModifyNotification(),
                             [this] { OnMemoryWarning(_memoryStop); });
    AddAnalyseNotificationCB(_memorySpin, _memorySpin->GetModifyNotification(),
                             [this] { OnMemoryWarning(_memorySpin); });
}

void NoxGeneralSettingsDialog::ValueSettings() {
    // Holds for the whole page: without the session attributes the logoff and memory groups are
    // not filled either.
    if (!_attributes) {
        return;
    }
    // Each step reads its settings anew, so the method can be called again to refresh the page.
    ShowStyle();
    ShowBackup();
    ShowLogoff();
    ShowMemoryWarning();
    ShowLinksDriverAndDragAndDrop();
}

void NoxGeneralSettingsDialog::ShowStyle() {
    int style = Attributes::kPowerStyle;
    // The style has no delivered value: with nothing stored, no button is checked.
    if (Failed(_attributes->GetDemoMode(&style))) {
        return;
    }
    // Any other number becomes the classic style, a stored 9 for instance, which keeps the index
    // below inside the array.
    if (style != Attributes::kPowerStyle && style != Attributes::kThirdStyle) {
        style = Attributes::kClassicStyle;
    }
    SetChecked(_styles[static_cast<std::size_t>(style)], true);
    // Filling the page can bring up the notice as well: a stored style that differs from the
    // running one still waits for a restart.
    NoticeStyle(style);
}

void NoxGeneralSettingsDialog::ShowBackup() {
    int read = kDeliveredBackup;
    if (const std::optional<int> backup =
            Shown(_attributes->GetAutoSave(&read), read, kDeliveredBackup, "WarmStart", "AutoSave")) {
        if (IsFullVariant()) {
            // Has to be set first, since ShowFullBackup takes the mode from the member.
            _backupMode = *backup;
            ShowFullBackup();
        } else {
            // Without incremental backups, one counts as periodic.
            _backupMode = *backup == Attributes::kNoBackup ? Attributes::kNoBackup : Attributes::kPeriodicBackup;
            SetChecked(_reducedSave, _backupMode != Attributes::kNoBackup);
            // Both conditions are needed: opening the spinner for the mode alone would also open
            // it when the lock forbids changes.
            _saveSpin->SetSensitive(_backupMode != Attributes::kNoBackup && LockAllows(_saveLock));
        }
    }
    int interval = kDeliveredInterval;
    if (const std::optional<int> shown = Shown(_attributes->GetTimeRollSetting(&interval), interval, kDeliveredInterval,
                                               "WarmStart", "TimeRollSetting")) {
        // The division is done in float, so a stored interval need not be whole minutes: 90000
        // gives 1.5.
        _saveSpin->SetValue(static_cast<float>(*shown) / kMillisecondsPerMinute);
    }
}

void NoxGeneralSettingsDialog::ShowFullBackup() {
    int read = kDeliveredWarnMode;
    if (const std::optional<int> warn = _controller ? Shown(_controller->GetActivWIBWarnMode(&read), read,
                                                            kDeliveredWarnMode, "WarmStart", "ActivWIBWarnMode")
                                                    : std::nullopt) {
        _warnMode = *warn;
        SetChecked(ButtonOf(_warnModes, _warnMode), true);
    }
    NoxDlgRadioButton* const button = ButtonOf(_backups, _backupMode);
    // A mode without a button stops here, with the buttons and the sensitivities left as they
    // were.
    if (!button) {
        return;
    }
    SetChecked(button, true);
    // The interval belongs to the periodic mode and the warning to the incremental one, so at most
    // one of the two is open. With incremental backups stored, the spinner is closed and the
    // warning frame opens if its lock allows; with no backup, both are closed.
    const bool incremental = _backupMode == Attributes::kIncrementalBackup;
    _saveSpin->SetSensitive(_backupMode == Attributes::kPeriodicBackup && LockAllows(_saveLock));
    _warnLock->SetSensitive(incremental);
    _warnFrame->SetSensitive(incremental && LockAllows(_warnLock));
}

void NoxGeneralSettingsDialog::ShowLogoff() {
    const auto disconnection = NoxInstantiateComponent<Disconnection>(Disconnection::kComponent);
    int seconds = 0;
    unsigned char on = 0;
    // Without the component the zeros stand: the box is cleared, the delay shows 0 and the spinner
    // is closed.
    if (disconnection) {
        disconnection->GetSeconds(&seconds);
        disconnection->GetActivation(&on);
    }
    // The component counts in seconds and the page in minutes: 1800 shows as 30. OnLogoff converts
    // the other way.
    _logoffSpin->SetValue(static_cast<float>(seconds) / kSecondsPerMinute);
    SetChecked(_logoffCheck, on != 0);
    _logoffSpin->SetSensitive(on != 0 && LockAllows(_logoffLock));
}

void NoxGeneralSettingsDialog::ShowMemoryWarning() {
    const auto memory = NoxInstantiateComponent<Memory>(Memory::kComponent);
    int percent = 0;
    unsigned char warning = 0;
    unsigned char stop = 0;
    if (memory) {
        memory->GetPercent(&percent);
        memory->GetWarning(&warning);
        memory->GetStop(&stop);
    }
    _memorySpin->SetValue(static_cast<float>(percent));
    SetChecked(_memoryStop, stop != 0);
    SetChecked(_memoryWarning, warning != 0);
    // The percentage has a use only while the warning is on, and the lock must agree too.
    _memorySpin->SetSensitive(warning != 0 && LockAllows(_memoryLock));
}

void NoxGeneralSettingsDialog::ShowLinksDriverAndDragAndDrop() {
    unsigned char links = kDeliveredLinks;
    if (const std::optional<unsigned char> shown =
            Shown(_attributes->GetLoadLinkStatus(&links), links, kDeliveredLinks, "SymbolicLinks", "LoadLinkStatus")) {
        SetChecked(_link, *shown == 1);
    }
    int driver = kDeliveredDriver;
    if (const std::optional<int> shown = Shown(_attributes->GetConferenceDriver(&driver), driver, kDeliveredDriver,
                                               "Conferencing", "conferenceDriver")) {
        SetChecked(ButtonOf(_drivers, *shown), true);
    }
    unsigned char dragAndDrop = kDeliveredDragAndDrop;
    // Unlike the settings above, this one does not go through Shown: the delivered 1 remains in
    // the variable if the read writes nothing.
    _attributes->GetDragAndDrop(&dragAndDrop);
    // A value above 1 is neither on nor off, so the button is left alone.
    if (dragAndDrop <= 1) {
        SetChecked(_dragAndDrop, dragAndDrop == 1);
    }
}

void NoxGeneralSettingsDialog::OnStyle(int style) {
    NoxDlgRadioButton* const sender = ButtonOf(_styles, style);
    // The handler is tied to each button's change of state, so picking another style can also call
    // it for the button that was left. Only the checked one stores its style.
    if (!_twin || !sender || !sender->IsChecked()) {
        return;
    }
    _twin->put_UIStyle(style);
    NoticeStyle(style);
}

void NoxGeneralSettingsDialog::NoticeStyle(int style) {
    // The styles are the user-interface classes from 1 on.
    if (style + 1 == RunningUIClass()) {
        return;
    }
    const NoxApplicationFrame* const frame = NoxApplicationFrame::GetFrame();
    const NoxUnicodeString application =
        frame ? frame->GetApplicationName() : Message("Notification.DefaultName", "your application");
    ShowBlocked("NotifyMode",
                Message("NotifyMode.Basic.Text", "Restart your application to take the modifications into account.",
                        {application}));
}

// Waits for the user, unlike ShowNotice, which returns at once and leaves the closing to a
// callback. Here the box can be given up right after the blocking call, and what a caller does
// next happens after the answer.
void NoxGeneralSettingsDialog::ShowBlocked(const NoxString& name, const NoxUnicodeString& text) {
    auto* const box = new NoxDlgNotify(this, name, kNoticeStyle);
    box->SetVisibility(NoxDialog::Visibility::Shown);
    box->DisplayBlocked(text, {});
    box->RequestDelayedDestruction();
}

void NoxGeneralSettingsDialog::OnBackup(const NoxDialog* sender) {
    if (!_twin || !NOX_CHECK(_saveSpin)) {
        return;
    }
    if (IsFullVariant()) {
        OnFullBackup(sender);
    } else {
        OnReducedBackup(sender);
    }
}

std::optional<int> NoxGeneralSettingsDialog::StoredInterval() const {
    int interval = 0;
    // Shown takes the interval by reference and so sees what the getter wrote, in whatever order
    // the arguments are evaluated. The result is the stored interval, 1800000 when none is stored,
    // or empty when a stored one cannot be read.
    return Shown(_attributes ? _attributes->GetTimeRollSetting(&interval) : E_FAIL, interval, kDeliveredInterval,
                 "WarmStart", "TimeRollSetting");
}

void NoxGeneralSettingsDialog::OnFullBackup(const NoxDialog* sender) {
    bool changed = false;
    for (int mode = Attributes::kNoBackup; mode <= Attributes::kIncrementalBackup; ++mode) {
        NoxDlgRadioButton* const button = ButtonOf(_backups, mode);
        // Only a backup button that is both the sender and checked counts; the spinner, a warning
        // button or a button just left changes no sensitivity.
        if (button && sender == button && button->IsChecked()) {
            _saveSpin->SetSensitive(mode == Attributes::kPeriodicBackup);
            _warnFrame->SetSensitive(mode == Attributes::kIncrementalBackup);
            // _backupMode is not updated in this handler, so the comparison is with the mode last
            // read into it. Picking that same mode again brings no message.
            changed = _backupMode != mode;
        }
    }
    // Written for every sender; with no button checked, the remembered mode is written instead of
    // an arbitrary one. The warning mode below follows the same rule.
    _twin->put_AutoSave(CheckedIndex(_backups).value_or(_backupMode));
    if (_controller) {
        _controller->SetActivWIBWarnMode(CheckedIndex(_warnModes).value_or(_warnMode));
    }
    NoxUnicodeString message = changed ? Message("SaveNotify.TypeChange.Text") : NoxUnicodeString();
    if (sender == _saveSpin && !IsOldRecordReplayed()) {
        const int milliseconds = Rounded(_saveSpin->GetValue(), kMillisecondsPerMinute);
        // Stored only when it differs: with 1800000 stored, 30 on the spinner writes nothing and
        // 31 writes 1860000. An interval that is there but unreadable is not overwritten.
        if (const std::optional<int> stored = StoredInterval(); stored && *stored != milliseconds) {
            _twin->put_AutoSaveInterval(milliseconds);
            // The exchange sets the flag and returns what it was, so the message comes with the
            // first change of the interval only; later changes are still stored, without a
            // message.
            if (!std::exchange(_intervalNoticed, true)) {
                message = Message("SaveNotify.IntervalChange.Text");
            }
        }
    }
    // The box blocks, so it comes last, when the settings have been written.
    if (!message.IsEmpty()) {
        ShowBlocked("SaveNotify", message);
    }
}

void NoxGeneralSettingsDialog::OnReducedBackup(const NoxDialog* sender) {
    if (sender == _saveSpin) {
        const int milliseconds = Rounded(_saveSpin->GetValue(), kMillisecondsPerMinute);
        if (!IsOldRecordReplayed() && !_intervalNoticed) {
            // The comparison has to come before the write below, after which the stored interval
            // would equal the new one and no difference would be found.
            if (const std::optional<int> stored = StoredInterval(); stored && *stored != milliseconds) {
                // Set before the blocking box, so a further change that arrives while it is open
                // does not bring up a second one.
                _intervalNoticed = true;
                ShowBlocked("SaveNotify", Message("SaveNotify.IntervalChange.Text"));
            }
        }
        _twin->put_AutoSaveInterval(milliseconds);
    } else if (sender == _reducedSave) {
        const bool saves = _reducedSave->IsChecked();
        // The interval has no use without backups, so the spinner follows the check button.
        _saveSpin->SetSensitive(saves);
        _twin->put_AutoSave(saves ? Attributes::kPeriodicBackup : Attributes::kNoBackup);
    }
}

void NoxGeneralSettingsDialog::OnLogoff(const NoxDialog* sender) {
    // Fetched by the same component name that ShowLogoff reads, but as the type that offers the
    // writing calls.
    const auto disconnection = NoxInstantiateComponent<OrbexDisconnectionSettingAtt>(Disconnection::kComponent);
    if (!disconnection || !NOX_CHECK(_logoffCheck) || !NOX_CHECK(_logoffSpin)) {
        return;
    }
    if (sender == _logoffSpin) {
        // Whole minutes are stored as seconds: 2.4 on the spinner gives 2 minutes and so 120.
        disconnection->put_Delay(Rounded(_logoffSpin->GetValue(), kSecondsPerMinute));
    } else if (sender == _logoffCheck) {
        const bool on = _logoffCheck->IsChecked();
        _logoffSpin->SetSensitive(on);
        disconnection->put_Activation(on ? kVariantTrue : kVariantFalse);
    }
}

void NoxGeneralSettingsDialog::OnMemoryWarning(const NoxDialog* sender) {
    const auto memory = NoxInstantiateComponent<OrbexMemoryWarningSettingAtt>(Memory::kComponent);
    if (!memory || !NOX_CHECK(_memoryWarning) || !NOX_CHECK(_memorySpin)) {
        return;
    }
    if (sender == _memorySpin) {
        // The fraction is cut off, not rounded as for the intervals: 79.9 gives 79.
        memory->put_Percent(static_cast<int>(std::floor(_memorySpin->GetValue())));
    } else if (sender == _memoryWarning) {
        const bool on = _memoryWarning->IsChecked();
        _memorySpin->SetSensitive(on);
        if (!on && _memoryStop->IsChecked()) {
            // The stop needs the warning.
            _memoryStop->SetChecked(false, true);
        }
        memory->put_Warning(on ? kVariantTrue : kVariantFalse);
    } else if (sender == _memoryStop) {
        const bool on = _memoryStop->IsChecked();
        // The same dependency from the other side: asking for the stop switches the warning on
        // first, so the page does not show a stop without its warning.
        if (on && !_memoryWarning->IsChecked()) {
            _memoryWarning->SetChecked(true, true);
        }
        memory->put_Stop(on ? kVariantTrue : kVariantFalse);
    }
}

void NoxGeneralSettingsDialog::OnLinks() {
    if (!_twin || !NOX_CHECK(_link)) {
        return;
    }
    const bool on = _link->IsChecked();
    _twin->put_RefDoc(on ? kVariantTrue : kVariantFalse);
    // Only switching on brings the notice. It does not block, and the setting has been written by
    // then.
    if (on) {
        ShowNotice("NotifyRefDoc", Message("NotifyRefDoc.Warning"));
    }
}

void NoxGeneralSettingsDialog::OnDriver(int driver) {
    NoxDlgRadioButton* const sender = ButtonOf(_drivers, driver);
    // As with the styles, the button that was left does not store its driver.
    if (_twin && sender && sender->IsChecked()) {
        _twin->put_Conferencing(driver);
    }
}

void NoxGeneralSettingsDialog::OnDragAndDrop() {
    if (_twin && NOX_CHECK(_dragAndDrop)) {
        _twin->put_DragDrop(_dragAndDrop->IsChecked() ? kVariantTrue : kVariantFalse);
    }
}

// Besides fetching the session controller, decides which backup layout the pages of this process
// get. That has to happen before a dialog is built, which holds for MakeFrame, since it needs an
// editor.
NoxGeneralSettings::NoxGeneralSettings()
    : _controller(NoxInstantiateComponent<OrbexSettingController>(NoxIApfGeneralSessionSettingAtt::kComponent)) {
    const NoxInteractiveApplication* const application = NoxInteractiveApplication::MainInteractiveApplication();
    if (!application) {
        return;
    }
    for (const std::string_view name : kFullBackupApplications) {
        // The name must match an entry exactly. Without a match the flag is left as it was, and
        // while it is false the reduced layout is built.
        if (application->GetName() == name) {
            fullBackup = true;
        }
    }
}

bool NoxGeneralSettings::IsFullBackup() {
    return fullBackup;
}

NoxApfOptionsFrame* NoxGeneralSettings::MakeFrame(NoxEditorPage* page) const {
    return new NoxGeneralSettingsDialog(page);
}

void NoxGeneralSettings::CommitModification(NoxSettingRepository* /*repository*/) {
    // The handlers have already written the values, so only the saving is left. The three
    // components are saved independently: one that is not there is skipped and does not hold up
    // the others.
    if (_controller) {
        _controller->SaveRepository();
    }
    OnPlatformController(Disconnection::kComponent,
                         [](OrbexSettingController& controller) { controller.SaveRepository(); });
    OnPlatformController(Memory::kComponent, [](OrbexSettingController& controller) { controller.SaveRepository(); });
    // Both resets come after the saves, so whatever is read again afterwards finds the new values.
    NoxBindParameters::ResetSetting();
    NoxBindParameters::ResetDefault();
}

void NoxGeneralSettings::CancelModification(NoxSettingRepository* /*repository*/) {
    if (_controller) {
        // The order matters: a commit before the rollback would keep the very values that are to
        // be dropped.
        _controller->Rollback();
        _controller->Commit();
    }
    OnPlatformController(Disconnection::kComponent, [](OrbexSettingController& controller) { controller.Rollback(); });
    OnPlatformController(Memory::kComponent, [](OrbexSettingController& controller) { controller.Rollback(); });
}

void NoxGeneralSettings::ResetUserSettingsValue() {
    if (_controller) {
        // Nothing is saved here and no widget is touched; the page shows the new values when
        // ValueSettings runs again, and CommitModification does the saving.
        _controller->ResetToAdminValues();
    }
    OnPlatformController(Disconnection::kComponent,
                         [](OrbexSettingController& controller) { controller.ResetToAdminValues(); });
    OnPlatformController(Memory::kComponent,
                         [](OrbexSettingController& controller) { controller.ResetToAdminValues(); });
}
