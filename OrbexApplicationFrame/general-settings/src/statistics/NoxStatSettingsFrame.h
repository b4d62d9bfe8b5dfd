#pragma once

#include "NoxDlgContainers.h"
#include "NoxISysStatisticsSettingAtt.h"
#include "NoxWeak.h"

#include <array>

class NoxDlgCheckButton;
class NoxDlgCombo;
class NoxDlgDialog;
class NoxDlgEditor;
class NoxDlgLock;
class NoxDlgPushButton;
class OrbexGeneralStatisticsSettingAtt;

/// One thematic of the statistics: its lock, its switch, and "ExtraPush", which opens a panel of its output and of
/// the fields that its lines hold. The ERRORLOG and PCS panels add fields of their own. Every change is written at
/// once through the thematic controller's twin.
class NoxStatSettingsFrame final : public NoxDlgFrame {
    NOX_CLASS(NoxStatSettingsFrame, NoxDlgFrame);

    NoxStatSettingsFrame(NoxDialog* parent, const NoxString& thematic);

    /// Shows whether the thematic is on.
    void Refresh();

    /// A check button of the panel and the field that it switches.
    struct Field;

private:
    void BuildPanel();
    void BuildOutput(NoxDlgDialog& panel);
    /// Answers whether the thematic's own fields could be read; without them the panel writes nothing.
    bool BuildFields(NoxDlgDialog& panel);
    /// The fields that only the error log and the process thematics have, under the general ones of `frame`.
    bool BuildThematicFields(NoxDlgDialog& panel, NoxDialog* frame, NoxDlgSeparator& horizontal);
    /// A check button for `field`, insensitive when its value could not be read.
    NoxDlgCheckButton* AddButton(const Field& field, NoxDialog* parent, unsigned char on, HRESULT read,
                                 std::uint32_t flags);
    void SubscribePanel(NoxDlgDialog& panel);
    NoxDlgCombo* AddChoices(NoxDialog* parent, const NoxString& name, std::initializer_list<std::string_view> keys,
                            HRESULT (NoxISysGeneralStatisticsSettingAtt::*get)(int*));

    /// The twin, borrowed, or null.
    OrbexGeneralStatisticsSettingAtt* Twin() const;
    void OnOutput(const NoxDialog* sender);
    void OnField(const NoxDialog* sender);
    void OnTimeField(const NoxDlgCheckButton& sender);

    NoxString _thematic;
    NoxHandle<NoxISysGeneralStatisticsSettingAtt> _settings;
    NoxDlgLock* _lock = nullptr;
    NoxDlgCheckButton* _activated = nullptr;

    /// The panel open, and its widgets while it is.
    NoxWeak<NoxDlgDialog> _panel;
    NoxDlgCombo* _output = nullptr;
    NoxDlgEditor* _outputFile = nullptr;
    NoxDlgCombo* _session = nullptr;
    NoxDlgCombo* _format = nullptr;
    NoxDlgCheckButton* _theme = nullptr;
    NoxDlgCombo* _outputFormat = nullptr;
    NoxDlgCheckButton* _time = nullptr;
    NoxDlgCombo* _dateFormat = nullptr;
    NoxDlgCombo* _timeUnit = nullptr;
    /// How many of the three time fields were set on the panel since it opened.
    int _timeFields = 0;
    std::vector<std::pair<NoxDlgCheckButton*, const Field*>> _fields;
};
