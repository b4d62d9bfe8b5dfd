#pragma once

#include "NoxDlgContainers.h"
#include "NoxUnicodeString.h"

class NoxDlgCombo;
class NoxNotification;
class NoxVisAdvComboColor;
class NoxVisComboDashed;
class NoxVisComboSymbol;
class NoxVisComboWeight;

/// Whether the combos of graphic properties show short helps: the user's "Balloons" setting, read at each call.
NOX_API bool IsBalloonsActive();

/// The frame around the combo in which the user reads and picks one graphic property. It changes no object: it
/// sends the user's choice on to its own father, and answers what is chosen.
class NOX_API NoxPropertyComboFrame : public NoxDlgFrame {
    NOX_CLASS(NoxPropertyComboFrame, NoxDlgFrame);

    NoxDlgCombo* GetCombo() const { return _combo; }

protected:
    NoxPropertyComboFrame(NoxDialog* parent, const NoxString& name, NoxDlgStyle style);

    /// The combo is a child of this frame. Its select notification and, with `drop`, its drop notification go on to
    /// the father as they come; a combo that handles them itself calls SendOn instead.
    void Place(NoxDlgCombo* combo, bool forwardSelect, bool forwardDrop);
    void SendOn(NoxNotification* notification);

    template <class Combo>
    Combo& GetWidget() const {
        return *static_cast<Combo*>(_combo);
    }

private:
    NoxDlgCombo* _combo = nullptr;
};

enum NoxComboColorSelectionEnum {
    NoxComboColorSelectionNone = 0,
    NoxComboColorSelectionAutomatic = 4,
};

/// A colour, among the basic and custom colours, with a "From Element" line that takes the colour of a picked
/// element. The toolbar passes white, content 0 and flags 1 and 0; the Graphic tab white, content 0, flags 0 and 0.
class NOX_API NoxComboColor : public NoxPropertyComboFrame {
    NOX_CLASS(NoxComboColor, NoxPropertyComboFrame);

    /// What GetSelectedColor answers.
    static constexpr int kColorChosen = 0;
    static constexpr int kAutomaticChosen = 2;
    static constexpr int kNoneChosen = 3;

    /// `style` is ignored; `automatic` puts an automatic line first, `none` a none line last.
    NoxComboColor(NoxDialog* parent, const NoxString& name, std::uint64_t style, unsigned red, unsigned green,
                  unsigned blue, int content, unsigned automatic, unsigned none);

    int GetSelectedColor(unsigned* red, unsigned* green, unsigned* blue) const;
    int GetSelectedColor(unsigned* red, unsigned* green, unsigned* blue, NoxUnicodeString* name) const;
    void SetSelectedColor(unsigned red, unsigned green, unsigned blue);
    /// None shows the none line, automatic the automatic line.
    void SetSpecialSelection(NoxComboColorSelectionEnum selection, int unused);
    int UnicodeStringToColor(const NoxUnicodeString& text);
    void CreateNoneLine();
    void DestroyNoneLine();

private:
    NoxVisAdvComboColor& Widget() const;
};

/// A line type, 1 to 7, or an extra named one. State 0 automatic, 1 none, 2 a line type.
class NOX_API NoxComboDashed : public NoxPropertyComboFrame {
    NOX_CLASS(NoxComboDashed, NoxPropertyComboFrame);

    /// What GetSelectLineType answers.
    static constexpr int kAutomaticChosen = 0;
    static constexpr int kNoneChosen = 1;
    static constexpr int kValueChosen = 2;

    NoxComboDashed(NoxDialog* parent, const NoxString& name, std::uint64_t style, int initialType, unsigned automatic);

    unsigned GetSelect() const;
    int GetSelectLineType(unsigned& type) const;
    void SetSelect(unsigned type);
    void SetSelectedAuto();
    void SetSelectedNot();
    void CreateNoneLine();
    void DestroyNoneLine();
    void AddOtherType(const NoxString& name, int value);
    void RemoveOtherType();

private:
    NoxVisComboDashed& Widget() const;
};

/// A line weight, 1 to 8. State 0 automatic, 1 none, 2 a weight.
class NOX_API NoxComboWeight : public NoxPropertyComboFrame {
    NOX_CLASS(NoxComboWeight, NoxPropertyComboFrame);

    /// What GetSelectThickness answers.
    static constexpr int kAutomaticChosen = 0;
    static constexpr int kNoneChosen = 1;
    static constexpr int kValueChosen = 2;

    NoxComboWeight(NoxDialog* parent, const NoxString& name, std::uint64_t style, int initialThickness,
                   unsigned automatic);

    unsigned GetSelect() const;
    int GetSelectThickness(unsigned& thickness) const;
    void SetSelect(unsigned thickness);
    void SetSelectedAuto();
    void SetSelectedNot();
    void CreateNoneLine();
    void DestroyNoneLine();

private:
    NoxVisComboWeight& Widget() const;
};

/// A point symbol, 1 to 9. State 0 automatic, 1 a symbol; 255 shows automatic.
class NOX_API NoxComboSymbol : public NoxPropertyComboFrame {
    NOX_CLASS(NoxComboSymbol, NoxPropertyComboFrame);

    /// What GetSelectedSymbol answers.
    static constexpr unsigned kAutomaticChosen = 0;
    static constexpr unsigned kValueChosen = 1;

    NoxComboSymbol(NoxDialog* parent, const NoxString& name, std::uint64_t style, unsigned initialSymbol,
                   unsigned automatic);

    unsigned GetSelect() const;
    unsigned GetSelectedSymbol(unsigned& symbol) const;
    void SetSelect(unsigned symbol);

private:
    NoxVisComboSymbol& Widget() const;
};
