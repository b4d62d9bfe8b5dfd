#pragma once

#include "NoxCmdRep.h"
#include "NoxGraphicPropertiesHeader.h"

class NoxComboLayers;
class NoxComboOpacity;
class NoxComboRenderingStyle;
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

    /// Makes the combo the representation's widget, its list showing `width` characters.
    void Attach(NoxDialog& combo, int width);
    /// The list of the combo, null once it is gone.
    virtual NoxDlgCombo* GetList() const = 0;
    /// The choice is recorded in the header: it applies it.
    void Apply(void* data);
    NoxGraphicPropertiesHeader* GetHeader() const { return _header; }

private:
    NoxGraphicPropertiesHeader* _header;
};

class NOX_API NoxComboOpacityRepToolbar final : public NoxGraphicPropertyRep {
    NOX_CLASS(NoxComboOpacityRepToolbar, NoxGraphicPropertyRep);

    NoxComboOpacityRepToolbar(NoxCmdStarter* starter, NoxDialog* parent, NoxGraphicPropertiesHeader* header, int style);

    void CreateNoneLine() override;
    void DestroyNoneLine() override;
    /// The level that holds the opacity.
    void ShowValue(unsigned opacity) override;
    void ShowAutomatic() override;
    void ShowNone() override;

private:
    NoxComboOpacity* GetCombo() const;
    NoxDlgCombo* GetList() const override;
    void Selected();
};

class NOX_API NoxComboRenderingRepToolbar final : public NoxGraphicPropertyRep {
    NOX_CLASS(NoxComboRenderingRepToolbar, NoxGraphicPropertyRep);

    NoxComboRenderingRepToolbar(NoxCmdStarter* starter, NoxDialog* parent, NoxGraphicPropertiesHeader* header,
                                int style);

    void ShowValue(unsigned style) override;
    void ShowAutomatic() override;

private:
    NoxComboRenderingStyle* GetCombo() const;
    NoxDlgCombo* GetList() const override;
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
