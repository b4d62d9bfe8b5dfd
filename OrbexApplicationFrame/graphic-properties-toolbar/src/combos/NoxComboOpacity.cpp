/*
 * Shows opacity levels in a combo, with an optional automatic row at the top and an optional none
 * row after the levels. Row numbers and levels differ by _automatic, which is 0 or 1, and
 * _selected holds the row, not the level. The setters and the Selected callback keep _selected and
 * the short help in line with the combo, and the callbacks pass the combo's notifications on.
 */
#include "NoxComboOpacity.h"

#include "NoxDlgCombo.h"
#include "NoxMsgCatalog.h"

#include <string>

namespace {

constexpr NoxDlgStyle kFrameStyle = 0xC0000;
constexpr NoxDlgStyle kComboStyle = 0x40000;
constexpr int kVisibleWidth = 10;

constexpr std::string_view kLinesCatalog = "NoxComboOpacityAutomatic";
constexpr std::string_view kNoneCatalog = "NoxComboOpacity";

NoxUnicodeString LineText(int number) {
    return NoxMsgCatalog::BuildMessage(kLinesCatalog, "TextComboOpacity" + std::to_string(number));
}

} // namespace

NoxComboOpacity::NoxComboOpacity(NoxDialog* parent, const NoxString& name, std::uint64_t /*style*/,
                                 unsigned initialLevel, unsigned automatic)
    : NoxPropertyComboFrame(parent, name, kFrameStyle), _automatic(automatic ? 1 : 0) {
    auto* const combo = new NoxDlgCombo(this, "ComboOpacity", kComboStyle);
    Place(combo, false, false);
    if (_automatic) {
        GetCombo()->SetLine(LineText(0), 0);
    }
    // A combo without the automatic line may have a none line all the same.
    _noneText = NoxMsgCatalog::BuildMessage(kNoneCatalog, "NoneOpacity");
    for (unsigned level = 0; level < kLevelCount; ++level) {
        // Text number 0 belongs to the automatic row, so level texts start at 1. With the
        // automatic row, level 2 sits in row 3 and uses TextComboOpacity3; without it, the same
        // text is in row 2.
        GetCombo()->SetLine(LineText(static_cast<int>(level) + 1), static_cast<int>(_automatic + level),
                            NoxDlgLineList::LineMode::Insert);
    }
    // The none row's index equals the number of rows before it, so it serves as the height here,
    // and CreateNoneLine adds 1.
    GetCombo()->SetVisibleTextHeight(static_cast<int>(GetNoneLine()));
    GetCombo()->SetVisibleTextWidth(kVisibleWidth);
    _selected = _automatic + initialLevel;
    GetCombo()->SelectLine(static_cast<int>(_selected));
    ShowShortHelp(static_cast<int>(initialLevel));
    AddAnalyseNotificationCB(GetCombo(), GetCombo()->GetSelectNotification(), &NoxComboOpacity::Selected);
    AddAnalyseNotificationCB(GetCombo(), GetCombo()->GetDropNotification(), &NoxComboOpacity::Drop);
}

void NoxComboOpacity::CreateNoneLine() {
    if (_noneLine) {
        return;
    }
    _noneLine = 1;
    GetCombo()->SetLine(_noneText, static_cast<int>(GetNoneLine()), NoxDlgLineList::LineMode::Insert);
    GetCombo()->SetVisibleTextHeight(static_cast<int>(GetNoneLine()) + 1);
}

void NoxComboOpacity::DestroyNoneLine() {
    if (!_noneLine) {
        return;
    }
    _noneLine = 0;
    GetCombo()->ClearLine(static_cast<int>(GetNoneLine()));
    GetCombo()->SetVisibleTextHeight(static_cast<int>(GetNoneLine()));
}

int NoxComboOpacity::GetSelect(unsigned& level) const {
    level = GetSelect();
    // Row 0 means automatic only when that row exists; otherwise it is level 0. The return value
    // tells the caller whether the row stands for a level at all.
    if (_automatic && _selected == 0) {
        return kAutomaticChosen;
    }
    return _noneLine && _selected == GetNoneLine() ? kNoneChosen : kLevelChosen;
}

void NoxComboOpacity::SetSelect(unsigned level) {
    _selected = _automatic + level;
    GetCombo()->SelectLine(static_cast<int>(_selected));
    ShowShortHelp(static_cast<int>(level));
}

void NoxComboOpacity::SetSelectedAuto() {
    // Without the automatic row, row 0 is a real level, so the request is ignored rather than
    // selecting it.
    if (!_automatic) {
        return;
    }
    _selected = 0;
    GetCombo()->SelectLine(0);
    ShowShortHelp(-1);
}

void NoxComboOpacity::SetSelectedNot() {
    if (!_noneLine) {
        return;
    }
    _selected = GetNoneLine();
    ShowShortHelp(_noneText);
    GetCombo()->SelectLine(static_cast<int>(_selected));
}

void NoxComboOpacity::Selected() {
    _selected = static_cast<unsigned>(GetCombo()->GetSelectedLine());
    // The none row is tested first because it has no level; its help is its own text, not a
    // numbered catalog message.
    if (_noneLine && _selected == GetNoneLine()) {
        ShowShortHelp(_noneText);
    } else {
        // Both operands are cast to int so that the automatic row gives -1 rather than an unsigned
        // wraparound. FindText adds 1, so -1 looks up HelpComboOpacity0, and row 3 with an
        // automatic row looks up HelpComboOpacity3.
        ShowShortHelp(static_cast<int>(_selected) - static_cast<int>(_automatic));
    }
    // Sent on last, so that a receiver asking for the selection finds _selected already updated.
    SendOn(GetCombo()->GetSelectNotification());
}

void NoxComboOpacity::Drop() {
    SendOn(GetCombo()->GetDropNotification());
}

// Returns 1 with a placeholder text when the catalog cannot be loaded. A missing message still
// returns 0, with an empty text.
int NoxComboOpacity::FindText(int level, NoxUnicodeString* text) const {
    NoxMsgCatalog catalog;
    if (!catalog.LoadMsgCatalog(kLinesCatalog)) {
        *text = "Undefined";
        return 1;
    }
    *text = catalog.GetCatalogMsg("HelpComboOpacity" + std::to_string(level + 1)).value_or(NoxUnicodeString());
    return 0;
}

void NoxComboOpacity::ShowShortHelp(int level) {
    NoxUnicodeString help;
    FindText(level, &help);
    ShowShortHelp(help);
}

void NoxComboOpacity::ShowShortHelp(const NoxUnicodeString& help) {
    // Kept even while balloons are off; only the combo's own help depends on that setting.
    _shortHelp = help;
    if (IsBalloonsActive()) {
        GetCombo()->SetShortHelp(_shortHelp);
    }
}
