/*
 * Builds one row of the statistics page for a thematic and, on demand, a panel with its output and
 * field settings. Values are read through the controller interface in `_settings` and written
 * through the twin, which is looked up for each event. The push button leads to BuildPanel, which
 * fills the panel before SubscribePanel connects its widgets. OnOutput handles the switch and the
 * output widgets; OnField handles the rest and finds a check button's accessors in `_fields`. The
 * handlers interpret combo lines by number, so they depend on the order in which the lines were
 * added.
 */
#include "NoxStatSettingsFrame.h"

#include "NoxApfOptionsPage.h"
#include "NoxCheck.h"
#include "NoxDlgButtons.h"
#include "NoxDlgCombo.h"
#include "NoxDlgDialog.h"
#include "NoxDlgEditor.h"
#include "NoxDlgLock.h"
#include "NoxEnvironment.h"
#include "NoxMsgCatalog.h"
#include "NoxObject.h"
#include "NoxSettingInfo.h"
#include "OrbexStatisticsSettingAtt.h"

#include <algorithm>

namespace {

using Frame = NoxApfOptionsFrame;
using General = NoxISysGeneralStatisticsSettingAtt;
using Twin = OrbexGeneralStatisticsSettingAtt;
using Errorlog = NoxISysErrorlogStatisticsSettingAtt;
using Pcs = NoxISysPCSStatisticsSettingAtt;

constexpr std::string_view kCatalog = "NoxStatSettingsFrame";
constexpr NoxDlgStyle kFrameStyle = 0x80001;
constexpr NoxDlgStyle kOptionsStyle = 4;
constexpr NoxDlgStyle kPushStyle = 0x80000;
constexpr NoxDlgStyle kPanelStyle = 0x10240201;
constexpr NoxDlgStyle kPanelFrameStyle = 1;
constexpr NoxDlgStyle kComboStyle = 0x200000;
constexpr NoxDlgStyle kVerticalStyle = 0x80000;
constexpr NoxDlgStyle kHorizontalStyle = 0x40000;
// The statistics service reserves the second argument of the format's read and write, which take 0.
constexpr int kFormatReserved = 0;
constexpr std::uint32_t kFlags = 30;
constexpr std::uint32_t kPushFlags = 126;
constexpr std::uint32_t kFieldFlags = 94;
constexpr std::uint32_t kSeparatorFlags = 62;
constexpr std::uint32_t kLevelFlags = 66;
// The number of entries below with `isTime` set. It is both the column span of the time unit
// combo, which sits under those buttons, and the upper limit of `_timeFields`, so another time
// field needs it raised.
constexpr int kTimeFieldCount = 3;

/// Whether the console is offered as the output.
bool OffersConsole() {
    return NoxGetEnv("TOLMAOUTPUT").has_value();
}

NoxUnicodeString Text(std::string_view key, std::string_view fallback = {}) {
    return NoxMsgCatalog::BuildMessage(kCatalog, key, {}, NoxUnicodeString(fallback));
}

VARIANT_BOOL ToVariant(bool on) {
    return on ? kVariantTrue : kVariantFalse;
}

} // namespace

/// How a check button of the panel reads and writes its field, through the thematic's own interfaces for some.
struct NoxStatSettingsFrame::Field {
    const char* name;
    int row;
    int column;
    // An entry fills one of the three accessor pairs and leaves the other two null. OnField tests
    // the setters in this order and calls the first that is not null.
    HRESULT (General::*get)(unsigned char*) = nullptr;
    HRESULT (Twin::*put)(VARIANT_BOOL) = nullptr;
    HRESULT (Errorlog::*getErrorlog)(unsigned char*) = nullptr;
    HRESULT (OrbexErrorlogStatisticsSettingAtt::*putErrorlog)(VARIANT_BOOL) = nullptr;
    HRESULT (Pcs::*getPcs)(unsigned char*) = nullptr;
    HRESULT (OrbexPCSStatisticsSettingAtt::*putPcs)(VARIANT_BOOL) = nullptr;
    // Marks the fields that OnTimeField counts to decide whether a time unit can be chosen.
    bool isTime = false;
};

