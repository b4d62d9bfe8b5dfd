#pragma once

#include "NoxDlgContainers.h"
#include "NoxResult.h"
#include "NoxVisPropertiesValues.h"

class NoxComboLayers;
class NoxComboRenderingStyle;
class NoxDlgCheckButton;
class NoxDlgLabel;
class NoxEditorPage;
class NoxGraphicPropertiesEditor;

/// Shows a control as a graphic-properties read found it: 0 and kNoxVisUseOlderInterfaces sensitive, E_FAIL and
/// kNoxVisInsensitive insensitive, kNoxVisMixed mixed. Any other code leaves the control alone, as does a null one.
NOX_API void PutSensitivity(NoxDialog* dialog, HRESULT code);

/// 1 when the current workbench draws drawings or diagrams, whose line types end with a break line; read at each call.
NOX_API int IsDraftingWB();

/// The show, pick, low-intensity and inheritance checks, the layer and the rendering style, on every page of the
/// Graphic tab. It remembers which of pick, layer, low intensity and rendering style the user changed.
class NOX_API NoxShowAndPickAndInheritanceFrame : public NoxDlgFrame {
    NOX_CLASS(NoxShowAndPickAndInheritanceFrame, NoxDlgFrame);

    NoxShowAndPickAndInheritanceFrame(NoxDialog* parent, const NoxString& name, NoxDlgStyle style, int unused);

    NoxString GetResourceFilename(int level) const override;

    void ActivateInheritance(int shown);
    /// For pick, layer, low intensity and rendering style: whether the user changed it.
    int GetChange(NoxVisPropertyType type) const;
    void ResetChange() { _changes = 0; }

    unsigned GetPick() const;
    unsigned GetShow() const;
    unsigned GetLowInt() const;
    unsigned GetInheritance() const;
    unsigned GetLayer() const;
    int GetRS() const;

    void SetPick(unsigned value, HRESULT code);
    void SetShow(unsigned value, HRESULT code);
    void SetLowInt(unsigned value, HRESULT code);
    void SetInheritance(unsigned value, HRESULT code);
    void SetLayer(unsigned layer, HRESULT code);
    void SetRS(int style, HRESULT code);

    NoxDlgCheckButton* GetShowCheck() const { return _show; }

private:
    enum Change : unsigned { kPick = 1, kLayer = 2, kLowInt = 4, kRenderingStyle = 8 };

    void ModifyCB(NoxCommand* sender, NoxNotification* notification, unsigned change, bool inheritanceOn);
    void Follow(NoxCommand* control, const char* notification, unsigned change, bool inheritanceOn);

    NoxDlgCheckButton* _pick = nullptr;
    NoxDlgCheckButton* _show = nullptr;
    NoxDlgCheckButton* _lowInt = nullptr;
    NoxDlgCheckButton* _inheritance = nullptr;
    NoxComboLayers* _layer = nullptr;
    NoxComboRenderingStyle* _renderingStyle = nullptr;
    NoxDlgLabel* _layerLabel = nullptr;
    NoxDlgLabel* _renderingStyleLabel = nullptr;
    unsigned _changes = 0;
};

/// The base of the three pages of the Graphic tab. It holds the show/pick sub-frame and marks the editor page
/// modified at any change of it. The page is forgotten while a session is recorded or replayed on the typed and
/// assembly pages, whose changes then mark nothing.
class NOX_API NoxGPFrame : public NoxDlgFrame {
    NOX_CLASS(NoxGPFrame, NoxDlgFrame);

    /// `withInheritance` 0 names the sub-frame "SPIFrame", otherwise "SPFrame".
    NoxGPFrame(NoxGraphicPropertiesEditor* editor, NoxEditorPage* page, const NoxString& name, NoxDlgStyle style,
               int withInheritance);
    NoxGPFrame(const NoxGPFrame&) = delete;
    NoxGPFrame& operator=(const NoxGPFrame&) = delete;

    NoxString GetResourceFilename(int level) const override;

    virtual void SetPick(unsigned value, HRESULT code);
    virtual unsigned GetPick() const;
    virtual void SetLowInt(unsigned value, HRESULT code);
    virtual unsigned GetLowInt() const;
    virtual void SetShow(unsigned value, HRESULT code);
    virtual unsigned GetShow() const;
    virtual void SetLayer(unsigned layer, HRESULT code);
    virtual unsigned GetLayer() const;
    /// Whether the user changed a property of that geometry; this base knows those of geometry 0.
    virtual int GetChange(NoxVisPropertyType type, int geometry) const;
    virtual void ResetChange();

    void ActivateInheritance(int shown);
    /// Forgets the editor and the page, which no longer hear of the frame.
    void DestroyEditor();
    unsigned GetInheritance() const;
    void SetInheritance(unsigned value, HRESULT code);
    int GetRS() const;
    void SetRS(int style, HRESULT code);
    void SetShowPickSensitivity(int sensitive);
    void SetShowSensitivity(int sensitive);

    NoxShowAndPickAndInheritanceFrame* GetShowPickFrame() const { return _showPick; }

protected:
    /// Marks the page modified.
    void Select();
    /// Routes to Select every notification of that class that comes from `sender`.
    void SelectOn(NoxCommand* sender, const char* notification);
    void ForgetPage() { _page = nullptr; }
    NoxGraphicPropertiesEditor* GetEditor() const { return _editor; }

private:
    NoxGraphicPropertiesEditor* _editor;
    NoxEditorPage* _page;
    NoxShowAndPickAndInheritanceFrame* _showPick = nullptr;
};
