/*
 * Builds the statistics options page and saves, rolls back or resets its settings. The editor
 * holds the global controller and one for each thematic, and makes the dialog. The dialog fetches
 * the global settings itself, builds its widgets and shows the stored values in them. A change in
 * a global widget is written to the settings at once; saving or rolling back waits until the
 * editor is told to commit or cancel. Build has to run before ValueSettings, which skips the
 * widgets that Build did not make.
 */
#include "NoxStatSettingsEditor.h"

#include "NoxDlgButtons.h"
#include "NoxDlgEditor.h"
#include "NoxDlgLock.h"
#include "NoxDlgNotify.h"
#include "NoxDlgStdFile.h"
#include "NoxEditorPage.h"
#include "NoxEnvironment.h"
#include "NoxMsgCatalog.h"
#include "NoxObject.h"
#include "NoxSettingInfo.h"
#include "NoxStatSettingsFrame.h"
#include "OrbexStatisticsSettingAtt.h"

namespace {

using Global = NoxISysGlobalStatisticsSettingAtt;
using GlobalTwin = OrbexGlobalStatisticsSettingAtt;

constexpr std::string_view kCatalog = "NoxStatSettingsDialog";
constexpr NoxDlgStyle kFrameStyle = 0xc0001;
constexpr NoxDlgStyle kNumberStyle = 0x200000;
constexpr NoxDlgStyle kFileFrameStyle = 0x80001;
constexpr NoxDlgStyle kThematicsStyle = 1;
constexpr NoxDlgStyle kSeparatorStyle = 0x80000;
constexpr NoxDlgStyle kChooserStyle = 0x10000200;
constexpr NoxDlgStyle kNoticeStyle = 0x8100200;
constexpr std::uint32_t kFlags = 30;
constexpr std::uint32_t kLockFlags = 2;
constexpr std::uint32_t kFileFlags = 62;
constexpr std::uint32_t kPushFlags = 34;
constexpr int kSizeWidth = 5;
constexpr int kSizeDigits = 6;
constexpr int kCopiesDigits = 3;
constexpr int kDirectoryWidth = 8;

/// What a size or a count that is switched on, or typed, as 0 becomes.
constexpr int kDefaultBufferSize = 50;
constexpr int kDefaultFileSize = 1024;
constexpr int kDefaultCopies = 5;

/// The components of the controllers, the global one and then the thematics', in the order of the page.
constexpr std::string_view kComponents[] = {
    Global::kComponent,
    "NoxSysWorkbenchStatisticsSettingCtrl",
    "NoxSysCommandStatisticsSettingCtrl",
    "NoxSysServerStatisticsSettingCtrl",
    "NoxSysSessionStatisticsSettingCtrl",
    "NoxSysErrorlogStatisticsSettingCtrl",
    "NoxSysAccesslogStatisticsSettingCtrl",
    "NoxSysPCSStatisticsSettingCtrl",
    "NoxSysFileAccessStatisticsSettingCtrl",
};
/// The order in which the editor asks for them: the session's before the server's.
constexpr std::size_t kRequestOrder[] = {0, 1, 2, 4, 3, 5, 6, 7, 8};

// The width is what shows and the digits are what can be typed: a size field shows 5 characters
// and takes 6, so 999999 is the largest size a user can enter.
NoxDlgEditor* MakeNumber(NoxDialog* parent, const NoxString& name, int width, int digits) {
    auto* const editor = new NoxDlgEditor(parent, name, kNumberStyle);
    editor->SetVisibleTextWidth(width);
    editor->SetMaxLength(digits);
    return editor;
}

} // namespace

NoxStatSettingsDialog::NoxStatSettingsDialog(NoxDialog* container)
    : NoxApfOptionsFrame(container, "StatSettings", ClassName(), kFrameStyle) {}

void NoxStatSettingsDialog::Build() {
    _settings = NoxInstantiateComponent<Global>(Global::kComponent);
    NoxSettingInfo info;
    // Without the settings or their info there is no lock state to build from, so the page stays
    // empty. ValueSettings allows for this by testing _bufferCheck and each thematic for null.
    if (!_settings || Failed(_settings->GetInfo(&info))) {
        return;
    }
    BuildGlobal(info);
    BuildThematics();
    MakeColumnResizable(0);
}

