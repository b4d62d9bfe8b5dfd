#pragma once

#include "NoxDlgContainers.h"
#include "NoxUnicodeString.h"

class NoxComboLayers;
class NoxDlgCombo;
class NoxDlgEditor;
class NoxDlgPushButton;
class NoxDocument;

/// The frame in which a filter's query is composed: a row of controls that make one layer comparison ("layer",
/// an operator, a layer number), And and Or buttons that append it to the query, and the query itself, one
/// comparison a line. The caret's line shows in the controls, and a change of a control rewrites that line.
class NOX_API NoxBuildCriteriaFrame : public NoxDlgFrame {
    NOX_CLASS(NoxBuildCriteriaFrame, NoxDlgFrame);

    /// `parentForCombo` is the parent of the layers dialog that the layer combo opens; the document is not used.
    NoxBuildCriteriaFrame(NoxDialog* parent, NoxDialog* parentForCombo, NoxDocument* document);

    /// S_OK when the query decodes. Why it does not is shown to the user, once for the same query.
    HRESULT CheckInput();
    NoxUnicodeString GetComposition() const;
    /// The query in the user's language.
    void SetComposition(NoxUnicodeString contents);

    /// Loads the comparison of the caret's line into the controls.
    void HighlightSelectedLine() { LocateLine(true); }

    void LayerComboSelectCB();
    void LayerComboModifyCB();
    void LayerEditorCB();
    void LayerAndButtonCB() { AppendComparison(kAndSeparator); }
    void LayerOrButtonCB() { AppendComparison(kOrSeparator); }
    void CompositionEditorModifyCB();
    void CompositionEditorSelectCB();

    NoxDlgCombo* GetOperatorCombo() const { return _operatorCombo; }
    NoxComboLayers* GetLayerCombo() const { return _layerCombo; }
    NoxDlgEditor* GetEditor() const { return _editor; }

private:
    static constexpr std::string_view kAndSeparator = " &\n";
    static constexpr std::string_view kOrSeparator = " +\n";

    struct Line {
        int start = -1;
        int end = -1;
    };

    void BuildWidgets();
    /// Finds the caret's line and stores its place; with `load`, its operator and layer go to the controls.
    void LocateLine(bool load);
    /// The stored place when there is one, else the editor's selection.
    Line CurrentPlace() const;
    void Rewrite(const NoxUnicodeString& comparisonOperator, const NoxUnicodeString& layer);
    void AppendComparison(std::string_view separator);
    NoxUnicodeString OperatorField() const;
    NoxUnicodeString LayerField(std::string_view fallback) const;

    NoxDialog* _parentForCombo = nullptr;
    NoxDlgFrame* _criterionFrame = nullptr;
    NoxDlgCombo* _operatorCombo = nullptr;
    NoxComboLayers* _layerCombo = nullptr;
    NoxDlgPushButton* _andButton = nullptr;
    NoxDlgPushButton* _orButton = nullptr;
    NoxDlgFrame* _compositionFrame = nullptr;
    NoxDialog* _editorLabel = nullptr;
    NoxDlgEditor* _editor = nullptr;
    Line _line = {2, 2};
    /// The last query refused, blanks and line breaks removed; empty once one decodes.
    NoxUnicodeString _refusedQuery;
};
