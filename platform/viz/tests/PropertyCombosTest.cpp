/*
 * Drives the combos for line type, weight, symbol and colour inside a shown dialog window. Each
 * test makes a combo, changes it through setters or by choosing a line as a user would, and reads
 * back whether automatic, none or a value is chosen. A counter of select notifications tells these
 * two ways of changing apart. The last test derives its own colour combo to follow the work behind
 * an extra line and the path of a picked colour into the shared custom colours.
 */
#include "NoxDlgDialog.h"
#include "NoxSettingSession.h"
#include "NoxVisPropertyCombos.h"

#include <gtest/gtest.h>

namespace {

class PropertyCombo : public testing::Test {
protected:
    NoxDialog* GetWindow() const { return _window.get(); }

    /// Counts the select notifications that reach the window.
    void Follow(NoxDlgCombo* combo) {
        _window->AddAnalyseNotificationCB(combo, combo->GetSelectNotification(), [this] { ++_selects; });
    }

    int _selects = 0;

private:
    /// The custom colours that a test picks are its own.
    NoxSettingSession _settings{{}};
    // Declared after the settings, so the window is built within that session and destroyed before
    // it ends. It is shown before a combo is made in it.
    NoxHandle<NoxDlgDialog> _window = [] {
        auto window = NoxNew<NoxDlgDialog>(nullptr, "Window");
        window->SetVisibility(NoxDialog::Visibility::Shown);
        return window;
    }();
};

TEST_F(PropertyCombo, LineTypesAndWeightsTellAutomaticNoneAndValue) {
    // Made with a type of 0, this combo starts out as automatic.
    auto* const dashed = new NoxVisComboDashed(GetWindow(), 0, 1, false);
    unsigned type = 0;
    EXPECT_EQ(dashed->GetSelectedLineType(type), NoxVisComboDashed::kAutomaticChosen);
    EXPECT_EQ(dashed->GetLineCount(), 8);
    dashed->CreateNoneLine();
    // A second call adds no further line: 8 + None + Special makes 10, and Special goes in before
    // None.
    dashed->CreateNoneLine();
    dashed->AddOtherType("Special", 0);
    EXPECT_EQ(dashed->GetLineCount(), 10);
    EXPECT_EQ(dashed->GetLine(8), NoxUnicodeString("Special"));
    EXPECT_EQ(dashed->GetLine(9), NoxUnicodeString("None"));
    ASSERT_TRUE(dashed->ChooseLine(8));
    EXPECT_EQ(dashed->GetSelectedLineType(type), NoxVisComboDashed::kValueChosen);
    // The 0 given to AddOtherType comes back as this constant, which keeps it distinct from the 0
    // that stood for automatic above.
    EXPECT_EQ(type, NoxVisComboDashed::kOtherTypeOfZero);
    dashed->SetSelectedNot();
    EXPECT_EQ(dashed->GetSelectedLineType(type), NoxVisComboDashed::kNoneChosen);
    // None is still selected while its line is taken away. The second removal finds nothing to
    // remove, so 10 lines go back to 8.
    dashed->RemoveOtherType();
    dashed->DestroyNoneLine();
    dashed->DestroyNoneLine();
    EXPECT_EQ(dashed->GetLineCount(), 8);

    auto* const weight = new NoxVisComboWeight(GetWindow(), 4, 0, false);
    unsigned thickness = 0;
    EXPECT_EQ(weight->GetSelectedThickness(thickness), NoxVisComboWeight::kValueChosen);
    EXPECT_EQ(thickness, 4U);
    EXPECT_EQ(weight->GetField(), NoxUnicodeString("0.5 mm"));
    // Made with 0 as its third argument, where the dashed combo has 1, this combo keeps its value
    // when asked for automatic.
    weight->SetSelectedAuto();
    EXPECT_EQ(weight->GetSelectedThickness(thickness), NoxVisComboWeight::kValueChosen);
}

TEST_F(PropertyCombo, ASymbolOf255ShowsAutomatic) {
    auto* const symbol = new NoxVisComboSymbol(GetWindow(), 3, 1, false);
    unsigned value = 0;
    EXPECT_EQ(symbol->GetSelectedSymbol(value), NoxVisComboSymbol::kValueChosen);
    EXPECT_EQ(value, 3U);
    // A reserved number: it reads back as automatic and not as a symbol.
    symbol->SetSelectedSymbol(NoxVisComboSymbol::kAutomaticSymbol);
    EXPECT_EQ(symbol->GetSelectedSymbol(value), NoxVisComboSymbol::kAutomaticChosen);
}

TEST_F(PropertyCombo, AColourComboShowsAnyColourAndItsSpecialLines) {
    auto* const color = new NoxVisComboColor(GetWindow(), 255, 255, 255, 1, 0, false);
    color->BuildComboContent(0);
    Follow(color);
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    NoxUnicodeString name;
    EXPECT_EQ(color->GetSelectedColor(&red, &green, &blue, &name), NoxVisComboColor::kColorChosen);
    EXPECT_EQ(name, NoxUnicodeString("White"));

    // No line holds this colour, so none is selected and the field spells out the channels. It
    // still counts as a chosen colour.
    color->SetSelectedColor(12, 34, 56);
    EXPECT_EQ(color->GetSelectedLine(), NoxDialog::kNoSelection);
    EXPECT_EQ(color->GetField(), NoxUnicodeString("12, 34, 56"));
    EXPECT_EQ(color->GetSelectedColor(&red, &green, &blue), NoxVisComboColor::kColorChosen);
    EXPECT_EQ((std::array{red, green, blue}), (std::array{12U, 34U, 56U}));

    color->CreateNoneLine();
    color->SetSpecialSelection(NoxVisComboColorSelectionNone, 0);
    EXPECT_EQ(color->GetSelectedColor(&red, &green, &blue), NoxVisComboColor::kNoneChosen);
    color->SetSpecialSelection(NoxVisComboColorSelectionAutomatic, 0);
    EXPECT_EQ(color->GetSelectedColor(&red, &green, &blue), NoxVisComboColor::kAutomaticChosen);

    EXPECT_EQ(color->UnicodeStringToColor("Blue"), 1);
    // 300 is beyond the channel range of 0 to 255, so the text is refused.
    EXPECT_EQ(color->UnicodeStringToColor("1, 2, 300"), 0);
    ASSERT_TRUE(color->ChooseLine(color->FindLine("Red")));
    EXPECT_EQ(color->GetSelectedColor(&red, &green, &blue), NoxVisComboColor::kColorChosen);
    EXPECT_EQ((std::array{red, green, blue}), (std::array{255U, 0U, 0U}));
    // The count has run since before the first setter, so of the changes above only ChooseLine has
    // notified.
    EXPECT_EQ(_selects, 1);
}

/// A colour combo whose extra line takes the colour of an element, as the frame's does.
class PickingComboColor : public NoxVisComboColor {
public:
    using NoxVisComboColor::NoxVisComboColor;

