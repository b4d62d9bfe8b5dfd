#pragma once

#include "NoxPropertyCombo.h"

/// Shows an opacity as one of five levels, from opaque to clear, after an optional automatic line and before an
/// optional none line. It changes no object: it tells its father what the user chose.
class NOX_API NoxComboOpacity : public NoxPropertyComboFrame {
    NOX_CLASS(NoxComboOpacity, NoxPropertyComboFrame);

    /// What GetSelect answers beside the level.
    static constexpr int kAutomaticChosen = 0;
    static constexpr int kNoneChosen = 1;
    static constexpr int kLevelChosen = 2;

    /// `style` is ignored; `automatic` 1 puts the automatic line first.
    NoxComboOpacity(NoxDialog* parent, const NoxString& name, std::uint64_t style, unsigned initialLevel,
                    unsigned automatic);

    void CreateNoneLine();
    void DestroyNoneLine();

    /// The level of the line chosen; the automatic line gives the value one below zero.
    unsigned GetSelect() const { return _selected - _automatic; }
    int GetSelect(unsigned& level) const;

    void SetSelect(unsigned level);
    void SetSelectedAuto();
    void SetSelectedNot();

private:
    static constexpr unsigned kLevelCount = 5;

    unsigned GetNoneLine() const { return _automatic + kLevelCount; }
    void Selected();
    void Drop();
    /// 1 when the catalog is missing, and `text` is then "Undefined".
    int FindText(int level, NoxUnicodeString* text) const;
    void ShowShortHelp(int level);
    void ShowShortHelp(const NoxUnicodeString& help);

    NoxUnicodeString _shortHelp;
    NoxUnicodeString _noneText;
    unsigned _selected = 0;
    unsigned _automatic = 0;
    unsigned _noneLine = 0;
};