namespace {

using Field = NoxStatSettingsFrame::Field;

// The empty braces leave the error log and PCS accessors null, so that the last initialiser
// reaches `isTime`.
const Field kElapsed{"ElapseButton", 1, 4, &General::GetElapsedTime, &Twin::put_ElapsedTime, {}, {}, {}, {}, true};
const Field kResponse{"ResponseButton", 1, 5, &General::GetResponseTime, &Twin::put_ResponseTime, {}, {}, {}, {}, true};
const Field kCPU{"CPUButton", 1, 6, &General::GetCPUTime, &Twin::put_CPUTime, {}, {}, {}, {}, true};
const Field kUser{"UserButton", 1, 8, &General::GetUser, &Twin::put_User};
const Field kHost{"HostButton", 1, 9, &General::GetHost, &Twin::put_Host};
const Field kPID{"PIDButton", 1, 10, &General::GetProcessId, &Twin::put_ProcessId};

// Derives both accessors from one name: Command gives GetCommand for reading and put_Command for
// writing. The general pair stays null, which sends OnField to its error log branch.
#define NOX_ERRORLOG_FIELD(widget, row, column, Name)                                                                  \
    Field {                                                                                                            \
        widget, row, column, {}, {}, &Errorlog::Get##Name, &OrbexErrorlogStatisticsSettingAtt::put_##Name              \
    }

const Field kErrorlogFields[] = {NOX_ERRORLOG_FIELD("CommandButton", 3, 2, Command),
                                 NOX_ERRORLOG_FIELD("WorkbenchButton", 3, 1, Workbench),
                                 NOX_ERRORLOG_FIELD("MessageButton", 3, 4, Message)};
// These rows and columns count in a frame of their own, OptionFrame3, while kErrorlogFields
// continue the general frame at row 3.
const Field kLevels[] = {NOX_ERRORLOG_FIELD("Abend", 2, 1, Abend),
                         NOX_ERRORLOG_FIELD("Critical_Error", 2, 2, CriticalError),
                         NOX_ERRORLOG_FIELD("Warning", 2, 3, Warning), NOX_ERRORLOG_FIELD("Comment", 2, 4, Comment),
                         NOX_ERRORLOG_FIELD("User_Report", 2, 5, UserReport)};
// WorkbenchButton has the same cell, row 3 and column 1. The two never meet, since a panel holds
// either the ERRORLOG fields or the PCS one.
const Field kMemoryUse{
    "MemoryUse", 3, 1, {}, {}, {}, {}, &Pcs::GetMemoryUse, &OrbexPCSStatisticsSettingAtt::put_MemoryUse};

NoxString IconOf(std::string_view thematic) {
    static constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
        {"COMMAND", "I_UserCmd"},    {"SERVER", "I_RelatedObjects"},        {"SESSION", "I_Logo"},
        {"ERRORLOG", "I_Errorlog"},  {"ACCESSLOG", "I_ReqAndReleaseLabor"}, {"PCS", "I_PCS"},
        {"WORKBENCH", "I_Workbench"}};
    for (const auto& [name, icon] : kIcons) {
        if (name == thematic) {
            return icon;
        }
    }
    // A thematic that the table does not name still gets an icon.
    return "I_NewWindow";
}

} // namespace

// Either early return leaves `_activated` null, which Refresh tests, and creates no push button,
// so no panel can be opened. The lock is made before the push button because every widget that the
// panel edits is associated with it.
NoxStatSettingsFrame::NoxStatSettingsFrame(NoxDialog* parent, const NoxString& thematic)
    : NoxDlgFrame(parent, thematic, kFrameStyle), _thematic(thematic) {
    AddResourcePath(NoxString(kCatalog));
    if (Failed(NoxSysGeneralStatisticsSettingCtrl::GetInterface(_thematic.Str(), _settings))) {
        return;
    }
    auto* const options =
        Frame::Place(new NoxDlgToolsOptionsFrame(this, "StatsOptionsFrame", {}, kOptionsStyle), 0, 0, kFlags);
    options->SetIconName(IconOf(_thematic.Str()));
    MakeColumnResizable(0);
    NoxDlgFrame* const inner = options->GetOptionsFrame();
    inner->AddResourcePath(NoxString(kCatalog), "OptionsFrame");
    NoxSettingInfo info;
    if (Failed(_settings->GetInfo(&info))) {
        return;
    }
    _lock = Frame::Place(new NoxDlgLock(inner, "Lock", info), 0, 0, kFlags);
    _activated = Frame::Place(new NoxDlgCheckButton(inner, "activated"), 0, 1, kFlags);
    // The blank label keeps a gap in column 4, between the switch and the push button.
    Frame::Place(new NoxDlgLabel(inner, "SpacerLabel"), 0, 4, kFlags)->SetTitle("  ");
    auto* const extra = Frame::Place(new NoxDlgPushButton(inner, "ExtraPush", kPushStyle), 0, 5, kPushFlags);
    extra->SetIconName("PLUS");
    AddAnalyseNotificationCB(_activated, _activated->GetModifyNotification(), [this] { OnOutput(_activated); });
    AddAnalyseNotificationCB(extra, extra->GetActivateNotification(), [this] { BuildPanel(); });
    _activated->SetSensitivity(_lock->ViewLock(info.GetLock()));
}

