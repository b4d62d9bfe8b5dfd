#pragma once

#include "NoxDlgCombo.h"
#include "NoxGraphicChoices.h"

#include <array>
#include <vector>

/// A combo in which the user reads and picks one graphic property: an optional automatic line, the values, an
/// optional extra line and an optional none line, in that order. A value that no line holds can still be shown: the
/// field then names it and no line is selected. The getters answer a state, whose numbers each combo defines.
class NOX_API NoxVisPropertyCombo : public NoxDlgCombo {
    NOX_CLASS(NoxVisPropertyCombo, NoxDlgCombo);

    /// Without an automatic line, nothing changes.
    void SetSelectedAuto();

protected:
    enum class LineKind { Automatic, Value, Extra, None };

    NoxVisPropertyCombo(NoxDialog* parent, const NoxString& name, bool automatic, bool balloons);

    /// Both can be repeated harmlessly.
    void CreateNoneLine();
    void DestroyNoneLine();
    /// Without a none line, nothing changes.
    void SetSelectedNot();

    /// Value lines come after the others of their kind and before the extra and none lines.
    void AddValueLine(unsigned value, NoxUnicodeString text);
    void RemoveLastValueLine();
    void RemoveValueLines();
    std::size_t GetValueCount() const { return _values.size(); }
    void SetExtraLine(NoxUnicodeString text);

    /// What the selected line stands for; a value shown without a line is a value.
    LineKind GetSelectedKind() const;
    LineKind GetKindOfLine(int line) const;
    /// The value last shown or chosen.
    unsigned GetValue() const { return _value; }
    /// False when no line holds the value, which the field then names with `unlisted`.
    bool ShowValue(unsigned value, const NoxUnicodeString& unlisted);

    /// The user chose the extra line; what was shown before stays shown.
    virtual void OnExtraLineChosen() {}
    /// The user chose any other line.
    virtual void OnOtherLineChosen() {}

    bool Choose(const std::function<int()>& find) override;
    void OnLineChosen(int position) override;
    void OnSelectionChange() override;

private:
    int GetFirstValueLine() const { return _automatic ? 1 : 0; }
    int GetExtraLine() const { return GetFirstValueLine() + static_cast<int>(_values.size()); }
    int GetNoneLine() const { return GetExtraLine() + (_extra ? 1 : 0); }

    std::vector<unsigned> _values;
    unsigned _value = 0;
    /// What the field showed when the user began the choice being made.
    NoxUnicodeString _fieldBeforeChoice;
    bool _automatic;
    bool _extra = false;
    bool _none = false;
    bool _balloons;
};

/// Line types 1 to 7, and an extra named type. State 0 automatic, 1 none, 2 a line type.
class NOX_API NoxVisComboDashed : public NoxVisPropertyCombo {
    NOX_CLASS(NoxVisComboDashed, NoxVisPropertyCombo);

    static constexpr int kAutomaticChosen = 0;
    static constexpr int kNoneChosen = 1;
    static constexpr int kValueChosen = 2;
    /// An extra type of value 0 reads as this.
    static constexpr unsigned kOtherTypeOfZero = 8;

    NoxVisComboDashed(NoxDialog* parent, int initialType, unsigned automatic, bool balloons);

    int GetSelectedLineType(unsigned& type) const;
    void SetSelectedLineType(unsigned type);
    /// One extra type at a time, after the others; a second replaces the first.
    void AddOtherType(const NoxString& name, int value);
    void RemoveOtherType();

    using NoxVisPropertyCombo::CreateNoneLine;
    using NoxVisPropertyCombo::DestroyNoneLine;
    using NoxVisPropertyCombo::SetSelectedNot;

private:
    bool _otherType = false;
};

/// Line weights 1 to 8, named by their thickness in millimetres. State 0 automatic, 1 none, 2 a weight.
class NOX_API NoxVisComboWeight : public NoxVisPropertyCombo {
    NOX_CLASS(NoxVisComboWeight, NoxVisPropertyCombo);

    static constexpr int kAutomaticChosen = 0;
    static constexpr int kNoneChosen = 1;
    static constexpr int kValueChosen = 2;