    // Selects the colour if a line holds it. Otherwise, while custom colours are kept, it writes
    // the colour to the next custom slot and hands on the whole table. In the test below, 12, 34,
    // 56 becomes Custom 1 in this way.
    void Pick(unsigned red, unsigned green, unsigned blue) {
        if (!SetSelectedColor(red, green, blue, 1) && _customState == kKeepsCustomColors) {
            const int index = _nextCustomIndex;
            _lastCustomIndex = index;
            // Indexed in two steps: the position gives a slot number through _customOrder, and
            // that slot receives the colour.
            _customColors[static_cast<std::size_t>(_customOrder[static_cast<std::size_t>(index)])] = {
                static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue), 1};
            NoxSetCustomColors(_customColors);
        }
    }

    // The two counters show whether work begun by the extra line is also ended, once for each
    // start.
    int _started = 0;
    int _stopped = 0;

protected:
    void GetExtraLineText(NoxUnicodeString& text) override { text = "From Element"; }
    void StartExtraLine() override { ++_started; }
    void StopExtraLine() override { ++_stopped; }
};

TEST_F(PropertyCombo, TheExtraLineStartsWorkAndAPickedColourBecomesACustomOne) {
    auto* const color = new PickingComboColor(GetWindow(), 255, 0, 0, 0, 0, false);
    color->BuildComboContent(0);
    Follow(color);
    const int extra = color->FindLine("From Element");
    // Lines count from 0, so 48 others come before the extra one.
    ASSERT_EQ(extra, 48);
    ASSERT_TRUE(color->ChooseLine(extra));
    EXPECT_EQ(color->_started, 1);
    // Choosing the line begins the work but yields no colour yet, so nothing is notified and the
    // field keeps Red.
    EXPECT_EQ(_selects, 0);
    EXPECT_EQ(color->GetField(), NoxUnicodeString("Red"));

    color->Pick(12, 34, 56);
    EXPECT_EQ(_selects, 1);
    // Made after the pick and with the same colour: it can show the custom name only if the table
    // written by the first combo is shared.
    auto* const other = new NoxVisComboColor(GetWindow(), 12, 34, 56, 0, 0, false);
    other->BuildComboContent(0);
    EXPECT_EQ(other->GetField(), NoxUnicodeString("Custom 1"));
    ASSERT_TRUE(color->Enter("Custom 1"));
    EXPECT_EQ(color->GetField(), NoxUnicodeString("Custom 1"));
    EXPECT_EQ(color->_stopped, 1);

    color->SetSelectedColor(0, 200, 0);
    ASSERT_TRUE(color->ChooseLine(color->FindLine("From Element")));
    EXPECT_EQ(color->GetField(), NoxUnicodeString("0, 200, 0")) << "a colour that no line holds stays shown";
    // Starting from 9 and not from 0 shows that red and blue are really written, as both are
    // expected to be 0.
    unsigned red = 9;
    unsigned green = 9;
    unsigned blue = 9;
    EXPECT_EQ(color->GetSelectedColor(&red, &green, &blue), NoxVisComboColor::kColorChosen);
    EXPECT_EQ((std::array{red, green, blue}), (std::array{0U, 200U, 0U}));
}

} // namespace