void NoxStatSettingsFrame::Refresh() {
    if (!_settings || !_activated) {
        return;
    }
    unsigned char on = 0;
    // A state that cannot be read is shown as off, whatever the failed call left in `on`.
    if (Failed(_settings->GetActivation(&on))) {
        on = 0;
    }
    _activated->SetChecked(on != 0);
}

// Hands over the controller that the frame already holds together with the thematic's name. On
// null the handlers return without writing, so a change on screen then has no effect on the
// setting.
OrbexGeneralStatisticsSettingAtt* NoxStatSettingsFrame::Twin() const {
    OrbexGeneralStatisticsSettingAtt* twin = nullptr;
    if (Failed(NoxSysGeneralStatisticsAutoSettingCtrl::GetVBInterface(_thematic.Str(), _settings.get(), twin))) {
        return nullptr;
    }
    return twin;
}

void NoxStatSettingsFrame::BuildPanel() {
    if (!_settings) {
        NoxSysCheckFailure("ExpressionCheck:_Ctrl", __FILE__, __LINE__);
        return;
    }
    // A doomed panel does not count as open, so the push button can open a new one even while the
    // weak pointer still reaches the old dialog.
    if (NoxDlgDialog* const open = _panel.get(); open && !open->IsDoomed()) {
        // A second panel would leave the first one's widgets unheard.
        return;
    }
    auto* const panel = new NoxDlgDialog(this, "ExtraPanel", kPanelStyle);
    _panel = panel;
    BuildOutput(*panel);
    panel->SetVisibility(NoxDialog::Visibility::Shown);
    // The callbacks come last, so that giving the widgets their first values cannot reach OnOutput
    // or OnField and be written back as if the user had made a change.
    if (BuildFields(*panel)) {
        SubscribePanel(*panel);
    }
}

void NoxStatSettingsFrame::BuildOutput(NoxDlgDialog& panel) {
    auto* const frame = Frame::Place(new NoxDlgFrame(&panel, "OptionFrame1", kPanelFrameStyle), 0, 0, kFlags);
    _output = Frame::Place(new NoxDlgCombo(frame, "ComboFile", kComboStyle), 0, 1, kFlags);
    _session = Frame::Place(new NoxDlgCombo(frame, "ComboSession", kComboStyle), 1, 1, kFlags);
    _format = Frame::Place(new NoxDlgCombo(frame, "ComboFormat", kComboStyle), 1, 2, kFlags);
    _outputFile = Frame::Place(new NoxDlgEditor(frame, "EditorFile"), 0, 2, kFlags);
    if (OffersConsole()) {
        _output->AddLine(Text("ComboFile.Console", "Console"));
    }
    _output->AddLine(Text("ComboFile.File", "File"));
    _session->AddLine(Text("ComboSession.Cumulated", "Cumulated"));
    _session->AddLine(Text("ComboSession.Session", "Session"));
    _format->AddLine(Text("ComboFormat.Format", "Format"));
    _format->AddLine(Text("ComboFormat.NoFormat", "NoFormat"));

    int output = 0;
    NoxUnicodeString file;
    unsigned char cumulated = 0;
    unsigned char format = 0;
    _settings->GetOutput(&output);
    _settings->GetOutputFile(&file);
    _settings->GetCumulated(&cumulated);
    _settings->GetFormat(&format, kFormatReserved);
    _outputFile->SetText(file);
    // When the setting says console but the console is not offered, the File line is selected and
    // the file name stays editable. Only the display differs then, as nothing is written here.
    if (OffersConsole() && output == General::kConsole) {
        _output->SelectLine(0);
        _outputFile->SetSensitive(false);
    } else {
        _output->SelectLine(_output->GetLineCount() - 1);
    }
    _session->SelectLine(cumulated != 0 ? 0 : 1);
    _format->SelectLine(format == 1 ? 0 : 1);
    for (NoxDialog* const widget : std::initializer_list<NoxDialog*>{_output, _outputFile, _session, _format}) {
        _lock->AddAssociatedDialog(widget);
    }
}

