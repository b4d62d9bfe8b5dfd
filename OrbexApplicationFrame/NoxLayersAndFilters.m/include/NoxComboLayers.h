#pragma once

#include "NoxCallbackManager.h"
#include "NoxDlgCombo.h"
#include "NoxHandle.h"
#include "NoxIDocumentLayersDefinition.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

class NoxDocument;
class NoxLayersCmd;

/// The combo in which the user reads and chooses a layer number.
///
/// It shows a number, or the none layer's name; its list, built each time it drops, holds the none layer, one line per
/// layer of the document ("7" + blanks + "Layer 7") and, last, "Other Layers...", which opens the layers dialog. A
/// typed number of a layer that does not exist makes that layer. The father hears of a choice by
/// NoxApplyLayerNotification and reads it with GetCurrentValue.
class NOX_API NoxComboLayers : public NoxDlgCombo {
    NOX_CLASS(NoxComboLayers, NoxDlgCombo);

public:
    using NoxDlgCombo::AddLine;

    /// `document` null follows the document of the current context. With `wildcardLine` there is no idle refresh.
    NoxComboLayers(NoxDialog* parent, const NoxString& name, unsigned long long style, int idleRefresh,
                   unsigned char otherLayersLine, unsigned char applyNotification, unsigned char wildcardLine,
                   NoxDialog* chooserParent, NoxDocument* document);
    ~NoxComboLayers() override;

    /// The none-layer number for the none layer's name.
    int GetCurrentValue() const;
    /// The none-layer number or -111 shows the none layer's name, 0 to the maximum the number, anything else a blank.
    void SetCurrentValue(int layer);
    void SetDocument(const NoxDocument* document, int refresh);
    /// Insensitive (16) when the current editor has no document.
    void SetSensitivity(unsigned long sensitivity);

    void Update();
    void DoOk();
    void DoCancel();
    void DoApply() {}
    void OnChooserDeleteCB();
    static void OnIdleCB(NoxCommand* client, int unused, NoxCommand* other);

    /// The one layers dialog of every combo, or null.
    static NoxLayersCmd* GetChooser() { return _Chooser.get(); }

    /// The text of a list line: the number, blanks that align the names, the name.
    static NoxUnicodeString LineOf(int number, const NoxUnicodeString& name);

private:
    void Init();
    void Fin();
    void Drop();
    void Modify();
    void Selected();
    void OnIdle();
    void ChangeShortHelp(const NoxUnicodeString& text);
    NoxHandle<NoxIDocumentLayersDefinition> GetCurrentDefinition() const;
    void AddLine(int number, const NoxUnicodeString& name);
    void OpenChooser();
    /// The current text becomes the field's too, and the short help follows.
    void Show(const NoxUnicodeString& text);
    /// With `apply`, a new NoxApplyLayerNotification first, when the combo sends them.
    void TellFather(NoxNotification* received, bool apply);
    /// The number part of a line or a typed text.
    static NoxUnicodeString NumberPart(const NoxUnicodeString& text);

    NoxUnicodeString _shortHelpBody;
    NoxUnicodeString _locationHelp;
    NoxUnicodeString _noneLayerName;
    NoxUnicodeString _otherLayers;
    NoxUnicodeString _currentText;
    /// The field as it was when the list last dropped.
    NoxUnicodeString _shownField;
    int _idleRefresh = 0;
    int _alive = 1;
    unsigned char _otherLayersLine = 0;
    unsigned char _applyNotification = 0;
    unsigned char _wildcardLine = 0;
    NoxDialog* _chooserParent = nullptr;
    NoxHandle<NoxDocument> _document;
    NoxCallback _updateCallback = {};
    /// Set while a notification goes to the father.
    bool _passing = false;

    static NoxWeak<NoxLayersCmd> _Chooser;
};