void NoxStatSettingsDialog::BuildGlobal(const NoxSettingInfo& info) {
    auto* const options = Place(new NoxDlgToolsOptionsFrame(this, "General", {}), 0, 0, kFlags);
    options->SetIconName("I_NewWindow");
    NoxDlgFrame* const group = options->GetOptionsFrame();
    auto* const lock = Place(new NoxDlgLock(group, "Lock", info), 0, 0, kLockFlags);
    _bufferCheck = Place(new NoxDlgCheckButton(group, "BufferSizeCheck"), 0, 1, kFlags);
    _bufferSize = Place(MakeNumber(group, "BufferSizeEditor", kSizeWidth, kSizeDigits), 0, 2, kFlags);
    _fileCheck = Place(new NoxDlgCheckButton(group, "FileSizeCheck"), 1, 1, kFlags);
    _fileSize = Place(MakeNumber(group, "FileSizeEditor", kSizeWidth, kSizeDigits), 1, 2, kFlags);
    auto* const files = Place(new NoxDlgFrame(group, "FileFrame", kFileFrameStyle), 2, 1, kFlags, 3);
    _fileLabel = Place(new NoxDlgLabel(files, "FileNumberAndLocationLabel"), 0, 0, kFileFlags);
    _copies = Place(MakeNumber(files, "FileNumberEditor", kCopiesDigits, kCopiesDigits), 0, 1, kFileFlags);
    _directory = Place(new NoxDlgEditor(files, "DirEditor"), 0, 2, kFileFlags);
    _directory->SetVisibleTextWidth(kDirectoryWidth);
    _directoryPush = Place(new NoxDlgPushButton(files, "DirPush"), 0, 3, kPushFlags);
    _directoryPush->SetIconName("I_DirectorySelection");

    // Each callback captures its widget by value, because OnModified tells by the pointer alone
    // which setting changed.
    for (NoxDlgCheckButton* const check : {_bufferCheck, _fileCheck}) {
        AddAnalyseNotificationCB(check, check->GetModifyNotification(), [this, check] { OnModified(check); });
    }
    for (NoxDlgEditor* const editor : {_bufferSize, _fileSize, _copies, _directory}) {
        AddAnalyseNotificationCB(editor, editor->GetModifyNotification(), [this, editor] { OnModified(editor); });
    }
    AddAnalyseNotificationCB(_directoryPush, _directoryPush->GetActivateNotification(), [this] { OpenChooser(); });

    // One lock governs the whole group: the sensitivity it returns for the info's lock state goes
    // to each of the global widgets, the file frame included.
    const NoxDialog::Sensitivity sensitivity = lock->ViewLock(info.GetLock());
    for (NoxDialog* const widget :
         std::initializer_list<NoxDialog*>{_bufferCheck, _bufferSize, _fileCheck, _fileSize, files, _fileLabel, _copies,
                                           _directory, _directoryPush}) {
        widget->SetSensitivity(sensitivity);
    }
}

void NoxStatSettingsDialog::BuildThematics() {
    auto* const options = Place(new NoxDlgToolsOptionsFrame(this, "ThemList", {}, kThematicsStyle), 1, 0, kFlags);
    NoxDlgFrame* const list = options->GetOptionsFrame();
    // The first six thematics fill column 0 from row 1 down and the next two start column 2, with
    // the separator in column 1 between them. Index 6, for example, lands at row 1, column 2. The
    // table must have a cell for each entry of _thematics, so both have to grow together.
    static constexpr std::pair<int, int> kCells[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {1, 2}, {2, 2}};
    for (std::size_t index = 0; index < _thematics.size(); ++index) {
        const auto [row, column] = kCells[index];
        _thematics[index] =
            Place(new NoxStatSettingsFrame(list, NoxString(NoxISysGeneralStatisticsSettingAtt::kThematics[index])), row,
                  column, kFlags);
    }
    Place(new NoxDlgSeparator(list, "verticalSeparator", kSeparatorStyle), 1, 1, kFileFlags, 1, 6);
    // The last thematic is hidden rather than left out, so its slot in the array stays filled and
    // ValueSettings goes on refreshing it.
    if (!NoxGetEnv("NoxFileAccessStat")) {
        _thematics.back()->SetVisibility(NoxDialog::Visibility::Hidden);
    }
}

