#pragma once

#include "NoxCmdRep.h"
#include "NoxComboOpacity.h"
#include "NoxComboRenderingStyle.h"
#include "NoxGraphicPropertiesHeader.h"
#include "NoxPropertyCombo.h"

#include <functional>

class NoxComboLayers;
class NoxDlgCombo;

/// A graphic-properties header in one toolbar: the combo of its kind, which shows what the header tells it and hands
/// the header the user's choice. The header makes it, keeps it and has it destroyed.
class NOX_API NoxGraphicPropertyRep : public NoxCmdRep {
    NOX_CLASS(NoxGraphicPropertyRep, NoxCmdRep);

    /// The representation of a kind; null for a kind that has none.
    static NoxGraphicPropertyRep* Create(NoxGptbTypeEnum kind, NoxCmdStarter* starter, NoxDialog* parent,
                                         NoxGraphicPropertiesHeader* header);

    ~NoxGraphicPropertyRep() override;

    /// Each does nothing once the combo is gone. A colour is 0xRRGGBB, an opacity 0 to 255.
    virtual void CreateNoneLine() {}
    virtual void DestroyNoneLine() {}
    virtual void ShowValue(unsigned value) = 0;
    virtual void ShowAutomatic() {}
    virtual void ShowNone() {}
    virtual void AddOtherType(const NoxString& /*name*/, int /*value*/) {}
    /// 8, 16 or 32, on the combo's list.
    virtual void SetSensitivity(int sensitivity);

protected:
    NoxGraphicPropertyRep(NoxCmdStarter* starter, NoxDialog* parent, NoxGraphicPropertiesHeader* header);

    /// Makes the combo the representation's widget, its list showing `width` characters, and has the user's
    /// choices, which its list's select notification tells, recorded by `selected`.
    void Attach(NoxPropertyComboFrame& combo, int width, std::function<void()> selected);
    /// The list of the combo, null once it is gone.
    virtual NoxDlgCombo* GetList() const = 0;
    /// The choice is recorded in the header: it applies it.
    void Apply(void* data);
    NoxGraphicPropertiesHeader* GetHeader() const { return _header; }

private:
    NoxGraphicPropertiesHeader* _header;
};

/// The representations whose combo is a NoxPropertyComboFrame.
template <class Combo>
class NoxPropertyComboRep : public NoxGraphicPropertyRep {
protected:
    using NoxGraphicPropertyRep::NoxGraphicPropertyRep;

    Combo* GetCombo() const { return NoxCast<Combo>(GetDialog()); }
    NoxDlgCombo* GetList() const override {
        Combo* const combo = GetCombo();
        return combo ? combo->GetCombo() : nullptr;
    }
    /// Calls on the combo while it lives.
    template <class Call>
    void With(const Call& call) const {
        if (Combo* const combo = GetCombo()) {
            call(*combo);
        }
    }
};

class NOX_API NoxComboColorRepToolbar final : public NoxPropertyComboRep<NoxComboColor> {
    NOX_CLASS(NoxComboColorRepToolbar, NoxGraphicPropertyRep);

    NoxComboColorRepToolbar(NoxCmdStarter* starter, NoxDialog* parent, NoxGraphicPropertiesHeader* header, int style);

    void CreateNoneLine() override;
    void DestroyNoneLine() override;
    /// A colour as 0xRRGGBB.
    void ShowValue(unsigned color) override;
    void ShowAutomatic() override;
    void ShowNone() override;

private:
    void Selected();
};

class NOX_API NoxComboDashedRepToolbar final : public NoxPropertyComboRep<NoxComboDashed> {
    NOX_CLASS(NoxComboDashedRepToolbar, NoxGraphicPropertyRep);

    NoxComboDashedRepToolbar(NoxCmdStarter* starter, NoxDialog* parent, NoxGraphicPropertiesHeader* header, int style);

    void CreateNoneLine() override;
    void DestroyNoneLine() override;
    void ShowValue(unsigned lineType) override;
    void ShowAutomatic() override;
    void ShowNone() override;
    void AddOtherType(const NoxString& name, int value) override;

private:
    void Selected();
};

class NOX_API NoxComboOpacityRepToolbar final : public NoxPropertyComboRep<NoxComboOpacity> {
    NOX_CLASS(NoxComboOpacityRepToolbar, NoxGraphicPropertyRep);

    NoxComboOpacityRepToolbar(NoxCmdStarter* starter, NoxDialog* parent, NoxGraphicPropertiesHeader* header, int style);

    void CreateNoneLine() override;
    void DestroyNoneLine() override;
    /// The level that holds the opacity.
    void ShowValue(unsigned opacity) override;
    void ShowAutomatic() override;
    void ShowNone() override;

private:
    void Selected();
};

class NOX_API NoxComboWeightRepToolbar final : public NoxPropertyComboRep<NoxComboWeight> {
    NOX_CLASS(NoxComboWeightRepToolbar, NoxGraphicPropertyRep);

    NoxComboWeightRepToolbar(NoxCmdStarter* starter, NoxDialog* parent, NoxGraphicPropertiesHeader* header, int style);

    void CreateNoneLine() override;
    void DestroyNoneLine() override;
    void ShowValue(unsigned width) override;
    void ShowAutomatic() override;
    void ShowNone() override;

private:
    void Selected();
};

class NOX_API NoxComboSymbolRepToolbar final : public NoxPropertyComboRep<NoxComboSymbol> {
    NOX_CLASS(NoxComboSymbolRepToolbar, NoxGraphicPropertyRep);

    NoxComboSymbolRepToolbar(NoxCmdStarter* starter, NoxDialog* parent, NoxGraphicPropertiesHeader* header, int style);

    void ShowValue(unsigned symbol) override;
    void ShowAutomatic() override;

private:
    void Selected();
};

class NOX_API NoxComboRenderingRepToolbar final : public NoxPropertyComboRep<NoxComboRenderingStyle> {
    NOX_CLASS(NoxComboRenderingRepToolbar, NoxGraphicPropertyRep);

    NoxComboRenderingRepToolbar(NoxCmdStarter* starter, NoxDialog* parent, NoxGraphicPropertiesHeader* header,
                                int style);

    void ShowValue(unsigned style) override;
    void ShowAutomatic() override;

private:
    void Selected();
};

/// Its combo knows it by this class's name.
class NOX_API NoxComboLayerRepToolbar final : public NoxGraphicPropertyRep {
    NOX_CLASS(NoxComboLayerRepToolbar, NoxGraphicPropertyRep);

    NoxComboLayerRepToolbar(NoxCmdStarter* starter, NoxDialog* parent, NoxGraphicPropertiesHeader* header, int style);

    void ShowValue(unsigned layer) override;
    void SetSensitivity(int sensitivity) override;

private:
    NoxComboLayers* GetCombo() const;
    NoxDlgCombo* GetList() const override;
    void Selected();
};
