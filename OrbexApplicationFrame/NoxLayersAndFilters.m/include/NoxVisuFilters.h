#pragma once

#include "NoxDlgDialog.h"
#include "NoxHandle.h"
#include "NoxIDocumentFiltersDefinition.h"
#include "NoxUnicodeString.h"
#include "NoxWeak.h"

class NoxDlgLock;
class NoxDlgMultiList;
class NoxDlgPushButton;
class NoxDocument;
class NoxLayersFilter;
class NoxSearchCriteria;
class NoxVisuFilterEditor;

/// The dialog "VisuFilters", and the command of that name: the filters of a document, to create (through the filter
/// editor), edit, rename in place, delete, lock and apply.
///
/// Every change goes through the document's filters definition, which writes it at once; only the choice of the
/// current filter waits for Apply or OK. The class also keeps the criterion of the class-wide current filter.
class NOX_API NoxVisuFilters : public NoxDlgDialog {
    NOX_CLASS(NoxVisuFilters, NoxDlgDialog);

    /// The bits of FilterStatus.
    enum Status : int { kCurrent = 1, kBuiltIn = 2, kLocked = 4, kOddLock = 8 };

    /// `parent` null places it in the application's window; `document` null works on the filters' target document.
    explicit NoxVisuFilters(NoxDialog* parent = nullptr, NoxDocument* document = nullptr);
    ~NoxVisuFilters() override;

    NoxString GetResourceFilename(int level) const override;

    void SetDocument(const NoxDocument* document, int refresh);
    NoxDocument* GetDocument() const;
    /// Shows the lock character on the lock button, and gives Delete the sensitivity that the lock allows.
    void SetLock(char lock);
    void RemoveUndo();
    NoxUnicodeString GetDefaultName() const;
    int FilterStatus(NoxLayersFilter* filter) const;
    int FilterStatus(const NoxUnicodeString& name) const;

    void RefreshListOfFilters();
    void createFilterEditor();
    NoxVisuFilterEditor* GetFilterEditor() const { return _editor.get(); }

    void OkCB();
    void CloseCB();
    void applyFilterCB();
    void newFilterCB();
    void editFilterCB();
    void deleteFilterCB();
    void selectFilterCB();
    void filterNameCB();
    void filterLockCB();
    void filterEditorOkCB();
    void filterEditorCancelCB();

    /// Decodes the current filter's contents again. Contents that are wrong, or empty, leave the previous criterion.
    static void BuildCriteria();
    /// No reference is added; null when the contents decode to none.
    static NoxSearchCriteria* GetCriteria();

private:
    void BuildWidgets();
    NoxHandle<NoxIDocumentFiltersDefinition> Definition() const;
    NoxLayersFilter* FindFilter(const NoxUnicodeString& name) const;
    std::vector<NoxUnicodeString> SelectedNames() const;
    void CloseFilterEditor();
    /// A filter of its own for the name, even where another holds the same contents; null when none can be made.
    static NoxLayersFilter* AddNewFilter(NoxIDocumentFiltersDefinition& definition, const NoxUnicodeString& name,
                                         const NoxUnicodeString& contents);
    /// Writes the definition's filters as they stand.
    void SaveFilters() const;

    NoxDialog* _parent = nullptr;
    NoxDlgPushButton* _editButton = nullptr;
    NoxDlgPushButton* _deleteButton = nullptr;
    NoxDlgPushButton* _newButton = nullptr;
    NoxDlgMultiList* _list = nullptr;
    NoxDlgLock* _lock = nullptr;
    NoxWeak<NoxVisuFilterEditor> _editor;
    NoxUnicodeString _selectedName;
    NoxHandle<NoxDocument> _document;

    static NoxHandle<NoxSearchCriteria> _Criteria;
};