// The check box is left out on purpose: it is the switch that turns these widgets on again, so it
// must stay usable when they are off.
void NoxStatSettingsDialog::ShowFileSettings(bool on) {
    for (NoxDialog* const widget :
         std::initializer_list<NoxDialog*>{_fileSize, _fileLabel, _copies, _directory, _directoryPush}) {
        widget->SetSensitive(on);
    }
}

void NoxStatSettingsDialog::ValueSettings() {
    if (_settings && _bufferCheck) {
        // A size of 0 means switched off. A stored 50 gives a ticked box and an enabled field; a
        // stored 0 gives an empty box and a disabled field, but the box can still be ticked. Only
        // a failed read disables both.
        int buffer = 0;
        if (Failed(_settings->GetBufferSize(&buffer))) {
            SetWidgetsSensitive({_bufferCheck, _bufferSize}, false);
        } else {
            _bufferSize->SetIntegerValue(buffer);
            _bufferCheck->SetChecked(buffer != 0);
            _bufferSize->SetSensitive(buffer != 0);
        }
        // Off until the file size says otherwise.
        _fileCheck->SetChecked(false);
        _fileSize->SetIntegerValue(0);
        ShowFileSettings(false);
        _copies->SetText({});
        _directory->SetText({});
        _directory->SetShortHelp({});
        // When this read fails, the cleared and disabled state set above is what the user sees,
        // and neither the copies nor the directory are read.
        int fileSize = 0;
        if (Succeeded(_settings->GetMaxFileSize(&fileSize))) {
            _fileSize->SetIntegerValue(fileSize);
            if (fileSize != 0) {
                _fileCheck->SetChecked(true);
                ShowFileSettings(true);
            }
            // The copies and the directory are read even when the file size is 0, so the disabled
            // fields still show what is stored. If the count cannot be read, its field alone is
            // disabled.
            int copies = 0;
            if (Succeeded(_settings->GetMaxCopyFiles(&copies))) {
                _copies->SetIntegerValue(copies);
            } else {
                _copies->SetSensitive(false);
            }
            NoxUnicodeString directory;
            if (Succeeded(_settings->GetDirectory(&directory)) && !directory.IsEmpty()) {
                _directory->SetText(directory);
                _directory->SetShortHelp(directory);
            }
        }
    }
    for (NoxStatSettingsFrame* const thematic : _thematics) {
        if (thematic) {
            thematic->Refresh();
        }
    }
}

// The key selects two catalog messages: "WrongMaxCopyFileNotify" gives
// "WrongMaxCopyFileNotify.Text" for the body and "WrongMaxCopyFileNotify.Title" for the title. The
// notify name is only the name of the box.
void NoxStatSettingsDialog::Tell(const NoxString& notify, std::string_view key) {
    auto* const box = new NoxDlgNotify(this, notify, kNoticeStyle);
    const std::string prefix(key);
    box->DisplayBlocked(NoxMsgCatalog::BuildMessage(kCatalog, prefix + ".Text"),
                        NoxMsgCatalog::BuildMessage(kCatalog, prefix + ".Title"));
    box->RequestDelayedDestruction();
}

