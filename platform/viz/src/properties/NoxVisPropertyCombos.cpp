/*
 * Implements combo boxes for line types, weights, symbols and colours on a common base. The base
 * keeps the value lines in step with _values, next to optional automatic, none and extra lines,
 * and turns line numbers into kinds and values. The current value lives in _value apart from the
 * selection, so the combo can show a value that no line holds, and still knows the last value
 * while the automatic or none line is selected. The colour combo also rebuilds its lines when the
 * set of custom colours has grown or shrunk.
 */
#include "NoxVisPropertyCombos.h"

#include "NoxMsgCatalog.h"
#include "NoxPackedColor.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>

namespace {

constexpr std::string_view kCommonCatalog = "NoxVisPropertiesUI";

NoxUnicodeString CommonText(std::string_view key) {
    return NoxMsgCatalog::BuildMessage(kCommonCatalog, key);
}

/// The text of line `number` of a catalog's numbered keys.
NoxUnicodeString NumberedText(std::string_view catalog, std::string_view prefix, int number) {
    return NoxMsgCatalog::BuildMessage(catalog, std::string(prefix) + std::to_string(number));
}

NoxUnicodeString NumberText(unsigned value) {
    return NoxUnicodeString(std::to_string(value));
}

constexpr unsigned kFirstValue = 1;
constexpr unsigned kLineTypeCount = 7;
constexpr unsigned kWeightCount = 8;
constexpr unsigned kSymbolCount = 9;
constexpr int kMillimetres = 1;

NoxUnicodeString WeightText(unsigned weight) {
    char text[32];
    // %g drops trailing zeros, so a thickness of 0.50 reads "0.5 mm".
    std::snprintf(text, sizeof text, "%g mm",
                  static_cast<double>(NoxGetMMThickness(static_cast<int>(weight), kMillimetres)));
    return NoxUnicodeString(std::string(text));
}

NoxUnicodeString ColorText(unsigned color) {
    const auto [red, green, blue] = NoxUnpackColor(color);
    return NoxUnicodeString(std::to_string(red) + ", " + std::to_string(green) + ", " + std::to_string(blue));
}

/// "R, G, B" with each channel 0 to 255, spaces optional.
std::optional<unsigned> ParseColorText(const NoxUnicodeString& text) {
    unsigned channels[3] = {};
    int end = 0;
    const std::string& utf8 = text.Str();
    // %n stores how much was read without counting as a conversion, so 3 is still the full result.
    // Comparing `end` with the size refuses trailing text: "12, 34, 56" ends at 10 of 10, but "12,
    // 34, 56x" at 10 of 11. %u accepts a minus sign and wraps, so "-1" becomes a huge number that
    // the channel check refuses.
    if (std::sscanf(utf8.c_str(), " %u , %u , %u %n", &channels[0], &channels[1], &channels[2], &end) != 3 ||
        end != static_cast<int>(utf8.size()) ||
        std::ranges::any_of(channels, [](unsigned channel) { return channel > kNoxColorChannelMask; })) {
        return std::nullopt;
    }
    return NoxPackColor(channels[0], channels[1], channels[2]);
}

constexpr std::string_view kColorCatalog = "NoxComboColor";
constexpr int kBasicColorCount = static_cast<int>(std::tuple_size_v<NoxBasicColors>);
// Index of the used mark in a custom colour, after its three channels.
constexpr int kUsedFlag = 3;

} // namespace

// The family.

NoxVisPropertyCombo::NoxVisPropertyCombo(NoxDialog* parent, const NoxString& name, bool automatic, bool balloons)
    : NoxDlgCombo(parent, name), _automatic(automatic), _balloons(balloons) {
    if (_automatic) {
        SetLine(CommonText("Automatic"), 0);
    }
}

// Without an automatic line this does nothing, and the combo keeps what it shows.
void NoxVisPropertyCombo::SetSelectedAuto() {
    if (_automatic) {
        SelectLine(0);
    }
}

void NoxVisPropertyCombo::CreateNoneLine() {
    if (!_none) {
        _none = true;
        SetLine(CommonText("None"), GetNoneLine(), LineMode::Insert);
    }
}

void NoxVisPropertyCombo::DestroyNoneLine() {
    if (_none) {
        ClearLine(GetNoneLine());
        _none = false;
    }
}

void NoxVisPropertyCombo::SetSelectedNot() {
    if (_none) {
        SelectLine(GetNoneLine());
    }
}

// Value lines form one block that ends just before GetExtraLine(), in the order of _values. The
// line is inserted before _values grows, so the position still fits the lines as they stand;
// RemoveLastValueLine() likewise clears the line before it pops the value.
void NoxVisPropertyCombo::AddValueLine(unsigned value, NoxUnicodeString text) {
    SetLine(std::move(text), GetExtraLine(), LineMode::Insert);
    _values.push_back(value);
}