// The number read serves directly as a line index, so `keys` must follow the order of the
// setting's values. With two keys, 0 and 1 select a line, while 2, -1 or a failed read selects
// none and makes the combo insensitive. The combo comes back without a cell, which the caller
// gives it.
NoxDlgCombo* NoxStatSettingsFrame::AddChoices(NoxDialog* parent, const NoxString& name,
                                              std::initializer_list<std::string_view> keys,
                                              HRESULT (General::*get)(int*)) {
    auto* const combo = new NoxDlgCombo(parent, name);
    for (const std::string_view key : keys) {
        combo->AddLine(Text(key));
    }
    int chosen = -1;
    if (Succeeded(((*_settings).*get)(&chosen)) && chosen >= 0 && chosen < combo->GetLineCount()) {
        combo->SelectLine(chosen);
    } else {
        combo->SetSensitive(false);
    }
    _lock->AddAssociatedDialog(combo);
    return combo;
}

NoxDlgCheckButton* NoxStatSettingsFrame::AddButton(const Field& field, NoxDialog* parent, unsigned char on,
                                                   HRESULT read, std::uint32_t flags) {
    auto* const button = Frame::Place(new NoxDlgCheckButton(parent, field.name), field.row, field.column, flags);
    if (Failed(read)) {
        button->SetSensitive(false);
    } else {
        button->SetChecked(on != 0);
    }
    _lock->AddAssociatedDialog(button);
    // The address of `field` is kept, not a copy, so the entry must live as long as the panel can
    // send notifications.
    _fields.emplace_back(button, &field);
    return button;
}

bool NoxStatSettingsFrame::BuildFields(NoxDlgDialog& panel) {
    auto* const frame = Frame::Place(new NoxDlgFrame(&panel, "OptionFrame2", kPanelFrameStyle), 1, 0, kFlags);
    // Entries of an earlier panel must go, or SubscribePanel would add callbacks to that panel's
    // buttons too.
    _fields.clear();
    _timeFields = 0;
    const auto addGeneral = [this, frame](const Field& field) {
        unsigned char on = 0;
        const HRESULT read = ((*_settings).*field.get)(&on);
        return AddButton(field, frame, on, read, kFieldFlags);
    };

    // These two are static because `_fields` still points to them after the method has returned.
    static const Field kTheme{"ThemeButton", 1, 1, &General::GetTheme, &Twin::put_Theme};
    static const Field kTime{"TimeButton", 1, 2, &General::GetTime, &Twin::put_Time};
    _theme = addGeneral(kTheme);
    _outputFormat =
        Frame::Place(AddChoices(frame, "OutputFormatCombo", {"OutputFormat.Standard", "OutputFormat.NoThematics"},
                                &General::GetOutputFormat),
                     2, 1, kFieldFlags);
    // This step only takes sensitivity away: a combo that AddChoices made insensitive, because its
    // value was unreadable, stays so even when the theme is checked.
    if (!_theme->IsChecked()) {
        _outputFormat->SetSensitive(false);
    }
    _time = addGeneral(kTime);
    _dateFormat =
        Frame::Place(AddChoices(frame, "DateCombo",
                                {"DateFormat.Standard", "DateFormat.Numerical", "DateFormat.NumericalMillisecond"},
                                &General::GetDateFormat),
                     2, 2, kFieldFlags);
    if (!_time->IsChecked()) {
        _dateFormat->SetSensitive(false);
    }
    Frame::Place(new NoxDlgSeparator(frame, "Separator1", kVerticalStyle), 1, 3, kSeparatorFlags, 1, 2);
    for (const Field* const field : {&kElapsed, &kResponse, &kCPU}) {
        addGeneral(*field);
    }
    _timeUnit = Frame::Place(
        AddChoices(frame, "TimeUnitCombo", {"TimeUnit.Millisecond", "TimeUnit.Second"}, &General::GetTimeUnit), 2, 4,
        kSeparatorFlags, kTimeFieldCount);
    // Starts insensitive to agree with `_timeFields` at 0; OnTimeField frees it once a time button
    // is checked.
    _timeUnit->SetSensitive(false);
    Frame::Place(new NoxDlgSeparator(frame, "Separator2", kVerticalStyle), 1, 7, kSeparatorFlags, 1, 2);
    auto* const horizontal = new NoxDlgSeparator(frame, "Separator3", kHorizontalStyle);
    for (const Field* const field : {&kUser, &kHost, &kPID}) {
        addGeneral(*field);
    }
    return BuildThematicFields(panel, frame, *horizontal);
}