// Finds the widget that changed by comparing pointers and writes its value through the twin
// interface, which has the put methods. Without that interface the change is not stored. OnChosen
// also calls it directly, for a directory picked in the chooser.
void NoxStatSettingsDialog::OnModified(const NoxDialog* sender) {
    const auto twin = NoxQuery<GlobalTwin>(_settings);
    if (!twin) {
        return;
    }
    if (sender == _bufferCheck) {
        if (_bufferCheck->IsChecked()) {
            _bufferSize->SetSensitive(true);
            int size = 0;
            if (Failed(twin->get_BufferSize(size))) {
                return;
            }
            // Keeping 0 would leave the buffer switched off although the box is ticked. Since
            // unticking writes 0, the earlier size is not remembered: a size of 200 switched off
            // and on again comes back as 50.
            size = size == 0 ? kDefaultBufferSize : size;
            _bufferSize->SetIntegerValue(size);
            twin->put_BufferSize(size);
        } else {
            _bufferSize->SetSensitive(false);
            _bufferSize->SetIntegerValue(0);
            twin->put_BufferSize(0);
        }
    } else if (sender == _bufferSize) {
        OnNumberTyped(*_bufferSize, &GlobalTwin::put_BufferSize, kDefaultBufferSize, "BufferSizeNotify",
                      "WrongBufferSizeNotify", true);
    } else if (sender == _fileCheck) {
        const bool on = _fileCheck->IsChecked();
        // The size stays 0 when the box is unticked, so the shared lines below write 0 and disable
        // the file widgets. When it is ticked, a stored 2048 is kept and a stored 0 becomes 1024.
        int size = 0;
        if (on) {
            _fileSize->SetSensitive(true);
            if (Failed(twin->get_MaxFileSize(size))) {
                return;
            }
            size = size == 0 ? kDefaultFileSize : size;
        }
        _fileSize->SetIntegerValue(size);
        twin->put_MaxFileSize(size);
        ShowFileSettings(on);
    } else if (sender == _fileSize) {
        const int size = _fileSize->GetIntegerValue();
        // A refused size is shown as 0 and disables the file widgets. A typed 0 is not taken as
        // switching off, which is the check box's job: after the notice, 1024 is put in the field
        // and stored.
        if (size != 0 && Failed(twin->put_MaxFileSize(size))) {
            _fileSize->SetIntegerValue(0);
            ShowFileSettings(false);
            Tell("WriteSettingNotify", "WriteSettingNotify");
        } else if (size == 0) {
            twin->put_MaxFileSize(size);
            Tell("MaxFileSizeNotify", "WrongMaxFileSizeNotify");
            _fileSize->SetIntegerValue(kDefaultFileSize);
            twin->put_MaxFileSize(kDefaultFileSize);
        }
    } else if (sender == _copies) {
        OnNumberTyped(*_copies, &GlobalTwin::put_MaxCopyFiles, kDefaultCopies, "MaxCopyFileNotify",
                      "WrongMaxCopyFileNotify", false);
    } else if (sender == _directory) {
        OnDirectoryTyped(*twin);
    }
}

// Serves both the buffer size and the number of copies, with the setter passed as a member
// pointer. A typed 0 is replaced by the fallback: for the copies, 0 is written, the notice
// appears, then 5 is written and shown. With writeBeforeTelling, as for the buffer size, the
// fallback is already stored and visible when the notice opens. The caller must have made sure
// that _settings offers the twin interface, as OnModified does.
void NoxStatSettingsDialog::OnNumberTyped(NoxDlgEditor& editor, HRESULT (GlobalTwin::*put)(int), int fallback,
                                          std::string_view wrongNotify, std::string_view wrongKey,
                                          bool writeBeforeTelling) {
    const auto twin = NoxQuery<GlobalTwin>(_settings);
    const int value = editor.GetIntegerValue();
    const HRESULT written = ((*twin).*put)(value);
    if (value != 0) {
        if (Failed(written)) {
            editor.SetIntegerValue(0);
            editor.SetSensitive(false);
            Tell("WriteSettingNotify", "WriteSettingNotify");
        }
        return;
    }
    if (!writeBeforeTelling) {
        Tell(NoxString(wrongNotify), wrongKey);
    }
    ((*twin).*put)(fallback);
    editor.SetIntegerValue(fallback);
    if (writeBeforeTelling) {
        Tell(NoxString(wrongNotify), wrongKey);
    }
}

