#pragma once

#include "NoxBaseUnknown.h"
#include "NoxList.h"
#include "NoxUnicodeString.h"

class NoxCommandGlobalUndo;
class NoxEditorPage;

NOX_DECLARE_INTERFACE(NoxIEditProperties, "7EEA91BA-DE37-0000-0280-030BF0000000");

/// How a property page shows the values of its objects.
enum class ModeReadWrite : int { Read = 0, ReadWrite = 1 };

/// A page of the Properties dialog. The classes bound to this interface are its pages; NoxEditor implements every
/// operation, so a page derives from it and lists this interface in its NOX_CLASS.
class NOX_API NoxIEditProperties : public virtual NoxBaseUnknown {
    NOX_INTERFACE(NoxIEditProperties, NoxBaseUnknown);

    /// Fills `accepted` with those of `selected` that the page edits; a page whose list stays empty is not shown.
    virtual void ExtractFromSelection(NoxListValNoxBaseUnknown_var& accepted,
                                      const NoxListValNoxBaseUnknown_var* selected) = 0;
    /// The widgets go into `page`, which owns them.
    virtual void BuildEditor(NoxEditorPage* page) = 0;
    virtual void SetPropertyValue(NoxListValNoxBaseUnknown_var& objects, ModeReadWrite mode) = 0;
    virtual void CommitModification(NoxListValNoxBaseUnknown_var& objects) = 0;
    virtual void CancelModification(NoxListValNoxBaseUnknown_var& objects) = 0;
    /// Leaves `repaint` at 1 when the page is to be shown again after a commit.
    virtual HRESULT OKToRepaintOnCommit(int& repaint) = 0;
    virtual void CloseWindowFromEditor() = 0;
    /// The text of the page's tab.
    virtual NoxUnicodeString GetEditorTitle() = 0;
    /// 1 for a small page, 2 or 3 for a large one; the largest code of the pages shown sizes them all.
    virtual void SetEditorSize(int& sizeCode) = 0;
    /// A new undo record of what the next commit changes, which the caller owns; null when it is not undoable.
    virtual NoxCommandGlobalUndo* GetUndoFromEditor() = 0;
};