// The answer is false only when an ERRORLOG or PCS controller does not give its own interface. The
// other thematics have nothing to add and answer true, so that BuildPanel still subscribes their
// general fields.
bool NoxStatSettingsFrame::BuildThematicFields(NoxDlgDialog& panel, NoxDialog* frame, NoxDlgSeparator& horizontal) {
    if (_thematic == "ERRORLOG") {
        const auto own = NoxQuery<Errorlog>(_settings);
        if (!own) {
            return false;
        }
        auto* const levels = Frame::Place(new NoxDlgFrame(&panel, "OptionFrame3", kPanelFrameStyle), 2, 0, kFlags);
        for (const Field& field : kErrorlogFields) {
            unsigned char on = 0;
            AddButton(field, frame, on, ((*own).*field.getErrorlog)(&on), kFieldFlags);
        }
        for (const Field& field : kLevels) {
            unsigned char on = 0;
            AddButton(field, levels, on, ((*own).*field.getErrorlog)(&on), kLevelFlags);
        }
        horizontal.SetGridConstraints(1, 0, 1, 2, kSeparatorFlags);
    } else if (_thematic == "PCS") {
        const auto own = NoxQuery<Pcs>(_settings);
        if (!own) {
            return false;
        }
        unsigned char on = 0;
        AddButton(kMemoryUse, frame, on, own->GetMemoryUse(&on), kFieldFlags);
    }
    return true;
}

void NoxStatSettingsFrame::SubscribePanel(NoxDlgDialog& panel) {
    // Both close notifications share this callback. It holds the panel weakly, so a call that
    // comes after the panel is gone does nothing, and it asks for a delayed destruction instead of
    // deleting the dialog within its own notification.
    const auto close = [weak = NoxWeak<NoxDlgDialog>(&panel)] {
        if (NoxDlgDialog* const shown = weak.get()) {
            shown->RequestDelayedDestruction();
        }
    };
    AddAnalyseNotificationCB(&panel, panel.GetCloseNotification(), close);
    AddAnalyseNotificationCB(&panel, panel.GetWindCloseNotification(), close);
    for (NoxDlgCombo* const combo : {_output, _session, _format}) {
        AddAnalyseNotificationCB(combo, combo->GetSelectNotification(), [this, combo] { OnOutput(combo); });
    }
    AddAnalyseNotificationCB(_outputFile, _outputFile->GetModifyNotification(), [this] { OnOutput(_outputFile); });
    for (const auto& [button, field] : _fields) {
        // The capture `button = button` copies the pointer, as a lambda cannot capture a
        // structured binding directly before C++20.
        AddAnalyseNotificationCB(button, button->GetModifyNotification(), [this, button = button] { OnField(button); });
    }
    for (NoxDlgCombo* const combo : {_outputFormat, _dateFormat, _timeUnit}) {
        AddAnalyseNotificationCB(combo, combo->GetSelectNotification(), [this, combo] { OnField(combo); });
    }
}