void NoxStatSettingsDialog::OnDirectoryTyped(GlobalTwin& twin) {
    const NoxUnicodeString& text = _directory->GetText();
    const HRESULT written = twin.put_Directory(NoxToBSTR(text));
    // The empty text is tested before the result of the write, so it gets its own notice whether
    // or not the write succeeded. Only a refused path that is not empty disables the field.
    if (text.IsEmpty()) {
        Tell("DirEditorNotify", "WrongDirPathNotify");
        twin.put_Directory(NoxToBSTR(text));
    } else if (Failed(written)) {
        _directory->SetSensitive(false);
        Tell("WriteSettingNotify", "WriteSettingNotify");
    }
}

void NoxStatSettingsDialog::OpenChooser() {
    // A chooser whose destruction was requested without going through CloseChooser may still be in
    // _chooser; testing IsDoomed lets a new one open in that case.
    if (NoxDlgStdFile* const open = _chooser.get(); open && !open->IsDoomed()) {
        // A second chooser would take the first one's answer.
        return;
    }
    auto* const chooser = new NoxDlgStdFile(this, "Statistics", kChooserStyle);
    chooser->SetDirectory(_directory->GetText());
    _chooser = chooser;
    chooser->SetVisibility(NoxDialog::Visibility::Shown);
    AddAnalyseNotificationCB(chooser, chooser->GetOKNotification(), [this] { OnChosen(); });
    AddAnalyseNotificationCB(chooser, chooser->GetCancelNotification(), [this] { CloseChooser(); });
}

void NoxStatSettingsDialog::OnChosen() {
    NoxDlgStdFile* const chooser = _chooser.get();
    if (!chooser) {
        return;
    }
    // The directory is copied out before CloseChooser requests the chooser's destruction.
    const NoxUnicodeString directory = chooser->GetDirectory();
    // The field has to be set first, because OnModified reads the directory back from it. A chosen
    // directory thus takes the same path as a typed one, with the same notices when it is empty or
    // refused.
    _directory->SetText(directory);
    OnModified(_directory);
    _directory->SetShortHelp(directory);
    CloseChooser();
}

void NoxStatSettingsDialog::CloseChooser() {
    if (NoxDlgStdFile* const chooser = _chooser.get()) {
        // This runs inside the chooser's own OK or Cancel notification, so destruction is delayed
        // instead of deleting the object while its callback is still active.
        chooser->RequestDelayedDestruction();
    }
    _chooser = nullptr;
}

// Each controller goes into the slot of its component, whatever the order of the requests: the
// fourth request fills slot 4 and the fifth fills slot 3. The first one that cannot be had ends
// the loop, which leaves the later slots null and makes IsLinked return false.
NoxStatSettingsEditor::NoxStatSettingsEditor() {
    for (const std::size_t index : kRequestOrder) {
        _controllers[index] = NoxInstantiateComponent<OrbexSettingController>(kComponents[index]);
        if (!_controllers[index]) {
            return;
        }
    }
}

bool NoxStatSettingsEditor::IsLinked() const {
    return std::all_of(_controllers.begin(), _controllers.end(), [](const auto& controller) { return controller; });
}

NoxApfOptionsFrame* NoxStatSettingsEditor::MakeFrame(NoxEditorPage* page) const {
    return new NoxStatSettingsDialog(page);
}

// Null slots are skipped because the constructor may have stopped early. The controllers are
// visited in slot order, not in the order in which they were requested.
template <class Operation>
void NoxStatSettingsEditor::ForEachController(Operation operation) const {
    for (const NoxHandle<OrbexSettingController>& controller : _controllers) {
        if (controller) {
            operation(*controller);
        }
    }
}

void NoxStatSettingsEditor::CommitModification(NoxSettingRepository* /*repository*/) {
    ForEachController([](OrbexSettingController& controller) { controller.SaveRepository(); });
}

void NoxStatSettingsEditor::CancelModification(NoxSettingRepository* /*repository*/) {
    ForEachController([](OrbexSettingController& controller) {
        // The rollback comes first so that the commit after it does not take in the changes being
        // cancelled.
        controller.Rollback();
        controller.Commit();
    });
}

// Only the controllers change here; the widgets show the administrator's values once ValueSettings
// runs again.
void NoxStatSettingsEditor::ResetUserSettingsValue() {
    ForEachController([](OrbexSettingController& controller) { controller.ResetToAdminValues(); });
}