void NoxVisPropertyCombo::RemoveLastValueLine() {
    if (!_values.empty()) {
        ClearLine(GetExtraLine() - 1);
        _values.pop_back();
    }
}

void NoxVisPropertyCombo::RemoveValueLines() {
    while (!_values.empty()) {
        RemoveLastValueLine();
    }
}

void NoxVisPropertyCombo::SetExtraLine(NoxUnicodeString text) {
    // A second call replaces the text, so there is never more than one extra line.
    SetLine(std::move(text), GetExtraLine(), _extra ? LineMode::Replace : LineMode::Insert);
    _extra = true;
}

// Line numbers depend on which optional lines exist, so each special line is tested together with
// its flag. What remains is taken for a value line.
NoxVisPropertyCombo::LineKind NoxVisPropertyCombo::GetKindOfLine(int line) const {
    if (_automatic && line == 0) {
        return LineKind::Automatic;
    }
    if (_extra && line == GetExtraLine()) {
        return LineKind::Extra;
    }
    if (_none && line == GetNoneLine()) {
        return LineKind::None;
    }
    return LineKind::Value;
}

NoxVisPropertyCombo::LineKind NoxVisPropertyCombo::GetSelectedKind() const {
    const int line = GetSelectedLine();
    // With no selection the field shows a value that no line holds, so this counts as a value too.
    return line == kNoSelection ? LineKind::Value : GetKindOfLine(line);
}

// Records the value whether or not a line holds it, and returns whether one does. An unlisted
// value clears the selection and puts `unlisted` in the field; the order matters, as the text has
// to be what remains.
bool NoxVisPropertyCombo::ShowValue(unsigned value, const NoxUnicodeString& unlisted) {
    _value = value;
    const auto found = std::ranges::find(_values, value);
    if (found != _values.end()) {
        SelectLine(GetFirstValueLine() + static_cast<int>(found - _values.begin()));
        return true;
    }
    ClearSelection();
    SetField(unlisted);
    return false;
}

void NoxVisPropertyCombo::OnSelectionChange() {
    NoxDlgCombo::OnSelectionChange();
    const int line = GetSelectedLine();
    if (line != kNoSelection && GetKindOfLine(line) == LineKind::Value) {
        _value = _values[static_cast<std::size_t>(line - GetFirstValueLine())];
    }
    if (_balloons) {
        SetShortHelp(GetField());
    }
}

bool NoxVisPropertyCombo::Choose(const std::function<int()>& find) {
    // Saved before the base class lets the user choose, because OnLineChosen() needs the earlier
    // text to undo the selection of the extra line.
    _fieldBeforeChoice = GetField();
    return NoxDlgCombo::Choose(find);
}

void NoxVisPropertyCombo::OnLineChosen(int position) {
    if (GetKindOfLine(position) == LineKind::Extra) {
        // The extra line starts some work and is never what the combo shows: what it showed stays, a line or a value
        // that no line holds.
        const int shown = FindLine(_fieldBeforeChoice);
        if (shown != kNoSelection && GetKindOfLine(shown) != LineKind::Extra) {
            SelectLine(shown);
        } else {
            SetField(_fieldBeforeChoice);
        }
        // Called after the earlier display is back, so the work it starts sees the combo as it was
        // before the choice.
        OnExtraLineChosen();
        return;
    }
    OnOtherLineChosen();
    NoxDlgCombo::OnLineChosen(position);
}

// Line types, weights and symbols.

namespace {

/// The combo's state of a line kind, for the combos whose states are automatic, none and value.
template <class Combo>
int StateOf(bool automatic, bool none) {
    return automatic ? Combo::kAutomaticChosen : none ? Combo::kNoneChosen : Combo::kValueChosen;
}

} // namespace

// Lists types 1 to 7 under keys numbered from 0, so type 1 takes the text of TextComboDashed0. An
// initial type of 0 stands for automatic; it is first shown as an unlisted value, and that remains
// if the combo has no automatic line.
NoxVisComboDashed::NoxVisComboDashed(NoxDialog* parent, int initialType, unsigned automatic, bool balloons)
    : NoxVisPropertyCombo(parent, "NoxVisComboDashed", automatic != 0, balloons) {
    for (unsigned type = kFirstValue; type <= kLineTypeCount; ++type) {
        AddValueLine(type, NumberedText("NoxComboDashed", "TextComboDashed", static_cast<int>(type - kFirstValue)));
    }
    SetSelectedLineType(static_cast<unsigned>(initialType));
    if (initialType == 0) {
        SetSelectedAuto();
    }
}