// The switch is heard from construction on, before any panel exists. The panel's members are still
// null then, so they match no sender.
void NoxStatSettingsFrame::OnOutput(const NoxDialog* sender) {
    OrbexGeneralStatisticsSettingAtt* const twin = Twin();
    if (!twin) {
        return;
    }
    if (sender == _activated) {
        twin->put_Activation(ToVariant(_activated->IsChecked()));
    } else if (sender == _output) {
        // Without the console, File is the only line, so there is no choice to write.
        if (OffersConsole()) {
            const bool console = _output->GetSelectedLine() == 0;
            _outputFile->SetSensitive(!console);
            twin->put_Output(NoxToBSTR(NoxUnicodeString(console ? "Console" : "File")));
        }
    } else if (sender == _outputFile) {
        twin->put_OutputFile(NoxToBSTR(_outputFile->GetText()));
    } else if (sender == _session) {
        twin->put_Cumulated(ToVariant(_session->GetSelectedLine() == 0));
    } else if (sender == _format) {
        twin->put_Format(ToVariant(_format->GetSelectedLine() == 0), kFormatReserved);
    }
}

void NoxStatSettingsFrame::OnField(const NoxDialog* sender) {
    OrbexGeneralStatisticsSettingAtt* const twin = Twin();
    if (!twin) {
        return;
    }
    const auto writeName = [&](const NoxDlgCombo* combo, HRESULT (Twin::*put)(const BSTR&),
                               std::initializer_list<const char*> names) {
        const int line = combo->GetSelectedLine();
        if (line >= 0 && static_cast<std::size_t>(line) < names.size()) {
            (twin->*put)(NoxToBSTR(NoxUnicodeString(names.begin()[line])));
        }
    };
    if (sender == _outputFormat) {
        writeName(_outputFormat, &Twin::put_OutputFormat, {"StandardOutput", "NoThematics"});
        return;
    }
    if (sender == _dateFormat) {
        writeName(_dateFormat, &Twin::put_DateFormat, {"StandardDate", "NumericalDate", "NumericalDateMillisecond"});
        return;
    }
    if (sender == _timeUnit) {
        writeName(_timeUnit, &Twin::put_TimeUnit, {"Millisecond", "Second"});
        return;
    }
    // The combos have returned by now, so what remains is a check button, identified by its
    // address. A sender without an entry is ignored.
    const auto found =
        std::find_if(_fields.begin(), _fields.end(), [sender](const auto& entry) { return entry.first == sender; });
    if (found == _fields.end()) {
        return;
    }
    const auto& [button, field] = *found;
    const VARIANT_BOOL on = ToVariant(button->IsChecked());
    if (button == _theme) {
        // The combo is freed only if its button is both checked and sensitive, so a button that
        // the user cannot change does not open the choice that depends on it.
        _outputFormat->SetSensitive(button->IsChecked() && _theme->IsSensitive());
    } else if (button == _time) {
        _dateFormat->SetSensitive(button->IsChecked() && _time->IsSensitive());
    } else if (field->isTime) {
        OnTimeField(*button);
    }
    // General setters are called on the twin itself. The error log and PCS setters belong to
    // interfaces that the twin is queried for, and nothing is written when the query gives none.
    if (field->put) {
        (twin->*field->put)(on);
    } else if (field->putErrorlog) {
        if (const auto errorlog = NoxQuery<OrbexErrorlogStatisticsSettingAtt>(twin)) {
            ((*errorlog).*field->putErrorlog)(on);
        }
    } else if (field->putPcs) {
        if (const auto pcs = NoxQuery<OrbexPCSStatisticsSettingAtt>(twin)) {
            ((*pcs).*field->putPcs)(on);
        }
    }
}

// Moves the count by one for each change and keeps it between 0 and 3. Starting from 0, checking
// Elapse and CPU gives 2; unchecking one gives 1 and the unit stays available; unchecking the
// other gives 0 and the unit becomes insensitive.
void NoxStatSettingsFrame::OnTimeField(const NoxDlgCheckButton& sender) {
    if (sender.IsChecked()) {
        _timeFields = std::min(_timeFields + 1, kTimeFieldCount);
    } else {
        _timeFields = std::max(_timeFields - 1, 0);
    }
    if (_timeFields == 0) {
        _timeUnit->SetSensitive(false);
    } else if (sender.IsSensitive()) {
        _timeUnit->SetSensitive(true);
    }
}
