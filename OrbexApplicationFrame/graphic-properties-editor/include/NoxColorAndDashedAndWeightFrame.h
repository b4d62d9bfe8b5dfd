#pragma once

#include "NoxDlgContainers.h"
#include "NoxResult.h"
#include "NoxVisPropertiesValues.h"

#include <initializer_list>

class NoxComboColor;
class NoxComboDashed;
class NoxComboSymbol;
class NoxComboWeight;
class NoxDlgSlider;

// The small frames of which the pages of the Graphic tab are made. Each shows the values that the editor sets, with a
// sensitivity code each, remembers which of them the user changed, and sends the user's choices on to its father.

namespace nox::graphic_tab {

/// What each of these frames has: a colour combo, and the values it shows, of which it remembers those the user
/// changed.
class FrameValues {
public:
    FrameValues(NoxDlgFrame& frame, std::initializer_list<NoxVisPropertyType> shown);

    /// The frame's colour combo, white, without an automatic or a none line at first.
    NoxComboColor* MakeColorCombo(const NoxString& name);
    NoxComboColor* GetColorCombo() const { return _color; }
    int GetColor(unsigned* red, unsigned* green, unsigned* blue) const;
    void SetColor(unsigned red, unsigned green, unsigned blue, HRESULT code);

    bool Shows(NoxVisPropertyType type) const;
    /// 1 when the frame shows that value and the user changed it.
    int GetChange(NoxVisPropertyType type) const;
    /// The user changed that value: noted, and sent on to the frame's father.
    void Change(NoxVisPropertyType type, NoxNotification* notification);
    void ResetChange() { _changes = 0; }

private:
    NoxDlgFrame* _frame;
    NoxComboColor* _color = nullptr;
    unsigned _shown = 0;
    unsigned _changes = 0;
};

} // namespace nox::graphic_tab

/// A colour, a line type and a weight: of the edges or lines of a typed page, or of an assembly. In inheritance mode
/// each of them has a none line, which stands for "not imposed on the children".
class NOX_API NoxColorAndDashedAndWeightFrame : public NoxDlgFrame {
    NOX_CLASS(NoxColorAndDashedAndWeightFrame, NoxDlgFrame);

    /// In a drafting workbench, line type 0 is the break line, which the combo lists as line type 8.
    static constexpr unsigned kBreakLineShown = 8;

    NoxColorAndDashedAndWeightFrame(NoxDialog* parent, const NoxString& name, NoxDlgStyle style);

    NoxString GetResourceFilename(int level) const override;

    /// Inheritance mode, with the none lines.
    void ActivateInheritance();
    /// For colour, line type and weight.
    int GetChange(NoxVisPropertyType type) const;
    /// For colour, line type and weight: 1 when the value is imposed on the children.
    int GetTypeInheritance(NoxVisPropertyType type) const;
    void PutInheritance(NoxVisPropertyType type, unsigned imposed);
    void ResetChange() { _values.ResetChange(); }

    /// The colour combo's state.
    int GetColor(unsigned* red, unsigned* green, unsigned* blue) const;
    unsigned GetWeight() const;
    unsigned GetDashed() const;
    void SetColor(unsigned red, unsigned green, unsigned blue, HRESULT code);
    void SetWeight(unsigned thickness, HRESULT code);
    void SetDashed(unsigned type, HRESULT code);

private:
    void Choose(NoxVisPropertyType type, NoxCommand* combo, NoxNotification* notification);
    bool IsNoneChosen(NoxVisPropertyType type) const;
    void ShowNone(NoxVisPropertyType type);

    nox::graphic_tab::FrameValues _values;
    NoxComboDashed* _dashed = nullptr;
    NoxComboWeight* _weight = nullptr;
    bool _inheritanceMode = false;
    unsigned _imposed = 0;
};

/// The colour and the symbol of points.
class NOX_API NoxColorAndSymbolFrame : public NoxDlgFrame {
    NOX_CLASS(NoxColorAndSymbolFrame, NoxDlgFrame);

    NoxColorAndSymbolFrame(NoxDialog* parent, const NoxString& name, NoxDlgStyle style);

    NoxString GetResourceFilename(int level) const override;

    /// For colour and symbol.
    int GetChange(NoxVisPropertyType type) const;
    void ResetChange() { _values.ResetChange(); }

    int GetColor(unsigned* red, unsigned* green, unsigned* blue) const;
    unsigned GetSymbol() const;
    void SetColor(unsigned red, unsigned green, unsigned blue, HRESULT code);
    void SetSymbol(unsigned symbol, HRESULT code);

private:
    nox::graphic_tab::FrameValues _values;
    NoxComboSymbol* _symbol = nullptr;
};

/// The colour and the transparency (255 minus the opacity) of a fill. With the transparency mode off an object is
/// either opaque or half transparent: the slider then holds 0 or 128 once the user has touched it.
class NOX_API NoxColorAndTransparencyFrame : public NoxDlgFrame {
    NOX_CLASS(NoxColorAndTransparencyFrame, NoxDlgFrame);

    NoxColorAndTransparencyFrame(NoxDialog* parent, const NoxString& name, NoxDlgStyle style);

    NoxString GetResourceFilename(int level) const override;

    /// For colour and opacity.
    int GetChange(NoxVisPropertyType type) const;
    void ResetChange() { _values.ResetChange(); }

    int GetColor(unsigned* red, unsigned* green, unsigned* blue) const;
    unsigned GetTransparency() const;
    void SetColor(unsigned red, unsigned green, unsigned blue, HRESULT code);
    void SetTransparency(unsigned transparency, HRESULT code);

private:
    void SelectTransparency(NoxCommand* slider, NoxNotification* notification);

    nox::graphic_tab::FrameValues _values;
    NoxDlgSlider* _transparency = nullptr;
};
