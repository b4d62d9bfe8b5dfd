#pragma once

#include "NoxGPFrame.h"

class NoxColorAndDashedAndWeightFrame;
class NoxColorAndSymbolFrame;
class NoxColorAndTransparencyFrame;
class NoxDlgSlider;

/// The Graphic tab's page for typed geometry: fill colour and transparency, edge and line colour, type and weight,
/// point colour and symbol, and a save-as-default check that only recorded sessions of some workbenches show.
class NOX_API NoxGraphicPropertiesFrame : public NoxGPFrame {
    NOX_CLASS(NoxGraphicPropertiesFrame, NoxGPFrame);

    NoxGraphicPropertiesFrame(NoxGraphicPropertiesEditor* editor, NoxEditorPage* page, const NoxString& name,
                              NoxDlgStyle style);
    ~NoxGraphicPropertiesFrame() override;

    NoxString GetResourceFilename(int level) const override;
    /// Geometries 1 fill, 2 edges, 3 lines, 4 points; 0 the show/pick sub-frame.
    int GetChange(NoxVisPropertyType type, int geometry) const override;
    void ResetChange() override;

    int GetFillColor(unsigned* red, unsigned* green, unsigned* blue) const;
    int GetEdgeColor(unsigned* red, unsigned* green, unsigned* blue) const;
    int GetLineColor(unsigned* red, unsigned* green, unsigned* blue) const;
    int GetPointColor(unsigned* red, unsigned* green, unsigned* blue) const;
    unsigned GetEdgeDashed() const;
    unsigned GetEdgeWeight() const;
    unsigned GetLineDashed() const;
    unsigned GetLineWeight() const;
    unsigned GetPointSymbol() const;
    unsigned GetTransparency() const;
    unsigned GetSave() const;

    void SetFillColor(unsigned red, unsigned green, unsigned blue, HRESULT code);
    void SetEdgeColor(unsigned red, unsigned green, unsigned blue, HRESULT code);
    void SetLineColor(unsigned red, unsigned green, unsigned blue, HRESULT code);
    void SetPointColor(unsigned red, unsigned green, unsigned blue, HRESULT code);
    void SetEdgeDashed(unsigned type, HRESULT code);
    void SetEdgeWeight(unsigned thickness, HRESULT code);
    void SetLineDashed(unsigned type, HRESULT code);
    void SetLineWeight(unsigned thickness, HRESULT code);
    void SetPointSymbol(unsigned symbol, HRESULT code);
    void SetTransparency(unsigned transparency, HRESULT code);

    /// Non-zero makes the whole sub-frame sensitive, 0 insensitive.
    void SetFillSensitivity(int sensitive);
    void SetEdgeSensitivity(int sensitive);
    void SetLineSensitivity(int sensitive);
    void SetPointSensitivity(int sensitive);

private:
    NoxColorAndDashedAndWeightFrame* _edge = nullptr;
    NoxColorAndDashedAndWeightFrame* _line = nullptr;
    NoxColorAndSymbolFrame* _point = nullptr;
    NoxColorAndTransparencyFrame* _fill = nullptr;
    NoxDlgCheckButton* _save = nullptr;
};

/// The Graphic tab's page for assemblies: colour, line type, weight and transparency, each with whether the assembly
/// imposes it on its children.
class NOX_API NoxGraphicPropertiesAsmFrame : public NoxGPFrame {
    NOX_CLASS(NoxGraphicPropertiesAsmFrame, NoxGPFrame);

    NoxGraphicPropertiesAsmFrame(NoxGraphicPropertiesEditor* editor, NoxEditorPage* page, const NoxString& name,
                                 NoxDlgStyle style);
    ~NoxGraphicPropertiesAsmFrame() override;

    NoxString GetResourceFilename(int level) const override;
    /// Geometry 5: colour, opacity, line type and width; any other the show/pick sub-frame.
    int GetChange(NoxVisPropertyType type, int geometry) const override;
    void ResetChange() override;

    int GetColor(unsigned* red, unsigned* green, unsigned* blue) const;
    unsigned GetDashed() const;
    unsigned GetWeight() const;
    unsigned GetTransparency() const;
    void SetColor(unsigned red, unsigned green, unsigned blue, HRESULT code);
    void SetDashed(unsigned type, HRESULT code);
    void SetWeight(unsigned thickness, HRESULT code);
    void SetTransparency(unsigned transparency, HRESULT code);

    /// For colour, opacity, line type and width: 1 when imposed on the children.
    int GetTypeInheritance(NoxVisPropertyType type) const;
    void PutInheritance(NoxVisPropertyType type, unsigned imposed);

private:
    void SelectSlider();
    void SelectButton();

    NoxColorAndDashedAndWeightFrame* _colorAndLine = nullptr;
    NoxDlgSlider* _transparency = nullptr;
    NoxDlgCheckButton* _transparencyImposed = nullptr;
    bool _transparencyChanged = false;
};

/// The Graphic tab's page for objects that have only global properties: the show/pick sub-frame alone.
class NOX_API NoxGraphicPropertiesGlobalFrame : public NoxGPFrame {
    NOX_CLASS(NoxGraphicPropertiesGlobalFrame, NoxGPFrame);

    NoxGraphicPropertiesGlobalFrame(NoxGraphicPropertiesEditor* editor, NoxEditorPage* page, const NoxString& name,
                                    NoxDlgStyle style);
    ~NoxGraphicPropertiesGlobalFrame() override;

    NoxString GetResourceFilename(int level) const override;
};