// `type` is filled in for every state; with automatic or none selected it is the last value shown
// or chosen.
int NoxVisComboDashed::GetSelectedLineType(unsigned& type) const {
    type = GetValue();
    const LineKind kind = GetSelectedKind();
    return StateOf<NoxVisComboDashed>(kind == LineKind::Automatic, kind == LineKind::None);
}

void NoxVisComboDashed::SetSelectedLineType(unsigned type) {
    ShowValue(type, NumberText(type));
}

// Holds at most one additional type, replacing the previous one. A value of 0 is listed as
// kOtherTypeOfZero, and that number is what GetSelectedLineType() then gives.
void NoxVisComboDashed::AddOtherType(const NoxString& name, int value) {
    RemoveOtherType();
    AddValueLine(value == 0 ? kOtherTypeOfZero : static_cast<unsigned>(value), NoxUnicodeString(name));
    _otherType = true;
}

void NoxVisComboDashed::RemoveOtherType() {
    if (_otherType) {
        // Removes the last value line, so the other type has to stay the last one added.
        RemoveLastValueLine();
        _otherType = false;
    }
}

NoxVisComboWeight::NoxVisComboWeight(NoxDialog* parent, int initialThickness, unsigned automatic, bool balloons)
    : NoxVisPropertyCombo(parent, "NoxVisComboWeight", automatic != 0, balloons) {
    for (unsigned weight = kFirstValue; weight <= kWeightCount; ++weight) {
        AddValueLine(weight, WeightText(weight));
    }
    // As for line types, the value is shown first so that selecting the automatic line has the
    // last word for 0.
    SetSelectedThickness(static_cast<unsigned>(initialThickness));
    if (initialThickness == 0) {
        SetSelectedAuto();
    }
}

int NoxVisComboWeight::GetSelectedThickness(unsigned& thickness) const {
    thickness = GetValue();
    const LineKind kind = GetSelectedKind();
    return StateOf<NoxVisComboWeight>(kind == LineKind::Automatic, kind == LineKind::None);
}

void NoxVisComboWeight::SetSelectedThickness(unsigned thickness) {
    ShowValue(thickness, NumberText(thickness));
}

NoxVisComboSymbol::NoxVisComboSymbol(NoxDialog* parent, unsigned initialSymbol, unsigned automatic, bool balloons)
    : NoxVisPropertyCombo(parent, "NoxVisComboSymbol", automatic != 0, balloons) {
    for (unsigned symbol = kFirstValue; symbol <= kSymbolCount; ++symbol) {
        AddValueLine(symbol, NumberedText("NoxComboSymbol", "TextComboSymbol", static_cast<int>(symbol - kFirstValue)));
    }
    // An initial 0 is turned into kAutomaticSymbol, the value that SetSelectedSymbol() takes as a
    // request for the automatic line.
    SetSelectedSymbol(initialSymbol == 0 ? kAutomaticSymbol : initialSymbol);
}

unsigned NoxVisComboSymbol::GetSelectedSymbol(unsigned& symbol) const {
    symbol = GetValue();
    return GetSelectedKind() == LineKind::Automatic ? kAutomaticChosen : kValueChosen;
}

void NoxVisComboSymbol::SetSelectedSymbol(unsigned symbol) {
    if (symbol == kAutomaticSymbol) {
        SetSelectedAuto();
        return;
    }
    ShowValue(symbol, NumberText(symbol));
}

// Colours.

NoxVisComboColor::NoxVisComboColor(NoxDialog* parent, unsigned red, unsigned green, unsigned blue, unsigned automatic,
                                   unsigned none, bool balloons)
    : NoxVisPropertyCombo(parent, "NoxVisComboColor", automatic != 0, balloons) {
    std::iota(_customOrder.begin(), _customOrder.end(), 0);
    if (none) {
        CreateNoneLine();
    }
    const unsigned color = NoxPackColor(red, green, blue);
    // No colour lines exist yet, so the colour appears as text such as "128, 128, 128" until
    // BuildComboContent() finds its line.
    ShowValue(color, ColorText(color));
}

void NoxVisComboColor::BuildComboContent(int /*content*/) {
    // Read before the lines are rebuilt, since removing them can lose the selection. Only a value
    // needs showing again afterwards: its line was removed and added anew.
    const LineKind shown = GetSelectedKind();
    AddColorLines();
    NoxUnicodeString extra;
    GetExtraLineText(extra);
    if (!extra.IsEmpty()) {
        SetExtraLine(std::move(extra));
    }
    if (shown == LineKind::Value) {
        ShowValue(GetValue(), ColorText(GetValue()));
    }
}

void NoxVisComboColor::GetExtraLineText(NoxUnicodeString& text) {
    // An empty text makes BuildComboContent() leave out the extra line.
    text = NoxUnicodeString();
}

