#pragma once

#include "NoxDlgDialog.h"
#include "NoxIEditProperties.h"
#include "NoxList.h"
#include "NoxNotification.h"
#include "NoxUndoStep.h"
#include "NoxWeak.h"

#include <unordered_set>
#include <vector>

class NoxDlgCombo;
class NoxDlgPushButton;
class NoxDlgTabContainer;
class NoxEditorManager;
class NoxEditorPage;
class NoxEditorTabPage;
class NoxPathElement;

using NoxListPtrNoxCommandGlobalUndo = NoxListPtr<NoxCommandGlobalUndo>;

/// Dispatched on the current layout's callback manager after every commit of the Properties dialog, which it carries
/// as its publisher.
NOX_NOTIFICATION(NoxPropertyDialogPropModifiedEvt, NoxNotification);

/// The Properties dialog: one tab per property page that accepts the objects, which are the given path or the current
/// selection, and a combo that edits all of them at once or one of them. It opens on the main pages of the objects;
/// "More" adds every other page that accepts them. A page is built the first time it is shown, and only once.
///
/// Each operation takes the property editor manager once, which walks the objects: every cost is linear in them.
class NOX_API NoxPropertyDialog : public NoxFrmDialog {
    NOX_CLASS(NoxPropertyDialog, NoxFrmDialog);

    /// With a path, OK and Apply stay insensitive unless "PropertiesApplyOkEnable" is set.
    explicit NoxPropertyDialog(NoxPathElement* path = nullptr, int flag = 0);
    ~NoxPropertyDialog() override;

    int NbrPropertyEditors() const { return static_cast<int>(_pages.size()); }

    /// Commits every page built, in page order, gathering their undo records first, then shows them again; the next
    /// dialog opens on the page shown and at the size of the first page built.
    void CommitModifications();
    void CancelModifications();
    void ResetModifiedState();
    /// The undo records of every commit of the dialog's life, oldest first. The dialog keeps its reference on each.
    NoxListPtrNoxCommandGlobalUndo GetListUndoRedo() const;
    static const char* PropModified() { return NoxPropertyDialogPropModifiedEvt::ClassName(); }
    /// Rebuilds the lines of the object combo, keeping the line chosen.
    void UpdateComboBox();

    /// The position of the page shown, from 1.
    int GetCurrentPage() const { return _currentPage; }

private:
    /// A tab and the editor that it stays bound to, whatever the manager does with its list.
    struct Page {
        NoxWeak<NoxEditorTabPage> tab;
        NoxIEditProperties_var editor;
        NoxString className;
    };

    /// The page's container, null once its tab has gone.
    static NoxEditorPage* Container(const Page& page);
    static bool IsBuilt(const Page& page);

    void BuildWidgets();
    void ShowPageList();
    /// Adds a tab for the editor when it accepts some of the selected objects; false when it accepts none.
    bool AddPage(NoxIEditProperties& editor, const NoxString& className, NoxListValNoxBaseUnknown_var& accepted);
    void SizePages();
    /// Builds the page and shows the objects, unless it was built already; whether it built it.
    bool BuildPage(Page& page, NoxListValNoxBaseUnknown_var& objects);

    void PushMORE();
    void SwapEditor();
    void UpdateSelection();
    void UpdateCurrentObjects(int line);
    void UpdateSensitivity();
    void UpdateCSO(const NoxListValNoxBaseUnknown_var& objects);
    void SetLongHelpId();
    void SetWarnNoMorePanel();
    void SetWarnSelectPanel();
    void SetWarnMorePanel();
    void PushYesWarnSelect();
    void PushNoWarnSelect();
    void AnswerSelectPanel();
    /// The page shown becomes the manager's current editor, and the objects those of the line chosen.
    void RecordCurrentPage(NoxEditorManager& manager);
    /// Whether the rectangle's vertical position may be any non-zero value.
    void SavePageRectangle(bool anyVerticalPosition) const;
    void SetPagesUnmodified();

    NoxEditorManager* Manager() const;
    NoxListValNoxBaseUnknown_var Accepted(NoxIEditProperties& editor, const NoxListValNoxBaseUnknown_var& objects);
    bool IsAPageModified() const;
    NoxUnicodeString LineText(int index);

    NoxWeak<NoxDlgCombo> _combo;
    NoxWeak<NoxDlgPushButton> _more;
    NoxWeak<NoxDlgTabContainer> _tabs;
    NoxWeak<NoxDialog> _noMorePanel;
    NoxWeak<NoxDialog> _selectPanel;
    std::vector<NoxHandle<NoxCommandGlobalUndo>> _undoRecords;

    NoxHandle<NoxPathElement> _path;
    NoxIEditProperties_var _currentEditor;
    std::vector<Page> _pages;
    NoxListValNoxBaseUnknown_var _selectedObjects;
    std::unordered_set<const NoxBaseUnknown*> _selectedSet;
    NoxListValNoxBaseUnknown_var _currentObjects;
    int _currentPage = 1;
    int _currentLine = 0;
    int _sizeCode = 1;
};
