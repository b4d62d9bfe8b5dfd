#pragma once

#include "NoxDlgDialog.h"
#include "NoxUnicodeString.h"

class NoxBuildCriteriaFrame;
class NoxDocument;
class NoxVisuFilters;

/// The dialog "FilterEditor", in which the filters dialog has the query of a new or an edited filter composed. OK
/// reaches the filters dialog only for a query that decodes.
class NOX_API NoxVisuFilterEditor : public NoxDlgDialog {
    NOX_CLASS(NoxVisuFilterEditor, NoxDlgDialog);

    NoxVisuFilterEditor(NoxVisuFilters* father, NoxDialog* parentForCombo, NoxDocument* document);

    HRESULT Cancel(NoxCommand* sender, NoxNotification* notification) override;
    NoxString GetResourceFilename(int level) const override;

    /// The name given, and the query as it stands in the editor.
    void GetFilter(NoxUnicodeString& name, NoxUnicodeString& contents) const;
    /// Empty contents leave the query as it is.
    void SetFilter(NoxUnicodeString name, NoxUnicodeString contents);

    void OkCB();
    void CancelCB();

    NoxBuildCriteriaFrame* GetCriteriaFrame() const { return _frame; }

private:
    void Forward(NoxNotification* notification);

    NoxDialog* _parentForCombo = nullptr;
    NoxBuildCriteriaFrame* _frame = nullptr;
    NoxUnicodeString _name;
    NoxUnicodeString _contents;
    bool _forwarding = false;
};
