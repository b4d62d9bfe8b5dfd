#pragma once

#include "NoxDlgContainers.h"

/// The two states of the flags of a page; yes is 0.
enum class ModeYesNo : int { Yes = 0, No = 1 };

/// The container into which one editor builds the widgets of one page, and which owns them.
///
/// The dialog marks it built before it calls BuildEditor, so that an editor is built once per page; the editor marks
/// it modified when the user changes a value, and the dialog clears that mark after a commit or a cancel.
class NOX_API NoxEditorPage : public NoxDlgContainer {
    NOX_CLASS(NoxEditorPage, NoxDlgContainer);

    NoxEditorPage(NoxDialog* parent, const NoxString& name);

    ModeYesNo IsBuilt() const { return _built; }
    /// A page is never unbuilt.
    void SetBuilt() { _built = ModeYesNo::Yes; }

    ModeYesNo GetPageModification() const { return _modified; }
    void SetPageModification(ModeYesNo modified) { _modified = modified; }

private:
    ModeYesNo _built = ModeYesNo::No;
    ModeYesNo _modified = ModeYesNo::No;
};