    NoxVisComboWeight(NoxDialog* parent, int initialThickness, unsigned automatic, bool balloons);

    int GetSelectedThickness(unsigned& thickness) const;
    void SetSelectedThickness(unsigned thickness);

    using NoxVisPropertyCombo::CreateNoneLine;
    using NoxVisPropertyCombo::DestroyNoneLine;
    using NoxVisPropertyCombo::SetSelectedNot;
};

/// Point symbols 1 to 9. State 0 automatic, 1 a symbol.
class NOX_API NoxVisComboSymbol : public NoxVisPropertyCombo {
    NOX_CLASS(NoxVisComboSymbol, NoxVisPropertyCombo);

    static constexpr unsigned kAutomaticChosen = 0;
    static constexpr unsigned kValueChosen = 1;
    /// Setting it shows the automatic line.
    static constexpr unsigned kAutomaticSymbol = 255;

    NoxVisComboSymbol(NoxDialog* parent, unsigned initialSymbol, unsigned automatic, bool balloons);

    unsigned GetSelectedSymbol(unsigned& symbol) const;
    void SetSelectedSymbol(unsigned symbol);
};

enum NoxVisComboColorSelectionEnum {
    NoxVisComboColorSelectionNone = 0,
    NoxVisComboColorSelectionAutomatic = 4,
};

/// The 48 basic colours and the custom colours that the user has defined. A colour that it does not list is shown
/// as "R, G, B". State 0 a colour, 2 automatic, 3 none. The extra line is there when GetExtraLineText names it.
class NOX_API NoxVisComboColor : public NoxVisPropertyCombo {
    NOX_CLASS(NoxVisComboColor, NoxVisPropertyCombo);

    static constexpr int kColorChosen = 0;
    static constexpr int kAutomaticChosen = 2;
    static constexpr int kNoneChosen = 3;

    /// `automatic` 1 puts the automatic line first; `none` 1 the none line last.
    NoxVisComboColor(NoxDialog* parent, unsigned red, unsigned green, unsigned blue, unsigned automatic, unsigned none,
                     bool balloons);

    /// Builds the lines; the only content there is, 0, lists the basic colours and then the custom ones.
    void BuildComboContent(int content);

    int GetSelectedColor(unsigned* red, unsigned* green, unsigned* blue, NoxUnicodeString* name = nullptr) const;
    void SetSelectedColor(unsigned red, unsigned green, unsigned blue);
    void SetSpecialSelection(NoxVisComboColorSelectionEnum selection, int unused);
    /// Shows the colour that a line's text or "R, G, B" names; 0 for any other text.
    int UnicodeStringToColor(const NoxUnicodeString& text);

    using NoxVisPropertyCombo::CreateNoneLine;
    using NoxVisPropertyCombo::DestroyNoneLine;
    using NoxVisPropertyCombo::SetSelectedNot;

protected:
    static constexpr int kCustomCount = 16;
    /// The state value with which a colour taken from an element is kept among the custom colours.
    static constexpr int kKeepsCustomColors = 2;

    /// The title of the extra line; none by default.
    virtual void GetExtraLineText(NoxUnicodeString& text);
    virtual void StartExtraLine() {}
    virtual void StopExtraLine() {}

    /// Shows the colour and, with `notify` 1, sends select. 0 when no line lists it.
    int SetSelectedColor(unsigned red, unsigned green, unsigned blue, int notify);

    NoxCustomColors _customColors{};
    /// The entry that the next custom colour fills, and the one filled last, -1 before any.
    int _nextCustomIndex = 0;
    int _lastCustomIndex = -1;
    /// The table entry of each index.
    std::array<int, kCustomCount> _customOrder{};
    std::array<unsigned, 3> _elementColor{};
    int _customState = kKeepsCustomColors;

    bool Choose(const std::function<int()>& find) override;
    void OnExtraLineChosen() override { StartExtraLine(); }
    void OnOtherLineChosen() override { StopExtraLine(); }

private:
    /// Reads the custom colours that are shared by every colour combo and lists those in use.
    void ReadCustomColors();
    void AddColorLines();
};