void NoxVisComboColor::AddColorLines() {
    RemoveValueLines();
    NoxBasicColors basic;
    NoxGetBasicColors(basic);
    for (int index = 0; index < kBasicColorCount; ++index) {
        const auto& [red, green, blue] = basic[static_cast<std::size_t>(index)];
        AddValueLine(NoxPackColor(red, green, blue), NumberedText(kColorCatalog, "TextComboColor", index + 1));
    }
    ReadCustomColors();
    for (int entry = 0; entry < kCustomCount; ++entry) {
        const auto& [red, green, blue, used] = _customColors[static_cast<std::size_t>(entry)];
        if (used) {
            AddValueLine(NoxPackColor(red, green, blue),
                         NumberedText(kColorCatalog, "TextComboColor", kBasicColorCount + entry + 1));
        }
    }
}

// Also works out where the next custom colour goes, as an index into _customOrder and not as an
// entry. The first unused entry in that order wins; when all are used, the index after
// _lastCustomIndex is next, and after kCustomCount - 1 it wraps to 0.
void NoxVisComboColor::ReadCustomColors() {
    NoxGetCustomColors(_customColors);
    const auto unused = std::ranges::find_if(
        _customOrder, [&](int entry) { return _customColors[static_cast<std::size_t>(entry)][kUsedFlag] == 0; });
    _nextCustomIndex = unused != _customOrder.end() ? static_cast<int>(unused - _customOrder.begin())
                                                    : (_lastCustomIndex + 1) % kCustomCount;
}

bool NoxVisComboColor::Choose(const std::function<int()>& find) {
    // Another combo may have added a custom colour since this one was built.
    const LineKind shown = GetSelectedKind();
    const std::size_t valueCount = GetValueCount();
    ReadCustomColors();
    const auto used = std::ranges::count_if(_customColors, [](const auto& color) { return color[kUsedFlag] != 0; });
    // Each basic colour has a line and so has each used custom one, so a differing total shows
    // that the lines are out of date.
    if (static_cast<std::size_t>(kBasicColorCount + used) != valueCount) {
        AddColorLines();
        if (shown == LineKind::Value) {
            ShowValue(GetValue(), ColorText(GetValue()));
        }
    }
    // Comes after the rebuild, so the text saved by the base class matches the lines now in the
    // list.
    return NoxVisPropertyCombo::Choose(find);
}

// Any output may be null. The channels come from the current value even when the automatic or none
// line is selected, so callers have to look at the returned state first.
int NoxVisComboColor::GetSelectedColor(unsigned* red, unsigned* green, unsigned* blue, NoxUnicodeString* name) const {
    const auto give = [](unsigned* output, unsigned channel) {
        if (output) {
            *output = channel;
        }
    };
    const auto [redChannel, greenChannel, blueChannel] = NoxUnpackColor(GetValue());
    give(red, redChannel);
    give(green, greenChannel);
    give(blue, blueChannel);
    if (name) {
        *name = GetField();
    }
    switch (GetSelectedKind()) {
    case LineKind::Automatic:
        return kAutomaticChosen;
    case LineKind::None:
        return kNoneChosen;
    default:
        return kColorChosen;
    }
}

void NoxVisComboColor::SetSelectedColor(unsigned red, unsigned green, unsigned blue) {
    SetSelectedColor(red, green, blue, 0);
}

// Returns 1 if a line holds the colour and 0 if it is only shown as text. The selection
// notification goes out only when `notify` is not 0.
int NoxVisComboColor::SetSelectedColor(unsigned red, unsigned green, unsigned blue, int notify) {
    const unsigned color = NoxPackColor(red, green, blue);
    const bool listed = ShowValue(color, ColorText(color));
    if (notify) {
        Notify(GetSelectNotification());
    }
    return listed ? 1 : 0;
}

void NoxVisComboColor::SetSpecialSelection(NoxVisComboColorSelectionEnum selection, int /*unused*/) {
    if (selection == NoxVisComboColorSelectionNone) {
        SetSelectedNot();
    } else if (selection == NoxVisComboColorSelectionAutomatic) {
        SetSelectedAuto();
    }
}

// Tries the texts of the lines first and then "R, G, B". The text of an automatic, none or extra
// line is no colour and falls through to the parser. Returns 0 and leaves the combo as it was if
// neither fits.
int NoxVisComboColor::UnicodeStringToColor(const NoxUnicodeString& text) {
    const int line = FindLine(text);
    if (line != kNoSelection && GetKindOfLine(line) == LineKind::Value) {
        SelectLine(line);
        return 1;
    }
    const std::optional<unsigned> color = ParseColorText(text);
    if (!color) {
        return 0;
    }
    ShowValue(*color, ColorText(*color));
    return 1;
}
