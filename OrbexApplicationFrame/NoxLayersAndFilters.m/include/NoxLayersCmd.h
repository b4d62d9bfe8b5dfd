#pragma once

#include "NoxDlgDialog.h"
#include "NoxHandle.h"
#include "NoxIDocumentLayersDefinition.h"
#include "NoxUnicodeString.h"

#include <vector>

class NoxComboLayers;
class NoxDlgLock;
class NoxDlgMultiList;
class NoxDlgPushButton;
class NoxDocument;
class NoxLayer;

/// The dialog "Layers": the layers of a document by number and name, to add, delete, rename, renumber and lock.
///
/// It works on the document's layers definition in deferred mode: its changes stay pending until OK, and every other
/// end (Cancel, the window's close, or a combo that closes the dialog) reads the layers again, which drops them and
/// puts the definition back into immediate mode. Selecting rows highlights the objects on those layers. It is opened
/// by a current-layer combo, its father, which closes it when it ends.
class NOX_API NoxLayersCmd : public NoxDlgDialog {
    NOX_CLASS(NoxLayersCmd, NoxDlgDialog);

    /// `parent` null places it in the application's window; `document` null takes the filters' target document.
    NoxLayersCmd(NoxComboLayers* father, NoxDialog* parent, NoxDocument* document);
    ~NoxLayersCmd() override;

    NoxString GetResourceFilename(int level) const override;

    void RefreshListOfLayers();
    /// The number text of the single selected row; empty otherwise.
    void GetSelectedNumber(NoxUnicodeString& number) const;
    /// The layer of the number that the single selected row had when it was selected; null otherwise.
    NoxLayer* GetSelectedLayer();

    void OkCB();
    void CloseCB();
    void newLayerCB();
    void deleteLayerCB();
    void layerSelectCB();
    void layerModifiedCB();
    void layerLockCB();
    void layerNameModified(NoxUnicodeString name, int row);
    void layerNumberModified(NoxUnicodeString number, int row);

private:
    void BuildWidgets();
    void AddRow(int number, const NoxUnicodeString& name);
    void SelectRowNamed(const NoxUnicodeString& name);
    /// The row shows again what it showed when it was selected.
    void PutBack(int row);
    NoxUnicodeString GeneralLayerName();
    NoxUnicodeString CurrentLayerName();
    /// The general or the current layer, which the dialog neither deletes nor edits.
    bool IsProtected(const NoxLayer* layer);
    std::vector<int> SelectedNumbers() const;
    void HighlightSelectedLayers();
    void HighlightSelection();
    /// The end of the dialog, by OK or not: the father learns of it last.
    void End(bool keepChanges);

    NoxHandle<NoxIDocumentLayersDefinition> _definition;
    NoxComboLayers* _father = nullptr;
    NoxDialog* _parent = nullptr;
    NoxDlgPushButton* _newButton = nullptr;
    NoxDlgPushButton* _deleteButton = nullptr;
    NoxDlgMultiList* _list = nullptr;
    NoxDlgLock* _lock = nullptr;
    NoxUnicodeString _selectedName;
    NoxUnicodeString _selectedNumber;
    int _built = 0;
    int _changes = 0;
    /// Set while the definition holds changes that neither OK nor a reload has ended.
    bool _deferred = false;
    bool _ending = false;
};
